#!/usr/bin/env python3
"""Writes polynomes.txt: polynomials of degree 3 and 4 with real coefficients
whose real roots are known exactly, for the comparison test of the roots.

Each polynomial is a product of (x - r) for decimal roots r and, for some,
of one quadratic (x - a)^2 + b^2 with no real root. Roots are drawn at every
scale from 0.001 to 1000, often close to one another (a hundredth of their
scale apart) or equal. The coefficients are exact decimals.

Line format: c0 c1 ... cn | r1 r2 ... (real roots, sorted, repeated by their
multiplicity; nothing after the bar when there is none).
"""
import random
from decimal import Decimal
from fractions import Fraction

def produit(p, q):
    r = [Fraction(0)] * (len(p) + len(q) - 1)
    for i, a in enumerate(p):
        for j, b in enumerate(q):
            r[i + j] += a * b
    return r

def decimal(f):
    return str(Decimal(f.numerator) / Decimal(f.denominator))

def polynome(hasard):
    degre = hasard.choice([3, 4])
    echelle = Fraction(10) ** hasard.randint(-3, 3)
    centre = hasard.randint(-300, 300)
    def valeur():
        return echelle * Fraction(centre + hasard.randint(-3, 3), 100)
    facteurs, racines = [], []
    reste = degre
    if hasard.random() < 0.35:
        a, b = valeur(), echelle * Fraction(hasard.randint(1, 300), 100)
        facteurs.append([a * a + b * b, -2 * a, Fraction(1)])
        reste -= 2
    for _ in range(reste):
        r = valeur()
        racines.append(r)
        facteurs.append([-r, Fraction(1)])
    p = [Fraction(hasard.choice([1, -2, 3, Fraction(1, 4), 1000]))]
    for f in facteurs:
        p = produit(p, f)
    return p, sorted(racines)

def main():
    hasard = random.Random(12)
    with open("polynomes.txt", "w") as f:
        for _ in range(400):
            p, racines = polynome(hasard)
            f.write(" ".join(decimal(c) for c in p) + " | " + " ".join(decimal(r) for r in racines) + "\n")

main()
