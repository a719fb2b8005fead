// The box engine seen from outside: the measured box tree of an expression,
// its picture, and what the mouse finds at a point.
#include <charconv>
#include <optional>

#include "arbres.h"
#include "boites.h"
#include "calques.h"
#include "chaine.h"
#include "chemins.h"
#include "commandes.h"
#include "construction.h"
#include "documents_boites.h"
#include "erreurs.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "json.h"
#include "lecteur.h"
#include "liste.h"
#include "parseur.h"
#include "rendu.h"
#include "sortie.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Accepts a text only if all of it is a decimal integer: "-3" gives -3, but "12px" stops at the
// "p" and gives nothing, as does "+3".
std::optional<int> entierDe(const std::string& t) {
  int n = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return n;
}

// Options common to the three commands, then the remaining arguments.
struct Options {
  bool arbre = false;
  int taille = tailleParDefaut;
  Alo* curseur = nullptr;
  Alo* selection = nullptr;
  int echelle = 1;
  std::string feuille;
  int item = 0;
  // The arguments not taken as options, in their order; each command checks their count itself.
  std::vector<std::string> reste;
};

// Options may stand before, between or after the other arguments. Those specific to render are
// recognised only when rendu is true; elsewhere they land in reste and count against the number of
// arguments expected. Whenever nothing is returned, faute holds the usage message.
std::optional<Options> lireOptions(const Arguments& a, bool rendu, std::string& faute) {
  Options o;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& x = a[i];
    // Moves the loop's own index, so the value is not examined again as an option: in "--cursor
    // --tree", "--tree" is the cursor's value. The pointer refers into the arguments and is not
    // owned.
    auto valeur = [&](const char* nom) -> const std::string* {
      if (i + 1 >= a.size()) {
        faute = std::string(nom) + " needs a value";
        return nullptr;
      }
      return &a[++i];
    };
    // Bounds are inclusive, and the target keeps its former value when the number is refused.
    auto nombre = [&](const char* nom, int& cible, int min, int max) {
      const std::string* v = valeur(nom);
      if (v == nullptr) return false;
      auto n = entierDe(*v);
      if (!n || *n < min || *n > max) {
        faute =
            std::string(nom) + " needs a number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
      }
      cible = *n;
      return true;
    };
    if (x == "--tree") {
      o.arbre = true;
    } else if (x == "--size") {
      if (!nombre("--size", o.taille, 4, 200)) return std::nullopt;
    } else if (rendu && x == "--scale") {
      if (!nombre("--scale", o.echelle, 1, 8)) return std::nullopt;
    } else if (rendu && (x == "--cursor" || x == "--selection")) {
      const std::string* v = valeur(x.c_str());
      if (v == nullptr) return std::nullopt;
      (x == "--cursor" ? o.curseur : o.selection) = lireTexte(*v);
    } else if (rendu && x == "--sheet") {
      const std::string* v = valeur("--sheet");
      if (v == nullptr) return std::nullopt;
      o.feuille = *v;
    } else if (rendu && x == "--item") {
      if (!nombre("--item", o.item, 1, 1000000)) return std::nullopt;
    } else {
      o.reste.push_back(x);
    }
  }
  return o;
}

// The tree comes back unmeasured and belongs to the caller, which must call Mesurer before using
// its sizes and LibererBoites at the end.
TBoite* construire(const std::string& texte, const Options& o) {
  Alo* e = ExpressionDeTexte(texte, false);
  return ConstruireBoiteExpression(e, o.taille, o.arbre);
}

// Inserts the value as it stands, so it must already be JSON: strings go through chaineJson first,
// numbers through std::to_string.
std::string membre(const std::string& cle, const std::string& valeur) { return "\"" + cle + "\":" + valeur; }

// Writes a box, then its children recursively. A box does not hold its own place here: the parent
// passes it down from Places(), where entry k belongs to child k. The parent's x and y are not
// added, so coordinates are those the parent stores, and the root gets 0, 0.
void decrire(TBoite* b, int x, int y, std::string& s) {
  s += "{" + membre("class", chaineJson(b->NomClasse()));
  s += "," + membre("x", std::to_string(x)) + "," + membre("y", std::to_string(y));
  s += "," + membre("width", std::to_string(b->Largeur()));
  s += "," + membre("height", std::to_string(b->Hauteur()));
  s += "," + membre("depth", std::to_string(b->Profondeur()));
  if (b->APositionNoeud()) s += "," + membre("position", chaineJson(versTexte(b->PositionNoeud())));
  if (auto* t = dynamic_cast<TBoiteChaine*>(b)) s += "," + membre("text", chaineJson(t->Texte()));
  s += ",\"children\":[";
  if (b->EstConteneur()) {
    // The cast is unchecked and relies on EstConteneur() being true only for boxes derived from
    // TBoites.
    auto* c = static_cast<TBoites*>(b);
    const auto& p = c->Places();
    for (int k = 0; k < c->NbFilles(); ++k) {
      if (k > 0) s += ",";
      decrire(c->Fille(k), p[k].x, p[k].y, s);
    }
  }
  s += "]}";
}

std::string positionJson(Alo* p) { return chaineJson(versTexte(p)); }

int rendreFeuille(const Options& o);

} // namespace

int commandeBoxes(const Arguments& arguments) {
  std::string faute;
  auto o = lireOptions(arguments, false, faute);
  if (!o) return signalerUsage(faute);
  if (o->reste.size() != 1) return signalerUsage("boxes takes one text");
  TBoite* b = construire(o->reste[0], *o);
  // Must come before decrire, which only reads the sizes.
  Mesurer(b);
  std::string s;
  decrire(b, 0, 0, s);
  LibererBoites(b);
  ecrireSortie(s + "\n");
  return sortieReussie;
}

int commandeRender(const Arguments& arguments) {
  std::string faute;
  auto o = lireOptions(arguments, true, faute);
  if (!o) return signalerUsage(faute);
  // The sheet form leaves here. It uses the item, the scale and the one remaining argument; the
  // size, tree, cursor and selection options play no part in it.
  if (!o->feuille.empty()) return rendreFeuille(*o);
  if (o->reste.size() != 2) return signalerUsage("render takes a text and a picture file");
  TBoite* expression = construire(o->reste[0], *o);
  // From here on racine is what gets measured, painted and released, while expression stays in use
  // as the box on which the layers are placed.
  TBoitesSuperposees* racine = Superposer(expression);
  try {
    Mesurer(racine);
    // each new layer is painted first: the cursor over the selection
    if (o->curseur != nullptr) PoserCurseur(racine, expression, o->curseur);
    if (o->selection != nullptr) PoserSelection(racine, expression, o->selection);
    // Measured a second time because the cursor and selection layers may have joined the tree
    // since the first pass.
    Mesurer(racine);
    EnregistrerPng(Peindre(racine, 4, o->echelle), o->reste[1]);
  } catch (...) {
    // Frees the tree on a failure in measuring, layering, painting or saving, then lets the
    // exception go on to the caller.
    LibererBoites(racine);
    throw;
  }
  LibererBoites(racine);
  return sortieReussie;
}

int commandeHit(const Arguments& arguments) {
  std::string faute;
  auto o = lireOptions(arguments, false, faute);
  if (!o) return signalerUsage(faute);
  if (o->reste.size() != 3) return signalerUsage("hit takes a text and a point X Y");
  // Negative coordinates are accepted; only texts that are not whole numbers are refused.
  auto x = entierDe(o->reste[1]), y = entierDe(o->reste[2]);
  if (!x || !y) return signalerUsage("X and Y are whole numbers of pixels");
  TBoite* b = construire(o->reste[0], *o);
  Mesurer(b);
  Peindre(b, 0, 1); // records where every node was painted
  Lieu trouve = BoiteEnAvecOrigine(b, *x, *y);
  TBoite* noeud = b->NoeudEn(*x, *y);
  std::string s =
      "{" + membre("box", trouve.boite != nullptr ? chaineJson(trouve.boite->NomClasse()) : "null");
  // Null covers two cases: no node at the point, or a node without a position.
  s += "," + membre("node", noeud != nullptr && noeud->APositionNoeud() ? positionJson(noeud->PositionNoeud())
                                                                        : "null");
  s += "," + membre("operator", positionJson(b->OperateurEn(*x, *y)));
  s += "," + membre("nearest", positionJson(b->PositionProche(*x, *y)));
  // When a box was found, the point is made relative to its origin: with the point at 30, 12 and
  // the origin at 20, 5, CoteEn gets 10, 7. Otherwise the root is asked with the point unchanged.
  Alo* cote =
      trouve.boite != nullptr ? trouve.boite->CoteEn(*x - trouve.x, *y - trouve.y) : b->CoteEn(*x, *y);
  s += "," + membre("side", chaineJson(versTexte(cote))) + "}";
  // Released only once the answer is complete, since trouve and noeud point into this tree.
  LibererBoites(b);
  ecrireSortie(s + "\n");
  return sortieReussie;
}

namespace {
// Item N of the sheet (from 1, as `sheet list` numbers them) drawn whole.
int rendreFeuille(const Options& o) {
  // Item 0 is the default and means that --item was not given, because the option itself accepts 1
  // and above.
  if (o.item < 1 || o.reste.size() != 1)
    return signalerUsage("render --sheet FILE takes --item N and a picture file");
  FeuilleOuverte f = OuvrirFeuille(o.feuille);
  if (f.feuille == nullptr) {
    ecrireErreur(f.message);
    return sortieEchec;
  }
  // Items count from 1 for the user and from 0 here: item 1 asks for index 0. A null result is
  // taken as a number past the end of the list.
  Alo* item = elementNieme(itemsDe(f.feuille), o.item - 1);
  if (item == nullptr) {
    ecrireErreur("render --sheet: the sheet has no item " + std::to_string(o.item));
    return sortieEchec;
  }
  // The sheet's folder goes along with the item, as the builder receives no other trace of where
  // the sheet lies.
  TBoite* b = ConstruireBoiteDocument(item, dossierDe(o.feuille));
  try {
    Mesurer(b);
    EnregistrerPng(Peindre(b, 8, o.echelle), o.reste[0]);
  } catch (...) {
    LibererBoites(b);
    throw;
  }
  LibererBoites(b);
  return sortieReussie;
}
} // namespace
