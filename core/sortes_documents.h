// The names and file extensions of the document kinds (exercise sheets,
// scenarios, knowledge files), read from the localised texts once at
// start-up and read by the documents and their file dialogs afterwards.
#pragma once

#include <string>

struct SortesDocuments {
  std::string sansNom;      // "SansNom": the name of a document never saved
  std::string extensionExo; // "@ExtensionExo": exercise sheets
  std::string feuilleExo;   // "FeuilleExo": their label in file filters
  std::string extensionSce; // "@ExtensionSce": scenarios
  std::string feuilleSce;   // "FeuilleSce"
  std::string extensionTav; // "@ExtensionTav": knowledge files
  std::string feuilleTav;   // "FeuilleTav"
};
extern SortesDocuments sortesDocuments;

// Fills `sortesDocuments` from the loaded texts (start-up step 17); a
// missing text reads as its key between underscores.
void lireSortesDocuments();
