// The operator table at start-up: the hierarchy of value types and the
// built-in descriptors made by the kernel, then the operator file.
#include "atomes.h"
#include "dialogues.h"
#include "erreurs.h"
#include "expression.h"
#include "lecteur.h"
#include "objet.h"
#include "operateurs.h"
#include "reglage_temporaire.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"

void creerConstantesExpressions(); // expression.cpp

namespace {

// The first scale runs from the widest type to the narrowest; the others attach branches to types
// it has already named.
const char* const hierarchieValeurs =
    "{[nom hierarchie_valeurs] [sortede hierarchie]"
    "[echelles ((ListeValeurGen ValeurGen erreur NumOuBool numerique reel rationnel decimal entier naturel unchiffre)"
    "(NumOuBool booleen)(ValeurGen textuel)(ValeurGen raisonnement))]"
    "[valeurs_abstraites (ValeurGen NumOuBool numerique)][sommet ListeValeurGen][neutre quelconque]}";

// An entry is one description split over adjacent string literals, which the language joins; the
// comma after the closing parenthesis is what separates two entries.
const char* const atomes[] = {
    ("{[nom chiffre] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression chiffre] "
    "[type_resultat naturel]}"),
    ("{[nom bool] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression booleen] "
    "[type_resultat booleen]}"),
    ("{[nom var] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression variable] "
    "[type_resultat numerique]}"),
    ("{[metaSorteDe operateur] [nom TexteAlg] [arite -1] [priorite 30] [nomExpression UnTexte] "
    "[type_resultat textuel]}"),
};

// Each takes one argument and has priority 0. Only parenthese is a sort of operateur and carries
// its own written marks.
const char* const groupements[] = {
    "{[nom marqueDebut] [sorteDe parenthesage] [arite 1] [priorite 0]}",
    ("{[nom parenthese] [sorteDe operateur] [arite 1] [priorite 0] [nomExpression parenthese][lu \"$rien%\"] "
    "[prefixe \"(\"] [postfixe \")\"][type_argument quelconque] [type_resultat idem][bloc vrai]}"),
    "{[nom accolade] [sorteDe parenthesage] [arite 1] [priorite 0]}",
    "{[nom crochet] [sorteDe parenthesage] [arite 1] [priorite 0]}",
};

// A built-in description that cannot be read or fails its check ends the
// program.
bool definirInterne(const char* texte, bool hierarchie) {
  // Only erreur_gene is turned into a fatal message; any other exception passes through to the
  // caller.
  try {
    Alo* d = lireTexte(texte);
    if (hierarchie)
      DefinirHierarchie(d);
    else
      DefinirOperateur(d);
    return true;
  } catch (const erreur_gene& e) {
    erreurFatale(texteDe("erreur_operateur") + "\r" + e.message());
    return false;
  }
}

} // namespace

// The order matters. The kernel symbols come first, and the hierarchy precedes the atoms because
// their type_resultat names types it defines, such as naturel and textuel. The local analyser must
// live to the end of the function, so that the descriptions are read with expression analysis
// switched off.
void creerOperateursNoyau() {
  creerSymbolesNoyau();
  ReglageTemporaire analyser(etatLecteur.analyserExpressions, false);
  definirInterne(hierarchieValeurs, true);
  for (const char* d : atomes) definirInterne(d, false);
  creerConstantesExpressions();
  for (const char* d : groupements) definirInterne(d, false);
}

// Each description is defined as soon as it is read, so one may build on those above it in the
// file, and those before a failing one are already in the table when the error is reported. The
// sorteDe property decides between a hierarchy and an operator.
void LireOperateurs(const std::string& chemin) {
  try {
    lireFichierChaqueValeur(chemin, false, [](Alo* description) {
      if (get_prop(description, sym::sorteDe) == champ::hierarchie)
        DefinirHierarchie(description);
      else
        DefinirOperateur(description);
    });
  } catch (const erreur_gene& e) {
    erreurFatale(texteDe("Erreur_fichier") + " " + chemin + "\r" + e.message());
  }
}
