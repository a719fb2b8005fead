// The start-up of the engines shared by the editor and the command-line
// tool, in the order of the start-up steps.
#pragma once

#include <string>

// The store, the installation (in `dossierAppli`, or found as usual when it
// is empty), the kernel, the rule engine, the operator table, the document
// kinds and symbols and the default knowledge-base project; then the store
// goes to normal mode. False when a step asked the application to stop (its message
// has been shown).
bool demarrerMoteurs(const std::string& dossierAppli);
