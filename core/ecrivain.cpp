#include "ecrivain.h"

#include <algorithm>
#include <cstring>

#include "echange.h"
#include "encodage.h"
#include "erreurs.h"
#include "objet.h"
#include "textes.h"
#include "valeurs.h"

namespace {

constexpr size_t largeurLigne = 80;

[[noreturn]] void erreurEcriture(const std::string& chemin, const std::string& raison) {
  erreur(texteDe("erreur_ecriture") + ", " + raison + " : " + chemin);
}

// The object whose properties `ecrire_objet` lays out, or null.
objet* objetAEcrire(Alo* x) {
  if (x == nullptr || !estObjet(x)) return nullptr;
  return objetDe(x, "ecrire_objet");
}

} // namespace

EnEcriture::EnEcriture() : relisible_(reglagesMagasin.ecritureRelisible, true), echange_(modeEchange.ecriture, true) {}

void FichierEcriture::ecrire(const std::string& octets) {
  if (ecriture_ == nullptr) erreurEcriture(chemin_, texteDe("fichier_pas_ouvert"));
  ecriture_->ecrireTexte(octets);
  if (!ecriture_->raison().empty()) erreurEcriture(chemin_, ecriture_->raison());
}

void ouvrirEcriture(FichierEcriture& fichier, const std::string& chemin) {
  if (fichier.ouvert()) fermerEcriture(fichier);
  fichier.chemin_ = chemin;
  auto e = std::make_unique<EcritureAtomique>(chemin);
  if (!e->raison().empty()) erreur(texteDe("fichier_pas_ouvert") + ", " + e->raison() + " : " + chemin);
  fichier.ecriture_ = std::move(e);
  if (!fichier.modes_) fichier.modes_.emplace();
}

ResultatEcriture fermerEcriture(FichierEcriture& fichier) {
  ResultatEcriture r;
  if (fichier.ecriture_ != nullptr) r = fichier.ecriture_->terminer();
  fichier.ecriture_.reset();
  fichier.modes_.reset();
  if (!r) erreurEcriture(fichier.chemin_, r.raison);
  return r;
}

namespace {

// The position after the string that opens at `i` (its closing quote
// included); a doubled quote inside reads as two strings back to back,
// which comes to the same.
size_t apresChaine(const std::string& texte, size_t i) {
  size_t fin = texte.find('"', i + 1);
  return fin == std::string::npos ? texte.size() : fin + 1;
}

// The position after the expression that opens at `i` with "<<": after its
// ">>", strings inside it skipped.
size_t apresExpression(const std::string& texte, size_t i) {
  for (i += 2; i < texte.size();) {
    if (texte[i] == '"')
      i = apresChaine(texte, i);
    else if (texte[i] == '>' && i + 1 < texte.size() && texte[i + 1] == '>')
      return i + 2;
    else
      ++i;
  }
  return texte.size();
}

// The next position from `depuis` of the character `c` (the size of the
// text when there is none), found with memchr; `cache` keeps the last answer
// so that each search runs over each character once.
struct Prochain {
  char c;
  size_t trouve = 0;
  bool connu = false;
  size_t depuis(const char* t, size_t n, size_t i) {
    if (!connu || trouve < i) {
      const void* p = i < n ? std::memchr(t + i, c, n - i) : nullptr;
      trouve = p == nullptr ? n : static_cast<size_t>(static_cast<const char*>(p) - t);
      connu = true;
    }
    return trouve;
  }
};

// Appends `texte` to `r`, cut as `couperLigne` says: a line is cut at the
// first space past its 80th character that is neither in a string nor in an
// expression. Strings and expressions are skipped whole; the searches go
// through memchr.
void ajouterCoupe(std::string& r, const std::string& texte) {
  const char* t = texte.data();
  const size_t n = texte.size();
  Prochain guillemet{'"'}, chevron{'<'}, espace{' '};
  size_t debutLigne = 0; // where the current line starts in `texte`
  size_t copie = 0;      // what is already in `r`
  size_t i = 0;
  while (i < n) {
    size_t special = std::min(guillemet.depuis(t, n, i), chevron.depuis(t, n, i));
    size_t limite = debutLigne + largeurLigne; // a space at or after it cuts
    size_t coupe = n;
    if (special > limite || special == n) coupe = espace.depuis(t, n, std::max(i, limite));
    if (coupe < special) {
      r.append(texte, copie, coupe + 1 - copie);
      r += finDeLigneFichier;
      copie = debutLigne = i = coupe + 1;
    } else if (special == n) {
      break;
    } else if (t[special] == '"') {
      i = apresChaine(texte, special);
    } else if (special + 1 < n && t[special + 1] == '<') {
      i = apresExpression(texte, special);
    } else {
      i = special + 1;
    }
  }
  r.append(texte, copie, std::string::npos);
}

} // namespace

std::string couperLigne(const std::string& texte) {
  std::string r;
  r.reserve(texte.size() + texte.size() / 32);
  ajouterCoupe(r, texte);
  return r;
}

namespace {

void composerValeur(std::string& forme, std::string& r, Alo* x) {
  EnEcriture ecriture;
  ajouterForme(forme, x, true);
  ajouterCoupe(r, forme);
  r += finDeLigneFichier;
}

// Writes what `texteValeurEcrite` gives, built in buffers kept from one value
// to the next (a write started from inside another, as by an expression's
// text form, uses buffers of its own).
void ecrireComposee(FichierEcriture& fichier, Alo* x) {
  static std::string forme, r;
  static bool enCours = false;
  if (enCours) {
    fichier.ecrire(texteValeurEcrite(x));
    return;
  }
  struct Occupe {
    Occupe() { enCours = true; }
    ~Occupe() { enCours = false; }
  } occupe;
  forme.clear();
  r.clear();
  composerValeur(forme, r, x);
  fichier.ecrire(r);
}

} // namespace

std::string texteValeurEcrite(Alo* x) {
  std::string forme, r;
  composerValeur(forme, r, x);
  return r;
}

std::string texteObjetEcrit(Alo* x) {
  objet* o = objetAEcrire(x);
  if (o == nullptr) return texteValeurEcrite(x);
  EnEcriture ecriture;
  if (o->premiere == nullptr) return std::string("{}") + finDeLigneFichier;
  std::string r;
  for (propriete* p = o->premiere; p != nullptr; p = p->suivante()) {
    r += p == o->premiere ? "{[" : " [";
    r += versTexte(p->nom) + " ";
    std::string forme;
    ajouterForme(forme, p->valeur, true);
    ajouterCoupe(r, forme);
    r += p->suivante() == nullptr ? "]}" : "]";
    r += finDeLigneFichier;
  }
  return r;
}

void ecrireValeur(FichierEcriture& fichier, Alo* x) { ecrireComposee(fichier, x); }

void ecrire_objet(FichierEcriture& fichier, Alo* x) {
  EnEcriture ecriture;
  fichier.ecrire(texteObjetEcrit(x));
}

ResultatEcriture ecrireFichier(const std::string& entete, Alo* x, const std::string& chemin) {
  EcritureAtomique fichier(chemin);
  try {
    EnEcriture ecriture;
    fichier.ecrireTexte(entete + finDeLigneFichier);
    fichier.ecrireTexte(x != nullptr && x->sorte == Sorte::objet ? texteObjetEcrit(x) : texteValeurEcrite(x));
  } catch (const std::exception& e) {
    return {e.what(), {}};
  }
  return fichier.terminer();
}
