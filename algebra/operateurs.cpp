/*
 * Keeps the operator definitions and the type hierarchy, and answers queries on both.
 * `DefinirOperateur` checks a description and attaches it to its name symbol; later queries read
 * it through a `Descripteur` cached on that symbol, so a change of properties must be followed by
 * `oublierCache` or, for levels and fathers, `oublierTypes`. Operators with a reading text also
 * enter `jetons.lisibles`, from which two token tables are built at the first lookup after a
 * change. `DefinirHierarchie` writes levels and fathers on type symbols, and the subtype queries
 * climb those links.
 */
#include "operateurs.h"

#include <algorithm>
#include <vector>

#include "atomes.h"
#include "echange.h"
#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

struct EntreeJeton {
  std::string texte;
  Alo* operateur;
};

// The readable operators in order of definition, and the two token tables
// built from them, longest text first.
// The entries of a table by their first character (a letter in both
// cases), longest first, so that a scan only tries the texts that can match.
struct IndexJetons {
  // The pointers aim into the table given to `construire`, so that table must not change or be
  // sorted again without a new call. Its texts must not be empty, since their first character is
  // read.
  std::vector<const EntreeJeton*> parPremier[256];
  void construire(const std::vector<EntreeJeton>& table) {
    for (auto& v : parPremier) v.clear();
    for (const EntreeJeton& e : table) {
      unsigned char c = static_cast<unsigned char>(e.texte[0]);
      parPremier[c].push_back(&e);
      // Flipping bit 0x20 changes the case of a letter, so "sin" is listed under both s and S.
      if (estLettre(static_cast<char>(c))) parPremier[c ^ 0x20].push_back(&e);
    }
  }
};

struct TablesJetons {
  std::vector<Alo*> lisibles;
  std::vector<EntreeJeton> simple;
  std::vector<EntreeJeton> echange;
  IndexJetons indexSimple, indexEchange;
  bool aJour = false;
};
TablesJetons jetons;
std::vector<Alo*> definis;

std::string sansBlancs(const std::string& s) {
  size_t debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string texteChamp(Alo* o, Alo* champ) { return texteAtome(get_prop(o, champ)); }
bool present(Alo* o, Alo* champ) { return get_prop(o, champ) != nullptr; }

void trierParLongueur(std::vector<EntreeJeton>& t) {
  // The stable sort keeps the order of definition among texts of equal length, so of two operators
  // with the same text the one listed first is found.
  std::stable_sort(t.begin(), t.end(),
                   [](const EntreeJeton& a, const EntreeJeton& b) { return a.texte.size() > b.texte.size(); });
}

void construireTables() {
  jetons.simple.clear();
  jetons.echange.clear();
  for (Alo* o : jetons.lisibles) {
    std::string lu = sansBlancs(texteChamp(o, sym::lu));
    std::string luInter = sansBlancs(texteChamp(o, sym::luInter));
    // a letter operator is read as _x_, so that it never swallows the
    // variable of the same letter
    std::string luTable = lu.size() == 1 && estLettre(lu[0]) ? "_" + lu + "_" : lu;
    if (!lu.empty()) jetons.simple.push_back({luTable, o});
    // The exchange table prefers `luInter` and falls back on the ordinary text, so an operator
    // without an exchange text can still be read in that mode.
    if (!luInter.empty())
      jetons.echange.push_back({luInter, o});
    else if (!lu.empty())
      jetons.echange.push_back({luTable, o});
  }
  trierParLongueur(jetons.simple);
  trierParLongueur(jetons.echange);
  jetons.indexSimple.construire(jetons.simple);
  jetons.indexEchange.construire(jetons.echange);
  jetons.aJour = true;
}

const std::vector<EntreeJeton>& table(bool echange) {
  if (!jetons.aJour) construireTables();
  return echange ? jetons.echange : jetons.simple;
}

bool egauxSansCasse(const std::string& texte, size_t debut, const std::string& motif) {
  if (debut + motif.size() > texte.size()) return false;
  for (size_t i = 0; i < motif.size(); ++i) {
    char a = texte[debut + i], b = motif[i];
    if (a == b) continue;
    // Without the letter test, '[' (0x5B) and '{' (0x7B) would pass as equal, since they differ
    // only in bit 0x20.
    if (!estLettre(a) || !estLettre(b) || (a | 0x20) != (b | 0x20)) return false;
  }
  return true;
}

int niveauLu(Alo* s) {
  Alo* n = get_prop(s, sym::niveau);
  // -1 marks a symbol outside the hierarchy; the levels given by `DefinirHierarchie` start at 0.
  return estEntier(n) ? valeurEntiere(n) : -1;
}

// A single symbol becomes a one-element list.
Alo* enListeDeTypes(Alo* v) {
  if (v == nullptr || estListe(v)) return v;
  return liste1(v);
}

void verifierTypes(Alo* types, std::string& messages) {
  for (Alo* l = types; estListe(l); l = reste(l)) {
    Alo* t = tete(l);
    // These three need no level of their own. For the other entries the faults are gathered, not
    // raised here, so that one error can list them all.
    if (t == type::quelconque || t == sym::idem || t == sym::max) continue;
    std::string ajout;
    if (!estSymbole(t))
      ajout = versTexte(t) + " n'est pas un symbole";
    else if (get_prop(t, sym::niveau) == nullptr)
      ajout = versTexte(t) + " n'est pas dans une hiérachie (pas de niveau)";
    if (ajout.empty()) continue;
    if (!messages.empty()) messages += '\r';
    messages += ajout;
  }
}

void ajouterMessage(std::string& messages, const std::string& m) {
  if (!messages.empty()) messages += '\r';
  messages += m;
}

// The order of the tests settles the mixed cases: prefix with postfix gives `encadrant`, prefix
// beats infix, and infix beats postfix. Null means that none of the three fields is present.
Alo* calculerPositionnement(Alo* d) {
  bool pre = present(d, sym::prefixe);
  bool post = present(d, sym::postfixe);
  bool in = present(d, sym::infixe);
  if (pre && post) return sym::encadrant;
  if (pre) return sym::prefixe;
  if (in) return sym::infixe;
  if (post) return sym::postfixe;
  return nullptr;
}

[[noreturn]] void erreurDefinition(Alo* nom, const std::string& messages) {
  erreurLecture("### Opérateur mal défini : " + versTexte(nom) + "\r" + messages);
}

// `s` must be a symbol, since the cast is not checked. The cache is created on first use and stays
// at the same address; forgetting it only clears its flags.
CacheSymbole* cacheDe(Alo* s) {
  auto* symbole = static_cast<alo::symbole*>(s);
  if (symbole->cacheNoyau == nullptr) symbole->cacheNoyau = new CacheSymbole;
  return static_cast<CacheSymbole*>(symbole->cacheNoyau);
}

void oublierCache(Alo* s) {
  if (!estSymbole(s)) return;
  CacheSymbole* c = cacheDe(s);
  c->descripteurLu = false;
  c->typeLu = false;
}

Descripteur lireDescripteur(Alo* o) {
  Descripteur d;
  Alo* a = get_prop(o, sym::arite);
  d.arite = estEntier(a) ? valeurEntiere(a) : 99;
  d.priorite = valeurEntiere(get_prop(o, sym::priorite));
  d.bloc = get_prop(o, champ::forme_2D) == champ::bloc;
  d.blocSansBord = get_prop(o, champ::bloc_sans_bord) == sym::vrai;
  d.absorption = get_prop(o, champ::forme_2D_absorption);
  d.positionnement = get_prop(o, sym::positionnement);
  d.prefixe = get_prop(o, sym::prefixe) != nullptr;
  d.infixeInter = get_prop(o, sym::infixeInter) != nullptr;
  d.nonUnique = get_prop(o, sym::nonUnique) != nullptr;
  d.typesinus = get_prop(o, sym::typesinus) != nullptr;
  d.aCalculer = get_prop(o, champ::ACalculer) != nullptr;
  d.typeArgument = get_prop(o, sym::type_argument);
  d.typeResultat = get_prop(o, sym::type_resultat);
  d.resultatBooleen = membre(type::booleen, d.typeResultat) != nullptr;
  d.contraintes = get_prop(o, sym::constraintes_arguments);
  return d;
}

} // namespace

// Reads the properties once and then gives the cached descriptor until `oublierCache`. Anything
// whose operator is not a symbol gets one shared empty descriptor. The reference follows the
// symbol: after a redefinition and a new reading it shows the new fields.
const Descripteur& descripteurLent(Alo* o) {
  static const Descripteur vide;
  o = operateurDe(o);
  if (!estSymbole(o)) return vide;
  CacheSymbole* c = cacheDe(o);
  if (!c->descripteurLu) {
    c->descripteur = lireDescripteur(o);
    c->descripteurLu = true;
  }
  return c->descripteur;
}

// ------------------------------------------------------------ descriptors

Alo* DefinirOperateur(Alo* d) {
  // Faults in the fields are gathered and raised together before anything is attached to `nom`, so
  // a rejected description leaves an earlier definition in place. Faults in the types are raised
  // only at the end, when the operator is already installed.
  std::string messages;
  Alo* nom = nullptr;
  if (d == nullptr || d->sorte != Sorte::objet) {
    erreurDefinition(nullptr, "la description n'est pas sous la forme {[][]}");
  }
  nom = get_prop(d, sym::nom);
  if (nom == nullptr)
    ajouterMessage(messages, "champ nom absent");
  else if (!estSymbole(nom))
    ajouterMessage(messages, "la valeur du champ nom n'est pas un symbole");
  if (get_prop(d, sym::priorite) == nullptr) ajouterMessage(messages, "champ priorite absent");
  Alo* sorte = get_prop(d, sym::sorteDe);
  bool parenthesage = sorte == champ::parenthesage;
  // `d` is a description, not a symbol, so `AriteDe` reads its `arite` field directly. A missing
  // field gives 99, which is why its presence is tested separately below.
  int r = AriteDe(d);
  if (!parenthesage) {
    if (get_prop(d, sym::arite) != nullptr) {
      if (r == 1 && !present(d, sym::prefixe) && !present(d, sym::postfixe))
        ajouterMessage(messages, "arité 1 : aucun champ d'affichage présent (ni prefixe, ni postfixe)");
      if (r >= 2 && !present(d, sym::infixe) && get_prop(d, champ::forme_2D) != champ::bloc)
        ajouterMessage(messages, "arité >= 2 : champ d'affichage absent (infixe)");
    } else {
      ajouterMessage(messages, "champ arite absent");
    }
    if (r > 0 && !present(d, sym::lu)) ajouterMessage(messages, "champ lu absent");
    if (r == 0 && sorte == nullptr) ajouterMessage(messages, "champ sorteDe absent");
    if (r == 0 && get_prop(d, champ::hcode) == nullptr) ajouterMessage(messages, "champ Hcode absent");
  }
  if (!messages.empty() || !estSymbole(nom)) erreurDefinition(nom, messages);

  std::string messagesTypes;
  if (!parenthesage) {
    put_prop(d, enListeDeTypes(get_prop(d, sym::type_argument)), sym::type_argument);
    Alo* resultat = enListeDeTypes(get_prop(d, sym::type_resultat));
    if (liste* m = membre(sym::max, resultat)) resultat = sansElement(resultat, m->tete);
    put_prop(d, resultat, sym::type_resultat);
    verifierTypes(get_prop(d, sym::type_argument), messagesTypes);
    verifierTypes(resultat, messagesTypes);
  }
  if (sorte == nullptr) put_prop(d, sym::operateur, sym::sorteDe);
  rendrePermanent(d);
  SetProprietes(nom, d);
  oublierCache(nom);
  if (std::find(definis.begin(), definis.end(), nom) == definis.end()) definis.push_back(nom);
  if (r != 0) {
    // An arity of -1 is stored as 0, but `r` keeps -1: the operator gets a positioning and not the
    // constant leaf made for a plain 0.
    if (r == -1) put_prop(d, entier(0), sym::arite);
    put_prop(d, calculerPositionnement(d), sym::positionnement);
  } else {
    Alo* code = get_prop(d, champ::hcode);
    Alo* constante = CreerFeuille(get_prop(d, sym::sorteDe), nom, valeurEntiere(code));
    put_prop(nom, constante, sym::valeur);
  }
  // The arity and the positioning may have been written since the first call; a descriptor read in
  // between would lack them.
  oublierCache(nom);
  if (!texteChamp(d, sym::lu).empty()) {
    if (std::find(jetons.lisibles.begin(), jetons.lisibles.end(), nom) == jetons.lisibles.end())
      jetons.lisibles.push_back(nom);
    // The tables are only marked here, so defining many operators in a row costs a single rebuild,
    // at the next lookup.
    jetons.aJour = false;
  }
  if (!messagesTypes.empty()) erreurDefinition(nom, messagesTypes);
  return nom;
}

void RetirerOperateur(Alo* nom) {
  if (!estSymbole(nom)) return;
  definis.erase(std::remove(definis.begin(), definis.end(), nom), definis.end());
  auto& lisibles = jetons.lisibles;
  if (std::find(lisibles.begin(), lisibles.end(), nom) != lisibles.end()) {
    lisibles.erase(std::remove(lisibles.begin(), lisibles.end(), nom), lisibles.end());
    jetons.aJour = false;
  }
  SetProprietes(nom, nullptr);
  oublierCache(nom);
}

// Scales are read in order, and the first element of each must already have a level, from the top
// or from an earlier scale. With top T, the scale (T A B) gives A level 1 and father T, then B
// level 2 and father A; a later scale (A C) gives C level 2.
void DefinirHierarchie(Alo* d) {
  Alo* nom = get_prop(d, sym::nom);
  auto echec = [&](const std::string& message) {
    std::string texte = "erreur dans la définition d'une hiérarchie : ";
    if (nom != nullptr) texte += versTexte(nom) + " : ";
    erreur(texte + message);
  };
  auto symboleDe = [&](Alo* x, const char* role) {
    if (!estSymbole(x)) echec(std::string(role) + " n'est pas un symbole");
    return x;
  };
  if (nom == nullptr) echec("pas de nom");
  Alo* sommet = get_prop(d, champ::sommet);
  if (sommet == nullptr) echec("pas de sommet");
  Alo* echelles = get_prop(d, champ::echelles);
  if (echelles == nullptr) echec("pas d'échelles");
  symboleDe(sommet, "sommet de hiérarchie");
  put_prop(sommet, entier(0), sym::niveau);
  put_prop(sommet, nullptr, sym::pere);
  for (Alo* e = echelles; estListe(e); e = reste(e)) {
    Alo* chaine = tete(e);
    Alo* precedent = symboleDe(tete(chaine), "élément de hiérarchie");
    if (get_prop(precedent, sym::niveau) == nullptr) echec("début d'échelle inconnu");
    for (Alo* c = reste(chaine); estListe(c); c = reste(c)) {
      Alo* s = symboleDe(tete(c), "élément de hiérarchie");
      put_prop(s, entier(niveauLu(precedent) + 1), sym::niveau);
      put_prop(s, precedent, sym::pere);
      precedent = s;
    }
  }
  for (Alo* a = get_prop(d, champ::valeurs_abstraites); estListe(a); a = reste(a))
    put_prop(symboleDe(tete(a), "valeur abstraite de hiérarchie"), sym::vrai, champ::Abstrait);
  // Level 1000 is the mark that `SupDansHierarchie` and `EstSousType` test for: the neutral value
  // counts as a subtype of any type and leaves the other type unchanged in a common supertype.
  if (Alo* neutre = get_prop(d, sym::neutre))
    put_prop(symboleDe(neutre, "valeur neutre de hiérarchie"), entier(1000), sym::niveau);
  oublierTypes();
}

// ---------------------------------------------------------------- queries

namespace {
// The symbols whose level and father are cached, so that `oublierTypes` finds them without a
// search. One may be listed twice after `oublierCache`; clearing its flag twice changes nothing.
std::vector<Alo*> typesEnCache;

const CacheSymbole& typeDe(Alo* s) {
  static const CacheSymbole aucun;
  if (!estSymbole(s)) return aucun;
  CacheSymbole* c = cacheDe(s);
  if (!c->typeLu) {
    c->niveau = niveauLu(s);
    Alo* p = get_prop(s, sym::pere);
    c->pere = estSymbole(p) ? p : nullptr;
    c->typeLu = true;
    typesEnCache.push_back(s);
  }
  return *c;
}
int niveauDe(Alo* s) { return typeDe(s).niveau; }
Alo* pereDe(Alo* s) { return typeDe(s).pere; }
} // namespace

void oublierTypes() {
  for (Alo* s : typesEnCache) cacheDe(s)->typeLu = false;
  typesEnCache.clear();
}

const std::vector<Alo*>& operateursDefinis() { return definis; }

Alo* operateurDe(Alo* x) {
  if (x != nullptr && x->EstExpression()) return x->Operateur();
  return x;
}

int AriteDe(Alo* x) {
  Alo* o = operateurDe(x);
  if (estSymbole(o)) return descripteurDe(o).arite;
  Alo* a = get_prop(o, sym::arite); // a description not yet defined
  return estEntier(a) ? valeurEntiere(a) : 99;
}

int PrioriteDe(Alo* x) {
  Alo* o = operateurDe(x);
  if (estSymbole(o)) return descripteurDe(o).priorite;
  return valeurEntiere(get_prop(o, sym::priorite));
}

int PrioriteExterne(Alo* x) {
  Alo* o = operateurDe(x);
  // A block counts as closed from outside, as parentheses do, unless it has an absorption; it then
  // keeps its own priority.
  if (o == op::parenthese || (estBloc(o) && absorptionDe(o) == nullptr)) return 100;
  return PrioriteDe(o);
}

bool estBloc(Alo* o) { return descripteurDe(o).bloc; }
Alo* absorptionDe(Alo* o) { return descripteurDe(o).absorption; }
Alo* positionnementDe(Alo* o) { return descripteurDe(o).positionnement; }

// Four fields are answered from the cached descriptor, the others from the properties at each
// call. A change to one of those four therefore shows only after `oublierCache`.
bool aPropriete(Alo* o, Alo* champ) {
  const Descripteur& d = descripteurDe(o);
  if (champ == sym::nonUnique) return d.nonUnique;
  if (champ == sym::typesinus) return d.typesinus;
  if (champ == champ::ACalculer) return d.aCalculer;
  if (champ == sym::prefixe) return d.prefixe;
  Alo* x = operateurDe(o);
  return x != nullptr && get_prop(x, champ) != nullptr;
}

std::string texteOperateur(Alo* o, Alo* champ, Alo* champInter) {
  o = operateurDe(o);
  if (modeEchange.ecriture) {
    Alo* inter = get_prop(o, champInter);
    if (inter != nullptr) return texteAtome(inter);
  }
  return texteAtome(get_prop(o, champ));
}

Alo* SupDansHierarchie(Alo* a, Alo* b) {
  // The bound ends the climb even if the fathers form a loop; the answer is then the general type.
  for (int garde = 0; garde < 1000; ++garde) {
    int na = niveauDe(a), nb = niveauDe(b);
    if (na == 1000) return b;
    if (nb == 1000) return a;
    if (a == b) return a;
    if (na < 0 || nb < 0) return type::ListeValeurGen;
    // Both tests use the levels read at the start of the round: the deeper side climbs alone, and
    // at equal levels both climb. From levels 3 and 1, the first climbs twice, then both go up
    // together until they meet.
    if (na >= nb) a = pereDe(a);
    if (nb >= na) b = pereDe(b);
    if (a == nullptr || b == nullptr) return type::ListeValeurGen;
  }
  return type::ListeValeurGen;
}

bool EstSousType(Alo* a, Alo* b) {
  if (niveauDe(a) == 1000) return true;
  if (niveauDe(b) == 1000) return false;
  int nb = niveauDe(b);
  while (a != nullptr) {
    if (a == b) return true;
    // Levels fall on the way up, so once `a` is no deeper than `b` without being `b`, no ancestor
    // of it can be `b`.
    if (niveauDe(a) <= nb) return false;
    a = pereDe(a);
  }
  return false;
}

// `position` counts from 1. Candidates come longest first, so if both "<" and "<=" are defined,
// the text "<=" gives the second. `longueur` is written only when an operator is found.
Alo* OperateurPourTexte(const std::string& texte, int position, bool echange, int* longueur) {
  size_t debut = static_cast<size_t>(position - 1);
  if (debut >= texte.size()) return nullptr;
  table(echange); // rebuilt when out of date
  const IndexJetons& index = echange ? jetons.indexEchange : jetons.indexSimple;
  for (const EntreeJeton* e : index.parPremier[static_cast<unsigned char>(texte[debut])]) {
    if (egauxSansCasse(texte, debut, e->texte)) {
      if (longueur != nullptr) *longueur = static_cast<int>(e->texte.size());
      return e->operateur;
    }
  }
  return nullptr;
}

// Here `position` is the number of characters up to the operator's end: 2 in "a+b" compares "+" at
// index 1. Case matters, unlike in `OperateurPourTexte`.
Alo* OperateurFinissantEn(const std::string& texte, int position) {
  if (position < 0 || static_cast<size_t>(position) > texte.size())
    erreur("OperateurFinissantEn, position hors du texte : " + std::to_string(position) + " dans " + texte);
  for (const EntreeJeton& e : table(false)) {
    size_t n = e.texte.size();
    // A text longer than what precedes `position` is skipped, since the unsigned subtraction below
    // would wrap around.
    if (static_cast<size_t>(position) < n) continue;
    if (texte.compare(position - n, n, e.texte) == 0) return e.operateur;
  }
  return nullptr;
}

Alo* OperateurDeTexte(const std::string& texte) {
  std::string t = minuscules(texte);
  if (t.find('(') != std::string::npos || t.find(')') != std::string::npos) return nullptr;
  for (const char* exclu : {"selection", "curseur", "$rien%", "operr", "-->", "dif", "~"})
    if (t == exclu) return nullptr;
  for (const EntreeJeton& e : table(false)) {
    if (minuscules(e.texte) != t) continue;
    // The first matching text decides: an operator with either property gives null at once,
    // without trying a later entry of the same text.
    if (aPropriete(e.operateur, champ::ACalculer) || aPropriete(e.operateur, sym::nonUnique)) return nullptr;
    return e.operateur;
  }
  return nullptr;
}
