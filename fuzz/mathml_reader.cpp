// MathML content documents made of any bytes, read into expressions. A
// document either reads or is refused with one of the system's messages;
// what reads and can be written again goes round again unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "erreurs.h"
#include "imprimeur.h"
#include "mathml_contenu.h"
#include "memoire.h"
#include "noyau.h"

namespace {

// Writing looks through parentheses, and reading flattens what they kept
// apart (a product inside a product) and reads "ci" texts as linear text:
// the first expression may come back in another form. The expression read
// from a written document must come back as the very same node.
void verifierStabilite(Alo* e) {
  std::string ecrit;
  try {
    ecrit = ExporterEnMathML(e);
  } catch (const erreur_gene&) {
    return; // an operator or leaf without element
  }
  Alo* relu = nullptr;
  std::string reecrit;
  try {
    relu = ImporterMathML(ecrit);
    reecrit = ExporterEnMathML(relu);
    if (ImporterMathML(reecrit) == relu) return;
  } catch (const erreur_gene& x) {
    std::fprintf(stderr, "mathml_reader: a written document does not read or write back\n%s\nerror: %s\n",
                 ecrit.c_str(), x.what());
    std::abort();
  }
  std::fprintf(stderr, "mathml_reader: an expression read from a written document changes\n%s\nwritten as\n%s\n",
               ExpToStr(relu).c_str(), reecrit.c_str());
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) std::abort();
  modeNormal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
  if (taille > 20000) return 0;
  try {
    verifierStabilite(ImporterMathML(std::string(reinterpret_cast<const char*>(octets), taille)));
  } catch (const erreur_gene&) {
    // a document refused with its message
  }
  // nothing of one input is kept for the next
  libererTout(niveauDurable);
  return 0;
}
