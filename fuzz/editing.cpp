// Random editing steps on a random expression, keys, commands and mouse
// gestures on the editor's picture. After each step the expression must
// print to a stored form that reads back to the very same node, and after
// each change undo must give back the expression before it (and redo the
// one after); the cursor and the selection are always positions of the
// expression.
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "boite.h"
#include "edit2d.h"
#include "erreurs.h"
#include "etapes_edition.h"
#include "expression.h"
#include "imprimeur.h"
#include "noyau.h"
#include "operation_en_cours.h"
#include "parseur.h"
#include "positions.h"
#include "symboles_noyau.h"

namespace {

const char* const etapes[] = {
    "key:a", "key:x", "key:2", "key:5", "key:+", "key:-", "key:*", "key:=", "key:/", "key:(", "key:)",
    "key:^", "key:\xB2", "key:,", "key:e", "key:t", "key:Alt+/", "key:Alt+5", "key:Backspace", "key:Delete",
    "key:Alt+Backspace", "key:Alt+Delete", "key:Left", "key:Right", "key:Up", "key:Down", "key:Home", "key:End",
    "key:Tab", "key:Shift+Tab", "collage", "clear", "select:()", "select:(0)", "select:(1)", "select:(0 0)",
    "select:(1 0)", "select:((m 0 1))", "add-select:(2)", "click-pos:(0 derriere)", "click-pos:(1 devant)",
    "cut", "copy", "paste", "undo", "redo", "ins:{[\xA3]/[?]}", "ins:(\xA3)", "del-stayed", "del-free",
    "busy", "idle",
};
constexpr size_t nombreEtapes = sizeof etapes / sizeof etapes[0];

bool horsRelecture(Alo* e) {
  if (!estNoeud(e) || estFeuille(e)) return false;
  Alo* o = e->Operateur();
  if (o == op::ouvrante || o == op::fermante || o == op::Dec) return true;
  for (Alo* a : versVecteur(e->Arguments()))
    if (horsRelecture(a)) return true;
  return false;
}

[[noreturn]] void echec(const char* quoi, const std::string& source, const std::string& etape, Alo* e) {
  std::fprintf(stderr, "editing: %s\nsource: %s\nstep: %s\nexpression: %s\n", quoi, source.c_str(), etape.c_str(),
               ExpToStr(e).c_str());
  std::abort();
}

void verifierRelecture(Alo* e, const std::string& source, const std::string& etape) {
  if (horsRelecture(e)) return;
  Alo* relu = nullptr;
  try {
    relu = ExpressionDeTexte(ExpToStr(e), false);
  } catch (const erreur_gene&) {
    echec("the stored form does not read", source, etape, e);
  }
  if (relu != e) echec("the stored form reads back to another node", source, etape, e);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) std::abort();
  preparerBoites();
  return 0;
}

namespace {

// A gesture at points taken from the next bytes, within the picture.
std::string geste(const uint8_t* data, size_t& i, size_t fin, const TEdit2D& editeur) {
  const char* noms[] = {"click", "drag", "drag-copy", "hover", "press", "release", "mclick", "rclick"};
  std::string nom = noms[data[i] % 8];
  int n = nom == "drag" || nom == "drag-copy" ? 4 : 2;
  std::string t = nom + ":";
  for (int k = 0; k < n; ++k) {
    int octet = i + 1 < fin ? data[++i] : 0;
    int cote = k % 2 == 0 ? editeur.Image().width() : editeur.Image().height();
    t += (k > 0 ? "," : "") + std::to_string(cote > 0 ? octet % cote : 0);
  }
  return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t fin = 0;
  while (fin < size && data[fin] != 0) ++fin;
  std::string source(reinterpret_cast<const char*>(data), fin);
  if (source.size() > 200) return 0;
  pressePapiers().clear(); // each input starts with an empty clipboard
  nommerOperation("");     // and with no operation in progress
  oublierEvenementsDifferes();
  SessionEdition s = sessionDeTexte("|?", false);
  try {
    s = sessionDeTexte(source, false);
  } catch (const erreur_gene&) {
    return 0;
  }
  TEdit2D editeur(s, tailleParDefaut);
  // VELTRUM_TRACE=1 writes the steps, to replay a finding with veltrum edit
  static const bool trace = std::getenv("VELTRUM_TRACE") != nullptr;
  if (trace) std::fprintf(stderr, "source '%s'\nsteps ", source.c_str());
  size_t limite = std::min(size, fin + 80);
  for (size_t i = fin + 1; i < limite; ++i) {
    std::string etape = data[i] >= 0xC0 ? geste(data, i, limite, editeur) : etapes[data[i] % nombreEtapes];
    Alo* avant = s.expression();
    ResultatEtape r = appliquerEtape(s, etape, &editeur);
    if (trace) std::fprintf(stderr, "'%s' ", etape.c_str());
    verifierRelecture(s.expression(), source, etape);
    if (!est_position_normale(s.curseur(), s.expression()) || !est_position_normale(s.selection(), s.expression()))
      echec("the cursor or the selection is not a position of the expression", source, etape, s.expression());
    bool change = !r.refusee && s.expression() != avant && etape != "undo" && etape != "redo";
    if (!change) continue;
    SessionEdition essai = s; // the editor keeps showing `s`
    Alo* apres = s.expression();
    if (appliquerEtape(essai, "undo").refusee || essai.expression() != avant)
      echec("undo does not give back the expression before the step", source, etape, essai.expression());
    if (appliquerEtape(essai, "redo").refusee || essai.expression() != apres)
      echec("redo does not give back the expression after the step", source, etape, essai.expression());
  }
  return 0;
}
