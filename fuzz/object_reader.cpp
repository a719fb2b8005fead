// Fuzzes the reader of the object text syntax: the input is read as a
// string and as a file; what the file gave is written back and read again,
// and must come back stable (see `verifierRelecture`). Run:
//   build-fuzz/fuzz/object_reader fuzz/corpus/object_reader -max_total_time=600
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "demarrage.h"
#include "dialogues.h"
#include "ecrivain.h"
#include "encodage.h"
#include "lecteur.h"
#include "memoire.h"
#include "objet.h"
#include "symbole.h"

namespace {

class DialoguesMuets : public InterfaceDialogues {
public:
  ResultatDialogue montrer(DemandeDialogue&) override { return ResultatDialogue::OK; }
  void messageSysteme(const std::string&) override {}
};

std::string cheminEntree, cheminRelu;

void ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

std::string texteDe(Alo* valeurs) {
  std::string t;
  for (Alo* l = valeurs; l != nullptr; l = reste(l)) t += texteValeurEcrite(tete(l));
  return t;
}

std::string relire(const std::string& ecrit) {
  ecrire(cheminRelu, ecrit);
  try {
    return texteDe(lireFichierListe(cheminRelu, false));
  } catch (const erreur_gene& e) {
    // a string "§1-2" (from an expression text) has the shape of a date with
    // a wrong separator: the reader refuses it by design
    if (std::string(e.what()).rfind("date ou moment incorrect", 0) == 0) return ecrit;
    std::fprintf(stderr, "what was written does not read back:\n%s\n%s\n", ecrit.c_str(), e.what());
    std::abort();
  }
}

// What is written reads back; read and written again it gives the same text
// (after one round, in which strings that begin with a date marker may
// have become dates).
void verifierRelecture(const std::string& ecrit) {
  std::string deuxieme = relire(ecrit);
  std::string troisieme = relire(deuxieme);
  if (troisieme != deuxieme) {
    std::fprintf(stderr, "written, read and written again differs:\n%s\n---\n%s\n", deuxieme.c_str(),
                 troisieme.c_str());
    std::abort();
  }
}

// A symbol whose name the writer cannot give back (the syntax has no
// quoted symbols): one holding a ";" (which starts a comment in a file), a
// control character, a delimiter or "<<" / ">>". A string read takes no
// comments, and an unbalanced quote inside an expression hides a ";" from
// the comment scan, so such names do come out of the reader.
bool nomInecrivible(const std::string& nom) {
  for (unsigned char c : nom)
    if (c <= ' ' || std::strchr(";()[]{}'\"", c) != nullptr) return true;
  return nom.find("<<") != std::string::npos || nom.find(">>") != std::string::npos;
}

bool contientSymboleInecrivible(Alo* x, int profondeur = 0) {
  if (x == nullptr || profondeur > 2000) return false;
  switch (x->sorte) {
  case Sorte::symbole: return nomInecrivible(static_cast<alo::symbole*>(x)->nom);
  case Sorte::liste: {
    for (Alo* l = x; l != nullptr; l = reste(l))
      if (contientSymboleInecrivible(tete(l), profondeur + 1)) return true;
    return false;
  }
  case Sorte::objet: {
    for (propriete* p = static_cast<objet*>(x)->premiere; p != nullptr; p = p->suivante())
      if (contientSymboleInecrivible(p->nom, profondeur + 1) || contientSymboleInecrivible(p->valeur, profondeur + 1))
        return true;
    return false;
  }
  default: return false;
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  preparerMagasin();
  modeNormal();
  static DialoguesMuets muets;
  installerDialogues(&muets);
  std::string base = "/tmp/veltrum_fuzz_" + std::to_string(getpid());
  cheminEntree = base + "_entree.txt";
  cheminRelu = base + "_relu.txt";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::string entree(reinterpret_cast<const char*>(donnees), taille);
  try {
    texteValeurEcrite(lireTexte(entree));
  } catch (const erreur_gene&) {
  }

  ecrire(cheminEntree, entree);
  std::string ecrit;
  bool ecrivible = false;
  try {
    Alo* valeurs = lireFichierListe(cheminEntree, false);
    ecrivible = !contientSymboleInecrivible(valeurs);
    ecrit = texteDe(valeurs);
  } catch (const erreur_gene&) {
    libererTout(niveauDurable);
    return 0;
  }
  // Windows-1252 text whose bytes happen to be valid UTF-8 is read as UTF-8
  // (the rule for every text file of the system): such a text cannot come
  // back the same, so the round trip is checked only for the other ones.
  if (ecrivible && !estUtf8NonAscii(ecrit)) verifierRelecture(ecrit);
  libererTout(niveauDurable);
  return 0;
}
