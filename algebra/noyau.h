// Start-up of the algebra kernel.
#pragma once

#include <string>

// The kernel's symbols, the value hierarchy, the built-in descriptors and
// constant expressions, and the hooks the store and the reader call
// (start-up step 8).
void preparerNoyau();
// Reads the operator table of the installation's algebra folder (step 10);
// a fault is fatal.
void chargerOperateurs();

// The start-up of a program that needs the store and the kernel only: the
// store, the installation of `dossierAppli`, the kernel and its operator
// table. False when a step asked to stop.
bool demarrerNoyau(const std::string& dossierAppli);
