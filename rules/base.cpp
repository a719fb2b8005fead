/*
 * Builds the fixed starting state of the rule engine: the level scales, and a taxonomy whose nodes
 * are symbols carrying property objects. Each row of a constant table is turned into object text,
 * parsed by the kernel's reader and attached to its name. The tree itself lives in the `instances`
 * property, which the walk, the reset and the lookups all share. Start-up runs once and fills
 * everything; the reset can run again later, and clears what the walk reaches before it rebuilds
 * the predefined part.
 */
#include "base.h"
#include "trace.h"

#include <unordered_set>
#include <vector>

#include "bibliotheque.h"
#include "console_ligne.h"
#include "console.h"
#include "lecteur.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "textes.h"

EtatConnaissances etatConnaissances;
// Filled once by `preparerEchelles`; a reset of the base leaves it alone.
EchellesNiveaux echellesNiveaux;

namespace {

// One row of the table below. `proprietes` is source text in the object syntax, spliced unchanged
// between the name and the closing brace, so it must stay readable by `lireTexte`. `predefini`
// decides whether the object also gets the `objetPredefini` mark.
struct MetaObjet {
  const char* nom;
  const char* proprietes;
  bool predefini;
};

// The meta-model, as the engine describes it to itself; the texts keep their
// letter case (symbols are case-insensitive: `Propriete` is `propriete`).
const MetaObjet metaObjets[] = {
    {"SuperClasse", "[affichable vrai] [com \"tout\"]", true},
    {"Propriete", "[sorteDe Superclasse] [affichable vrai] [com \"description des propriétés (méta)\"]",
     true},
    {"PseudoMethode",
     "[sorteDe Methode] [TypeFonctionnement Methode] [parametres (?e)] [moderaisonnement AppliquerPremiere] "
     "[NiveauAbstraction {[ECR2eFr Fin] [ECRfin3e Fin] [ECRfin4e Fin]}] "
     "[NiveauMaitrise {[ECR2eFr Moyen] [ECRfin3e Moyen] [ECRfin4e Moyen]}]",
     false},
    {"nom", "[sorteDe Propriete] [com \"nom de l'objet\"] [enregistrable vrai] [affichable vrai]", true},
    {"sorteDe",
     "[sorteDe Propriete] [com \"père de l'objet\"] [enregistrable vrai] [proprieteEditable vrai] "
     "[affichable vrai]",
     true},
    {"multiValue",
     "[sorteDe Propriete] [com \"indique une propriété multivaluée\"] [enregistrable vrai] [affichable vrai]",
     true},
    {"instances",
     "[sorteDe Propriete] [com \"regroupe les instances (automatiquement)\"] [multiValue vrai] "
     "[enregistrable faux] [affichable vrai]",
     true},
    {"affichable",
     "[sorteDe propriete] [com \"indique une propriété affichable\"] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"enregistrable",
     "[com \"indique une propriété enregistrable\"] [sorteDe propriete] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"ProprieteEditable",
     "[com \"indique une propriété éditable\"] [sorteDe propriete] [enregistrable vrai] "
     "[ProprieteEditable vrai] [affichable vrai]",
     true},
    {"memorisation",
     "[com \"indique une propriété mémorisée\"] [sorteDe propriete] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"siBesoin",
     "[com \"indique une fonction ou méthode de calcul\"] [sorteDe propriete] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"Unificateur",
     "[com \"indique un unificateur pour l'obtenir\"] [sorteDe propriete] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"fichier", "[com \"indique le fichier\"] [sorteDe propriete] [ProprieteEditable vrai] [affichable vrai]",
     true},
    {"Com",
     "[sorteDe propriete] [com \"commentaire\"] [ProprieteEditable vrai] [enregistrable vrai] [affichable "
     "vrai]",
     true},
    {"ComFonction", "[sorteDe propriete] [com \"descriptionde fonction\"] [affichable vrai]", true},
    {"si",
     "[sorteDe propriete] [com \"conditions d'une règle\"] [multivalue vrai] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"alors",
     "[sorteDe propriete] [com \"conséquents d'une règle\"] [multivalue vrai] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"resultat",
     "[sorteDe propriete] [com \"\"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai]", true},
    {"lesRegles",
     "[sorteDe propriete] [com \"\"] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"parametres",
     "[sorteDe propriete] [com \"parametres d'une méthode ou d'une règle\"] [multivalue vrai] "
     "[ProprieteEditable vrai] [enregistrable vrai] [affichable vrai]",
     true},
    {"moderaisonnement",
     "[sorteDe propriete] [com \"mode de raisonnement\"] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"ordre",
     "[sorteDe propriete] [com \"critère d'ordre\"] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"MultiplesApplications",
     "[com \"pour appliquer toutes les instances d'une règle\"] [sorteDe propriete] [ProprieteEditable vrai] "
     "[enregistrable vrai] [affichable vrai]",
     true},
    {"UneSeuleFois",
     "[sorteDe propriete] [com \"pour ne pas réappliquer la même instance de règle\"] "
     "[ProprieteEditable vrai] [enregistrable vrai] [affichable vrai]",
     true},
    {"ReglesAppliquees",
     "[sorteDe propriete] [com \"\"] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"RegleCompilee",
     "[sorteDe propriete] [com \"indique une règle compilée\"] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"cond",
     "[sorteDe propriete] [multivalue vrai] [com \"\"] [ProprieteEditable vrai] [enregistrable vrai] "
     "[affichable vrai]",
     true},
    {"NoDansFic", "[sorteDe propriete]", true},
    {"CommentaireAvant", "[sorteDe propriete]", true},
    {"ComplementDe", "[sorteDe propriete]", true},
    {"ComplementDans", "[sorteDe propriete] [enregistrable vrai]", true},
    {"connaissance", "[sorteDe superClasse] [com \"les connaissances non méta\"]", true},
};

// The declared properties at the start: the meta-objects from `nom` to
// `ComplementDans`, in table order.
constexpr int premiereProprieteDeclaree = 3;
// Counted from index 3 (`nom`), 29 rows end at index 31 (`ComplementDans`); index 32,
// `connaissance`, is left out. Adding, removing or moving a row before that point means adjusting
// these two constants.
constexpr int nombreProprietesDeclarees = 29;

struct TexteNiveau {
  const char* cle;
  const char* texte;
};
// One row for each distinct level name of the three scales: five for abstraction, five for
// mastery, and the two that only the strength scale adds. A level added to a scale needs a row
// here to have a default display text.
const TexteNiveau textesNiveaux[] = {
    {"TresFin", "Très fin"},
    {"Fin", "Fin"},
    {"PeuAbstrait", "Peu abstrait"},
    {"Abstrait", "Abstrait"},
    {"TresAbstrait", "Très abstrait"},
    {"TresFaible", "Très faible"},
    {"Faible", "Faible"},
    {"Moyen", "Moyen"},
    {"Bien", "Bien"},
    {"TresBien", "Très bien"},
    {"Fort", "Fort"},
    {"TresFort", "Très fort"},
};

// The list is made permanent because `echellesNiveaux` keeps it for the whole run, beyond any
// release of temporary values.
liste* echelle(std::initializer_list<const char*> noms) {
  std::vector<Alo*> v;
  for (const char* n : noms) v.push_back(symbole(n));
  liste* l = versListe(v);
  rendrePermanent(l);
  return l;
}

// Works on a copy, so that the scale passed in keeps its weakest-first order while its reverse is
// built.
liste* inverse(liste* l) {
  liste* r = inverser(copylist(l));
  rendrePermanent(r);
  return r;
}

void preparerEchelles() {
  EchellesNiveaux& e = echellesNiveaux;
  e.abstraction = echelle({"TresFin", "Fin", "PeuAbstrait", "Abstrait", "TresAbstrait"});
  e.maitrise = echelle({"TresFaible", "Faible", "Moyen", "Bien", "TresBien"});
  e.force = echelle({"TresFaible", "Faible", "Moyen", "Fort", "TresFort"});
  e.abstractionInverse = inverse(e.abstraction);
  e.maitriseInverse = inverse(e.maitrise);
  e.forceInverse = inverse(e.force);
  // a translated installation names the levels in its own texts
  for (const TexteNiveau& t : textesNiveaux)
    if (texteDirect(t.cle).empty()) ajouterTexte(t.cle, t.texte);
}

// The description is fetched before the properties are dropped and put back afterwards. It is set
// when the built-ins are registered, which happens only once, so a reset that lost it could not
// get it back.
void oublier(Alo* nom) {
  Alo* description = get_prop(nom, sym::comFonction);
  SetProprietes(nom, nullptr);
  if (description != nullptr) put_prop(nom, description, sym::comFonction);
}

// For `NoDansFic` the text read is "{[nom NoDansFic] [sorteDe propriete] [objetPredefini vrai]}".
// The object becomes the property object of the symbol, replacing the one it had, and the symbol
// is returned so that the caller can list it.
Alo* construire(const MetaObjet& m) {
  std::string texte =
      std::string("{[nom ") + m.nom + "] " + m.proprietes + (m.predefini ? " [objetPredefini vrai]}" : "}");
  Alo* o = lireTexte(texte);
  rendrePermanent(o);
  Alo* nom = symbole(m.nom);
  SetProprietes(nom, o);
  return nom;
}

} // namespace

void reinitialiserBase() {
  // `noeudsSous` returns a finished vector before the first symbol is cleared, so wiping the
  // `instances` of the root does not cut the walk short. On the first call only the root is found.
  for (Alo* nom : noeudsSous(sym::superClasse)) oublier(nom);
  std::vector<Alo*> proprietes;
  int i = 0;
  for (const MetaObjet& m : metaObjets) {
    Alo* nom = construire(m);
    if (i >= premiereProprieteDeclaree && i < premiereProprieteDeclaree + nombreProprietesDeclarees)
      proprietes.push_back(nom);
    ++i;
  }
  // Only the two declared lists start afresh; the project names, global macros and level keys in
  // the same state keep their values.
  EtatConnaissances& e = etatConnaissances;
  e.proprietesDeclarees = versListe(proprietes);
  e.objetsDeclares = liste1(sym::superClasse);
  rendrePermanent(e.proprietesDeclarees);
  rendrePermanent(e.objetsDeclares);
  // a list of its own: the declared list grows at its front, the instances
  // at their end
  put_prop(sym::propriete, versListe(proprietes), sym::instances);
  // The `instances` are set after the table loop, since `construire` replaces whole property
  // objects and would discard them. From here a walk from the root reaches `connaissance`,
  // `propriete` and then the 29 declared properties.
  put_prop(sym::superClasse, liste2(sym::connaissance, sym::propriete), sym::instances);
}

Alo* instancesDe(Alo* noeud) {
  Alo* instances = get_prop(noeud, sym::instances);
  return estListe(instances) ? instances : nullptr;
}

// The vector is both the result and the queue: symbols found are appended and visited in turn. It
// is indexed because `push_back` may reallocate and invalidate iterators. `vus` admits a symbol
// once, so a shared node is not repeated and a cycle in `instances` still ends. Entries that are
// not symbols are skipped.
std::vector<Alo*> noeudsSous(Alo* racine) {
  std::vector<Alo*> trouves{racine};
  std::unordered_set<Alo*> vus{racine};
  for (size_t i = 0; i < trouves.size(); ++i)
    for (Alo* x : versVecteur(instancesDe(trouves[i])))
      if (estSymbole(x) && vus.insert(x).second) trouves.push_back(x);
  return trouves;
}

// Any non-null value of the mark counts. `PseudoMethode` is built from the same table but without
// the mark.
bool estPredefini(Alo* nom) { return estSymbole(nom) && get_prop(nom, sym::objetPredefini) != nullptr; }

// Built-ins are registered after the reset, so their descriptions go onto property objects already
// in place. Registering a name twice raises an error, so call this once and use
// `reinitialiserBase` to start the taxonomy again.
void preparerMoteurRegles() {
  preparerEchelles();
  reinitialiserBase();
  enregistrerFonctionsPredefinies();
  enregistrerFonctionsConsole();
  preparerTrace();
  ecrireConsole(texteDe("BandeauTAV"));
}
