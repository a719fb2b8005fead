// Helpers of the editing tests: an editor state driven by steps of the
// step language, and what it shows.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "arbre_texte.h"
#include "etapes_edition.h"
#include "lecteur.h"
#include "outils_test.h"

// One case: the start text (with "|"), the steps separated by blanks (a
// position of select:, add-select: or click-pos: may hold blanks), and
// the text the editor shows after the last one (with "|").
struct CasEdition {
  const char* depart;
  const char* etapes;
  const char* attendu;
};

inline std::vector<std::string> decouper(const std::string& etapes) {
  std::istringstream flux(etapes);
  std::vector<std::string> v;
  int ouvertes = 0;
  for (std::string e; flux >> e;) {
    bool suite = ouvertes > 0;
    if (suite) v.back() += " " + e;
    else v.push_back(e);
    const std::string& etape = v.back();
    bool position = etape.rfind("select:", 0) == 0 || etape.rfind("add-select:", 0) == 0 ||
                    etape.rfind("click-pos:", 0) == 0;
    if (!position) continue;
    ouvertes = 0;
    for (char c : etape) ouvertes += c == '(' ? 1 : c == ')' ? -1 : 0;
  }
  return v;
}

// Runs the steps; `refusees` receives the steps refused.
inline std::string apresEtapes(SessionEdition& s, const std::string& etapes, std::string* refusees = nullptr) {
  for (const std::string& e : decouper(etapes)) {
    ResultatEtape r = appliquerEtape(s, e);
    EXPECT_TRUE(r.connue) << e;
    if (r.refusee && refusees != nullptr) *refusees += e + " ";
  }
  return texteAvecCurseur(s);
}

inline void verifierCas(const CasEdition* debut, const CasEdition* fin, bool arbre = false) {
  for (const CasEdition* c = debut; c != fin; ++c) {
    SessionEdition s = sessionDeTexte(c->depart, arbre);
    std::string refusees;
    EXPECT_EQ(apresEtapes(s, c->etapes, &refusees), c->attendu)
        << c->depart << " then " << c->etapes << " (tree " << texteArbre(s.expression()) << ", refused: " << refusees
        << ")";
  }
}
