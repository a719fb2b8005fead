/*
 * Gives the program named pointers to the symbols its own code works with, so that a test is a
 * pointer comparison and not a table lookup. The pointers start null; `creerSymbolesPredefinis`
 * walks a table of pairs (address of the pointer, name to intern) and stores in each pointer what
 * `symbole` returns. Until that call has run, reading a pointer of `sym` gives null. The C++ name
 * and the interned name may differ, and texts are matched against the interned one.
 */
#include "symboles_predefinis.h"

namespace sym {
// A constant initialiser runs before any dynamic one, so code that runs very early reads null here
// and not an undefined value. The order of the declarations has no effect on the filling, which
// follows the table `predefinis`.
alo::symbole* valeurPossible = nullptr;
alo::symbole* Item = nullptr;
// The order in which these grades are listed is not one the symbols carry: `inf1` compares keys,
// so it puts `Bien` before `Faible` and `Faible` before `Moyen`. Code that needs a ranking has to
// bring its own.
alo::symbole* TresBien = nullptr;
alo::symbole* Bien = nullptr;
alo::symbole* Moyen = nullptr;
alo::symbole* Faible = nullptr;
alo::symbole* TresFaible = nullptr;
alo::symbole* Fort = nullptr;
alo::symbole* TresFort = nullptr;
alo::symbole* CoutApprentissage = nullptr;
// The capitals do not count in a lookup: the key is "listepropsupprimees", so a text in any letter
// case reaches this object. They do count in what `ToStr` gives back, which is the spelling first
// interned.
alo::symbole* listePropSupprimees = nullptr;
// `vrai` and `true_` point to two different symbols, as do `faux` and `false_`. Nothing in the
// table links the French word to the English one, so a test that accepts both has to compare with
// both pointers.
alo::symbole* vrai = nullptr;
// The trailing underscore is there because `true` is a C++ keyword. The table interns "true"
// without it; "true_" would be another symbol.
alo::symbole* true_ = nullptr;
alo::symbole* faux = nullptr;
// Same device as for `true_`: the interned name is "false".
alo::symbole* false_ = nullptr;
// `oui` and `yes` are also two objects, so comparing with one of them does not recognise the
// other; the same goes for `non` and `no`.
alo::symbole* oui = nullptr;
alo::symbole* yes = nullptr;
alo::symbole* non = nullptr;
alo::symbole* no = nullptr;
// The symbol whose text is "nom". It has nothing to do with the field `nom` of `alo::symbole`,
// which holds the spelling of whichever symbol it belongs to.
alo::symbole* nom = nullptr;
alo::symbole* Activite = nullptr;
alo::symbole* Arreter = nullptr;
alo::symbole* Suivant = nullptr;
alo::symbole* dernier = nullptr;
alo::symbole* meilleur = nullptr;
alo::symbole* reponse = nullptr;
// One word without a space: "vrai nom" would have its space turned into "_" and give the key
// "vrai_nom", a different symbol from "vrainom".
alo::symbole* vrainom = nullptr;
alo::symbole* erreur = nullptr;
alo::symbole* ListeEnReserve = nullptr;
alo::symbole* sansArg = nullptr;
alo::symbole* classe = nullptr;
alo::symbole* sorteDe = nullptr;
// A lookup takes the whole key, so "nbinstances" and "instances" are unrelated entries although
// one ends with the other.
alo::symbole* nbinstances = nullptr;
alo::symbole* instances = nullptr;
alo::symbole* valeur = nullptr;
// "lu" and "luinter" are separate keys; finding the shorter one says nothing about the longer one.
alo::symbole* lu = nullptr;
alo::symbole* luInter = nullptr;
// `MacroGlobale` is no variant of `Macro` as far as the table goes: a test against `sym::Macro`
// fails for it, and code that handles both must name both.
alo::symbole* MacroGlobale = nullptr;
alo::symbole* Macro = nullptr;
alo::symbole* Fichiers = nullptr;
alo::symbole* ProjetTav = nullptr;
alo::symbole* superClasse = nullptr;
alo::symbole* propriete = nullptr;
alo::symbole* ProprieteEditable = nullptr;
alo::symbole* NoInstance = nullptr;
alo::symbole* Probleme = nullptr;
// Singular and plural are not folded together: "section" and "sections" are two keys, and the two
// C++ names differ by one letter, so a slip here compiles and compares with the wrong object.
alo::symbole* Section = nullptr;
alo::symbole* Sections = nullptr;
alo::symbole* essais = nullptr;
alo::symbole* donne = nullptr;
// `etape` and, two lines below, `step` are interned from different words and so are different
// objects, as with `vrai` and `true_`.
alo::symbole* etape = nullptr;
alo::symbole* TexteEtAlgebre = nullptr;
alo::symbole* step = nullptr;
alo::symbole* etapeMere = nullptr;
alo::symbole* surExp = nullptr;
alo::symbole* numeroEtape = nullptr;
alo::symbole* selection = nullptr;
alo::symbole* deselection = nullptr;
alo::symbole* placerCurseur = nullptr;
alo::symbole* Deposer = nullptr;
alo::symbole* curseur = nullptr;
alo::symbole* transition = nullptr;
alo::symbole* etapeCompagnon = nullptr;
alo::symbole* ProduitePar = nullptr;
// Keeps its capitals when displayed if it is first interned here, as names of more than one
// character are not lower-cased; the key is "ecr".
alo::symbole* ECR = nullptr;
// Interned from the word "egal" and not from the sign "=". Its neighbours `inferieur` and
// `superieur` are interned from "<" and ">", so the C++ names alone do not tell which symbols
// stand for a sign.
alo::symbole* egal = nullptr;
alo::symbole* contenu = nullptr;
alo::symbole* contient = nullptr;
alo::symbole* disjoint = nullptr;
alo::symbole* chevauche = nullptr;
// Interned from ":=", which cannot be written in a C++ identifier; a text reading "affectation"
// gives another symbol.
alo::symbole* affectation = nullptr;
alo::symbole* degre1 = nullptr;
// Interned from "<>". The word "different" in a text is therefore not this symbol.
alo::symbole* different = nullptr;
// The name is the single character "<". `estInconnue` accepts a one-character name only when it is
// a letter, so this sign and the other one-character signs here do not pass for unknowns.
alo::symbole* inferieur = nullptr;
alo::symbole* superieur = nullptr;
// The sign "-". The word "moins" has its own pointer, `sym::moins`, and the two never compare
// equal.
alo::symbole* signeMoins = nullptr;
alo::symbole* NEstPasDivisiblePar = nullptr;
alo::symbole* NEstPasUnCarreParfait = nullptr;
// The sign "+", distinct from `sym::plus`, which is interned from the word.
alo::symbole* signePlus = nullptr;
// The sign "/". `sym::fraction` is interned from a word and is another object.
alo::symbole* signeDivise = nullptr;
// Inside this namespace the name `symbole` now means this pointer and hides the interning function
// of the same name. That is why the types here are written `alo::symbole` and why the function
// that fills the pointers stands outside `sym`.
alo::symbole* symbole = nullptr;
alo::symbole* objet = nullptr;
alo::symbole* liste = nullptr;
alo::symbole* famille = nullptr;
alo::symbole* SuperFamille = nullptr;
alo::symbole* NoLigne = nullptr;
alo::symbole* NoColonne = nullptr;
alo::symbole* description = nullptr;
alo::symbole* version = nullptr;
// A symbol named "expression", not a value of kind `Sorte::expression`: `estSymbole` is true for
// it.
alo::symbole* expression = nullptr;
alo::symbole* operateur = nullptr;
alo::symbole* OperInfos = nullptr;
alo::symbole* neutre = nullptr;
alo::symbole* absorbant = nullptr;
// The underscore is part of the interned name. As `symbole` turns inner spaces into "_", the text
// "implicite devant" reaches this object too, while "implicite-devant" does not.
alo::symbole* implicite_devant = nullptr;
alo::symbole* prefixe = nullptr;
alo::symbole* infixe = nullptr;
alo::symbole* postfixe = nullptr;
// The three names ending in `Inter` are full names of their own: "prefixeinter" is not found from
// "prefixe", and no code here derives one from the other.
alo::symbole* prefixeInter = nullptr;
alo::symbole* infixeInter = nullptr;
alo::symbole* postfixeInter = nullptr;
alo::symbole* encadrant = nullptr;
alo::symbole* positionnement = nullptr;
alo::symbole* typesinus = nullptr;
alo::symbole* OpErr = nullptr;
alo::symbole* priorite = nullptr;
alo::symbole* arite = nullptr;
// A one-letter name, so `estInconnue` takes this symbol for an unknown. "N" in a text is the same
// object, since the key of both is "n".
alo::symbole* n = nullptr;
alo::symbole* associatif = nullptr;
alo::symbole* commutatif = nullptr;
alo::symbole* commute_en = nullptr;
// Written without a separator, unlike `non_nul`: "non unique" would become "non_unique" and miss
// this entry.
alo::symbole* nonUnique = nullptr;
alo::symbole* relationnel = nullptr;
alo::symbole* AfficheArbre = nullptr;
alo::symbole* nomExpression = nullptr;
alo::symbole* type_argument = nullptr;
alo::symbole* type_resultat = nullptr;
alo::symbole* ListeNumArgErr = nullptr;
alo::symbole* ListeNumArgIndef = nullptr;
// The interned text has exactly the letters of the C++ name. Changing them in the table would make
// a new symbol that texts holding the present spelling no longer reach.
alo::symbole* constraintes_arguments = nullptr;
alo::symbole* ExpErrEnSoi = nullptr;
alo::symbole* arguments_principaux = nullptr;
alo::symbole* arguments_secondaires = nullptr;
alo::symbole* arguments_tertiaires = nullptr;
alo::symbole* usuel = nullptr;
// "texte", "textes" and "texteinter" are three keys; the comparison covers the full length.
alo::symbole* texte = nullptr;
alo::symbole* textes = nullptr;
alo::symbole* texteInter = nullptr;
alo::symbole* structure = nullptr;
alo::symbole* sans_variable = nullptr;
// Reached by "non_nul" and, through the replacement of spaces, by "non nul"; "nonnul" is a third
// spelling that gives a different symbol.
alo::symbole* non_nul = nullptr;
alo::symbole* positif_ou_nul = nullptr;
alo::symbole* inclus = nullptr;
alo::symbole* exclus = nullptr;
alo::symbole* MoinsInfini = nullptr;
// Interned from a word, so `inf1` places it by its letters: "plusinfini" comes after "moinsinfini"
// only because "p" follows "m", with no numeric meaning.
alo::symbole* PlusInfini = nullptr;
alo::symbole* distance = nullptr;
// The `VLT_` names of this group are interned with a colon where C++ needs an underscore: this one
// is "VLT:clBlack". `symbole("VLT_clBlack")` would make a second, unrelated symbol, because only
// spaces are converted and a colon stays as it is.
alo::symbole* VLT_clBlack = nullptr;
alo::symbole* VLT_clBlue = nullptr;
alo::symbole* VLT_clRed = nullptr;
alo::symbole* VLT_clPurple = nullptr;
alo::symbole* VLT_clGreen = nullptr;
// Also interned with a colon, as "VLT:fsNormal". The part after the colon keeps its capitals in
// the name but not in the key, "vlt:fsnormal".
alo::symbole* VLT_fsNormal = nullptr;
alo::symbole* VLT_fsItalic = nullptr;
alo::symbole* VLT_fsBold = nullptr;
alo::symbole* VLT_fsUnderline = nullptr;
alo::symbole* VLT_IMG = nullptr;
// A name of one character is stored from its lower-cased key, so `ToStr` on this symbol gives "d"
// although the table says "D". The same holds for `E`, `S` and `P`. Being letters, all four also
// satisfy `estInconnue`, and an unknown written d in a text is this very object.
alo::symbole* D = nullptr;
alo::symbole* E = nullptr;
alo::symbole* S = nullptr;
alo::symbole* P = nullptr;
alo::symbole* reduit = nullptr;
alo::symbole* ordonne = nullptr;
alo::symbole* developpe = nullptr;
// The first letter is part of the key: "n_factorise" and "p_factorise" are two symbols, and
// neither is found from "factorise".
alo::symbole* n_factorise = nullptr;
alo::symbole* p_factorise = nullptr;
alo::symbole* equation = nullptr;
alo::symbole* NonDevel = nullptr;
alo::symbole* NonGroupe = nullptr;
// Keys "axegalb" and "aegalb": one "x" apart, and two objects.
alo::symbole* AxEgalB = nullptr;
alo::symbole* AEgalB = nullptr;
alo::symbole* NonFacto = nullptr;
// The keys are "factononred" and "factored"; a test on one pointer does not cover the other.
alo::symbole* FactoNonRed = nullptr;
alo::symbole* FactoRed = nullptr;
alo::symbole* BoolDg1 = nullptr;
// "resolu", "quasiresolu" and "resolution" are independent entries. No stem or prefix is compared,
// so each state has to be tested by its own pointer.
alo::symbole* resolu = nullptr;
alo::symbole* quasiResolu = nullptr;
alo::symbole* pasDeSolution = nullptr;
alo::symbole* ToutNombreSolution = nullptr;
alo::symbole* abandon = nullptr;
alo::symbole* termine = nullptr;
alo::symbole* echec = nullptr;
alo::symbole* resolution = nullptr;
alo::symbole* general = nullptr;
alo::symbole* correct = nullptr;
// Interned as "semi-correct", with a hyphen. "semi correct" and "semi_correct" both give the key
// "semi_correct", which is not this symbol.
alo::symbole* semi_correct = nullptr;
alo::symbole* errone = nullptr;
// A noun, apart from the verb `sym::reduire`: the two come from different texts, so a value
// holding one does not match the other. The same goes for `Developpement` and `developper`, and
// for `Factorisation` and `factoriser`.
alo::symbole* Reduction = nullptr;
alo::symbole* Developpement = nullptr;
alo::symbole* Factorisation = nullptr;
alo::symbole* TraitementRelation = nullptr;
alo::symbole* AutreTraitement = nullptr;
alo::symbole* FactorisationDg1 = nullptr;
alo::symbole* Strategie = nullptr;
alo::symbole* LesStrategiesGlobales = nullptr;
alo::symbole* NiveauMaitrise = nullptr;
alo::symbole* NiveauAbstraction = nullptr;
alo::symbole* CoutCalcul = nullptr;
alo::symbole* coutPourDiag = nullptr;
alo::symbole* MethodeDeCalcul = nullptr;
// Listed from fine to abstract, but `inf1` follows the letters: "abstrait", "peuabstrait",
// "tresabstrait", "tresfin".
alo::symbole* TresFin = nullptr;
alo::symbole* PeuAbstrait = nullptr;
alo::symbole* Abstrait = nullptr;
alo::symbole* TresAbstrait = nullptr;
alo::symbole* tout = nullptr;
alo::symbole* partie = nullptr;
// Interned from the English word; `sym::Partout` is a separate object and does not match it.
alo::symbole* everywhere = nullptr;
alo::symbole* rien = nullptr;
// Like `n`, a one-letter name: `estInconnue` returns true for it, and "M" leads to the same
// object.
alo::symbole* m = nullptr;
// Here the underscore is in the interned text itself, so "sous exp" is found and "sous-exp" is
// not.
alo::symbole* sous_exp = nullptr;
// Not the same object as `sym::commentaires`, whose key has one more letter; mixing them up
// compiles without a warning, since all these pointers have one type.
alo::symbole* commentaire = nullptr;
alo::symbole* commentaireEtape = nullptr;
alo::symbole* commentaireTransition = nullptr;
alo::symbole* PreferenceColler = nullptr;
alo::symbole* commuter = nullptr;
// `auto` is a C++ keyword, hence the underscore; the interned name is "auto".
alo::symbole* auto_ = nullptr;
alo::symbole* fraction = nullptr;
alo::symbole* PrefDecOuFrac = nullptr;
// The key is "convertion", letter for letter. A text spelled otherwise gets a symbol of its own
// and does not match.
alo::symbole* convertion = nullptr;
alo::symbole* gauche = nullptr;
alo::symbole* droite = nullptr;
// The order of the two words matters: "gauchedroite" and "droitegauche" are different keys.
alo::symbole* GaucheDroite = nullptr;
alo::symbole* DroiteGauche = nullptr;
alo::symbole* devant = nullptr;
alo::symbole* derriere = nullptr;
alo::symbole* dedans = nullptr;
alo::symbole* haut = nullptr;
alo::symbole* bas = nullptr;
alo::symbole* Debut = nullptr;
alo::symbole* DureeExercice = nullptr;
alo::symbole* Fin = nullptr;
alo::symbole* tabGauche = nullptr;
// The small "d" matters to C++ only. In a text, "tabDroite" and "tabdroite" give the same key and
// so this object.
alo::symbole* tabdroite = nullptr;
alo::symbole* hauteur = nullptr;
alo::symbole* largeur = nullptr;
alo::symbole* Defaire = nullptr;
// A single name and not a combination of `copier` and `coller`: code testing for those two does
// not see this one.
alo::symbole* copiercoller = nullptr;
alo::symbole* copierimage = nullptr;
alo::symbole* copier = nullptr;
alo::symbole* couper = nullptr;
alo::symbole* coller = nullptr;
alo::symbole* noneditable = nullptr;
alo::symbole* inacheve = nullptr;
alo::symbole* indefini = nullptr;
// Both "hors_domaine" and "hors domaine" lead here.
alo::symbole* hors_domaine = nullptr;
alo::symbole* statut = nullptr;
alo::symbole* debordement = nullptr;
alo::symbole* BienForme = nullptr;
alo::symbole* equivalent = nullptr;
// Uses an underscore in the interned text, where `Equiv_subst` uses a hyphen. The C++ spelling is
// the same in both cases, so the table has to be consulted before writing such a name in a text.
alo::symbole* non_equivalent = nullptr;
alo::symbole* dupliquer = nullptr;
alo::symbole* nouvelle = nullptr;
alo::symbole* nouvelleDetachee = nullptr;
alo::symbole* supprimer = nullptr;
// Its key is "parenthesesequilibrees". It is not the value `Equilibree` of the preference
// `FrappeParentheses`, which `preferenceVaut` looks up under the key "equilibree".
alo::symbole* ParenthesesEquilibrees = nullptr;
// Likewise not the preference value `Prefixee`, whose key is "prefixee".
alo::symbole* BarreFractionPrefixee = nullptr;
// Apart from `sym::SuppresParentheses`: the keys "supparentheses" and "suppresparentheses" give
// two objects.
alo::symbole* SupParentheses = nullptr;
alo::symbole* multiVar = nullptr;
alo::symbole* unChiffre = nullptr;
// The number types are plain names: nothing in a symbol says that one set includes another. Sorted
// by `inf1`, "decimal" comes before "entier" and "entier" before "naturel", so the inclusion has
// to come from elsewhere.
alo::symbole* naturel = nullptr;
alo::symbole* entier = nullptr;
alo::symbole* decimal = nullptr;
alo::symbole* rationnel = nullptr;
alo::symbole* irrationnel = nullptr;
alo::symbole* reel = nullptr;
alo::symbole* numerique = nullptr;
alo::symbole* polynome = nullptr;
alo::symbole* FractionRationnelle = nullptr;
alo::symbole* NormeUsuel = nullptr;
alo::symbole* NormeAsso = nullptr;
// `Ac` and `AC` alternate in these C++ names and must be copied exactly. In a text the case is
// free: "normeac01" finds `NormeAC01`.
alo::symbole* NormeAc = nullptr;
alo::symbole* NormeAC01 = nullptr;
alo::symbole* NormeAcPlus = nullptr;
alo::symbole* NormeACsansMoins = nullptr;
alo::symbole* MonomeUnitaire = nullptr;
// The interned text follows the identifier letter for letter, giving the key
// "mutliensmonomeunitaire"; altering one without the other would still compile.
alo::symbole* MutliEnsMonomeUnitaire = nullptr;
alo::symbole* booleen = nullptr;
alo::symbole* textuel = nullptr;
alo::symbole* quelconque = nullptr;
alo::symbole* raisonnement = nullptr;
alo::symbole* niveau = nullptr;
alo::symbole* pere = nullptr;
alo::symbole* fils = nullptr;
alo::symbole* idem = nullptr;
// Inside `sym` this pointer hides the function `max(int, int)`. Outside, the two live side by side
// as `sym::max` and `max`.
alo::symbole* max = nullptr;
alo::symbole* NbOccurrences = nullptr;
alo::symbole* NbOccurrencesApresSelection = nullptr;
alo::symbole* OccurrencesFin = nullptr;
alo::symbole* OccurrencesPeuAbstrait = nullptr;
// Differs from `OccurrencesFin` by its first two letters, which is enough for a separate key:
// "nboccurrencesfin".
alo::symbole* NbOccurrencesFin = nullptr;
alo::symbole* NbOccurrencesPeuAbstrait = nullptr;
alo::symbole* Diagnostic = nullptr;
alo::symbole* diagnostiquer = nullptr;
// No abbreviation is resolved: "diag" does not lead to `Diagnostic` or `diagnostiquer`, which are
// interned as symbols of their own.
alo::symbole* diag = nullptr;
alo::symbole* ParametresDiag = nullptr;
alo::symbole* barreDiagnostic = nullptr;
alo::symbole* cout = nullptr;
alo::symbole* But = nullptr;
alo::symbole* SousBut = nullptr;
alo::symbole* complexite = nullptr;
alo::symbole* GainImmediat = nullptr;
alo::symbole* PostReduc = nullptr;
alo::symbole* caracterisation = nullptr;
// A different symbol from `AfficheArbre`; the keys are "affiarbre" and "affichearbre".
alo::symbole* AffiArbre = nullptr;
alo::symbole* coefficients = nullptr;
alo::symbole* TypeCoefficients = nullptr;
alo::symbole* MultiPolyNormalApprox = nullptr;
alo::symbole* NombreCanonique = nullptr;
alo::symbole* FractionCanonique = nullptr;
alo::symbole* FractionNormale = nullptr;
alo::symbole* FractionNormaleApprox = nullptr;
alo::symbole* FormeCanoRelationLineaire = nullptr;
alo::symbole* FormeCanoSystEqLineaire = nullptr;
alo::symbole* DegreFormelFrac = nullptr;
alo::symbole* DegreFactorisation = nullptr;
alo::symbole* AntiDegreFactorisation = nullptr;
// Written in one word, as are `debutregle` and `finregle`. "hors regle" would give "hors_regle"
// and miss it.
alo::symbole* horsregle = nullptr;
alo::symbole* debutregle = nullptr;
alo::symbole* si = nullptr;
alo::symbole* cond = nullptr;
alo::symbole* alors = nullptr;
alo::symbole* conditions = nullptr;
alo::symbole* consequents = nullptr;
// Interned from "?" alone. `estVariableMotif` wants at least one character after the question
// mark, and `estInconnue` wants a letter when there is one character, so both return false for it.
alo::symbole* interrogation = nullptr;
alo::symbole* proprietes = nullptr;
alo::symbole* moderaisonnement = nullptr;
alo::symbole* ligne = nullptr;
// The sign "*"; a text that holds the word "signeFois" gives another symbol.
alo::symbole* signeFois = nullptr;
alo::symbole* finregle = nullptr;
alo::symbole* visible = nullptr;
alo::symbole* FicheCalcul = nullptr;
alo::symbole* FicheCalculette = nullptr;
alo::symbole* FicheTrace = nullptr;
alo::symbole* SFicheTAV = nullptr;
alo::symbole* DefExpression = nullptr;
alo::symbole* cadre = nullptr;
alo::symbole* experimentation = nullptr;
// The key "exercice" is not that of `sym::Exercices`, which ends in "s". The capital in the second
// C++ name makes no difference to the lookup, the final letter does.
alo::symbole* exercice = nullptr;
alo::symbole* Entrainement = nullptr;
alo::symbole* test = nullptr;
alo::symbole* score = nullptr;
alo::symbole* ScoreMax = nullptr;
alo::symbole* correction = nullptr;
alo::symbole* Autocorrection = nullptr;
alo::symbole* observation = nullptr;
alo::symbole* tuteur = nullptr;
alo::symbole* CarteDesTests = nullptr;
alo::symbole* Auteur = nullptr;
alo::symbole* Scenario = nullptr;
alo::symbole* algebre = nullptr;
alo::symbole* Mixte = nullptr;
alo::symbole* ToutArbre = nullptr;
alo::symbole* TypeRepresentation = nullptr;
alo::symbole* Etayage = nullptr;
// Apart from `sym::usuel` and `sym::EnUsuelle`: the keys "usuelle", "usuel" and "enusuelle" each
// have their object.
alo::symbole* Usuelle = nullptr;
alo::symbole* EnUsuelle = nullptr;
alo::symbole* EnMixte = nullptr;
alo::symbole* EnArbreLibre = nullptr;
// The key is "enabrecontrole", with the letters of the identifier; it has to be written that way
// to be found.
alo::symbole* EnAbreControle = nullptr;
alo::symbole* DevelopperNoeud = nullptr;
alo::symbole* ReduireNoeud = nullptr;
alo::symbole* SupprimerNoeud = nullptr;
alo::symbole* DeposerArbre = nullptr;
alo::symbole* AjoutFils = nullptr;
alo::symbole* AjoutPereGauche = nullptr;
alo::symbole* AjoutPereDroit = nullptr;
alo::symbole* EditionNoeud = nullptr;
alo::symbole* lanceEdition = nullptr;
alo::symbole* DevelopperReduireNoeud = nullptr;
alo::symbole* Exercices = nullptr;
alo::symbole* EditionScenario = nullptr;
alo::symbole* EditionListeExercices = nullptr;
alo::symbole* magneto = nullptr;
alo::symbole* NombreEtapes = nullptr;
alo::symbole* NombreEtapesJustes = nullptr;
alo::symbole* FeuilleDeCalculs = nullptr;
alo::symbole* commentaires = nullptr;
alo::symbole* titre = nullptr;
// Digits are ordinary characters of the key, so "consigne1", "consigne2" and "consigne" are three
// symbols. No number is read out of the name.
alo::symbole* consigne1 = nullptr;
alo::symbole* consigne2 = nullptr;
alo::symbole* consigne = nullptr;
alo::symbole* MotsCles = nullptr;
alo::symbole* comparaison = nullptr;
alo::symbole* SorteListeExercice = nullptr;
alo::symbole* ListeExercices = nullptr;
alo::symbole* NumeroExercice = nullptr;
alo::symbole* TempsTestRestant = nullptr;
alo::symbole* ExerciceHorsListe = nullptr;
alo::symbole* FichierListeExercices = nullptr;
alo::symbole* InfoListeEngendree = nullptr;
alo::symbole* DocumentModifie = nullptr;
alo::symbole* Numero = nullptr;
alo::symbole* clavierVirtuel = nullptr;
alo::symbole* Compagnon = nullptr;
alo::symbole* Suggestion = nullptr;
alo::symbole* FaireUnPas = nullptr;
alo::symbole* etat = nullptr;
alo::symbole* CreditsIndications = nullptr;
alo::symbole* enonces = nullptr;
alo::symbole* fichier = nullptr;
alo::symbole* NoDansFic = nullptr;
alo::symbole* CommentaireAvant = nullptr;
alo::symbole* ComplementDe = nullptr;
alo::symbole* ComplementDans = nullptr;
alo::symbole* date = nullptr;
alo::symbole* heure = nullptr;
alo::symbole* AllerA = nullptr;
alo::symbole* identifiant = nullptr;
alo::symbole* passe = nullptr;
alo::symbole* prenom = nullptr;
// The article is part of the name: "laclasse", "lesclasses" and "classe" are three unrelated keys.
alo::symbole* laclasse = nullptr;
alo::symbole* etablissement = nullptr;
alo::symbole* lesclasses = nullptr;
alo::symbole* Role = nullptr;
alo::symbole* SousRole = nullptr;
alo::symbole* Email = nullptr;
alo::symbole* Ville = nullptr;
alo::symbole* Pays = nullptr;
alo::symbole* NePasReecrire = nullptr;
alo::symbole* legende = nullptr;
alo::symbole* connaissance = nullptr;
alo::symbole* allervers = nullptr;
alo::symbole* inactif = nullptr;
alo::symbole* actif = nullptr;
alo::symbole* prerequis = nullptr;
alo::symbole* enregistrable = nullptr;
alo::symbole* affichable = nullptr;
alo::symbole* acquisitions = nullptr;
alo::symbole* aPourNature = nullptr;
alo::symbole* connecteurTAV = nullptr;
alo::symbole* multivalue = nullptr;
alo::symbole* PseudoApparieTAV = nullptr;
alo::symbole* ApparierMono = nullptr;
alo::symbole* ApparierMulti = nullptr;
alo::symbole* NoMicroAction = nullptr;
// The interned name keeps its underscore, "ER_faible", whereas `Move_Relation` on the next line is
// interned with a hyphen.
alo::symbole* ER_faible = nullptr;
// Interned as "Move-Relation". Writing "Move_Relation" or "Move Relation" in a text gives the key
// "move_relation", which is another symbol.
alo::symbole* Move_Relation = nullptr;
alo::symbole* SuppresParentheses = nullptr;
alo::symbole* enonce = nullptr;
alo::symbole* reprise = nullptr;
alo::symbole* TypeProbleme = nullptr;
// The whole name is "Type": `TypeProbleme`, `TypeFonctionnement` and the like do not match it.
alo::symbole* Type = nullptr;
alo::symbole* soit = nullptr;
// Interned as "soit-un" and distinct from `sym::soit`. The space form "soit un" becomes "soit_un"
// and does not reach it.
alo::symbole* soit_un = nullptr;
alo::symbole* Unificateur = nullptr;
alo::symbole* Eval = nullptr;
alo::symbole* unifier = nullptr;
alo::symbole* parametres = nullptr;
// Singular; `lesRegles` and `RegleCompilee` are interned separately, so a test on this pointer
// does not take them in.
alo::symbole* Regle = nullptr;
alo::symbole* extraVariable = nullptr;
alo::symbole* Methode = nullptr;
alo::symbole* TypeFonctionnement = nullptr;
alo::symbole* LesTaches = nullptr;
alo::symbole* Lancer = nullptr;
alo::symbole* RegleCompilee = nullptr;
// The pairs ending in `Mono` and `Multi` share their beginning but not their key; a branch written
// for one says nothing about the other.
alo::symbole* installerMono = nullptr;
alo::symbole* installerMulti = nullptr;
alo::symbole* nonEval = nullptr;
alo::symbole* resultat = nullptr;
alo::symbole* UneSeuleFois = nullptr;
alo::symbole* ReglesAppliquees = nullptr;
alo::symbole* PostTraitement = nullptr;
alo::symbole* PostTraitementArguments = nullptr;
alo::symbole* Paralleliser = nullptr;
alo::symbole* croissant = nullptr;
alo::symbole* decroissant = nullptr;
alo::symbole* existe = nullptr;
alo::symbole* lesRegles = nullptr;
alo::symbole* ApparierMonoRegleApplicable = nullptr;
alo::symbole* ApparierMultiRegleApplicable = nullptr;
alo::symbole* memorisation = nullptr;
alo::symbole* siBesoin = nullptr;
alo::symbole* desInstallerMono = nullptr;
alo::symbole* desInstallerMulti = nullptr;
alo::symbole* CycleParPriorite = nullptr;
alo::symbole* CycleSurToutes = nullptr;
alo::symbole* AppliquerPremiere = nullptr;
alo::symbole* Sequence = nullptr;
alo::symbole* strategieUtilisateur = nullptr;
alo::symbole* ordre = nullptr;
alo::symbole* MultiplesApplications = nullptr;
alo::symbole* SorteTache = nullptr;
// The prefix `q_` stands for a leading "?", which an identifier cannot hold: this is the symbol
// "?Methode". Having "?" first and more characters after it, these names satisfy both
// `estVariableMotif` and `estInconnue`. `sym::Methode`, without the question mark, satisfies
// neither.
alo::symbole* q_Methode = nullptr;
alo::symbole* q_Regle = nullptr;
alo::symbole* q_Source = nullptr;
alo::symbole* q_Resultat = nullptr;
alo::symbole* q_But = nullptr;
// The digit belongs to the name: "?Argument1" and "?Argument2" are two pattern variables, which
// can be bound to different values when `Instancier` looks for their pairs.
alo::symbole* q_Argument1 = nullptr;
alo::symbole* q_Argument2 = nullptr;
alo::symbole* q_OrientationHor = nullptr;
alo::symbole* q_OrientationVert = nullptr;
alo::symbole* q_ModifSigneArg = nullptr;
alo::symbole* q_ModifRelation = nullptr;
alo::symbole* mouvement = nullptr;
alo::symbole* mouvementAdditifRelation = nullptr;
alo::symbole* mouvementMultiplicatifRelation = nullptr;
alo::symbole* MvtDans = nullptr;
alo::symbole* Ajout = nullptr;
alo::symbole* Suppression = nullptr;
// Interned from the three characters "-->"; the word "fleche" gives another symbol.
alo::symbole* fleche = nullptr;
alo::symbole* Effondrement = nullptr;
alo::symbole* AntiEffondrement = nullptr;
alo::symbole* CalculNumerique = nullptr;
alo::symbole* ReductionAdditive = nullptr;
alo::symbole* AntiReductionAdditive = nullptr;
alo::symbole* FactorisationPoly = nullptr;
alo::symbole* DeveloppementPoly = nullptr;
alo::symbole* decomposition = nullptr;
alo::symbole* Calcul = nullptr;
alo::symbole* CalculAlgebrique = nullptr;
alo::symbole* Verifier = nullptr;
alo::symbole* Com = nullptr;
// The property under which `definirFonction` stores the documentation of a built-in. It has to be
// filled before the first built-in is defined, otherwise `put_prop` receives a null property.
alo::symbole* comFonction = nullptr;
alo::symbole* attributs = nullptr;
alo::symbole* Expli = nullptr;
alo::symbole* ExpliInstanciee = nullptr;
// Interned as "ExpliInstanciee-non", with a hyphen, and separate from `ExpliInstanciee`.
alo::symbole* ExpliInstanciee_non = nullptr;
alo::symbole* Exemples = nullptr;
alo::symbole* ContreExemples = nullptr;
// The word, not the sign; "-" is `sym::signeMoins`.
alo::symbole* moins = nullptr;
alo::symbole* racine = nullptr;
// The word "plus"; a text holding "+" yields `sym::signePlus` instead.
alo::symbole* plus = nullptr;
alo::symbole* et = nullptr;
alo::symbole* ou = nullptr;
alo::symbole* implique = nullptr;
// Interned as "VLT:CR", with a colon, like the colour and style names above.
alo::symbole* VLT_CR = nullptr;
alo::symbole* VLT_SP = nullptr;
alo::symbole* VLT_Head = nullptr;
alo::symbole* objetPredefini = nullptr;
alo::symbole* calculer = nullptr;
alo::symbole* reduire = nullptr;
alo::symbole* calculerReduire = nullptr;
alo::symbole* ordonner = nullptr;
alo::symbole* reduireOrdonner = nullptr;
alo::symbole* developper = nullptr;
// The interned name has the underscore, so "developper reduire" also reaches it. `calculerReduire`
// has none, and "calculer reduire" would miss that one.
alo::symbole* developper_Reduire = nullptr;
alo::symbole* factoriser = nullptr;
alo::symbole* resoudre = nullptr;
alo::symbole* prouver = nullptr;
alo::symbole* TpbCalculer = nullptr;
alo::symbole* TpbDevelopper = nullptr;
alo::symbole* TpbFactoriser = nullptr;
alo::symbole* TpbResoudre = nullptr;
alo::symbole* TpbProuver = nullptr;
alo::symbole* TpbEnArbre = nullptr;
alo::symbole* TpbEnUsuelle = nullptr;
alo::symbole* ReduireElementaire = nullptr;
alo::symbole* ReduireDeBase = nullptr;
alo::symbole* ReduireMaximum = nullptr;
alo::symbole* reecriture = nullptr;
alo::symbole* mode = nullptr;
alo::symbole* partiel = nullptr;
alo::symbole* direct = nullptr;
alo::symbole* commut = nullptr;
alo::symbole* unifierDirect = nullptr;
alo::symbole* unifierCommut = nullptr;
alo::symbole* ACalculer = nullptr;
alo::symbole* saturation = nullptr;
alo::symbole* total = nullptr;
alo::symbole* top = nullptr;
alo::symbole* nonCommut = nullptr;
// Another pattern variable, interned as "?donnee"; the `q_` prefix again replaces the question
// mark.
alo::symbole* q_donnee = nullptr;
alo::symbole* IntervallesSolution = nullptr;
alo::symbole* inconnu = nullptr;
// Interned as "idem-subst", with a hyphen; `sym::idem` is a different object.
alo::symbole* idem_subst = nullptr;
// Interned as "=AC01". The C++ name suggests the word `egal`, but "egal_AC01" in a text gives
// another symbol. `egal_AC01_subst` becomes "=AC01-subst", with both changes.
alo::symbole* egal_AC01 = nullptr;
alo::symbole* egal_AC01_subst = nullptr;
// Not a short form of `sym::equivalent`: the keys "equiv" and "equivalent" are independent.
alo::symbole* Equiv = nullptr;
alo::symbole* Equiv_subst = nullptr;
alo::symbole* boite = nullptr;
alo::symbole* EnonceNonModifiable = nullptr;
// Interned from the word "petiteFleche", unlike `sym::fleche`, which is interned from the drawn
// arrow.
alo::symbole* petiteFleche = nullptr;
// The interned name carries two accents that the C++ name leaves out. A text without them gives a
// different symbol, so the source must keep an encoding in which these bytes match those of the
// texts read.
alo::symbole* ExpressionRepresentee = nullptr;
alo::symbole* CalqueSimpleCurseur = nullptr;
alo::symbole* CalqueSimpleContourEtape = nullptr;
alo::symbole* CalqueComplexeFondBleuSelection = nullptr;
alo::symbole* CalquePetiteBoiteDev = nullptr;
alo::symbole* CalqueBoiteInsertionParent = nullptr;
alo::symbole* CalqueBoiteInsertionEnfant = nullptr;
alo::symbole* CalqueBoiteEditionNoeud = nullptr;
alo::symbole* CalqueSyntaxe = nullptr;
alo::symbole* verification = nullptr;
alo::symbole* permanente = nullptr;
alo::symbole* jamais = nullptr;
// The underscores are in the interned text, so "a la demande" is found as well.
// `VerificationALaDemande` has none, and its spaced form would not be found.
alo::symbole* a_la_demande = nullptr;
alo::symbole* avec2credits = nullptr;
alo::symbole* avec4credits = nullptr;
alo::symbole* ChoixEleve = nullptr;
alo::symbole* CalculEquivalenceDemande = nullptr;
alo::symbole* VerificationALaDemande = nullptr;
alo::symbole* TempsAffichageVerification = nullptr;
// `long` is a C++ keyword; the interned name is "long", without the underscore.
alo::symbole* long_ = nullptr;
alo::symbole* court = nullptr;
alo::symbole* instant = nullptr;
alo::symbole* IncitationCommentaire = nullptr;
alo::symbole* APriori = nullptr;
alo::symbole* APosteriori = nullptr;
// The step and transition variants are complete names. "etapeapriori" is not put together from
// `etape` and `APriori` at run time, so a new combination needs its own variable and row.
alo::symbole* EtapeAPriori = nullptr;
alo::symbole* EtapeAPosteriori = nullptr;
alo::symbole* EtapeCourante = nullptr;
alo::symbole* TransitionCourante = nullptr;
alo::symbole* TransitionAPriori = nullptr;
alo::symbole* TransitionAPosteriori = nullptr;
alo::symbole* CommenterQui = nullptr;
// Names a preference variable. Given to the pointer form of `LirePreference`, it reaches the same
// property as the text form, without a lookup in the symbol table.
alo::symbole* PositionIncitationCommentaire = nullptr;
// A value of `PositionIncitationCommentaire`. `preferenceVaut` with "NullePart" compares with this
// same object, since both come from one key.
alo::symbole* NullePart = nullptr;
alo::symbole* Partout = nullptr;
alo::symbole* troisInterrogations = nullptr;
alo::symbole* ListeCommentairesTransition = nullptr;
alo::symbole* ListeCommentairesEtape = nullptr;
alo::symbole* IndiceCommentaireDonne = nullptr;
alo::symbole* SansCalque = nullptr;
alo::symbole* AvecCalque = nullptr;
alo::symbole* HauteurPrinter = nullptr;
alo::symbole* LargeurPrinter = nullptr;
alo::symbole* Prof = nullptr;
alo::symbole* Admin = nullptr;
alo::symbole* Eleve = nullptr;
// "fichier_exercices" has a key of its own, apart from `FichierListeExercices`; the underscore is
// not skipped in the comparison.
alo::symbole* fichier_exercices = nullptr;
alo::symbole* fichier_scenario = nullptr;
alo::symbole* ActiviteCourante = nullptr;
alo::symbole* NumScenario = nullptr;
alo::symbole* LeScenario = nullptr;
// A symbol and nothing more: the preference object itself is held by `etatPreferences`.
alo::symbole* Prefs = nullptr;
alo::symbole* TempsRestantPourScenario = nullptr;
alo::symbole* NumeroAnonyme = nullptr;
alo::symbole* JourDuScenario = nullptr;
alo::symbole* NomInitialPref = nullptr;
alo::symbole* ValeurPref = nullptr;
alo::symbole* OuiNon = nullptr;
alo::symbole* Choix = nullptr;
alo::symbole* TypeErreur = nullptr;
alo::symbole* ExpliquePref = nullptr;
alo::symbole* VariableInternePref = nullptr;
alo::symbole* VerificationCalculs = nullptr;
alo::symbole* DateCreation = nullptr;
alo::symbole* ModeExecution = nullptr;
alo::symbole* DureeDuTest = nullptr;
alo::symbole* Protege = nullptr;
alo::symbole* TitreReponse = nullptr;
alo::symbole* TitreSection = nullptr;
alo::symbole* ExprProf = nullptr;
// A prefix of the next name, yet a separate key: a comparison with this pointer is false for
// `RecopieReponsePrecedente`.
alo::symbole* RecopieReponse = nullptr;
alo::symbole* RecopieReponsePrecedente = nullptr;
alo::symbole* Question = nullptr;
alo::symbole* ExprEleve = nullptr;
alo::symbole* PreInvite = nullptr;
alo::symbole* PostInvite = nullptr;
alo::symbole* ExprSchema = nullptr;
alo::symbole* TypeEtape = nullptr;
alo::symbole* NouvelleSection = nullptr;
alo::symbole* FinProbleme = nullptr;
alo::symbole* EtapeResultat = nullptr;
alo::symbole* modifier = nullptr;
// A variable added after this one stays null, without any message, until it also has a row in
// `predefinis`.
alo::symbole* AvecExprCalculEleve = nullptr;
} // namespace sym

namespace {
// One row of the filling table: where to store a symbol and under which name to intern it.
struct SymbolePredefini {
  // A pointer to the pointer, so that the loop can change the variable itself. The address must
  // not be null, as it is written through without a test.
  alo::symbole** cible;
  // The interned text, which may hold characters C++ forbids in identifiers. It must contain
  // something other than spaces, otherwise `symbole` returns null and the variable stays unset.
  const char* nom;
};

// Addresses and literals are constants, so the table needs no code to build it. Two rows whose
// names differ only in letter case would put the same object in both variables: "But" and "but"
// share the key "but". A name that differs from its variable deserves care here, as the compiler
// checks the address but not the text.
const SymbolePredefini predefinis[] = {
    {&sym::valeurPossible, "valeurPossible"},
    {&sym::Item, "Item"},
    {&sym::TresBien, "TresBien"},
    {&sym::Bien, "Bien"},
    {&sym::Moyen, "Moyen"},
    {&sym::Faible, "Faible"},
    {&sym::TresFaible, "TresFaible"},
    {&sym::Fort, "Fort"},
    {&sym::TresFort, "TresFort"},
    {&sym::CoutApprentissage, "CoutApprentissage"},
    {&sym::listePropSupprimees, "listePropSupprimees"},
    {&sym::vrai, "vrai"},
    {&sym::true_, "true"},
    {&sym::faux, "faux"},
    {&sym::false_, "false"},
    {&sym::oui, "oui"},
    {&sym::yes, "yes"},
    {&sym::non, "non"},
    {&sym::no, "no"},
    {&sym::nom, "nom"},
    {&sym::Activite, "Activite"},
    {&sym::Arreter, "Arreter"},
    {&sym::Suivant, "Suivant"},
    {&sym::dernier, "dernier"},
    {&sym::meilleur, "meilleur"},
    {&sym::reponse, "reponse"},
    {&sym::vrainom, "vrainom"},
    {&sym::erreur, "erreur"},
    {&sym::ListeEnReserve, "ListeEnReserve"},
    {&sym::sansArg, "sansArg"},
    {&sym::classe, "classe"},
    {&sym::sorteDe, "sorteDe"},
    {&sym::nbinstances, "nbinstances"},
    {&sym::instances, "instances"},
    {&sym::valeur, "valeur"},
    {&sym::lu, "lu"},
    {&sym::luInter, "luInter"},
    {&sym::MacroGlobale, "MacroGlobale"},
    {&sym::Macro, "Macro"},
    {&sym::Fichiers, "Fichiers"},
    {&sym::ProjetTav, "ProjetTav"},
    {&sym::superClasse, "superClasse"},
    {&sym::propriete, "propriete"},
    {&sym::ProprieteEditable, "ProprieteEditable"},
    {&sym::NoInstance, "NoInstance"},
    {&sym::Probleme, "Probleme"},
    {&sym::Section, "Section"},
    {&sym::Sections, "Sections"},
    {&sym::essais, "essais"},
    {&sym::donne, "donne"},
    {&sym::etape, "etape"},
    {&sym::TexteEtAlgebre, "TexteEtAlgebre"},
    {&sym::step, "step"},
    {&sym::etapeMere, "etapeMere"},
    {&sym::surExp, "surExp"},
    {&sym::numeroEtape, "numeroEtape"},
    {&sym::selection, "selection"},
    {&sym::deselection, "deselection"},
    {&sym::placerCurseur, "placerCurseur"},
    {&sym::Deposer, "Deposer"},
    {&sym::curseur, "curseur"},
    {&sym::transition, "transition"},
    {&sym::etapeCompagnon, "etapeCompagnon"},
    {&sym::ProduitePar, "ProduitePar"},
    {&sym::ECR, "ECR"},
    {&sym::egal, "egal"},
    {&sym::contenu, "contenu"},
    {&sym::contient, "contient"},
    {&sym::disjoint, "disjoint"},
    {&sym::chevauche, "chevauche"},
    {&sym::affectation, ":="},
    {&sym::degre1, "degre1"},
    {&sym::different, "<>"},
    {&sym::inferieur, "<"},
    {&sym::superieur, ">"},
    {&sym::signeMoins, "-"},
    {&sym::NEstPasDivisiblePar, "NEstPasDivisiblePar"},
    {&sym::NEstPasUnCarreParfait, "NEstPasUnCarreParfait"},
    {&sym::signePlus, "+"},
    {&sym::signeDivise, "/"},
    {&sym::symbole, "symbole"},
    {&sym::objet, "objet"},
    {&sym::liste, "liste"},
    {&sym::famille, "famille"},
    {&sym::SuperFamille, "SuperFamille"},
    {&sym::NoLigne, "NoLigne"},
    {&sym::NoColonne, "NoColonne"},
    {&sym::description, "description"},
    {&sym::version, "version"},
    {&sym::expression, "expression"},
    {&sym::operateur, "operateur"},
    {&sym::OperInfos, "OperInfos"},
    {&sym::neutre, "neutre"},
    {&sym::absorbant, "absorbant"},
    {&sym::implicite_devant, "implicite_devant"},
    {&sym::prefixe, "prefixe"},
    {&sym::infixe, "infixe"},
    {&sym::postfixe, "postfixe"},
    {&sym::prefixeInter, "prefixeInter"},
    {&sym::infixeInter, "infixeInter"},
    {&sym::postfixeInter, "postfixeInter"},
    {&sym::encadrant, "encadrant"},
    {&sym::positionnement, "positionnement"},
    {&sym::typesinus, "typesinus"},
    {&sym::OpErr, "OpErr"},
    {&sym::priorite, "priorite"},
    {&sym::arite, "arite"},
    {&sym::n, "n"},
    {&sym::associatif, "associatif"},
    {&sym::commutatif, "commutatif"},
    {&sym::commute_en, "commute_en"},
    {&sym::nonUnique, "nonUnique"},
    {&sym::relationnel, "relationnel"},
    {&sym::AfficheArbre, "AfficheArbre"},
    {&sym::nomExpression, "nomExpression"},
    {&sym::type_argument, "type_argument"},
    {&sym::type_resultat, "type_resultat"},
    {&sym::ListeNumArgErr, "ListeNumArgErr"},
    {&sym::ListeNumArgIndef, "ListeNumArgIndef"},
    {&sym::constraintes_arguments, "constraintes_arguments"},
    {&sym::ExpErrEnSoi, "ExpErrEnSoi"},
    {&sym::arguments_principaux, "arguments_principaux"},
    {&sym::arguments_secondaires, "arguments_secondaires"},
    {&sym::arguments_tertiaires, "arguments_tertiaires"},
    {&sym::usuel, "usuel"},
    {&sym::texte, "texte"},
    {&sym::textes, "textes"},
    {&sym::texteInter, "texteInter"},
    {&sym::structure, "structure"},
    {&sym::sans_variable, "sans_variable"},
    {&sym::non_nul, "non_nul"},
    {&sym::positif_ou_nul, "positif_ou_nul"},
    {&sym::inclus, "inclus"},
    {&sym::exclus, "exclus"},
    {&sym::MoinsInfini, "MoinsInfini"},
    {&sym::PlusInfini, "PlusInfini"},
    {&sym::distance, "distance"},
    {&sym::VLT_clBlack, "VLT:clBlack"},
    {&sym::VLT_clBlue, "VLT:clBlue"},
    {&sym::VLT_clRed, "VLT:clRed"},
    {&sym::VLT_clPurple, "VLT:clPurple"},
    {&sym::VLT_clGreen, "VLT:clGreen"},
    {&sym::VLT_fsNormal, "VLT:fsNormal"},
    {&sym::VLT_fsItalic, "VLT:fsItalic"},
    {&sym::VLT_fsBold, "VLT:fsBold"},
    {&sym::VLT_fsUnderline, "VLT:fsUnderline"},
    {&sym::VLT_IMG, "VLT:IMG"},
    {&sym::D, "D"},
    {&sym::E, "E"},
    {&sym::S, "S"},
    {&sym::P, "P"},
    {&sym::reduit, "reduit"},
    {&sym::ordonne, "ordonne"},
    {&sym::developpe, "developpe"},
    {&sym::n_factorise, "n_factorise"},
    {&sym::p_factorise, "p_factorise"},
    {&sym::equation, "equation"},
    {&sym::NonDevel, "NonDevel"},
    {&sym::NonGroupe, "NonGroupe"},
    {&sym::AxEgalB, "AxEgalB"},
    {&sym::AEgalB, "AEgalB"},
    {&sym::NonFacto, "NonFacto"},
    {&sym::FactoNonRed, "FactoNonRed"},
    {&sym::FactoRed, "FactoRed"},
    {&sym::BoolDg1, "BoolDg1"},
    {&sym::resolu, "resolu"},
    {&sym::quasiResolu, "quasiResolu"},
    {&sym::pasDeSolution, "pasDeSolution"},
    {&sym::ToutNombreSolution, "ToutNombreSolution"},
    {&sym::abandon, "abandon"},
    {&sym::termine, "termine"},
    {&sym::echec, "echec"},
    {&sym::resolution, "resolution"},
    {&sym::general, "general"},
    {&sym::correct, "correct"},
    {&sym::semi_correct, "semi-correct"},
    {&sym::errone, "errone"},
    {&sym::Reduction, "Reduction"},
    {&sym::Developpement, "Developpement"},
    {&sym::Factorisation, "Factorisation"},
    {&sym::TraitementRelation, "TraitementRelation"},
    {&sym::AutreTraitement, "AutreTraitement"},
    {&sym::FactorisationDg1, "FactorisationDg1"},
    {&sym::Strategie, "Strategie"},
    {&sym::LesStrategiesGlobales, "LesStrategiesGlobales"},
    {&sym::NiveauMaitrise, "NiveauMaitrise"},
    {&sym::NiveauAbstraction, "NiveauAbstraction"},
    {&sym::CoutCalcul, "CoutCalcul"},
    {&sym::coutPourDiag, "coutPourDiag"},
    {&sym::MethodeDeCalcul, "MethodeDeCalcul"},
    {&sym::TresFin, "TresFin"},
    {&sym::PeuAbstrait, "PeuAbstrait"},
    {&sym::Abstrait, "Abstrait"},
    {&sym::TresAbstrait, "TresAbstrait"},
    {&sym::tout, "tout"},
    {&sym::partie, "partie"},
    {&sym::everywhere, "everywhere"},
    {&sym::rien, "rien"},
    {&sym::m, "m"},
    {&sym::sous_exp, "sous_exp"},
    {&sym::commentaire, "commentaire"},
    {&sym::commentaireEtape, "commentaireEtape"},
    {&sym::commentaireTransition, "commentaireTransition"},
    {&sym::PreferenceColler, "PreferenceColler"},
    {&sym::commuter, "commuter"},
    {&sym::auto_, "auto"},
    {&sym::fraction, "fraction"},
    {&sym::PrefDecOuFrac, "PrefDecOuFrac"},
    {&sym::convertion, "convertion"},
    {&sym::gauche, "gauche"},
    {&sym::droite, "droite"},
    {&sym::GaucheDroite, "GaucheDroite"},
    {&sym::DroiteGauche, "DroiteGauche"},
    {&sym::devant, "devant"},
    {&sym::derriere, "derriere"},
    {&sym::dedans, "dedans"},
    {&sym::haut, "haut"},
    {&sym::bas, "bas"},
    {&sym::Debut, "Debut"},
    {&sym::DureeExercice, "DureeExercice"},
    {&sym::Fin, "Fin"},
    {&sym::tabGauche, "tabGauche"},
    {&sym::tabdroite, "tabdroite"},
    {&sym::hauteur, "hauteur"},
    {&sym::largeur, "largeur"},
    {&sym::Defaire, "Defaire"},
    {&sym::copiercoller, "copiercoller"},
    {&sym::copierimage, "copierimage"},
    {&sym::copier, "copier"},
    {&sym::couper, "couper"},
    {&sym::coller, "coller"},
    {&sym::noneditable, "noneditable"},
    {&sym::inacheve, "inacheve"},
    {&sym::indefini, "indefini"},
    {&sym::hors_domaine, "hors_domaine"},
    {&sym::statut, "statut"},
    {&sym::debordement, "debordement"},
    {&sym::BienForme, "BienForme"},
    {&sym::equivalent, "equivalent"},
    {&sym::non_equivalent, "non_equivalent"},
    {&sym::dupliquer, "dupliquer"},
    {&sym::nouvelle, "nouvelle"},
    {&sym::nouvelleDetachee, "nouvelleDetachee"},
    {&sym::supprimer, "supprimer"},
    {&sym::ParenthesesEquilibrees, "ParenthesesEquilibrees"},
    {&sym::BarreFractionPrefixee, "BarreFractionPrefixee"},
    {&sym::SupParentheses, "SupParentheses"},
    {&sym::multiVar, "multiVar"},
    {&sym::unChiffre, "unChiffre"},
    {&sym::naturel, "naturel"},
    {&sym::entier, "entier"},
    {&sym::decimal, "decimal"},
    {&sym::rationnel, "rationnel"},
    {&sym::irrationnel, "irrationnel"},
    {&sym::reel, "reel"},
    {&sym::numerique, "numerique"},
    {&sym::polynome, "polynome"},
    {&sym::FractionRationnelle, "FractionRationnelle"},
    {&sym::NormeUsuel, "NormeUsuel"},
    {&sym::NormeAsso, "NormeAsso"},
    {&sym::NormeAc, "NormeAc"},
    {&sym::NormeAC01, "NormeAC01"},
    {&sym::NormeAcPlus, "NormeAcPlus"},
    {&sym::NormeACsansMoins, "NormeACsansMoins"},
    {&sym::MonomeUnitaire, "MonomeUnitaire"},
    {&sym::MutliEnsMonomeUnitaire, "MutliEnsMonomeUnitaire"},
    {&sym::booleen, "booleen"},
    {&sym::textuel, "textuel"},
    {&sym::quelconque, "quelconque"},
    {&sym::raisonnement, "raisonnement"},
    {&sym::niveau, "niveau"},
    {&sym::pere, "pere"},
    {&sym::fils, "fils"},
    {&sym::idem, "idem"},
    {&sym::max, "max"},
    {&sym::NbOccurrences, "NbOccurrences"},
    {&sym::NbOccurrencesApresSelection, "NbOccurrencesApresSelection"},
    {&sym::OccurrencesFin, "OccurrencesFin"},
    {&sym::OccurrencesPeuAbstrait, "OccurrencesPeuAbstrait"},
    {&sym::NbOccurrencesFin, "NbOccurrencesFin"},
    {&sym::NbOccurrencesPeuAbstrait, "NbOccurrencesPeuAbstrait"},
    {&sym::Diagnostic, "Diagnostic"},
    {&sym::diagnostiquer, "diagnostiquer"},
    {&sym::diag, "diag"},
    {&sym::ParametresDiag, "ParametresDiag"},
    {&sym::barreDiagnostic, "barreDiagnostic"},
    {&sym::cout, "cout"},
    {&sym::But, "But"},
    {&sym::SousBut, "SousBut"},
    {&sym::complexite, "complexite"},
    {&sym::GainImmediat, "GainImmediat"},
    {&sym::PostReduc, "PostReduc"},
    {&sym::caracterisation, "caracterisation"},
    {&sym::AffiArbre, "AffiArbre"},
    {&sym::coefficients, "coefficients"},
    {&sym::TypeCoefficients, "TypeCoefficients"},
    {&sym::MultiPolyNormalApprox, "MultiPolyNormalApprox"},
    {&sym::NombreCanonique, "NombreCanonique"},
    {&sym::FractionCanonique, "FractionCanonique"},
    {&sym::FractionNormale, "FractionNormale"},
    {&sym::FractionNormaleApprox, "FractionNormaleApprox"},
    {&sym::FormeCanoRelationLineaire, "FormeCanoRelationLineaire"},
    {&sym::FormeCanoSystEqLineaire, "FormeCanoSystEqLineaire"},
    {&sym::DegreFormelFrac, "DegreFormelFrac"},
    {&sym::DegreFactorisation, "DegreFactorisation"},
    {&sym::AntiDegreFactorisation, "AntiDegreFactorisation"},
    {&sym::horsregle, "horsregle"},
    {&sym::debutregle, "debutregle"},
    {&sym::si, "si"},
    {&sym::cond, "cond"},
    {&sym::alors, "alors"},
    {&sym::conditions, "conditions"},
    {&sym::consequents, "consequents"},
    {&sym::interrogation, "?"},
    {&sym::proprietes, "proprietes"},
    {&sym::moderaisonnement, "moderaisonnement"},
    {&sym::ligne, "ligne"},
    {&sym::signeFois, "*"},
    {&sym::finregle, "finregle"},
    {&sym::visible, "visible"},
    {&sym::FicheCalcul, "FicheCalcul"},
    {&sym::FicheCalculette, "FicheCalculette"},
    {&sym::FicheTrace, "FicheTrace"},
    {&sym::SFicheTAV, "SFicheTAV"},
    {&sym::DefExpression, "DefExpression"},
    {&sym::cadre, "cadre"},
    {&sym::experimentation, "experimentation"},
    {&sym::exercice, "exercice"},
    {&sym::Entrainement, "Entrainement"},
    {&sym::test, "test"},
    {&sym::score, "score"},
    {&sym::ScoreMax, "ScoreMax"},
    {&sym::correction, "correction"},
    {&sym::Autocorrection, "Autocorrection"},
    {&sym::observation, "observation"},
    {&sym::tuteur, "tuteur"},
    {&sym::CarteDesTests, "CarteDesTests"},
    {&sym::Auteur, "Auteur"},
    {&sym::Scenario, "Scenario"},
    {&sym::algebre, "algebre"},
    {&sym::Mixte, "Mixte"},
    {&sym::ToutArbre, "ToutArbre"},
    {&sym::TypeRepresentation, "TypeRepresentation"},
    {&sym::Etayage, "Etayage"},
    {&sym::Usuelle, "Usuelle"},
    {&sym::EnUsuelle, "EnUsuelle"},
    {&sym::EnMixte, "EnMixte"},
    {&sym::EnArbreLibre, "EnArbreLibre"},
    {&sym::EnAbreControle, "EnAbreControle"},
    {&sym::DevelopperNoeud, "DevelopperNoeud"},
    {&sym::ReduireNoeud, "ReduireNoeud"},
    {&sym::SupprimerNoeud, "SupprimerNoeud"},
    {&sym::DeposerArbre, "DeposerArbre"},
    {&sym::AjoutFils, "AjoutFils"},
    {&sym::AjoutPereGauche, "AjoutPereGauche"},
    {&sym::AjoutPereDroit, "AjoutPereDroit"},
    {&sym::EditionNoeud, "EditionNoeud"},
    {&sym::lanceEdition, "lanceEdition"},
    {&sym::DevelopperReduireNoeud, "DevelopperReduireNoeud"},
    {&sym::Exercices, "Exercices"},
    {&sym::EditionScenario, "EditionScenario"},
    {&sym::EditionListeExercices, "EditionListeExercices"},
    {&sym::magneto, "magneto"},
    {&sym::NombreEtapes, "NombreEtapes"},
    {&sym::NombreEtapesJustes, "NombreEtapesJustes"},
    {&sym::FeuilleDeCalculs, "FeuilleDeCalculs"},
    {&sym::commentaires, "commentaires"},
    {&sym::titre, "titre"},
    {&sym::consigne1, "consigne1"},
    {&sym::consigne2, "consigne2"},
    {&sym::consigne, "consigne"},
    {&sym::MotsCles, "MotsCles"},
    {&sym::comparaison, "comparaison"},
    {&sym::SorteListeExercice, "SorteListeExercice"},
    {&sym::ListeExercices, "ListeExercices"},
    {&sym::NumeroExercice, "NumeroExercice"},
    {&sym::TempsTestRestant, "TempsTestRestant"},
    {&sym::ExerciceHorsListe, "ExerciceHorsListe"},
    {&sym::FichierListeExercices, "FichierListeExercices"},
    {&sym::InfoListeEngendree, "InfoListeEngendree"},
    {&sym::DocumentModifie, "DocumentModifie"},
    {&sym::Numero, "Numero"},
    {&sym::clavierVirtuel, "clavierVirtuel"},
    {&sym::Compagnon, "Compagnon"},
    {&sym::Suggestion, "Suggestion"},
    {&sym::FaireUnPas, "FaireUnPas"},
    {&sym::etat, "etat"},
    {&sym::CreditsIndications, "CreditsIndications"},
    {&sym::enonces, "enonces"},
    {&sym::fichier, "fichier"},
    {&sym::NoDansFic, "NoDansFic"},
    {&sym::CommentaireAvant, "CommentaireAvant"},
    {&sym::ComplementDe, "ComplementDe"},
    {&sym::ComplementDans, "ComplementDans"},
    {&sym::date, "date"},
    {&sym::heure, "heure"},
    {&sym::AllerA, "AllerA"},
    {&sym::identifiant, "identifiant"},
    {&sym::passe, "passe"},
    {&sym::prenom, "prenom"},
    {&sym::laclasse, "laclasse"},
    {&sym::etablissement, "etablissement"},
    {&sym::lesclasses, "lesclasses"},
    {&sym::Role, "Role"},
    {&sym::SousRole, "SousRole"},
    {&sym::Email, "Email"},
    {&sym::Ville, "Ville"},
    {&sym::Pays, "Pays"},
    {&sym::NePasReecrire, "NePasReecrire"},
    {&sym::legende, "legende"},
    {&sym::connaissance, "connaissance"},
    {&sym::allervers, "allervers"},
    {&sym::inactif, "inactif"},
    {&sym::actif, "actif"},
    {&sym::prerequis, "prerequis"},
    {&sym::enregistrable, "enregistrable"},
    {&sym::affichable, "affichable"},
    {&sym::acquisitions, "acquisitions"},
    {&sym::aPourNature, "aPourNature"},
    {&sym::connecteurTAV, "connecteurTAV"},
    {&sym::multivalue, "multivalue"},
    {&sym::PseudoApparieTAV, "PseudoApparieTAV"},
    {&sym::ApparierMono, "ApparierMono"},
    {&sym::ApparierMulti, "ApparierMulti"},
    {&sym::NoMicroAction, "NoMicroAction"},
    {&sym::ER_faible, "ER_faible"},
    {&sym::Move_Relation, "Move-Relation"},
    {&sym::SuppresParentheses, "SuppresParentheses"},
    {&sym::enonce, "enonce"},
    {&sym::reprise, "reprise"},
    {&sym::TypeProbleme, "TypeProbleme"},
    {&sym::Type, "Type"},
    {&sym::soit, "soit"},
    {&sym::soit_un, "soit-un"},
    {&sym::Unificateur, "Unificateur"},
    {&sym::Eval, "Eval"},
    {&sym::unifier, "unifier"},
    {&sym::parametres, "parametres"},
    {&sym::Regle, "Regle"},
    {&sym::extraVariable, "extraVariable"},
    {&sym::Methode, "Methode"},
    {&sym::TypeFonctionnement, "TypeFonctionnement"},
    {&sym::LesTaches, "LesTaches"},
    {&sym::Lancer, "Lancer"},
    {&sym::RegleCompilee, "RegleCompilee"},
    {&sym::installerMono, "installerMono"},
    {&sym::installerMulti, "installerMulti"},
    {&sym::nonEval, "nonEval"},
    {&sym::resultat, "resultat"},
    {&sym::UneSeuleFois, "UneSeuleFois"},
    {&sym::ReglesAppliquees, "ReglesAppliquees"},
    {&sym::PostTraitement, "PostTraitement"},
    {&sym::PostTraitementArguments, "PostTraitementArguments"},
    {&sym::Paralleliser, "Paralleliser"},
    {&sym::croissant, "croissant"},
    {&sym::decroissant, "decroissant"},
    {&sym::existe, "existe"},
    {&sym::lesRegles, "lesRegles"},
    {&sym::ApparierMonoRegleApplicable, "ApparierMonoRegleApplicable"},
    {&sym::ApparierMultiRegleApplicable, "ApparierMultiRegleApplicable"},
    {&sym::memorisation, "memorisation"},
    {&sym::siBesoin, "siBesoin"},
    {&sym::desInstallerMono, "desInstallerMono"},
    {&sym::desInstallerMulti, "desInstallerMulti"},
    {&sym::CycleParPriorite, "CycleParPriorite"},
    {&sym::CycleSurToutes, "CycleSurToutes"},
    {&sym::AppliquerPremiere, "AppliquerPremiere"},
    {&sym::Sequence, "Sequence"},
    {&sym::strategieUtilisateur, "strategieUtilisateur"},
    {&sym::ordre, "ordre"},
    {&sym::MultiplesApplications, "MultiplesApplications"},
    {&sym::SorteTache, "SorteTache"},
    {&sym::q_Methode, "?Methode"},
    {&sym::q_Regle, "?Regle"},
    {&sym::q_Source, "?Source"},
    {&sym::q_Resultat, "?Resultat"},
    {&sym::q_But, "?But"},
    {&sym::q_Argument1, "?Argument1"},
    {&sym::q_Argument2, "?Argument2"},
    {&sym::q_OrientationHor, "?OrientationHor"},
    {&sym::q_OrientationVert, "?OrientationVert"},
    {&sym::q_ModifSigneArg, "?ModifSigneArg"},
    {&sym::q_ModifRelation, "?ModifRelation"},
    {&sym::mouvement, "mouvement"},
    {&sym::mouvementAdditifRelation, "mouvementAdditifRelation"},
    {&sym::mouvementMultiplicatifRelation, "mouvementMultiplicatifRelation"},
    {&sym::MvtDans, "MvtDans"},
    {&sym::Ajout, "Ajout"},
    {&sym::Suppression, "Suppression"},
    {&sym::fleche, "-->"},
    {&sym::Effondrement, "Effondrement"},
    {&sym::AntiEffondrement, "AntiEffondrement"},
    {&sym::CalculNumerique, "CalculNumerique"},
    {&sym::ReductionAdditive, "ReductionAdditive"},
    {&sym::AntiReductionAdditive, "AntiReductionAdditive"},
    {&sym::FactorisationPoly, "FactorisationPoly"},
    {&sym::DeveloppementPoly, "DeveloppementPoly"},
    {&sym::decomposition, "decomposition"},
    {&sym::Calcul, "Calcul"},
    {&sym::CalculAlgebrique, "CalculAlgebrique"},
    {&sym::Verifier, "Verifier"},
    {&sym::Com, "Com"},
    {&sym::comFonction, "comFonction"},
    {&sym::attributs, "attributs"},
    {&sym::Expli, "Expli"},
    {&sym::ExpliInstanciee, "ExpliInstanciee"},
    {&sym::ExpliInstanciee_non, "ExpliInstanciee-non"},
    {&sym::Exemples, "Exemples"},
    {&sym::ContreExemples, "ContreExemples"},
    {&sym::moins, "moins"},
    {&sym::racine, "racine"},
    {&sym::plus, "plus"},
    {&sym::et, "et"},
    {&sym::ou, "ou"},
    {&sym::implique, "implique"},
    {&sym::VLT_CR, "VLT:CR"},
    {&sym::VLT_SP, "VLT:SP"},
    {&sym::VLT_Head, "VLT:Head"},
    {&sym::objetPredefini, "objetPredefini"},
    {&sym::calculer, "calculer"},
    {&sym::reduire, "reduire"},
    {&sym::calculerReduire, "calculerReduire"},
    {&sym::ordonner, "ordonner"},
    {&sym::reduireOrdonner, "reduireOrdonner"},
    {&sym::developper, "developper"},
    {&sym::developper_Reduire, "developper_Reduire"},
    {&sym::factoriser, "factoriser"},
    {&sym::resoudre, "resoudre"},
    {&sym::prouver, "prouver"},
    {&sym::TpbCalculer, "TpbCalculer"},
    {&sym::TpbDevelopper, "TpbDevelopper"},
    {&sym::TpbFactoriser, "TpbFactoriser"},
    {&sym::TpbResoudre, "TpbResoudre"},
    {&sym::TpbProuver, "TpbProuver"},
    {&sym::TpbEnArbre, "TpbEnArbre"},
    {&sym::TpbEnUsuelle, "TpbEnUsuelle"},
    {&sym::ReduireElementaire, "ReduireElementaire"},
    {&sym::ReduireDeBase, "ReduireDeBase"},
    {&sym::ReduireMaximum, "ReduireMaximum"},
    {&sym::reecriture, "reecriture"},
    {&sym::mode, "mode"},
    {&sym::partiel, "partiel"},
    {&sym::direct, "direct"},
    {&sym::commut, "commut"},
    {&sym::unifierDirect, "unifierDirect"},
    {&sym::unifierCommut, "unifierCommut"},
    {&sym::ACalculer, "ACalculer"},
    {&sym::saturation, "saturation"},
    {&sym::total, "total"},
    {&sym::top, "top"},
    {&sym::nonCommut, "nonCommut"},
    {&sym::q_donnee, "?donnee"},
    {&sym::IntervallesSolution, "IntervallesSolution"},
    {&sym::inconnu, "inconnu"},
    {&sym::idem_subst, "idem-subst"},
    {&sym::egal_AC01, "=AC01"},
    {&sym::egal_AC01_subst, "=AC01-subst"},
    {&sym::Equiv, "Equiv"},
    {&sym::Equiv_subst, "Equiv-subst"},
    {&sym::boite, "boite"},
    {&sym::EnonceNonModifiable, "EnonceNonModifiable"},
    {&sym::petiteFleche, "petiteFleche"},
    {&sym::ExpressionRepresentee, "ExpressionReprésentée"},
    {&sym::CalqueSimpleCurseur, "CalqueSimpleCurseur"},
    {&sym::CalqueSimpleContourEtape, "CalqueSimpleContourEtape"},
    {&sym::CalqueComplexeFondBleuSelection, "CalqueComplexeFondBleuSelection"},
    {&sym::CalquePetiteBoiteDev, "CalquePetiteBoiteDev"},
    {&sym::CalqueBoiteInsertionParent, "CalqueBoiteInsertionParent"},
    {&sym::CalqueBoiteInsertionEnfant, "CalqueBoiteInsertionEnfant"},
    {&sym::CalqueBoiteEditionNoeud, "CalqueBoiteEditionNoeud"},
    {&sym::CalqueSyntaxe, "CalqueSyntaxe"},
    {&sym::verification, "verification"},
    {&sym::permanente, "permanente"},
    {&sym::jamais, "jamais"},
    {&sym::a_la_demande, "a_la_demande"},
    {&sym::avec2credits, "avec2credits"},
    {&sym::avec4credits, "avec4credits"},
    {&sym::ChoixEleve, "ChoixEleve"},
    {&sym::CalculEquivalenceDemande, "CalculEquivalenceDemande"},
    {&sym::VerificationALaDemande, "VerificationALaDemande"},
    {&sym::TempsAffichageVerification, "TempsAffichageVerification"},
    {&sym::long_, "long"},
    {&sym::court, "court"},
    {&sym::instant, "instant"},
    {&sym::IncitationCommentaire, "IncitationCommentaire"},
    {&sym::APriori, "APriori"},
    {&sym::APosteriori, "APosteriori"},
    {&sym::EtapeAPriori, "EtapeAPriori"},
    {&sym::EtapeAPosteriori, "EtapeAPosteriori"},
    {&sym::EtapeCourante, "EtapeCourante"},
    {&sym::TransitionCourante, "TransitionCourante"},
    {&sym::TransitionAPriori, "TransitionAPriori"},
    {&sym::TransitionAPosteriori, "TransitionAPosteriori"},
    {&sym::CommenterQui, "CommenterQui"},
    {&sym::PositionIncitationCommentaire, "PositionIncitationCommentaire"},
    {&sym::NullePart, "NullePart"},
    {&sym::Partout, "Partout"},
    {&sym::troisInterrogations, "???"},
    {&sym::ListeCommentairesTransition, "ListeCommentairesTransition"},
    {&sym::ListeCommentairesEtape, "ListeCommentairesEtape"},
    {&sym::IndiceCommentaireDonne, "IndiceCommentaireDonne"},
    {&sym::SansCalque, "SansCalque"},
    {&sym::AvecCalque, "AvecCalque"},
    {&sym::HauteurPrinter, "HauteurPrinter"},
    {&sym::LargeurPrinter, "LargeurPrinter"},
    {&sym::Prof, "Prof"},
    {&sym::Admin, "Admin"},
    {&sym::Eleve, "Eleve"},
    {&sym::fichier_exercices, "fichier_exercices"},
    {&sym::fichier_scenario, "fichier_scenario"},
    {&sym::ActiviteCourante, "ActiviteCourante"},
    {&sym::NumScenario, "NumScenario"},
    {&sym::LeScenario, "LeScenario"},
    {&sym::Prefs, "Prefs"},
    {&sym::TempsRestantPourScenario, "TempsRestantPourScenario"},
    {&sym::NumeroAnonyme, "NumeroAnonyme"},
    {&sym::JourDuScenario, "JourDuScenario"},
    {&sym::NomInitialPref, "NomInitialPref"},
    {&sym::ValeurPref, "ValeurPref"},
    {&sym::OuiNon, "OuiNon"},
    {&sym::Choix, "Choix"},
    {&sym::TypeErreur, "TypeErreur"},
    {&sym::ExpliquePref, "ExpliquePref"},
    {&sym::VariableInternePref, "VariableInternePref"},
    {&sym::VerificationCalculs, "VerificationCalculs"},
    {&sym::DateCreation, "DateCreation"},
    {&sym::ModeExecution, "ModeExecution"},
    {&sym::DureeDuTest, "DureeDuTest"},
    {&sym::Protege, "Protege"},
    {&sym::TitreReponse, "TitreReponse"},
    {&sym::TitreSection, "TitreSection"},
    {&sym::ExprProf, "ExprProf"},
    {&sym::RecopieReponse, "RecopieReponse"},
    {&sym::RecopieReponsePrecedente, "RecopieReponsePrecedente"},
    {&sym::Question, "Question"},
    {&sym::ExprEleve, "ExprEleve"},
    {&sym::PreInvite, "PreInvite"},
    {&sym::PostInvite, "PostInvite"},
    {&sym::ExprSchema, "ExprSchema"},
    {&sym::TypeEtape, "TypeEtape"},
    {&sym::NouvelleSection, "NouvelleSection"},
    {&sym::FinProbleme, "FinProbleme"},
    {&sym::EtapeResultat, "EtapeResultat"},
    {&sym::modifier, "modifier"},
    {&sym::AvecExprCalculEleve, "AvecExprCalculEleve"},
};
} // namespace

// Must run before any code that uses a pointer of `sym`. Running it twice changes nothing, since
// the second pass finds the same objects. After `viderTableSymboles` it has to run again: the old
// pointers would no longer equal the symbols that texts give, and the new objects start without
// built-ins.
void creerSymbolesPredefinis() {
  // The row for `affectation` interns ":=" and stores the result in `sym::affectation`. If a name
  // was interned earlier, the existing object is taken with its spelling: after an earlier
  // `symbole("item")`, `sym::Item` displays as "item".
  for (const SymbolePredefini& s : predefinis) *s.cible = symbole(s.nom);
}
