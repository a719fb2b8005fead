#include "mise_en_page.h"

#include <functional>
#include <unordered_map>

#include "atomes.h"
#include "ecrivain.h"
#include "liste.h"
#include "objet.h"
#include "valeurs.h"

namespace {

constexpr size_t moitiePage = largeurPage / 2;

// What the layout writes: a value, or a property of an object.
struct Element {
  Alo* valeur = nullptr;
  propriete* prop = nullptr;

  bool estPropriete() const { return prop != nullptr; }
  bool estListe() const { return !estPropriete() && ::estListe(valeur); }
  bool estObjet() const { return !estPropriete() && valeur != nullptr && valeur->sorte == Sorte::objet; }
  bool estAtome() const { return !estPropriete() && !estListe() && !estObjet(); }
};

bool proprieteEcrite(const propriete* p) { return !estChaineVide(p->valeur); }

// The texts of the atoms met during one layout: an atom is measured by
// every enclosing list and object whose one-line text reaches it, and an
// expression's text costs a walk of its tree.
class TextesAtomes {
public:
  const std::string& texte(Alo* x) {
    auto it = textes_.find(x);
    if (it != textes_.end()) return it->second;
    std::string t = versTexte(x);
    for (char& c : t)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return textes_.emplace(x, std::move(t)).first->second;
  }
  void oublier() { textes_.clear(); }

private:
  std::unordered_map<Alo*, std::string> textes_;
};

// The one-line text of an element, given only up to `limite` characters
// once a list, object or property is longer (the caller then knows it does
// not fit); atoms are always given whole.
void ajouterTexte(TextesAtomes& atomes, std::string& r, const Element& e, size_t limite) {
  if (e.estAtome()) {
    r += atomes.texte(e.valeur);
  } else if (e.estPropriete()) {
    r += "[";
    r += atomes.texte(e.prop->nom);
    r += " ";
    ajouterTexte(atomes, r, Element{e.prop->valeur}, limite);
    r += "]";
  } else if (e.estListe()) {
    r += "(";
    for (Alo* l = e.valeur; l != nullptr && r.size() <= limite; l = reste(l)) {
      if (l != e.valeur) r += " ";
      ajouterTexte(atomes, r, Element{tete(l)}, limite);
    }
    r += ")";
  } else {
    r += "{";
    bool premier = true;
    for (propriete* p = static_cast<objet*>(e.valeur)->premiere; p != nullptr && r.size() <= limite;
         p = p->suivante()) {
      if (!proprieteEcrite(p)) continue;
      if (!premier) r += " ";
      ajouterTexte(atomes, r, Element{nullptr, p}, limite);
      premier = false;
    }
    r += "}";
  }
}

class Pagineur {
public:
  explicit Pagineur(const std::function<void(const std::string&)>& sortie) : sortie_(sortie) {}

  void ecrire(const Element& e, int profondeur, size_t retrait) {
    if (e.estPropriete() && !proprieteEcrite(e.prop)) return;
    if (ligne_.empty()) ligne_.assign(retrait, ' ');
    std::string t;
    ajouterTexte(atomes_, t, e, largeurPage);
    bool blanc = blancAvant();
    if (ligne_.size() + (blanc ? 1 : 0) + t.size() <= largeurPage || (e.estAtome() && finit("([", false))) {
      if (blanc) ligne_ += ' ';
      ligne_ += t;
      return;
    }
    if (e.estAtome() || retrait + t.size() <= largeurPage) {
      vider();
      ligne_.assign(retrait, ' ');
      ligne_ += t;
      return;
    }
    if (e.estPropriete())
      ecrirePropriete(e.prop, profondeur);
    else if (e.estListe())
      ecrireListe(e.valeur, profondeur);
    else
      ecrireObjet(static_cast<objet*>(e.valeur), profondeur);
  }

  void finir() {
    if (!estBlanche(ligne_)) {
      if (aucuneLigne_) sortie_(std::string());
      sortie_(ligne_);
    }
    ligne_.clear();
  }

private:
  TextesAtomes atomes_;
  std::string ligne_;
  const std::function<void(const std::string&)>& sortie_;
  bool aucuneLigne_ = true;

  static bool estBlanche(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

  // The line ends with one of `fins` (an empty line counts as one when
  // `videCompte`).
  bool finit(const char* fins, bool videCompte) const {
    if (ligne_.empty()) return videCompte;
    for (const char* f = fins; *f != '\0'; ++f)
      if (ligne_.back() == *f) return true;
    return false;
  }
  bool blancAvant() const { return !finit(" ([{", true); }

  void vider() {
    if (!estBlanche(ligne_)) {
      sortie_(ligne_);
      aucuneLigne_ = false;
    }
    ligne_.clear();
  }

  void ouvrir(const std::string& t) {
    if (blancAvant()) ligne_ += ' ';
    ligne_ += t;
  }

  void nouvelleLigne(size_t retrait) {
    vider();
    ligne_.assign(retrait, ' ');
  }

  void ecrireListe(Alo* l, int profondeur) {
    ouvrir("(");
    size_t j = std::min(ligne_.size(), moitiePage);
    for (Alo* c = l; c != nullptr; c = reste(c)) {
      if (c != l && profondeur <= 3) nouvelleLigne(j);
      ecrire(Element{tete(c)}, profondeur + 1, j);
      // nothing after an item of a sheet measures its atoms again: their
      // texts would otherwise stay for the whole sheet
      if (profondeur <= 1) atomes_.oublier();
    }
    ligne_ += ")";
  }

  void ecrireObjet(objet* o, int profondeur) {
    ouvrir("{");
    size_t j = std::min(ligne_.size(), moitiePage);
    bool premier = true;
    for (propriete* p = o->premiere; p != nullptr; p = p->suivante()) {
      if (!proprieteEcrite(p)) continue;
      if (!premier && profondeur <= 3) nouvelleLigne(j);
      ecrire(Element{nullptr, p}, profondeur, j);
      premier = false;
    }
    ligne_ += "}";
  }

  void ecrirePropriete(propriete* p, int profondeur) {
    ouvrir("[" + atomes_.texte(p->nom));
    size_t j = std::min(ligne_.size() + 1, moitiePage);
    ecrire(Element{p->valeur}, profondeur + 1, j);
    ligne_ += "]";
  }
};

} // namespace

void MettreEnPageLigneParLigne(Alo* x, const std::function<void(const std::string&)>& sortie) {
  EnEcriture ecriture;
  Pagineur p(sortie);
  p.ecrire(Element{x}, 0, 0);
  p.finir();
}

std::vector<std::string> MettreEnPage(Alo* x) {
  std::vector<std::string> lignes;
  MettreEnPageLigneParLigne(x, [&lignes](const std::string& l) { lignes.push_back(l); });
  return lignes;
}
