// The knowledge base of the rule engine: a taxonomy of named objects rooted
// at `superClasse`. Loading makes each name symbol carry its object as its
// property object and lists the name among the `instances` of its parent;
// the root's instances are `connaissance` (the knowledge proper) and
// `propriete` (the property declarations).
//
// This header holds the engine's process-wide state, the predefined
// meta-objects and the learner-model scales; loading is in chargement.h.
#pragma once

#include <string>
#include <vector>

#include "alo.h"
#include "liste.h"

struct EtatConnaissances {
  liste* proprietesDeclarees = nullptr;   // the declared property names, newest first
  liste* objetsDeclares = nullptr;        // the other declared names, newest first, then `superClasse`
  liste* macrosGlobales = nullptr;        // the names given a `MacroGlobale` by the current project
  std::string nomProjet, dossierProjet;   // file name and folder of the current project
  std::string nomFichier, dossierFichier; // of the last single knowledge file loaded
  bool premierChargement = true;          // until the first project load has finished
  liste* clesNiveaux = nullptr;           // the learner-model keys of the base, sorted
  Alo* cleCourante = nullptr;             // the first of them after a project load
};
extern EtatConnaissances etatConnaissances;

// The learner-model scales, weakest first, and the same reversed; permanent.
struct EchellesNiveaux {
  liste* abstraction = nullptr; // TresFin Fin PeuAbstrait Abstrait TresAbstrait
  liste* maitrise = nullptr;    // TresFaible Faible Moyen Bien TresBien
  liste* force = nullptr;       // TresFaible Faible Moyen Fort TresFort
  liste* abstractionInverse = nullptr;
  liste* maitriseInverse = nullptr;
  liste* forceInverse = nullptr;
};
extern EchellesNiveaux echellesNiveaux;

// Start-up step 9: the learner-model scales (their display texts join the
// text table unless the installation's texts already hold them), the
// meta-objects (`reinitialiserBase`), the built-ins of the engine and the
// banner line in the console. Runs in loading mode.
void preparerMoteurRegles();

// Forgets the taxonomy: every symbol reachable from `superClasse` through
// `instances` loses its properties (the description of a built-in,
// `comFonction`, stays); then the predefined meta-objects, the declared
// lists and the instances of `superClasse` and `propriete` are made again.
// Runs in loading mode (the loads of chargement.h see to it).
void reinitialiserBase();

// The `instances` of a node; null when it has none or when they are not a
// list.
Alo* instancesDe(Alo* noeud);
// `racine` and every symbol reachable from it through `instances`, each
// once, breadth first.
std::vector<Alo*> noeudsSous(Alo* racine);

// The symbol is a predefined meta-object (it carries `objetPredefini`).
bool estPredefini(Alo* nom);
