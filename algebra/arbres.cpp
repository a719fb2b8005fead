/*
 * Edits an expression by following a list of argument indices, changing the node found there and
 * rebuilding its ancestors on the way back up. The editing functions describe their change in an
 * OperationArbre, and appliquerAPosition runs it through the recursive walk of Parcours. Building
 * a node can add parentheses or splice arguments, so the helpers at the top tidy what
 * CreerExpression gives, and the walk corrects the path it returns. Nodes of non-unique operators
 * are modified in place instead of being rebuilt.
 */
#include "arbres.h"

#include "atomes.h"
#include "erreurs.h"
#include "interne_arbres.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

// ------------------------------------------------------------------ nodes

bool estNombreExpression(Alo* x) {
  if (estEntier(x)) return true;
  if (!estNoeud(x)) return false;
  Alo* o = x->Operateur();
  return o == op::chiffre || o == op::nat || o == op::Dec;
}

bool estNonUnique(Alo* x) { return estNoeud(x) && descripteurDe(x->Operateur()).nonUnique; }

// Peels nested parentheses, required or typed, until something else is reached;
// sansParentheseRequise removes a single required layer.
Alo* sansParentheses(Alo* x) {
  while (estNoeud(x) && x->Operateur() == op::parenthese) x = Argument(x, 0);
  return x;
}

namespace {
// The value vrai in OperInfos marks a parenthesis its parent requires; a typed one has null there,
// and parentheseRepliee relies on that difference.
bool estParentheseRequise(Alo* x) {
  return estNoeud(x) && x->Operateur() == op::parenthese && x->OperInfos() == sym::vrai;
}
} // namespace

Alo* sansParentheseRequise(Alo* x) { return estParentheseRequise(x) ? Argument(x, 0) : x; }

bool accepteArguments(Alo* operateur, int n) {
  // With an arity of 3, the counts 2, 3 and 7 pass but 1 fails; with an arity of 2, only 2 passes.
  int r = AriteDe(operateur);
  return n == r || (r > 2 && n > 1);
}

namespace {
// Erroneous texts last the whole run, as the parser keeps them.
Alo* textePermanent(const std::string& texte) {
  Alo* t = chaine(texte);
  rendrePermanent(t);
  return t;
}
} // namespace

// The text goes into OperInfos, not among the arguments, so an erroneous node can hold any
// arguments beside it; texteErrone reads it back from there.
Alo* noeudErrone(const std::string& texte, Alo* arguments) {
  return appliquerOperateur(op::OpErr, textePermanent(texte), arguments, true);
}

std::string texteErrone(Alo* x) { return texteAtome(x->OperInfos()); }

Alo* feuilleVide() {
  // the node itself may be purged with the expressions that hold it
  static Alo* texteVide = textePermanent("");
  return CreerExpression(op::OpErr, texteVide, nullptr, true);
}

// Dif has its text looked up under moins. Outer spaces are trimmed, so " + " gives "+", and a text
// that is empty or all spaces gives an empty string.
std::string texteLu(Alo* operateur) {
  std::string t = texteAtome(get_prop(operateur == op::Dif ? op::moins : operateur, sym::lu));
  size_t debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// An operator of arity 0 that has a stored value gives that value itself, without building a node.
Alo* appliquerOperateur(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev) {
  if (arguments == nullptr && AriteDe(operateur) == 0) {
    if (Alo* constante = get_prop(operateur, sym::valeur)) return constante;
  }
  Alo* n = CreerExpression(operateur, operInfos, arguments, dev);
  // construction keeps a parenthesis it no longer requires, as if typed
  std::vector<Alo*> avant = versVecteur(arguments);
  // The arguments are compared pairwise below, which only makes sense if construction kept their
  // number; a result that is no node, or has another count, is returned untouched.
  if (!estNoeud(n) || NbArgs(n) != static_cast<int>(avant.size())) return n;
  std::vector<Alo*> apres = versVecteur(n->Arguments());
  bool change = false;
  for (size_t i = 0; i < avant.size(); ++i) {
    Alo* a = apres[i];
    // True when an argument came in with a required parenthesis and came out with one marked as
    // typed: the new parent does not need it and the user never typed it, so it is removed.
    bool devenueInutile = sansParentheseRequise(avant[i]) != avant[i] && estNoeud(a) &&
                          a->Operateur() == op::parenthese && a->OperInfos() == nullptr;
    if (devenueInutile) {
      apres[i] = Argument(a, 0);
      change = true;
    }
  }
  // The second construction takes the infos from n, so whatever the first one settled there is
  // kept.
  return change ? CreerExpression(operateur, n->OperInfos(), versListe(apres), dev) : n;
}

Alo* reconstruire(Alo* e, Alo* arguments) {
  return CreerExpression(e->Operateur(), e->OperInfos(), arguments, e->Dev());
}

Alo* noeudDeveloppe(Alo* operateur, Alo* operInfos, std::vector<Alo*> arguments) {
  // plus(a, moins(b)) becomes Dif(a, b). The infos belonged to the sum, so they are dropped with
  // it.
  if (operateur == op::plus && arguments.size() == 2 && estExpression(arguments[1]) &&
      arguments[1]->Operateur() == op::moins && NbArgs(arguments[1]) == 1) {
    // a negative integer's argument is its absolute value, as for moins(b)
    arguments[1] = Argument(arguments[1], 0);
    operateur = op::Dif;
    operInfos = nullptr;
  }
  Alo* n = appliquerOperateur(operateur, operInfos, versListe(arguments), true);
  std::vector<Alo*> args = versVecteur(estNoeud(n) && !estFeuille(n) ? n->Arguments() : nullptr);
  bool change = false;
  for (Alo*& a : args) {
    // Parentheses added by construction may not be developed. They are recreated with Dev set,
    // still marked as required, and the node is rebuilt only if one changed.
    if (estParentheseRequise(a) && !a->Dev()) {
      a = CreerExpression(op::parenthese, sym::vrai, a->Arguments(), true);
      change = true;
    }
  }
  return change ? reconstruire(n, versListe(args)) : n;
}

// ------------------------------------------------------------------- walk

void erreurDePosition(const OperationArbre& operation, Alo* position) {
  // Callers go on to use the index or node they have just tested, so control must not come back
  // from here.
  erreurAvecValeur(operation.erreurPosition, position);
}

namespace {

bool estMarqueDeCote(Alo* x) { return x == sym::devant || x == sym::derriere || x == sym::dedans; }

// The indices of a position; a side mark may end it.
std::vector<int> indicesDe(Alo* position, const OperationArbre& operation) {
  if (position != nullptr && !estListe(position)) erreurDePosition(operation, position);
  std::vector<int> indices;
  for (Alo* l = position; estListe(l); l = reste(l)) {
    // A side mark is accepted only as the last element and adds no index: (1 devant) gives the
    // single index 1, while (devant 1) raises the position error.
    Alo* x = tete(l);
    if (estEntier(x))
      indices.push_back(valeurEntiere(x));
    else if (!(reste(l) == nullptr && estMarqueDeCote(x)))
      erreurDePosition(operation, position);
  }
  return indices;
}

// The path, inside `parent` rebuilt with `enfant` as argument i, of what
// `chemin` designates inside `enfant`.
std::vector<Alo*> cheminApresReconstruction(Alo* parent, int i, Alo* enfant, const std::vector<Alo*>& chemin) {
  std::vector<Alo*> r{entier(i)};
  // Construction may have put something other than the child at index i, so the cases below
  // compare what is there with the child by identity.
  Alo* a = Argument(parent, i);
  if (a != enfant && estNoeud(a) && a->Operateur() == op::parenthese && Argument(a, 0) == enfant) {
    r.push_back(entier(0)); // a parenthesis the parent requires
  } else if (a != enfant && estNoeud(enfant) && enfant->Operateur() == parent->Operateur() && NbArgs(enfant) > 0 &&
             a == Argument(enfant, 0)) {
    // the parent spliced the child's arguments in: what was argument j of
    // the child is argument i + j of the parent
    if (chemin.empty()) return {};
    // With i = 1 and the path (2 0) inside the child, the result is (3 0). An empty path meant the
    // child itself, which is no longer a node of its own, so the path stops at the parent.
    r[0] = entier(i + valeurEntiere(chemin[0]));
    r.insert(r.end(), chemin.begin() + 1, chemin.end());
    return r;
  }
  r.insert(r.end(), chemin.begin(), chemin.end());
  return r;
}

// Holds one position and its decoded indices for a single descent. The operation is kept by
// reference and must outlive the object.
class Parcours {
public:
  Parcours(Alo* position, const OperationArbre& operation)
      : position_(position), operation_(operation), indices_(indicesDe(position, operation)) {}

  // niveau counts the indices already used. Positions are checked on the way down and ancestors
  // changed on the way up, so a bad position raises its error before any in-place replacement.
  ResultatNoeud descendre(Alo* x, size_t niveau) {
    if (!estExpression(x)) erreurDePosition(operation_, position_);
    if (niveau == indices_.size()) {
      if (estNonUnique(x)) erreurAvecValeur(operation_.erreurNonUnique, position_);
      return operation_.appliquer(x);
    }
    int i = indices_[niveau];
    if (i < 0 || i >= NbArgs(x)) erreurDePosition(operation_, position_);
    Alo* enfant = Argument(x, i);
    ResultatNoeud r = descendre(enfant, niveau + 1);
    // A null expression means the operation declined; it is passed straight up and no ancestor is
    // rebuilt or modified.
    if (r.expression == nullptr) return r;
    // Returning x itself also lets a non-unique parent see that its child is the same object, so
    // it skips its own replacement.
    if (estNonUnique(x)) {
      // documents and steps keep their identity
      if (r.expression != enfant) RemplacerArgument(x, i, r.expression);
      r.chemin.insert(r.chemin.begin(), entier(i));
      return {x, r.chemin};
    }
    std::vector<Alo*> args = versVecteur(x->Arguments());
    args[i] = r.expression;
    Alo* nouveau = reconstruire(x, versListe(args));
    // This hook may replace the rebuilt ancestor, so it runs before the path is worked out against
    // the final node.
    if (operation_.remonter) nouveau = operation_.remonter(nouveau);
    return {nouveau, cheminApresReconstruction(nouveau, i, r.expression, r.chemin)};
  }

private:
  Alo* position_;
  const OperationArbre& operation_;
  std::vector<int> indices_;
};

} // namespace

ResultatPosition appliquerAPosition(Alo* e, Alo* position, const OperationArbre& operation) {
  Parcours parcours(position, operation);
  ResultatNoeud r = parcours.descendre(e, 0);
  return {r.expression, versListe(r.chemin)};
}

// -------------------------------------------------------- develop and fold

namespace {

Alo* developper1Fois(Alo* x) {
  // Integers must be handled before the next test, which returns anything that is not a node; here
  // -3 becomes moins(3), while 0 and positive values stay as they are.
  if (estEntier(x)) {
    int32_t v = valeurEntiere(x);
    return v < 0 ? CreerExpression(op::moins, nullptr, liste1(entier(-v)), true) : x;
  }
  if (!estNoeud(x) || estNombreExpression(x)) return x;
  Alo* o = x->Operateur();
  if (o == op::ouvrante || o == op::fermante) return x;
  if (estFeuille(x)) return o == op::OpErr ? CreerExpression(o, x->OperInfos(), nullptr, true) : x;
  // The recursion goes through nested parentheses, so the first node inside them is developed
  // along with them.
  if (o == op::parenthese)
    return CreerExpression(o, x->OperInfos(), liste1(developper1Fois(Argument(x, 0))), true);
  return noeudDeveloppe(o, x->OperInfos(), versVecteur(x->Arguments()));
}

Alo* replier1Fois(Alo* x) {
  if (!estNoeud(x) || estNombreExpression(x)) return x;
  Alo* o = x->Operateur();
  if (o == op::ouvrante || o == op::fermante || o == op::parenthese) return x;
  // Undoes the Dif made by noeudDeveloppe: Dif(a, b) becomes plus(a, moins(b)), with neither new
  // node developed.
  if (o == op::Dif && NbArgs(x) == 2) {
    Alo* oppose = CreerExpression(op::moins, nullptr, liste1(Argument(x, 1)), false);
    return CreerExpression(op::plus, nullptr, liste2(Argument(x, 0), oppose), false);
  }
  return CreerExpression(o, x->OperInfos(), x->Arguments(), false);
}

// A parenthesis the user typed follows its folded content.
Alo* parentheseRepliee(Alo* x) {
  // Called on each rebuilt ancestor from the bottom up, so nested typed parentheses lose their Dev
  // one after the other, until one has content that is still developed.
  if (!estNoeud(x) || x->Operateur() != op::parenthese || x->OperInfos() != nullptr || !x->Dev()) return x;
  Alo* contenu = Argument(x, 0);
  if (estExpression(contenu) && contenu->Dev()) return x;
  return CreerExpression(op::parenthese, nullptr, x->Arguments(), false);
}

// The empty path says that the node of interest is the result itself; the walk then puts the
// ancestors' indices in front.
ResultatNoeud seul(Alo* x) { return {x, {}}; }

} // namespace

Alo* ArbreDev1FoisPos(Alo* e, Alo* position) {
  OperationArbre o{"ArbreDev1FoisPos,position erronee ", "ArbreDev1FoisPos,position erronee dans \"non unique\" ",
                   [](Alo* x) { return seul(developper1Fois(x)); }, nullptr};
  return appliquerAPosition(e, position, o).expression;
}

Alo* ArbreReduit1FoisPos(Alo* e, Alo* position) {
  OperationArbre o{"ArbreReduit1FoisPos,position erronee ",
                   "ArbreReduit1FoisPos,position erronee dans \"non unique\" ",
                   [](Alo* x) { return seul(replier1Fois(x)); }, parentheseRepliee};
  return appliquerAPosition(e, position, o).expression;
}

// ---------------------------------------------------------------- parents

ResultatPosition InsertionPereVidePos(Alo* e, Alo* position, int type, bool usuel) {
  OperationArbre o{"InsertionPèreVidePos,position erronee ",
                   "InsertionPereVidePos,position erronee dans \"non unique\" ",
                   [type, usuel](Alo* x) {
                     Alo* vide = usuel ? expInterrogation() : feuilleVide();
                     Alo* args = type == modeParentADroite   ? liste2(vide, x)
                                 : type == modeParentAGauche ? liste2(x, vide)
                                                             : liste1(x);
                     // The path designates the new parent, not x, so the position returned is the
                     // one SuppressionPereVidePos expects.
                     return seul(noeudErrone("", args));
                   },
                   nullptr};
  return appliquerAPosition(e, position, o);
}

namespace {

bool estOpErrVide(Alo* x) { return estNoeud(x) && x->Operateur() == op::OpErr && texteErrone(x).empty(); }

// An empty argument: "?" or an erroneous operator with no text and no
// argument, in the parentheses its parent may require.
bool estArgumentVide(Alo* x) {
  // The "?" is recognised by identity, so this relies on expInterrogation giving the same shared
  // node at each call.
  x = SansEnveloppes(x);
  return x == expInterrogation() || (estOpErrVide(x) && NbArgs(x) == 0);
}

bool estParentVide(Alo* x, int arguments) { return estOpErrVide(x) && NbArgs(x) == arguments; }

} // namespace

Alo* SuppressionPereVidePos(Alo* e, Alo* position, int type) {
  OperationArbre o{"SuppressionPereVidePos,position erronee ",
                   "SuppressionPereVidePos,position erronee dans \"non unique\" ", nullptr, nullptr};
  // Assigned after o is built because the lambda needs o to raise its error; the reference stays
  // valid since o lives until the walk is over.
  o.appliquer = [&o, position, type](Alo* x) {
    // only a parent as the insertion made it can go: an erroneous operator
    // with an empty text whose other argument, if any, is empty
    bool deux = type == modeParentADroite || type == modeParentAGauche;
    // Mirrors the insertion: the kept node is argument 1 for modeParentADroite and argument 0 in
    // the other modes.
    Alo* garde = Argument(x, type == modeParentADroite ? 1 : 0);
    if (garde == nullptr || !estParentVide(x, deux ? 2 : 1) ||
        (deux && !estArgumentVide(Argument(x, type == modeParentADroite ? 0 : 1))))
      erreurDePosition(o, position);
    // The parenthesis may have been required only by the parent that is leaving; rebuilding the
    // ancestors puts one back where it is needed.
    return seul(sansParentheseRequise(garde));
  };
  return appliquerAPosition(e, position, o).expression;
}

// ---------------------------------------------------- replacing a subtree

Alo* ChangeExpressionPos(Alo* e, Alo* position, Alo* x) {
  if (position == nullptr) return x;
  // The walk would ignore a final side mark, so it has to be refused here, before the walk starts.
  if (estListe(position) && !estEntier(dernierElement(position)))
    erreurAvecValeur("ChangeExpressionPos, position non terminée par entier", position);
  OperationArbre o{"ChangeExpressionPos,position erronee ",
                   "ChangeExpressionPosRec,position erronee dans \"non unique\" ",
                   [x](Alo*) { return seul(x); }, nullptr};
  return appliquerAPosition(e, position, o).expression;
}

Alo* PosparentSansParentheses(Alo* e, Alo* position) {
  // Only the position error text is used: this function does its own descent and changes nothing.
  OperationArbre o{"PosparentSansParentheses", "", nullptr, nullptr};
  std::vector<int> indices = indicesDe(position, o);
  // the nodes along the way, from the root to the one designated
  std::vector<Alo*> noeuds{e};
  for (int i : indices) {
    Alo* x = noeuds.back();
    if (!estExpression(x) || i < 0 || i >= NbArgs(x)) erreurDePosition(o, position);
    noeuds.push_back(Argument(x, i));
  }
  // noeuds[n] is the node reached after n indices, so the search starts at the direct parent. For
  // the position (0 1 2) with a parenthesis at (0 1), it moves on to the node at (0) and returns
  // (0) if that is no parenthesis.
  for (size_t n = indices.size(); n-- > 0;) {
    Alo* ancetre = noeuds[n];
    if (!(estNoeud(ancetre) && ancetre->Operateur() == op::parenthese)) {
      std::vector<Alo*> chemin;
      for (size_t k = 0; k < n; ++k) chemin.push_back(entier(indices[k]));
      return versListe(chemin);
    }
  }
  // Reached when the position designates the root, which has no ancestor, or when there are only
  // parentheses above the node.
  erreurDePosition(o, position);
}
