#include "parseur.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "atomes.h"
#include "echange.h"
#include "encodage.h"
#include "erreurs.h"
#include "expression.h"
#include "objet.h"
#include "operateurs.h"
#include "reglage_temporaire.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

enum class Etat { debut, argument, operateur };

// One entry of the operator stack: an operator with what its node will
// carry, or the cursor marker left by a "|" typed before an operand.
struct Entree {
  Alo* op = nullptr;
  int arite = 0;
  Alo* infos = nullptr;
  bool dev = false;
  bool marqueCurseur = false;
};

bool estGroupe(Alo* o) {
  return o == op::parenthese || o == op::accolade || o == op::crochet || o == op::marqueDebut;
}

// The same operator, an implicit product or sum counting as the explicit one.
Alo* normal(Alo* o) {
  if (o == op::multiplierImplicite) return op::multiplier;
  if (o == op::plusImplicite) return op::plus;
  return o;
}
bool memeOperateur(Alo* a, Alo* b) { return normal(a) == normal(b); }
bool estProduit(Alo* o) { return normal(o) == op::multiplier; }
bool estChiffreTexte(char c) { return c >= '0' && c <= '9'; }

class Parseur {
public:
  Parseur(const std::string& texte, bool strict, bool echange)
      : texte_(remplacerCarre(texte)), original_(texte), strict_(strict), echange_(echange) {}

  ResultatAnalyse lire() {
    operandes_.push_back(nullptr);
    operateurs_.push_back({op::marqueDebut, 1, nullptr, false, false});
    while (i_ < texte_.size()) lireJeton();
    if (etat_ != Etat::argument) empiler(expInterrogation());
    depilerACeNiveau(op::marqueDebut);
    if (!operateurs_.empty() || operandes_.size() != 1) erreur("expression mal terminée : " + original_);
    return extraireCurseur(operandes_.back());
  }

private:
  std::string texte_, original_;
  bool strict_, echange_;
  size_t i_ = 0;
  Etat etat_ = Etat::debut;
  bool precedentChiffre_ = false;
  bool curseurPlace_ = false;
  std::vector<Alo*> operandes_;
  std::vector<Entree> operateurs_;

  static std::string remplacerCarre(const std::string& t) {
    std::string r;
    for (char c : t) {
      if (static_cast<unsigned char>(c) == 178)
        r += "^2";
      else
        r += c;
    }
    return r;
  }

  char car(size_t k) const { return k < texte_.size() ? texte_[k] : '\0'; }
  bool commencePar(size_t k, const char* motif) const { return texte_.compare(k, std::strlen(motif), motif) == 0; }

  // "°" after an operator or an opening bracket marks the node developed.
  bool lireDev() {
    if (static_cast<unsigned char>(car(i_)) == 176) {
      ++i_;
      return true;
    }
    return false;
  }

  void empiler(Alo* x) { operandes_.push_back(x); }

  Alo* depilerOperande() {
    if (operandes_.empty()) return expInterrogation();
    Alo* x = operandes_.back();
    operandes_.pop_back();
    return x == nullptr ? expInterrogation() : x;
  }

  // The index of the top operator entry, under a cursor marker.
  int indiceSommet() const {
    int k = static_cast<int>(operateurs_.size()) - 1;
    while (k >= 0 && operateurs_[k].marqueCurseur) --k;
    return k;
  }

  // A "|" typed before the operand now on top wraps it.
  void appliquerMarqueCurseur() {
    if (operateurs_.empty() || !operateurs_.back().marqueCurseur) return;
    operateurs_.pop_back();
    if (operandes_.empty() || operandes_.back() == nullptr) empiler(expInterrogation());
    operandes_.back() = CreerExpressionTelleQuelle(op::curseur, sym::devant, liste1(operandes_.back()), false);
  }

  // Pushes an operator of arity 2 or more: two entries the first time, one
  // when the entry under it is already the same operator, so that the stack
  // holds one entry per operand still to be collected.
  void empilerOperateur(Entree e) {
    if (e.arite >= 2) {
      int k = indiceSommet();
      if (k < 0 || !memeOperateur(operateurs_[k].op, e.op)) operateurs_.push_back(e);
    }
    operateurs_.push_back(e);
  }

  void multiplicationImplicite() {
    depilerACeNiveau(op::multiplier);
    empilerOperateur({op::multiplierImplicite, AriteDe(op::multiplierImplicite), nullptr, false, false});
  }

  // ------------------------------------------------------------- tokens

  void lireJeton() {
    char c = car(i_);
    bool chiffre = estChiffreTexte(c);
    bool continueChiffres = chiffre && precedentChiffre_;
    // a cursor typed inside a number leaves it one digit string
    if (c != '|') precedentChiffre_ = false;
    if (c == ' ') {
      ++i_;
      return;
    }
    if (chiffre) {
      if (!continueChiffres && etat_ == Etat::argument) multiplicationImplicite();
      operateurs_.push_back({op::nat, AriteDe(op::nat), nullptr, false, false});
      empiler(chiffreExp(c - '0'));
      etat_ = Etat::argument;
      precedentChiffre_ = true;
      ++i_;
      return;
    }
    if (c == '|') {
      ++i_;
      // one cursor only: a second mark is skipped
      if (curseurPlace_) return;
      curseurPlace_ = true;
      if (etat_ == Etat::argument && !operandes_.empty() && operandes_.back() != nullptr)
        operandes_.back() = CreerExpressionTelleQuelle(op::curseur, sym::derriere, liste1(operandes_.back()), false);
      else
        operateurs_.push_back({sym::devant, 0, nullptr, false, true});
      return;
    }
    if (commencePar(i_, "{@")) {
      i_ += 2;
      if (etat_ != Etat::argument) empiler(expInterrogation());
      operateurs_.push_back({op::accolade, 1, nullptr, false, false});
      empiler(nullptr);
      empiler(expArobase());
      etat_ = Etat::argument;
      return;
    }
    if ((c == '(' && !commencePar(i_, "(#")) || c == '{' || c == '[') {
      ++i_;
      Alo* groupe = c == '(' ? op::parenthese : c == '{' ? op::accolade : op::crochet;
      bool dev = c == '(' && lireDev();
      if (etat_ == Etat::argument) multiplicationImplicite();
      operateurs_.push_back({groupe, 1, nullptr, dev, false});
      empiler(nullptr);
      etat_ = Etat::debut;
      return;
    }
    if (commencePar(i_, "@}")) {
      i_ += 2;
      if (etat_ == Etat::debut) empiler(expInterrogation());
      if (etat_ != Etat::operateur) multiplicationImplicite();
      empiler(expArobase());
      etat_ = Etat::operateur;
      return;
    }
    if (c == '@') erreur("@ mal placé dans " + original_);
    if (commencePar(i_, "_#")) {
      lireOperateurErrone();
      return;
    }
    int longueur = 0;
    if (Alo* o = OperateurPourTexte(texte_, static_cast<int>(i_) + 1, echange_, &longueur)) {
      size_t debut = i_;
      i_ += longueur;
      lireOperateur(o, debut, nullptr, lireDev());
      return;
    }
    if (estLettre(c) || c == '?' || static_cast<unsigned char>(c) == 163) {
      ++i_;
      feuille(CreerVariable(std::string(1, c)));
      return;
    }
    if (c == '"') {
      feuille(lireTexteCite());
      return;
    }
    if (c == ')' || c == '}' || c == ']') {
      ++i_;
      lireDev();
      if (etat_ != Etat::argument) empiler(expInterrogation());
      depilerACeNiveau(c == ')' ? op::parenthese : c == '}' ? op::accolade : op::crochet);
      etat_ = Etat::argument;
      return;
    }
    // a character from outside Windows-1252 (an escape) is named whole
    erreur("caractère étranger \"" + texte_.substr(i_, longueurCaractere(texte_, i_)) + "\"");
  }

  void feuille(Alo* x) {
    if (etat_ == Etat::argument) multiplicationImplicite();
    empiler(x);
    etat_ = Etat::argument;
  }

  Alo* lireTexteCite() {
    size_t debut = i_;
    ++i_;
    std::string t;
    for (;;) {
      if (i_ >= texte_.size()) erreur("chaîne dépassant la fin de ligne : " + texte_.substr(debut, 20));
      char c = texte_[i_++];
      if (c == '"') {
        if (car(i_) != '"') break;
        ++i_;
      }
      t += c;
    }
    return CreerTexteAlg(t);
  }

  // "_#" k text "_": an erroneous operator of arity 0, 1 or any.
  void lireOperateurErrone() {
    size_t debut = i_;
    std::string extrait = texte_.substr(debut, 50);
    char k = car(i_ + 2);
    if (k != '0' && k != '1' && k != 'n') erreur("OperateurErrIci, Operateur d'arité incorrecte" + extrait);
    size_t fin = texte_.find('_', i_ + 3);
    if (fin == std::string::npos) erreur("OperateurErrIci, Operateur incorrect : " + extrait);
    Alo* texte = chaine(texte_.substr(i_ + 3, fin - i_ - 3));
    rendrePermanent(texte);
    i_ = fin + 1;
    bool dev = lireDev();
    int arite = k == '0' ? 0 : k == '1' ? 1 : 99;
    lireOperateur(op::OpErr, debut, texte, dev, arite);
  }

  // ---------------------------------------------------------- operators

  void lireOperateur(Alo* o, size_t debut, Alo* texteErreur, bool dev, int ariteErreur = -1) {
    int r = o == op::OpErr ? ariteErreur : AriteDe(o);
    if (o == op::Implicite) {
      // a cursor mark may stand between the juxtaposition and the sign
      size_t apres = car(i_) == '|' ? i_ + 1 : i_;
      bool suiviDeMoins = car(apres) == '-' && apres + 1 < texte_.size();
      o = suiviDeMoins ? op::plusImplicite : op::multiplierImplicite;
      r = AriteDe(o);
    }
    if (r == 0) {
      if (etat_ == Etat::argument) multiplicationImplicite();
      if (o == op::OpErr)
        empiler(CreerExpression(op::OpErr, texteErreur, nullptr, dev));
      else
        empiler(get_prop(o, sym::valeur));
      etat_ = Etat::argument;
      return;
    }
    if (o == op::moins) {
      if (etat_ == Etat::operateur) {
        empiler(expInterrogation());
        etat_ = Etat::argument;
      }
      if (etat_ == Etat::argument) {
        depilerACeNiveau(op::plus);
        empilerOperateur({op::plus, AriteDe(op::plus), nullptr, false, false});
      }
      operateurs_.push_back({op::moins, 1, nullptr, dev, false});
      etat_ = Etat::operateur;
      return;
    }
    if (r == 1 && o != op::OpErr && !aPropriete(o, sym::prefixe)) {
      if (etat_ != Etat::argument) empiler(expInterrogation());
      depilerACeNiveau(o);
      operateurs_.push_back({o, 1, nullptr, dev, false});
      depilerACeNiveau(o);
      etat_ = Etat::argument;
      return;
    }
    if (r == 1) {
      if (etat_ == Etat::argument) multiplicationImplicite();
      operateurs_.push_back({o, 1, texteErreur, dev, false});
      etat_ = (o == op::ouvrante || o == op::etape) ? Etat::debut : Etat::operateur;
      return;
    }
    if (o == op::Dec) {
      lireVirgule(debut, dev);
      return;
    }
    if (!strict_ && etat_ != Etat::argument) return;
    if (etat_ != Etat::argument) empiler(expInterrogation());
    depilerACeNiveau(o);
    Alo* empile = o == op::plusImplicite ? op::plus : o;
    empilerOperateur({empile, r, texteErreur, dev, false});
    bool relation = descripteurDe(o).resultatBooleen;
    etat_ = (relation || o == op::plusImplicite) ? Etat::debut : Etat::operateur;
  }

  // The decimal separator: a missing integer or fractional part is "?".
  void lireVirgule(size_t debut, bool dev) {
    size_t avant = debut;
    if (avant > 0 && texte_[avant - 1] == '|') --avant;
    char precedent = avant > 0 ? texte_[avant - 1] : '\0';
    // a closing bracket ends the integer part too: a decimal of decimals
    // (typed "3,3,5") is written "(3,3),5"
    bool partieEntiere =
        precedent == '?' || estChiffreTexte(precedent) || (precedent == ')' && etat_ == Etat::argument);
    if (avant == 0 || !partieEntiere) {
      if (etat_ == Etat::argument) multiplicationImplicite();
      empiler(expInterrogation());
    }
    depilerACeNiveau(op::Dec);
    empilerOperateur({op::Dec, AriteDe(op::Dec), nullptr, dev, false});
    etat_ = Etat::operateur;
    size_t apres = i_;
    if (car(apres) == '|') ++apres;
    char suivant = car(apres);
    if (!(suivant == '?' || estChiffreTexte(suivant))) {
      empiler(expInterrogation());
      etat_ = Etat::argument;
    }
  }

  // --------------------------------------------------------- reduction

  void depilerACeNiveau(Alo* ref) {
    // Absorption marks on top: each "{@" group takes the operand before it
    // as its first operand, so what lies beneath them is reduced first and
    // the groups are put back.
    std::vector<Entree> absorbantes;
    while (!operandes_.empty() && operandes_.back() == expArobase()) {
      int k = indiceSommet();
      if (k < 0 || operateurs_[k].op != op::accolade) erreur("absorptionDroite");
      operandes_.pop_back(); // the mark
      if (!operandes_.empty() && operandes_.back() == nullptr) operandes_.pop_back(); // the group's nil
      absorbantes.push_back(operateurs_[k]);
      operateurs_.erase(operateurs_.begin() + k);
    }
    reduire(ref);
    // the end of the text closes every bracket left open, one after another
    if (estGroupe(ref))
      while (!fermerGroupe(ref)) reduire(ref);
    for (auto it = absorbantes.rbegin(); it != absorbantes.rend(); ++it) operateurs_.push_back(*it);
  }

  // Applies the operators above the level of `ref`.
  void reduire(Alo* ref) {
    int a = PrioriteDe(ref);
    for (;;) {
      int k = indiceSommet();
      if (k < 0) break;
      const Entree& t = operateurs_[k];
      if (estGroupe(t.op)) break; // a group is closed only by its bracket
      if (estProduit(ref) && aPropriete(t.op, sym::typesinus)) break;
      int c = PrioriteDe(t.op);
      if (t.arite == 0) erreur("DepilerACeNiveau, opérateur d'arite 0");
      bool reduire = a < c;
      if (a == c) {
        bool postfixe = t.arite == 1 && positionnementDe(t.op) == sym::postfixe;
        reduire = postfixe || t.arite == 2 || !memeOperateur(t.op, ref);
      }
      if (!reduire) break;
      if (estProduit(t.op))
        reduireProduit();
      else
        appliquer();
    }
  }

  // Closes the group on top with the bracket `ref`; false when the group
  // closed was an inner one left open at the end of the text (`ref` is then
  // `marqueDebut` and the enclosing groups are still to close).
  bool fermerGroupe(Alo* ref) {
    appliquerMarqueCurseur();
    Alo* contenu = depilerOperande();
    int k = indiceSommet();
    if ((k < 0 || operateurs_[k].op != ref) && ref != op::marqueDebut) {
      // a closing bracket without its opening: the group opens right here
      operateurs_.push_back({ref, 1, nullptr, false, false});
      k = static_cast<int>(operateurs_.size()) - 1;
    } else if (!operandes_.empty() && operandes_.back() == nullptr) {
      operandes_.pop_back();
    } else if (operandes_.size() >= 2 && operandes_[operandes_.size() - 2] == nullptr) {
      operandes_.erase(operandes_.end() - 2);
    }
    if (k < 0) erreur("probleme ici dans DepilerACeNiveau avec pile vide");
    Entree ouverture = operateurs_[k];
    operateurs_.erase(operateurs_.begin() + k);
    if (ouverture.op == op::parenthese) contenu = creerDepuisListes(op::parenthese, nullptr, liste1(contenu), ouverture.dev);
    empiler(contenu);
    if (ouverture.op == ref) return true;
    if (ref != op::marqueDebut) erreur("probleme ici dans DepilerACeNiveau avec pile vide");
    return false;
  }

  // Applies the operator entry on top: collects its operands and builds the
  // node.
  void appliquer() {
    int k = indiceSommet();
    Entree t = operateurs_[k];
    bool produit = estProduit(t.op);
    bool nAire = t.arite == 99;
    std::vector<Alo*> args;
    std::vector<int> signesDepuisFin;
    bool dev = false;
    for (int n = 0;; ++n) {
      if (nAire) {
        int s = indiceSommet();
        if (s < 0 || !memeOperateur(operateurs_[s].op, t.op)) break;
      } else if (n >= t.arite) {
        break;
      }
      appliquerMarqueCurseur();
      args.push_back(depilerOperande()); // the last operand first
      int s = indiceSommet();
      if (s < 0) break;
      Entree e = operateurs_[s];
      if (e.op == op::parenthese) erreur("parenthèse ici");
      if (produit && e.op == op::multiplier) signesDepuisFin.push_back(n);
      dev = dev || e.dev;
      operateurs_.erase(operateurs_.begin() + s);
    }
    std::reverse(args.begin(), args.end());
    Alo* o = t.op == op::multiplierImplicite ? op::multiplier : t.op;
    Alo* infos = t.infos;
    if (produit) {
      // a sign stands between two factors: the first factor's entry records
      // none (construction marks index 0 by its own rule), so that a printed
      // product reads back with the same list
      std::vector<Alo*> indices;
      for (auto it = signesDepuisFin.rbegin(); it != signesDepuisFin.rend(); ++it) {
        int32_t indice = static_cast<int32_t>(args.size()) - 1 - *it;
        if (indice > 0) indices.push_back(entier(indice));
      }
      infos = versListe(indices);
    }
    empiler(creerDepuisListes(o, infos, versListe(args), dev));
    if (produit) lacher(infos); // a node keeps its own copy
  }

  // A node made from an argument list built for it. A node that keeps the
  // list raises it above the counted levels, so releasing it afterwards
  // changes nothing; when an equal node exists already (or the node was
  // made from other lists), the cells go back to the store at once instead
  // of waiting, unused, for its bulk reclaiming.
  static Alo* creerDepuisListes(Alo* o, Alo* infos, Alo* arguments, bool dev) {
    Alo* e = CreerExpression(o, infos, arguments, dev);
    lacher(arguments);
    return e;
  }

  // A product under a function-like operator (a sine): the factors that bind
  // tightly enough become the operand of that operator.
  void reduireProduit() {
    for (;;) {
      // the product entries on top and the operands they own
      int sommet = indiceSommet();
      int debut = sommet;
      while (debut - 1 >= 0 && !operateurs_[debut - 1].marqueCurseur && estProduit(operateurs_[debut - 1].op))
        --debut;
      int dessous = debut - 1;
      while (dessous >= 0 && operateurs_[dessous].marqueCurseur) --dessous;
      if (dessous < 0 || !aPropriete(operateurs_[dessous].op, sym::typesinus)) break;
      int nombre = sommet - debut + 1;
      std::vector<Entree> entrees(operateurs_.begin() + debut, operateurs_.begin() + sommet + 1);
      operateurs_.erase(operateurs_.begin() + debut, operateurs_.end());
      std::vector<Alo*> facteurs(nombre);
      for (int f = nombre - 1; f >= 0; --f) facteurs[f] = depilerOperande();
      int limite = PrioriteDe(op::multiplier) + 1;
      int pris = 1;
      if (prioriteMinimaleDe(facteurs[0]) > limite)
        while (pris < nombre && prioriteMinimaleDe(facteurs[pris]) > limite) ++pris;
      std::vector<Alo*> pris_(facteurs.begin(), facteurs.begin() + pris);
      Alo* operande = pris == 1 ? pris_[0] : creerDepuisListes(op::multiplier, nullptr, versListe(pris_), false);
      empiler(operande);
      // the function-like operators stacked directly under the product
      while (!operateurs_.empty() && aPropriete(operateurs_.back().op, sym::typesinus)) appliquer();
      if (pris < nombre) {
        // the product goes on with the result and the factors not taken
        operateurs_.push_back(entrees[0]);
        for (int f = pris; f < nombre; ++f) {
          operateurs_.push_back(entrees[f]);
          empiler(facteurs[f]);
        }
      }
      return;
    }
    appliquer();
  }

  static int prioriteMinimaleDe(Alo* e);

  // --------------------------------------------------------------- cursor

  ResultatAnalyse extraireCurseur(Alo* e) {
    ResultatAnalyse r;
    std::vector<Alo*> chemin;
    Alo* marque = nullptr;
    r.expression = sansCurseur(e, chemin, marque);
    if (marque == nullptr) {
      r.position = sym::rien;
    } else {
      // the mark of a cursor carried into a negative integer is a path
      if (estListe(marque))
        for (Alo* m : versVecteur(marque)) chemin.push_back(m);
      else
        chemin.push_back(marque);
      r.position = versListe(chemin);
    }
    return r;
  }

  // The expression without its cursor node; `chemin` receives the path of
  // argument indices to the marked node and `marque` its side.
  static Alo* sansCurseur(Alo* e, std::vector<Alo*>& chemin, Alo*& marque) {
    if (!estNoeud(e) || estFeuille(e)) return e;
    if (e->Operateur() == op::curseur && marque == nullptr) {
      marque = e->OperInfos();
      return Argument(e, 0);
    }
    std::vector<Alo*> args = versVecteur(e->Arguments());
    for (size_t k = 0; k < args.size(); ++k) {
      size_t taille = chemin.size();
      chemin.push_back(entier(static_cast<int32_t>(k)));
      Alo* sans = sansCurseur(args[k], chemin, marque);
      if (marque != nullptr) {
        args[k] = sans;
        return CreerExpression(e->Operateur(), e->OperInfos(), versListe(args), e->Dev());
      }
      chemin.resize(taille);
    }
    return e;
  }
};

int Parseur::prioriteMinimaleDe(Alo* e) {
  if (e == nullptr || !e->EstExpression()) return 100000;
  int p = PrioriteDe(e);
  if (estFeuille(e) || estEntier(e)) return p;
  for (Alo* l = e->Arguments(); estListe(l); l = reste(l)) {
    int q = prioriteMinimaleDe(tete(l));
    if (q < p) p = q;
  }
  return p;
}

} // namespace

ResultatAnalyse AnalyserTexte(const std::string& texte, bool strict) {
  Parseur p(texte, strict, modeEchange.lecture);
  return p.lire();
}

Alo* ExpressionDeTexte(const std::string& texte, bool echange) {
  ReglageTemporaire lecture(modeEchange.lecture, echange);
  return AnalyserTexte(texte, true).expression;
}
