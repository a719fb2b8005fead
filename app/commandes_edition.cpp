// veltrum edit: editing steps applied one after another to one editor
// state, each followed by one JSON line of what the editor shows.
#include "arbre_texte.h"
#include "edit2d.h"
#include "rendu.h"
#include "commandes.h"
#include "erreurs.h"
#include "etapes_edition.h"
#include "json.h"
#include "sortie.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// A position equal to `sym::rien` means there is none and gives a bare JSON null; a real one is
// written as a quoted string.
std::string positionJson(Alo* p) { return p == sym::rien ? "null" : chaineJson(versTexte(p)); }

// Every text goes through `chaineJson`, so quotes or line breaks in a step cannot break the
// one-line format. An empty message becomes null.
std::string ligneEtape(const std::string& etape, const ResultatEtape& r, const SessionEdition& s) {
  return "{\"step\":" + chaineJson(etape) + ",\"refused\":" + (r.refusee ? "true" : "false") +
         ",\"text\":" + chaineJson(texteAvecCurseur(s)) + ",\"tree\":" + chaineJson(texteArbre(s.expression())) +
         ",\"cursor\":" + positionJson(s.curseur()) + ",\"selection\":" + positionJson(s.selection()) +
         ",\"message\":" + (r.message.empty() ? std::string("null") : chaineJson(r.message)) + "}\n";
}

} // namespace

int commandeEdit(const Arguments& arguments) {
  size_t i = 0;
  bool arbre = false;
  if (i < arguments.size() && arguments[i] == "--tree") {
    arbre = true;
    ++i;
  }
  if (i >= arguments.size()) return signalerUsage("edit needs a text");
  // From here `i` stands on the optional `--png`, then on the first step.
  const std::string& texte = arguments[i++];
  std::string png;
  if (i < arguments.size() && arguments[i] == "--png") {
    if (i + 1 >= arguments.size()) return signalerUsage("--png needs a picture file");
    png = arguments[i + 1];
    i += 2;
  }
  try {
    SessionEdition session = sessionDeTexte(texte, arbre);
    TEdit2D editeur(session, tailleParDefaut);
    for (; i < arguments.size(); ++i) {
      ResultatEtape r = appliquerEtape(session, arguments[i], &editeur);
      // An unknown step ends the command, but the lines of the steps before it are already written
      // and no picture is saved. A known step that is refused only shows as `"refused":true`, and
      // the next one still runs.
      if (!r.connue) return signalerUsage("unknown step: " + arguments[i]);
      ecrireSortie(ligneEtape(arguments[i], r, session));
    }
    // Saved once after the last step, so the picture follows all the editing.
    if (!png.empty()) EnregistrerPng(editeur.Image(), png);
  } catch (const erreur_gene& e) {
    ecrireErreur(e.message());
    return sortieEchec;
  }
  return sortieReussie;
}
