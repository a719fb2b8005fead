#include "ecrivain.h"

#include "echange.h"
#include "encodage.h"
#include "erreurs.h"
#include "objet.h"
#include "textes.h"
#include "valeurs.h"

namespace {

constexpr size_t largeurLigne = 80;

[[noreturn]] void erreurEcriture(const std::string& chemin) {
  erreur(texteDe("erreur_ecriture") + " : " + chemin);
}

// The object whose properties `ecrire_objet` lays out, or null.
objet* objetAEcrire(Alo* x) {
  if (x == nullptr || !estObjet(x)) return nullptr;
  return objetDe(x, "ecrire_objet");
}

} // namespace

EnEcriture::EnEcriture()
    : relisibleAvant_(reglagesMagasin.ecritureRelisible), echangeAvant_(modeEchange.ecriture) {
  reglagesMagasin.ecritureRelisible = true;
  modeEchange.ecriture = true;
}

EnEcriture::~EnEcriture() {
  reglagesMagasin.ecritureRelisible = relisibleAvant_;
  modeEchange.ecriture = echangeAvant_;
}

void FichierEcriture::ecrire(const std::string& octets) {
  if (!flux_.is_open()) erreurEcriture(chemin_);
  flux_.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  if (!flux_) erreurEcriture(chemin_);
}

void ouvrirEcriture(FichierEcriture& fichier, const std::string& chemin) {
  if (fichier.ouvert()) fermerEcriture(fichier);
  fichier.chemin_ = chemin;
  fichier.flux_.clear();
  fichier.flux_.open(cheminSysteme(chemin), std::ios::binary | std::ios::trunc);
  if (!fichier.flux_.is_open()) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  if (!fichier.ecriture_) fichier.ecriture_.emplace();
}

void fermerEcriture(FichierEcriture& fichier) {
  bool bon = true;
  if (fichier.flux_.is_open()) {
    fichier.flux_.close();
    bon = !fichier.flux_.fail();
  }
  fichier.ecriture_.reset();
  if (!bon) erreurEcriture(fichier.chemin_);
}

std::string couperLigne(const std::string& texte) {
  std::string r;
  r.reserve(texte.size() + texte.size() / 32);
  size_t longueur = 0;
  bool dansChaine = false;
  bool dansExpression = false;
  for (size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    r += c;
    ++longueur;
    if (c == '"') {
      dansChaine = !dansChaine;
    } else if (!dansChaine && i + 1 < texte.size() && c == (dansExpression ? '>' : '<') && texte[i + 1] == c) {
      dansExpression = !dansExpression;
      r += texte[++i];
      ++longueur;
    } else if (c == ' ' && !dansChaine && !dansExpression && longueur > largeurLigne) {
      r += finDeLigneFichier;
      longueur = 0;
    }
  }
  return r;
}

std::string texteValeurEcrite(Alo* x) {
  EnEcriture ecriture;
  return couperLigne(versTexte(x)) + finDeLigneFichier;
}

std::string texteObjetEcrit(Alo* x) {
  objet* o = objetAEcrire(x);
  if (o == nullptr) return texteValeurEcrite(x);
  EnEcriture ecriture;
  if (o->premiere == nullptr) return std::string("{}") + finDeLigneFichier;
  std::string r;
  for (propriete* p = o->premiere; p != nullptr; p = p->suivante()) {
    r += p == o->premiere ? "{[" : " [";
    r += versTexte(p->nom) + " " + couperLigne(versTexte(p->valeur));
    r += p->suivante() == nullptr ? "]}" : "]";
    r += finDeLigneFichier;
  }
  return r;
}

void ecrireValeur(FichierEcriture& fichier, Alo* x) {
  EnEcriture ecriture;
  fichier.ecrire(texteValeurEcrite(x));
}

void ecrire_objet(FichierEcriture& fichier, Alo* x) {
  EnEcriture ecriture;
  fichier.ecrire(texteObjetEcrit(x));
}

bool ecrireFichier(const std::string& entete, Alo* x, const std::string& chemin) {
  try {
    FichierEcriture fichier;
    ouvrirEcriture(fichier, chemin);
    fichier.ecrire(entete + finDeLigneFichier);
    if (x != nullptr && x->sorte == Sorte::objet)
      ecrire_objet(fichier, x);
    else
      ecrireValeur(fichier, x);
    fermerEcriture(fichier);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
