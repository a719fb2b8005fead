/*
 * Copies the localised names and extensions into one shared record; the texts must be loaded
 * first, as later changes are not followed.
 */
#include "sortes_documents.h"

#include "textes.h"

SortesDocuments sortesDocuments;

void lireSortesDocuments() {
  SortesDocuments& s = sortesDocuments;
  s.sansNom = texteDe("SansNom");
  s.extensionExo = texteDe("@ExtensionExo");
  s.feuilleExo = texteDe("FeuilleExo");
  s.extensionSce = texteDe("@ExtensionSce");
  s.feuilleSce = texteDe("FeuilleSce");
  s.extensionTav = texteDe("@ExtensionTav");
  s.feuilleTav = texteDe("FeuilleTav");
}
