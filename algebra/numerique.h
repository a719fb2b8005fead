// Exact values of numbers written with digits, decimal separators and
// fraction bars.
#pragma once

#include <cstdint>

#include "alo.h"

// The exact value of a `Dec` node as an integer or a fraction (cached on the
// node); reduced when `reduire` is set; the error expression when its parts
// are not natural numbers or the value overflows.
Alo* ValeurDecimale(Alo* d, bool reduire);
// The integer n when d = 1, else diviser(|n|, d), under `moins` when n < 0;
// the error expression when n has no value.
Alo* EnRationnel(int32_t n, int32_t d);
// Greatest common divisor of |a| and |b|; 2147483643 when either has no
// value.
int32_t PGCD(int32_t a, int32_t b);
// In place: the sign of d moves to n, then both are divided by their PGCD.
void Reduire(int32_t& n, int32_t& d);
// The digits of a natural number written as an integer, a `nat` string or a
// digit leaf, most significant first (leading zeros kept); false for
// anything else.
bool chiffresDe(Alo* x, std::string& chiffres);
