/*
 * Prepares the object store in one fixed sequence and keeps the list (0 0) in a file-local
 * pointer, which stays null until `preparerMagasin` has run.
 */
#include "demarrage.h"

#include "atomes.h"
#include "lecteur.h"
#include "liste.h"
#include "nombres.h"
#include "symbole.h"
#include "symboles_predefinis.h"

namespace {
liste* zeroZero = nullptr;
}

void preparerMagasin() {
  reglagesMagasin.affichageNiveaux = false;
  reglagesMagasin.ecritureRelisible = false;
  reglagesMagasin.videEnPremier = true;
  modeChargement();

  viderTableSymboles();
  creerChaineVide();

  creerConstantesNombres();
  zeroZero = liste2(entier(0), entier(0));
  rendrePermanent(zeroZero);

  creerSymbolesPredefinis();
  installerCrochetsLecture();
}

liste* listeZeroZero() { return zeroZero; }
