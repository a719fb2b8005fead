#include "console_ligne.h"
#include "outils_texte.h"

#include "console.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "liste.h"
#include "memoire.h"
#include "objet.h"
#include "raisonnement.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "valeurs.h"

namespace {

constexpr int indentationArbre = 8;
constexpr int16_t niveauLiberation = 31500;

void ajouterArbre(std::string& s, Alo* e, int niveau) {
  s.append(static_cast<size_t>(niveau * indentationArbre), ' ');
  if (!estNoeud(e) || estFeuille(e) || e->Operateur() == op::nat) {
    s += TexteAffichage(e) + "\n";
    return;
  }
  Alo* o = e->Operateur();
  s += o == op::OpErr ? versTexteVide(e->OperInfos()) : versTexte(o);
  if (e->Dev()) s += "\xB0";
  s += "\n";
  for (Alo* a = e->Arguments(); estListe(a); a = reste(a)) ajouterArbre(s, tete(a), niveau + 1);
}

void executerMethode(Alo* ligne, Alo* methode) {
  Alo* arguments = reste(ligne);
  if (get_prop(methode, tav::CycleJusquaNilAvecLiberation) != sym::vrai) {
    ecrireConsole(TexteAffichage(appliquerMethodeRacine(methode, arguments)));
    return;
  }
  rendrePermanent(ligne);
  for (int run = 0; run < maximumCycles; ++run) {
    Alo* r = appliquerMethodeRacine(methode, arguments);
    if (r == nullptr) return;
    ecrireConsole(TexteAffichage(r));
    ecrireConsole("--- Libération des listes et objets non permanents");
    libererTout(niveauLiberation);
  }
  ecrireConsole(versTexte(methode) + ", arrêt après " + std::to_string(maximumCycles) + " exécutions");
}

void executerValeur(Alo* v) {
  if (estSymbole(v) || estExpression(v)) return;
  if (!estListe(v)) {
    ecrireConsole(versTexte(v) + " n'est ni un symbole, ni une expression, ni une liste");
    return;
  }
  Alo* h = tete(v);
  if (!estSymbole(h)) {
    ecrireConsole(versTexte(v) + " : " + versTexte(h) + " n'est pas un symbole");
    return;
  }
  if (h == sym::diagnostiquer || h == sym::diag) return;
  if (fonctionDe(h) != nullptr) {
    Alo* r = evaluer(true, v, nullptr);
    if (h == sym::AffiArbre) {
      std::string arbre = texteAffiArbre(r);
      arbre.pop_back(); // the last line end; ecrireConsole cuts the lines
      ecrireConsole(arbre);
      return;
    }
    ecrireConsole(TexteAffichage(v) + " = " + TexteAffichage(r));
    return;
  }
  if (!estMethode(h)) {
    ecrireConsole(versTexte(v) + " : " + versTexte(h) + " n'est ni une fonction ni une méthode");
    return;
  }
  executerMethode(v, h);
}

Alo* affiArbre(Alo* arguments) { return tete(arguments); }

} // namespace

std::string texteAffiArbre(Alo* e) {
  std::string s;
  ajouterArbre(s, e, 0);
  return s;
}

void executerLigne(const std::string& texte) {
  reglagesMagasin.ecritureRelisible = etatConsole.afficherGuillemets;
  std::string t = sansBlancsAutour(texte);
  if (t.empty()) {
    ecrireConsole("");
  } else {
    try {
      executerValeur(lireTexte(t));
    } catch (const erreur_gene& e) {
      console().signalerErreur(e.message());
    }
  }
  reglagesMagasin.ecritureRelisible = false;
}

void enregistrerFonctionsConsole() {
  definirFonction(sym::AffiArbre, affiArbre, "(AffiArbre e): e, whose expression tree the console writes");
}
