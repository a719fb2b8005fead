// Memory counters of the store and their one-line reports.
#pragma once

#include <cstdint>
#include <string>

// The counts of the four expression classes, kept by the kernel.
struct CompteursExpressions {
  int32_t vivants[4] = {0, 0, 0, 0}; // no argument, one, two, n arguments
};
extern CompteursExpressions compteursExpressions;

// The runtime's count of allocated bytes.
int64_t octetsAlloues();

std::string rapportMemoireCourt();
std::string rapportMemoire();
std::string differenceMemoireCourte();
std::string differenceMemoire();
// Takes a new snapshot of every counter; gives "RAZ mémoire".
std::string razMemoire();

// Reclaims every value whose level is at most `zrefDurable`, class by class,
// then destroys the free objects.
void libererTout(int16_t zrefDurable);
