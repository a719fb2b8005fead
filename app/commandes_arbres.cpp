// One tree operation on an expression typed as linear text.
#include <charconv>
#include <functional>
#include <optional>

#include "arbres.h"
#include "commandes.h"
#include "erreurs.h"
#include "json.h"
#include "lecteur.h"
#include "ligne_expression.h"
#include "parseur.h"
#include "sortie.h"
#include "symbole.h"
#include "valeurs.h"

namespace {

// The arguments that follow TEXT (and POSITION), read one by one; the first
// one that does not read is a usage fault.
class Suite {
public:
  // Keeps a reference, so the arguments must outlive this object. The start index is the first
  // argument still unread: commandeTree gives 3, past the operation, TEXT and POSITION.
  Suite(const Arguments& a, size_t debut) : a_(a), i_(debut) {}

  // Accepts exactly "true" or "false". The index moves only on success, here as in the other
  // readers.
  bool booleen(bool& b) {
    if (i_ >= a_.size() || (a_[i_] != "true" && a_[i_] != "false")) return false;
    b = a_[i_++] == "true";
    return true;
  }
  bool nombre(int& n) {
    if (i_ >= a_.size()) return false;
    const std::string& t = a_[i_];
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole argument must be the number: "-2" passes, while "3a" stops before its end and is
    // refused, as are an empty text and a value too large for int.
    if (ec != std::errc() || fin != t.data() + t.size()) return false;
    ++i_;
    return true;
  }
  bool texte(std::string& t) {
    if (i_ >= a_.size()) return false;
    t = a_[i_++];
    return true;
  }
  // Lets the caller refuse surplus arguments, which the readers alone would leave unnoticed.
  bool fini() const { return i_ == a_.size(); }

private:
  const Arguments& a_;
  size_t i_;
};

struct Resultat {
  Alo* expression = nullptr; // null when the operation refused (its message was shown)
  Alo* position = nullptr;   // the position the operation gives, if any
  // Tells an operation that gives no position, printed as a bare JSON null, from one that does,
  // whose position is printed as a string even when the pointer is null.
  bool avecPosition = false;
};
using Operation = std::function<Resultat(Alo* e, Alo* position)>;

Resultat sansPosition(Alo* e) { return {e, nullptr, false}; }
Resultat avecPosition(const ResultatPosition& p) { return {p.expression, p.position, true}; }

// The operation with its further arguments read, or nothing when they do
// not fit it (a usage fault).
std::optional<Operation> lireOperation(const std::string& nom, Suite s) {
  // Each branch tests the name first, so only the matching one reads arguments, left to right as
  // && orders them.
  bool b1 = false, b2 = false;
  int n = 0;
  std::string t;
  // The reads are the parameter of this call, so they are done before fini() is asked. With
  // InsertionFilsVidePos and "x" "2" "extra", the index goes from 3 to 5 out of 6 arguments, and
  // the branch is refused.
  auto seulement = [&s](bool lus) { return lus && s.fini(); };
  Operation o;
  if (nom == "ArbreDev1FoisPos" && seulement(true)) {
    o = [](Alo* e, Alo* p) { return sansPosition(ArbreDev1FoisPos(e, p)); };
  } else if (nom == "ArbreReduit1FoisPos" && seulement(true)) {
    o = [](Alo* e, Alo* p) { return sansPosition(ArbreReduit1FoisPos(e, p)); };
  } else if (nom == "ArbreModifiePos" && seulement(s.booleen(b1) && s.nombre(n) && s.texte(t))) {
    // Captured by value because the operation runs after this function has returned and its locals
    // are gone.
    o = [=](Alo* e, Alo* p) { return sansPosition(ArbreModifiePos(e, p, b1, n, t).expression); };
  } else if (nom == "InsertionFilsVidePos" && seulement(s.texte(t) && s.nombre(n))) {
    o = [=](Alo* e, Alo* p) { return avecPosition(InsertionFilsVidePos(e, p, symbole(t), n)); };
  } else if (nom == "SuppressionFilsPos" && seulement(s.booleen(b1) && s.nombre(n) && s.booleen(b2))) {
    o = [=](Alo* e, Alo* p) { return sansPosition(SuppressionFilsPos(e, p, b1, n, b2)); };
  } else if (nom == "InsertionPereVidePos" && seulement(s.nombre(n) && s.booleen(b1))) {
    o = [=](Alo* e, Alo* p) { return avecPosition(InsertionPereVidePos(e, p, n, b1)); };
  } else if (nom == "SuppressionPereVidePos" && seulement(s.nombre(n))) {
    o = [=](Alo* e, Alo* p) { return sansPosition(SuppressionPereVidePos(e, p, n)); };
  } else {
    return std::nullopt;
  }
  return o;
}

} // namespace

int commandeTree(const Arguments& arguments) {
  if (arguments.size() < 2) return signalerUsage("tree needs an operation and a text");
  const std::string& nom = arguments[0];
  bool conversion = nom == "EnToutArbre" || nom == "EnArbreDeMonomes";
  std::optional<Operation> operation;
  if (conversion) {
    if (arguments.size() != 2) return signalerUsage(nom + " takes a text only");
  } else {
    if (arguments.size() < 3) return signalerUsage("tree " + nom + " needs a text and a position");
    // Reads the further arguments before TEXT is parsed, so bad usage gives status 2 whatever the
    // expression holds.
    operation = lireOperation(nom, Suite(arguments, 3));
    if (!operation) return signalerUsage("unknown tree operation or bad arguments: " + nom);
  }
  Resultat r;
  // Covers the parsing of TEXT, the reading of POSITION and the operation itself: an engine error
  // in any of them ends with its message and status 1.
  try {
    Alo* e = ExpressionDeTexte(arguments[1], false);
    if (conversion)
      r = sansPosition(nom == "EnToutArbre" ? EnToutArbre(e) : EnArbreDeMonomes(e));
    else
      r = (*operation)(e, lireTexte(arguments[2]));
  } catch (const erreur_gene& x) {
    ecrireErreur(x.message());
    return sortieEchec;
  }
  if (r.expression == nullptr) return sortieEchec;
  std::string position = r.avecPosition ? chaineJson(versTexte(r.position)) : "null";
  ecrireSortie(ligneExpression(r.expression, {{"cursor", "null"}, {"position", position}}));
  return sortieReussie;
}
