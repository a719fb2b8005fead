// Copies of a sub-taxonomy under suffixed names.
#pragma once

#include "alo.h"

// Makes, for `racine` and every node under it, the object named after the
// node's `nom` followed by `extension`: its `sorteDe` is the parent's name
// followed by `extension`, its `instances` the instances' names followed by
// `extension` (in order), and every other property is copied (lists deeply).
// A name that already carried properties loses them. Gives the copy of the
// root. Raises "CopierHierarchie, extensionNomObjet vaut nil" when
// `extension` is null.
Alo* dupliquerHierarchie(Alo* racine, Alo* extension);

// Copies the properties of `racine` + `extension` (or of `racine` when it is
// null), other than `nom`, `sorteDe` and `instances`, onto `racine` +
// `extension2` (or `racine`), lists deeply; then does the same for every
// instance of the source, whose name must end with `extension` (else
// "TransfererHierarchie, l'instance n'est pas dans le patron"), on that name
// less `extension`.
void transfererHierarchie(Alo* racine, Alo* extension, Alo* extension2);

// The built-ins over them: (DupliquerHierarchie truc e) gives the new name,
// (TransfererHierarchie truc e1 e2) gives `vrai`.
Alo* fonctionDupliquerHierarchie(Alo* arguments);
Alo* fonctionTransfererHierarchie(Alo* arguments);
