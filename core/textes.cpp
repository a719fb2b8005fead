/*
 * Reads "#key = value" files into one process-wide table and turns keys into displayable text.
 * Loading gathers one entry at a time, with its continuation lines, and stores it when another
 * entry, an unrelated line or the end of the file closes it. Lookups go from key to symbol to
 * value, follow values that point at another key, and fall back on the key between underscores.
 * The menu, button and template functions rest on those lookups, so they see an entry as soon as
 * it is stored.
 */
#include "textes.h"

#include <unordered_map>

#include "atomes.h"
#include "dialogues.h"
#include "encodage.h"
#include "symbole.h"
#include "valeurs.h"

namespace {

// The table keeps its entries in file order (a list of (key value) pairs,
// permanent after each load) and an index from key to entry.
struct TableTextes {
  liste* entrees = nullptr;
  // The last cell of `entrees`, null exactly when the list is empty; it lets `poser` append
  // without walking the list.
  liste* derniere = nullptr;
  std::unordered_map<Alo*, liste*> index; // key -> its (key value) pair
  // Set through `marquerTextesCharges`; `chargerTextes` leaves it alone and `viderTextes` clears
  // it.
  bool charges = false;
};
TableTextes table;

const char* const enteteTextes = "#textes_veltrum=";

// Without leading and trailing blanks and control characters.
std::string sansBlancs(const std::string& s) {
  auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t debut = 0, fin = s.size();
  while (debut < fin && blanc(s[debut])) ++debut;
  while (fin > debut && blanc(s[fin - 1])) --fin;
  return s.substr(debut, fin - debut);
}

bool commencePar(const std::string& s, const std::string& debut) { return s.compare(0, debut.size(), debut) == 0; }

bool commenceParSansCasse(const std::string& s, const std::string& debut) {
  return s.size() >= debut.size() && minuscules(s.substr(0, debut.size())) == minuscules(debut);
}

// Every "<break>", in any letter case, becomes the line break.
std::string remplacerBreaks(const std::string& s) {
  std::string r;
  std::string bas = minuscules(s);
  size_t i = 0;
  while (i < s.size()) {
    // `minuscules` works byte by byte, so an index in `bas` is the same index in `s`.
    if (bas.compare(i, 7, "<break>") == 0) {
      r += sautDeLigne;
      i += 7;
    } else {
      r += s[i++];
    }
  }
  return r;
}

// Adds or replaces one entry; the table is permanent, so every new cell and
// value is made permanent at once (a new cell is the last one, so this costs
// nothing more than the entry itself).
void poser(Alo* cle, const std::string& valeur) {
  Alo* v = chaine(valeur);
  rendrePermanent(v);
  auto it = table.index.find(cle);
  if (it != table.index.end()) {
    // A duplicate key keeps its pair and its place in the order; just the value cell changes, so
    // the index stays right.
    remplacerTete(reste(it->second), v);
    return;
  }
  liste* paire = liste2(cle, v);
  liste* cellule = cons(paire, nullptr);
  rendrePermanent(cellule);
  if (table.derniere == nullptr)
    table.entrees = cellule;
  else
    remplacerReste(table.derniere, cellule);
  table.derniere = cellule;
  table.index.emplace(cle, paire);
}

Alo* valeurDe(Alo* cle) {
  auto it = table.index.find(cle);
  return it == table.index.end() ? nullptr : second(it->second);
}

struct EntreeEnCours {
  Alo* cle = nullptr;
  std::string valeur;
  void finir() {
    if (cle != nullptr) poser(cle, valeur.empty() ? std::string("???") : valeur);
    cle = nullptr;
    valeur.clear();
  }
};

} // namespace

bool chargerTextes(const std::string& chemin) {
  std::optional<std::string> contenu = lireFichierTexte(chemin);
  if (!contenu) {
    messageAttention("pas de fichier " + chemin + "\r" + "no file " + chemin);
    return false;
  }
  EntreeEnCours entree;
  bool entete = false;
  for (const std::string& brute : decouperLignes(*contenu)) {
    size_t debut = brute.find_first_not_of(' ');
    // A blank line does not close the entry: a "<continue>" after it still extends the value.
    if (debut == std::string::npos) continue;
    std::string ligne = brute.substr(debut);
    if (!entete) {
      if (!commencePar(ligne, enteteTextes)) {
        messageAttention(chemin + " n'est pas un fichier de textes\ril ne commence pas par  " + enteteTextes +
                         "\r\r" + chemin + "is not a file of texts\rit does not begin by  " + enteteTextes);
        return false;
      }
      entete = true;
      continue;
    }
    if (ligne[0] == '#' && ligne.find('=') != std::string::npos) {
      entree.finir();
      // The first "=" splits the line and later ones belong to the value: "#a = b=c" gives the key
      // "a" and the value "b=c".
      size_t egal = ligne.find('=');
      std::string cle = sansBlancs(ligne.substr(1, egal - 1));
      if (cle.empty()) continue;
      entree.cle = symbole(cle);
      entree.valeur = remplacerBreaks(sansBlancs(ligne.substr(egal + 1)));
    } else if (commencePar(ligne, "<continue>")) {
      if (entree.cle == nullptr) continue;
      std::string suite = ligne.substr(10);
      std::string& v = entree.valeur;
      // A space joins the two pieces unless one side already separates them: "abc" and "def" give
      // "abc def", but after a "<break>" the new line starts directly. The value has its breaks
      // converted already, hence the test on `sautDeLigne`.
      if (!suite.empty() && suite[0] != ' ' && !v.empty() && v.back() != sautDeLigne) v += ' ';
      v = remplacerBreaks(v + suite);
    } else {
      entree.finir();
    }
  }
  entree.finir();
  return true;
}

void viderTextes() {
  table.entrees = nullptr;
  table.derniere = nullptr;
  table.index.clear();
  table.charges = false;
}

liste* copieTextes() {
  liste* copie = nullptr;
  for (Alo* c = table.entrees; c != nullptr; c = reste(c)) {
    Alo* paire = tete(c);
    // New pairs and strings, because `poser` changes the table's pairs in place and must not reach
    // the copy. `cons` builds the list backwards, so `inverser` is needed to restore the order.
    copie = cons(liste2(tete(paire), chaine(texteAtome(second(paire)))), copie);
  }
  copie = inverser(copie);
  rendrePermanent(copie);
  return copie;
}

void restaurerTextes(liste* copie) {
  // `viderTextes` clears the flag, so it is saved here and put back once the entries are restored.
  bool charges = table.charges;
  viderTextes();
  for (Alo* c = copie; c != nullptr; c = reste(c)) poser(tete(tete(c)), texteAtome(second(tete(c))));
  table.charges = charges;
}

bool textesCharges() { return table.charges; }
void marquerTextesCharges(bool charges) { table.charges = charges; }

std::string texteDirect(Alo* cle) {
  // A value "#b" means the text of the key b. The bound on lookups ends a cycle such as a -> b ->
  // a, which gives an empty text.
  for (int recherche = 0; recherche < 5 && cle != nullptr; ++recherche) {
    Alo* v = valeurDe(cle);
    if (v == nullptr) return {};
    const std::string& texte = static_cast<alo::chaine*>(v)->texte;
    if (texte.empty() || texte[0] != '#') return texte;
    cle = symbole(texte.substr(1));
  }
  return {};
}

std::string texteDirect(const std::string& cle) { return texteDirect(symbole(cle)); }

std::string texteDe(Alo* cle) {
  std::string t = texteDirect(cle);
  if (!t.empty()) return t;
  return "_" + texteAtome(cle) + "_";
}

std::string texteDe(const std::string& cle) {
  Alo* s = symbole(cle);
  if (s == nullptr) return "__";
  return texteDe(s);
}

Alo* texteChaine(const std::string& cle) { return chaine(texteDe(cle)); }

void ajouterTexte(Alo* cle, const std::string& valeur) {
  if (cle == nullptr) return;
  poser(cle, valeur);
}

void ajouterTexte(const std::string& cle, const std::string& valeur) { ajouterTexte(symbole(cle), valeur); }

std::string texteAvecPrefixe(const std::string& nom, const std::string& prefixe) {
  std::string t = texteDirect(nom);
  if (!t.empty()) return t;
  // With the prefix "menu", "MenuCouper" is looked up whole first, then as "Couper"; if both are
  // absent, the placeholder names the shortened key.
  if (commenceParSansCasse(nom, prefixe)) return texteDe(nom.substr(prefixe.size()));
  return texteDe(nom);
}

std::string texteMenu(const std::string& nom) { return texteAvecPrefixe(nom, "menu"); }

std::string texteBouton(const std::string& nom) {
  // The placeholder for the whole name: getting it back means there was no text and no such prefix
  // to strip, so the next prefix is worth trying.
  std::string absent = "_" + minuscules(nom) + "_";
  std::string t = texteAvecPrefixe(nom, "btn");
  if (minuscules(t) != absent) return t;
  t = texteAvecPrefixe(nom, "bouton");
  if (minuscules(t) != absent) return t;
  return nom;
}

std::string texteLigne(const std::string& texte, int n) {
  if (n <= 0) return {};
  size_t debut = 0;
  for (int i = 1; i < n; ++i) {
    size_t saut = texte.find(sautDeLigne, debut);
    if (saut == std::string::npos) return {};
    debut = saut + 1;
  }
  size_t fin = texte.find(sautDeLigne, debut);
  return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

std::string texteAvecLignes(const std::string& cle, const std::string& lignes) {
  std::string modele = texteDe(cle);
  std::string r;
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '^') {
      r += modele[i];
    } else if (i + 1 < modele.size() && modele[i + 1] >= '0' && modele[i + 1] <= '9') {
      // With the model "^1 : ^2" and the single line "x" the result is "x : ", since a line that
      // does not exist is empty.
      r += texteLigne(lignes, modele[i + 1] - '0');
      ++i;
    }
  }
  return r;
}

liste* texteEnListe(const std::string& cle, Alo* arguments) {
  std::string modele = texteDe(cle);
  liste* r = nullptr;
  std::string morceau;
  auto finirMorceau = [&] {
    if (!morceau.empty()) r = ajouterEnFin(r, chaine(morceau));
    morceau.clear();
  };
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '^') {
      morceau += modele[i];
      continue;
    }
    if (i + 1 >= modele.size()) break; // a "^" at the very end is dropped
    char c = modele[i + 1];
    if (c < '0' || c > '9') {
      // Unlike in `texteAvecLignes`, a "^" before anything but a digit is kept. The next character
      // is read on its own turn, so "^^1" gives "^" and then the first argument.
      morceau += '^';
      continue;
    }
    ++i;
    finirMorceau();
    int d = c - '0';
    if (estListeOuVide(arguments)) {
      // Placeholders count from 1, `elementNieme` from 0. "De ^1 à ^2" with the arguments (3 7)
      // gives "De ", 3, " à ", 7; a number outside the list adds nothing.
      if (d >= 1 && d <= longueur(arguments)) r = ajouterEnFin(r, elementNieme(arguments, d - 1));
    } else if (d == 1) {
      r = ajouterEnFin(r, arguments);
    }
  }
  finirMorceau();
  return r;
}
