// A built-in of the rule language with its name, for the tables that each
// part of the kernel offers to the built-in library.
#pragma once

#include "symbole.h"

struct FonctionNommee {
  const char* nom;
  FonctionPredefinie fonction;
};
