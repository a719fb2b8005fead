// The editor program: its windows on the open sheet.
//
//   veltrum-editor [--home DIR] [--expression TEXT [--tree] [--selection POS]]
//                  [--screenshot OUT.png [--window NAME] [--item N]
//                   [--verify | --preview LEVEL [--try ANSWER] | --find PATTERN]] [SHEET.exo]
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "actions_liste_pb.h"
#include "arbres.h"
#include "demarrage_editeur.h"
#include "dialogues.h"
#include "encodage.h"
#include "erreurs.h"
#include "etape.h"
#include "expression.h"
#include "fiche_liste_pb.h"
#include "fiche_recherche_feuilles.h"
#include "fiche_tumo.h"
#include "lecteur.h"
#include "parseur.h"
#include "symboles_predefinis.h"

namespace {

// For the strings, empty means that the option was not given. The expression has its own flag
// because an empty text is a valid request: --expression "" still opens the window.
struct Options {
  std::string home, capture, fenetre, feuille, expression, selection, niveau, item, essai, motif;
  bool avecExpression = false, arbre = false, verifier = false;
};

void usage(FILE* f) {
  std::fprintf(
      f,
      "usage: veltrum-editor [--home DIR] [--expression TEXT [--tree] [--selection POS]]\n"
      "                      [--screenshot OUT.png [--window NAME] [--item N]\n"
      "                       [--verify | --preview LEVEL [--try ANSWER] | --find PATTERN]] [SHEET.exo]\n"
      "\n"
      "  --home DIR          the installation folder (default: VELTRUM_HOME, else beside the program)\n"
      "  --expression TEXT   opens the expression window on TEXT (linear text, \"|\" the cursor)\n"
      "  --tree              ... as a free tree\n"
      "  --selection POS     ... with the sub-expression at POS selected, such as \"(1)\"\n"
      "  --screenshot FILE   start, wait until the windows are idle, draw one into a PNG file, exit\n"
      "  --window NAME       the window drawn: %s (default the first)\n"
      "  --item N            TFicheEditeur: first open the problem editor on the item numbered N in\n"
      "                      the grid (2, 2.1); TFicheDialMixteBMP: the preview of that item alone\n"
      "  --verify            TFicheDialMixteBMP shows the verification report of the sheet\n"
      "  --preview LEVEL     ... its preview at comment level 0 to 4\n"
      "  --try ANSWER        ... with ANSWER tried under the preview of the item\n"
      "  --find PATTERN      TFicheRechercheFeuilles lists the matches of PATTERN in the sheet's folder\n",
      nomsFenetres());
}

// 0 when the arguments are read, else the exit status.
int lireOptions(int argc, char** argv, Options& o) {
  // The loop only reads; rules between options are checked after it, so the options may come in
  // any order. Given twice, an option keeps its last value.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, even one starting with "--", and moves i
    // past it. It gives false at the end of the line, which leads to the refusal below.
    auto valeur = [&](std::string& cible) {
      if (i + 1 >= argc) return false;
      cible = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      usage(stdout);
      // Negative tells main to stop with status 0, since 0 itself means that the program should go
      // on.
      return -1;
    }
    if (a == "--version") {
      std::printf("veltrum-editor %s\n", VELTRUM_VERSION);
      return -1;
    }
    // Stays true for the plain flags. An unknown "--" option, a missing value, a preview level
    // outside 0 to 4 or a second sheet name clears it.
    bool lu = true;
    if (a == "--home")
      lu = valeur(o.home);
    else if (a == "--screenshot")
      lu = valeur(o.capture);
    else if (a == "--window")
      lu = valeur(o.fenetre);
    else if (a == "--item")
      lu = valeur(o.item);
    else if (a == "--expression")
      lu = o.avecExpression = valeur(o.expression);
    else if (a == "--selection")
      lu = valeur(o.selection);
    else if (a == "--tree")
      o.arbre = true;
    else if (a == "--verify")
      o.verifier = true;
    else if (a == "--preview")
      lu = valeur(o.niveau) && o.niveau.size() == 1 && o.niveau[0] >= '0' && o.niveau[0] <= '4';
    else if (a == "--try")
      lu = valeur(o.essai);
    else if (a == "--find")
      lu = valeur(o.motif);
    else if (a.rfind("--", 0) == 0 || !o.feuille.empty())
      lu = false;
    else
      o.feuille = a;
    // The message names the option and not its value: "--preview 7" is reported as unexpected
    // argument --preview.
    if (!lu) {
      std::fprintf(stderr, "veltrum-editor: unexpected argument %s\n", a.c_str());
      usage(stderr);
      return 2;
    }
  }
  if (!o.item.empty() && o.capture.empty()) {
    std::fprintf(stderr, "veltrum-editor: --item goes with --screenshot\n");
    return 2;
  }
  if (!o.fenetre.empty() && o.capture.empty()) {
    std::fprintf(stderr, "veltrum-editor: --window goes with --screenshot\n");
    return 2;
  }
  if ((o.arbre || !o.selection.empty()) && !o.avecExpression) {
    std::fprintf(stderr, "veltrum-editor: --tree and --selection go with --expression\n");
    return 2;
  }
  // Comes after the check that --window goes with --screenshot, since --expression alone would
  // otherwise be refused for a window the user never named.
  if (o.avecExpression && o.fenetre.empty()) o.fenetre = "TFicheTumo";
  bool contenu = o.verifier || !o.niveau.empty() || !o.essai.empty();
  if (contenu && o.fenetre != "TFicheDialMixteBMP") {
    std::fprintf(stderr, "veltrum-editor: --verify, --preview and --try go with --window TFicheDialMixteBMP\n");
    return 2;
  }
  if (!o.item.empty() && o.fenetre != "TFicheDialMixteBMP" && o.fenetre != "TFicheEditeur") {
    std::fprintf(stderr, "veltrum-editor: --item goes with --window TFicheEditeur or TFicheDialMixteBMP\n");
    return 2;
  }
  // True when both or neither are given: with --verify and --preview 3 it compares true with true,
  // with neither false with false. Exactly one must be chosen.
  if (o.fenetre == "TFicheDialMixteBMP" && o.verifier == !o.niveau.empty()) {
    std::fprintf(stderr, "veltrum-editor: TFicheDialMixteBMP needs --verify or --preview LEVEL\n");
    return 2;
  }
  if (!o.motif.empty() && o.fenetre != "TFicheRechercheFeuilles") {
    std::fprintf(stderr, "veltrum-editor: --find goes with --window TFicheRechercheFeuilles\n");
    return 2;
  }
  if (!o.essai.empty() && o.item.empty()) {
    std::fprintf(stderr, "veltrum-editor: --try goes with --item\n");
    return 2;
  }
  return 0;
}

// The expression window on the text given.
void ouvrirExpression(TFicheTumo& fiche, const Options& o) {
  // Analysis works on engine text, hence the conversion from UTF-8. It also gives the cursor
  // position, sym::rien standing for none, which is passed on as a null pointer.
  ResultatAnalyse r = AnalyserTexte(utf8VersWindows1252(o.expression), false);
  ArgumentsEtape a;
  a.expression = o.arbre ? EnToutArbre(r.expression) : r.expression;
  if (o.arbre) {
    a.representation = CreerTexteAlg("ToutArbre");
    a.etayage = CreerTexteAlg("faux");
  }
  // The selection is a position in list form, such as "(1)", so it is read by lireTexte and not
  // analysed as an expression.
  Alo* selection = o.selection.empty() ? nullptr : lireTexte(o.selection);
  fiche.FixerDocument(CreerEtape(a), selection, r.position == sym::rien ? nullptr : r.position);
  fiche.show();
}

} // namespace

int main(int argc, char** argv) {
  // Built before the options are read, because Qt removes its own from argc and argv and
  // lireOptions would refuse some of them. It must also exist before any window does.
  ApplicationVeltrum application(argc, argv);
  Options o;
  if (int r = lireOptions(argc, argv, o)) return r < 0 ? 0 : r;

  // Its constructor installs the program's dialogs, so it has to run before the call below that
  // replaces them for a picture. Declared after the application, it is destroyed before it.
  Editeur editeur;
  // a picture is taken without anyone to answer: messages go to standard error
  if (!o.capture.empty()) installerDialogues(nullptr);
  if (!editeur.demarrer(utf8VersWindows1252(o.home))) return 1;
  TFicheListePb& fenetre = editeur.listePb();
  // Needs the engines, so it follows demarrer, which sets up the empty sheet that stays when no
  // file is named.
  if (!o.feuille.empty()) fenetre.actions().ouvrirFichier(cheminDepuisSysteme(o.feuille));
  fenetre.show();
  if (o.avecExpression) {
    try {
      ouvrirExpression(editeur.tumo(), o);
    } catch (const erreur_gene& e) {
      std::fprintf(stderr, "veltrum-editor: %s\n", windows1252VersUtf8(e.message()).c_str());
      return 1;
    }
  }
  if (o.fenetre == "TFicheDialMixteBMP") {
    Editeur::ContenuDialMixte c;
    c.verification = o.verifier;
    // The character is turned into its number: '3' gives 3. The level is empty only with --verify,
    // as lireOptions has refused the other case.
    c.niveau = o.niveau.empty() ? 4 : o.niveau[0] - '0';
    c.item = o.item;
    c.essai = o.essai;
    try {
      editeur.montrerDansDialMixte(c);
    } catch (const erreur_gene& e) {
      std::fprintf(stderr, "veltrum-editor: %s\n", windows1252VersUtf8(e.message()).c_str());
      return 1;
    }
  }
  if (o.fenetre == "TFicheRechercheFeuilles") {
    TFicheRechercheFeuilles* r = fenetre.rechercheFeuilles();
    // The search starts from the folder of the sheet list, so the sheet must have been opened
    // before this point.
    r->Ouvrir(fenetre.actions().dossier());
    if (!o.motif.empty()) {
      r->FixerMotif(utf8VersWindows1252(o.motif));
      r->Chercher();
    }
  }
  // the print window's preview of the expression given
  if (o.fenetre == "TFicheImpression" && o.avecExpression) editeur.tumo().ApercuImpression();
  // --item opens the problem editor only for its own picture
  if (!o.capture.empty())
    editeur.capturerQuandInactif(o.capture, o.fenetre, o.fenetre == "TFicheEditeur" ? o.item : std::string());
  // With --screenshot the loop ends by itself once the picture is done, with the status set by
  // capturerQuandInactif.
  int r = application.exec();
  // A recorded error state gives 1 whatever the event loop returned.
  return etatErreurs.etatProgramme != nullptr ? 1 : r;
}
