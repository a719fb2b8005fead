/*
 * Gives every stored value its default behaviour and holds the rules for reference levels. One
 * `zref` number serves two purposes: below `niveauDurable` it counts holders, from there up it
 * names a lifetime that counting no longer touches. `prendre`, `lacher` and `affecter` work on the
 * count, while the `rendre...` functions only ever raise the level. The levels they use come from
 * `reglagesMagasin`, which `modeChargement` and `modeNormal` switch.
 */
#include "alo.h"

#include "echange.h"
#include "erreurs.h"
#include "valeurs.h"

ReglagesMagasin reglagesMagasin;
ModeEchange modeEchange;

std::string Alo::ToStr(bool) { return "#erreur-ToStr#"; }
bool Alo::Egal(Alo*) { return false; }
bool Alo::EgalSouple(Alo*) { return false; }
// The bool functions and others below that end in an error have no return statement, so the error
// call must not return.
bool Alo::inf1(Alo*) { erreur(std::string("inf1 non implanté pour le type ") + NomClasse()); }
Alo* Alo::Instancier(Alo*) { return this; }
void Alo::Libere0() {}
// A class that stores no level answers as permanent, so `prendre` and `lacher` leave it alone.
int16_t Alo::Zref() const { return niveauPermanent; }
void Alo::SetZref(int16_t) {}
void Alo::MonterZref(int16_t) {}
int Alo::Hcode() { erreurClasse("Hcode", this); }
void Alo::SetHcode(int) { erreurClasse("SetHcode", this); }
int16_t Alo::ExpoMin() { erreurClasse("ExpoMin", this); }
void Alo::SetExpoMin(int16_t) { erreurClasse("SetExpoMin", this); }
int16_t Alo::ExpoMax() { erreurClasse("ExpoMax", this); }
void Alo::SetExpoMax(int16_t) { erreurClasse("SetExpoMax", this); }
Alo* Alo::Operateur() { erreurClasse("Operateur", this); }
void Alo::SetOperateur(Alo*) { erreurClasse("SetOperateur", this); }
Alo* Alo::Arguments() { erreurClasse("Arguments", this); }
void Alo::SetArguments(Alo*) { erreurClasse("SetArguments", this); }
Alo* Alo::OperInfos() { erreurClasse("OperInfos", this); }
void Alo::SetOperInfos(Alo*) { erreurClasse("SetOperInfos", this); }
bool Alo::Dev() { erreurClasse("Dev", this); }
void Alo::SetDev(bool) { erreurClasse("SetDev", this); }
long double Alo::ValNumReelle() { erreurClasse("ValNumReelle", this); }
void Alo::SetValNumReelle(long double) { erreurClasse("SetValNumReelle", this); }
int32_t Alo::ValNumInteger() { erreurClasse("ValNumInteger", this); }
void Alo::SetValNumInteger(int32_t) { erreurClasse("SetValNumInteger", this); }
Alo* Alo::TypeValeur() { erreurClasse("TypeValeur", this); }
void Alo::SetTypeValeur(Alo*) { erreurClasse("SetTypeValeur", this); }
Alo* Alo::Variable() { erreurClasse("Variable", this); }
void Alo::SetVariable(Alo*) { erreurClasse("SetVariable", this); }
Alo* Alo::Variables() { erreurClasse("Variables", this); }
void Alo::SetVariables(Alo*) { erreurClasse("SetVariables", this); }
std::string Alo::TextePrefixe() { return {}; }
std::string Alo::TexteInfixe() { return {}; }
std::string Alo::TextePostfixe() { return {}; }
long double Alo::EvNumReelle() { erreurClasse("EvNumReelle", this); }
int32_t Alo::EvNumInteger() { erreurClasse("EvNumInteger", this); }
Alo* Alo::Statut() { return nullptr; }
Alo* Alo::CalculTypeCoef() { erreurClasse("CalculTypeCoef", this); }
Alo* Alo::CalculFractionNormale() { erreurClasse("CalculFractionNormale", this); }
Alo* Alo::CalculFractionNormaleApprox() { erreurClasse("CalculFractionNormaleApprox", this); }

// Levels only go up here: asking for 30000 on a value at 31000 changes nothing.
void AloAvecRef::MonterZref(int16_t niveau) {
  if (zref < niveau) zref = niveau;
}

void AloAvecPropEtRef::MonterZref(int16_t niveau) {
  if (zref < niveau) zref = niveau;
}

void prendre(Alo* x) {
  if (x == nullptr) return;
  int16_t z = x->Zref();
  // The count can climb into the durable level: at 29999 one more holder gives 30000, and from
  // then on the value is no longer counted.
  if (z < niveauDurable) x->SetZref(static_cast<int16_t>(z + 1));
}

void lacher(Alo*& x) {
  if (x == nullptr) return;
  int16_t z = x->Zref();
  // A durable or higher value is left as it is, and so is the caller's pointer, which is set to
  // null only when a count was given back.
  if (z >= niveauDurable) return;
  x->SetZref(static_cast<int16_t>(z - 1));
  // Called after each decrement, whatever count remains; the class decides what to do with it.
  x->Libere0();
  x = nullptr;
}

// Lowers the count without calling `Libere0`, so a value can reach 0 and stay usable, for instance
// while it is handed to a new holder. The test on 0 keeps the count from going negative.
void lacherSansLiberer(Alo* x) {
  if (x == nullptr) return;
  int16_t z = x->Zref();
  if (z > 0 && z < niveauDurable) x->SetZref(static_cast<int16_t>(z - 1));
}

void affecter(Alo*& slot, Alo* x) {
  // The new value is taken before the old one is let go. If both are the same value with a count
  // of 1, it goes to 2 and back to 1 instead of dropping to 0 and being released.
  prendre(x);
  lacher(slot);
  slot = x;
}

void rendrePermanent(Alo* x) {
  if (x != nullptr) x->MonterZref(niveauPermanent);
}

void rendreDurable(Alo* x) {
  // The creation level is permanent in loading mode, so this can give more than a durable value.
  if (x != nullptr) x->MonterZref(reglagesMagasin.niveauCreation);
}

void rendreT(Alo* x) {
  if (x != nullptr) x->MonterZref(reglagesMagasin.niveauT);
}

// Raises `x` to the kind of lifetime its carrier has, so that it does not get reclaimed first. A
// null carrier or one that is merely counted is treated as durable: with a carrier at 3, `x` goes
// to the creation level, not to 3.
void alignerNiveau(Alo* x, Alo* porteur) {
  if (x == nullptr) return;
  int16_t niveau = porteur == nullptr ? 0 : porteur->Zref();
  if (niveau >= niveauPermanent)
    rendrePermanent(x);
  else if (niveau >= niveauTemporaire)
    rendreT(x);
  else
    rendreDurable(x);
}

void modeChargement() {
  // Both levels become permanent, so values made while loading are outside the reach of
  // `LibererAlos`, even those passed to `rendreT`.
  reglagesMagasin.niveauCreation = niveauPermanent;
  reglagesMagasin.niveauT = niveauPermanent;
}

void modeNormal() {
  reglagesMagasin.niveauCreation = niveauDurable;
  reglagesMagasin.niveauT = niveauTemporaire;
}

bool enModeChargement() { return reglagesMagasin.niveauCreation >= niveauPermanent; }

std::string texteNiveau(int16_t zref) {
  // Tested from the highest level down, since each test accepts everything above its bound: 31000
  // gives "T", 2 gives "2".
  if (zref >= niveauPermanent) return "P";
  if (zref >= niveauTemporaire) return "T";
  if (zref >= niveauDurable) return "D";
  return std::to_string(zref);
}

void erreurClasse(const std::string& operation, Alo* x) {
  std::string classe = x == nullptr ? "nil" : x->NomClasse();
  std::string texte;
  // Writing the value may itself raise an error; it is swallowed so that the class error is the
  // one reported.
  try {
    texte = versTexte(x);
  } catch (...) {
    texte = "#erreur-ToStr#";
  }
  erreur("dans la méthode " + operation + ", le paramètre n'est pas de la bonne classe\r" +
         "le paramètre est " + texte + "\rclassname=" + classe);
}
