// The built-in functions of the rule language. Each is a symbol whose
// `fonction` slot holds the host function (it takes the list of its
// evaluated arguments) and whose `comFonction` holds its one-line
// description (`definirFonction`, symbole.h).
#pragma once

#include "symbole.h"

struct FonctionMoteur {
  const char* nom;
  FonctionPredefinie fonction;
  const char* description;
};

// Registers every built-in of the engine, in the order of the registry
// (start-up step 9, once: a second registration of a name raises "fonction
// définie 2 fois").
void enregistrerFonctionsPredefinies();
