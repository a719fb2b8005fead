#include "bibliotheque.h"

#include "hierarchies.h"

namespace {

// The registry in its registration order. The knowledge-base loader brings
// the sub-taxonomy copies; the reasoning, list, number and expression
// built-ins join this table, each at its place, with the modules that
// compute them.
const FonctionMoteur registre[] = {
    {"DupliquerHierarchie", fonctionDupliquerHierarchie,
     "(DupliquerHierarchie truc e): duplicates the sub-taxonomy truc adding e at the end of the names; gives "
     "the "
     "new name"},
    {"TransfererHierarchie", fonctionTransfererHierarchie,
     "(TransfererHierarchie truc e1 e2): transfers the sub-taxonomy truc+e1 into truc+e2; gives vrai"},
};

} // namespace

void enregistrerFonctionsPredefinies() {
  for (const FonctionMoteur& f : registre) definirFonction(symbole(f.nom), f.fonction, f.description);
}
