// One knowledge file: its instructions checked, its macros defined and put
// in place.
#include "atomes.h"
#include "base.h"
#include "chemins.h"
#include "console.h"
#include "interne_chargement.h"
#include "liste.h"
#include "objet.h"
#include "symboles_predefinis.h"

namespace chargement {

namespace {

enum class TypeArgument { quelconque, symbole, objet, liste };

struct Instruction {
  Alo* nom;
  std::vector<TypeArgument> arguments;
};

// The instruction table: (MacroGlobale name value) and (Macro name value).
const std::vector<Instruction>& instructions() {
  static const std::vector<Instruction> table{
      {sym::MacroGlobale, {TypeArgument::symbole, TypeArgument::quelconque}},
      {sym::Macro, {TypeArgument::symbole, TypeArgument::quelconque}},
  };
  return table;
}

const Instruction* instructionDe(Alo* nom) {
  for (const Instruction& i : instructions())
    if (i.nom == nom) return &i;
  return nullptr;
}

bool estDuType(Alo* x, TypeArgument type) {
  switch (type) {
  case TypeArgument::symbole: return estSymbole(x);
  case TypeArgument::objet: return x != nullptr && x->sorte == Sorte::objet;
  case TypeArgument::liste: return estListeOuVide(x);
  default: return true;
  }
}

// Checks an instruction against the table; true when it may run.
bool verifierInstruction(const Instruction& ins, Alo* valeur, const Lieu& lieu) {
  int nombre = longueur(valeur) - 1;
  if (nombre == 0) {
    erreurKB("instruction sans argument", valeur, lieu);
    return false;
  }
  int attendu = static_cast<int>(ins.arguments.size());
  if (nombre != attendu) {
    erreurKB("instruction #, mauvais nombre d'arguments (" + std::to_string(nombre) + " au lieu de " +
                 std::to_string(attendu) + ")",
             ins.nom, lieu);
    return false;
  }
  int n = 1;
  for (Alo* argument : versVecteur(reste(valeur))) {
    if (!estDuType(argument, ins.arguments[n - 1])) {
      erreurKB("l'argument no " + std::to_string(n) + " de # n'est pas du bon type", ins.nom, lieu);
      return false;
    }
    ++n;
  }
  return true;
}

// Checks one top-level value; runs the instructions that pass. The names of
// the file's own macros are collected in `macros`.
void verifierValeur(Alo* v, const Lieu& lieu, std::vector<Alo*>& macros) {
  if (v == nullptr) return erreurKB("OVNI dans fichier", v, lieu);
  if (v == sym::ProjetTav) return erreurKB("##### le fichier contient ProjetTAV #####", sym::sansArg, lieu);
  if (v->sorte == Sorte::objet) return;
  if (!estListe(v)) return erreurKB("OVNI dans fichier", v, lieu);
  Alo* premier = tete(v);
  if (premier == nullptr) return erreurKB("OVNI dans fichier", v, lieu);
  if (premier == sym::DefExpression) return erreurKB("n'est pas une instruction TAV <<#>>", second(v), lieu);
  const Instruction* ins = instructionDe(premier);
  if (ins == nullptr) return erreurKB("n'est pas une instruction TAV", v, lieu);
  if (!verifierInstruction(*ins, v, lieu)) return;
  if (premier == sym::MacroGlobale) return definirMacroGlobale(v, lieu);
  put_prop(second(v), troisieme(v), sym::Macro);
  macros.push_back(second(v));
}

// Puts in place of every symbol that names a macro (the file's own first)
// the macro's value; the value itself is not walked into.
Visite remplacerMacro(void*, Alo* x) {
  if (!estSymbole(x)) return {};
  Alo* valeur = get_prop(x, sym::Macro);
  if (valeur == nullptr) valeur = get_prop(x, sym::MacroGlobale);
  if (valeur == nullptr) return {};
  return {true, true, valeur};
}

} // namespace

void effacerPropriete(Alo* x, Alo* nom) {
  put_prop(x, nullptr, nom);
  // a symbol left with nothing but empty properties is a plain symbol again
  for (Alo* n : versVecteur(nomsProprietes(x)))
    if (get_prop(x, n) != nullptr) return;
  SetProprietes(x, nullptr);
}

void definirMacroGlobale(Alo* instruction, const Lieu& lieu) {
  if (reste(instruction) == nullptr) return erreurKB("macro globale sans argument", instruction, lieu);
  Alo* nom = second(instruction);
  if (!estSymbole(nom)) return erreurKB("la macro n'est pas un symbole", nom, lieu);
  if (get_prop(nom, sym::MacroGlobale) != nullptr) return erreurKB("la macro # existe déjà", nom, lieu);
  put_prop(nom, troisieme(instruction), sym::MacroGlobale);
  EtatConnaissances& e = etatConnaissances;
  e.macrosGlobales = cons(nom, e.macrosGlobales);
  rendrePermanent(e.macrosGlobales);
  // consumed: the instruction is not run again
  remplacerTete(instruction, nullptr);
}

FichierKB chargerFichierKB(const std::string& chemin) {
  ecrireConsole("chargement du fichier " + chemin);
  FichierKB f;
  f.chemin = chemin;
  f.nomFichier = nomDeFichier(chemin);
  f.lu = lireValeurs(chemin, false, f.valeurs);
  if (!f.lu) return f;
  std::vector<Alo*> macros;
  for (ValeurLue& v : f.valeurs) verifierValeur(v.valeur, Lieu{chemin, v.ligne}, macros);
  // only objects go on: the instructions have run, anything else was reported
  int compteur = 0;
  for (ValeurLue& v : f.valeurs)
    if (v.valeur != nullptr && v.valeur->sorte == Sorte::objet)
      parcourirObjet(static_cast<objet*>(v.valeur), nullptr, compteur, remplacerMacro);
  for (Alo* m : macros) effacerPropriete(m, sym::Macro);
  for (ValeurLue& v : f.valeurs) {
    if (v.valeur == nullptr || v.valeur->sorte != Sorte::objet) continue;
    if (get_prop(v.valeur, sym::Exemples) != nullptr) put_prop(v.valeur, nullptr, sym::Exemples);
    if (get_prop(v.valeur, sym::ContreExemples) != nullptr) put_prop(v.valeur, nullptr, sym::ContreExemples);
  }
  return f;
}

} // namespace chargement
