// The command-line companion of the editor: starts the engines as the editor
// does, opens no window, and runs one command.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "boite.h"
#include "commandes.h"
#include "demarrage_moteurs.h"
#include "encodage.h"
#include "erreurs.h"
#include "installation.h"
#include "sortie.h"

namespace {

// Each row gives a command's name, argument syntax, help and function. Both trouverCommande and
// texteUsage read this table, so a new command is found and documented by its row alone; one that
// draws must also be named in the test in main. Continuation lines of a help text carry their own
// six spaces, to line up with the indent texteUsage puts before the first.
const Commande commandes[] = {
    {"read", "FILE | --string TEXT", "every value of a file (or of a text), written back", commandeRead},
    {"texte", "KEY...", "the localised text of each key", commandeTexte},
    {"paths", "", "the installation paths and language settings", commandePaths},
    {"operateurs", "", "every operator defined, with its descriptor", commandeOperateurs},
    {"expr", "[--edit] [--exchange] TEXT...", "each text read as an expression, as one JSON line",
     commandeExpr},
    {"check", "[--missing] TEXT", "the syntax faults of an expression, one per line", commandeCheck},
    {"console", "[--project P.psi] [--trace SETTINGS] [LINE...]",
     "runs each line (or each line of standard input) in the rule engine's console, after\n"
     "      loading the project (the default one unless --project); a line's error goes to\n"
     "      standard error and the next line runs. --trace sets the trace as the trace window\n"
     "      does, SETTINGS being KEY=VALUE separated by \";\": marques, regles-appariement,\n"
     "      regles-application, methodes-appariement, methodes-application (a list of names or\n"
     "      *), maxi-lignes, messages (avec or sans); the trace lines of each line follow its\n"
     "      result, each after \"# \"",
     commandeConsole},
    {"kb", "[--verbose] PROJECT.psi", "loads a knowledge-base project and writes its taxonomy", commandeKb},
    {"types", "", "the problem types the windows offer, with their texts", commandeTypes},
    {"value", "TEXT", "the values, normal fraction, degree and coefficients of an expression", commandeValue},
    {"compare", "[--type T] MODE A B | --all [--type T] A B",
     "whether two expressions are equal as the mode says (idem, =Exp, =AC...); with --all, the\n"
     "      answer B tried against the expected A in every mode, as one JSON object",
     commandeCompare},
    {"calc", "OPERATION A...", "an exact arithmetic built-in (PlusDecimal...) on expressions", commandeCalc},
    {"solve", "TEXT", "the solution set of a relation in one variable", commandeSolve},
    {"system", "TEXT", "the canonical form of a linear system", commandeSystem},
    {"match", "[--anywhere] [--commut] PATTERN TEXT",
     "every way the pattern matches the expression (with --anywhere, any sub-expression,\n"
     "      followed by a tab and its position); in every order of commutative arguments with --commut",
     commandeMatch},
    {"tree", "OPERATION TEXT POSITION [ARGS...]",
     "one tree operation on an expression, printed as expr prints it, with the position the\n"
     "      operation gives (\"position\", null when none). POSITION is a list of argument\n"
     "      indices such as \"(1 0)\"; BOOL is true or false; TYPE the tree-edit mode (2 parent\n"
     "      above, 3 child, 4 node, 5 parent with the node second, 6 with the node first):\n"
     "        ArbreDev1FoisPos TEXT POSITION\n"
     "        ArbreReduit1FoisPos TEXT POSITION\n"
     "        ArbreModifiePos TEXT POSITION STRICT:BOOL TYPE LABEL\n"
     "        InsertionFilsVidePos TEXT POSITION SORTE INDEX  (SORTE Mixte or another representation)\n"
     "        SuppressionFilsPos TEXT POSITION USUEL:BOOL INDEX GARDERTROU:BOOL\n"
     "        InsertionPereVidePos TEXT POSITION TYPE USUEL:BOOL\n"
     "        SuppressionPereVidePos TEXT POSITION TYPE\n"
     "        EnToutArbre TEXT\n"
     "        EnArbreDeMonomes TEXT\n"
     "      A refused operation shows its message on standard error and exits with status 1.",
     commandeTree},
    {"mathml", "export TEXT | import FILE",
     "an expression written as a MathML content document, or read from one (printed as expr\n"
     "      prints it)",
     commandeMathml},
    {"edit", "[--tree] TEXT [--png OUT.png] STEP...",
     "editing steps applied in order to TEXT (linear text, \"|\" the cursor), one JSON line after\n"
     "      each: step, refused, text, tree, cursor, selection, message. --tree edits the full tree.\n"
     "      Steps: ins:TEMPLATE del bs del-stayed del-free collage clear right left next prev home\n"
     "      end up down select:POS add-select:POS click-pos:POS cut copy paste undo redo key:NAME\n"
     "      (e.g. key:Ctrl+Right, key:Backspace, key:/), and the mouse: click:X,Y hover:X,Y\n"
     "      drag:X1,Y1,X2,Y2 drag-copy:X1,Y1,X2,Y2 press:X,Y release:X,Y mclick:X,Y rclick:X,Y in\n"
     "      pixels of the editor's picture, which --png writes after the last step; busy[:NAME] and\n"
     "      idle name and clear the operation in progress (mouse events wait, commands are refused),\n"
     "      mode:observation and mode:Entrainement set the environment's mode; a step may end with\n"
     "      @texte, @structure or @Fort",
     commandeEdit},
    {"help-search", "WORD [DIR]",
     "the editor's manual searched for a word (accents, entities and letter case ignored):\n"
     "      the marked manual, its menu and the two-frame page written into DIR (default the\n"
     "      temporary folder); prints the two-frame page's path and the number of occurrences",
     commandeHelpSearch},
    {"print", "--jpeg DIR (--sheet FILE.exo [--item N] | TEXT) | --pdf OUT.pdf (--sheet FILE.exo [--item N] | TEXT)",
     "the expression, or the items of the sheet (all, or item N), cut into pages of 700 x 750\n"
     "      pixels: DIR/page-1.jpg, page-2.jpg... or one PDF; prints the number of pages",
     commandePrint},
    {"boxes", "[--tree] [--size N] TEXT", "the measured box tree of an expression, as one JSON object",
     commandeBoxes},
    {"render",
     "[--tree] [--size N] [--cursor POS] [--selection POS] [--scale K] TEXT OUT.png | --sheet FILE --item N "
     "OUT.png",
     "the expression drawn in natural notation (or as a tree) on white, with the cursor and the\n"
     "      selection at positions such as \"(1 0 derriere)\"; or item N of a sheet drawn as one document",
     commandeRender},
    {"hit", "[--tree] TEXT X Y", "what the mouse finds at pixel (X, Y) of the drawn expression, as JSON",
     commandeHit},
    {"sheet",
     "list FILE | csv FILE [OUT] | save IN OUT | verify [--json] PATH... | preview [--level N] FILE |\n"
     "        find [--commut] PATTERN PATH...",
     "an exercise sheet: its rows, its CSV export, the sheet written again, its verification\n"
     "      report (exit status 3 when it finds faults) or its preview as the pupil sees it, with\n"
     "      the comments up to level N (0 none, the default; 1 answers, 2 errors, 3 advice,\n"
     "      4 remarks). verify takes files and folders (their .exo files, at every depth): a\n"
     "      report per sheet under its file name, then a summary line (--json: one JSON object).\n"
     "      find lists every place where the pattern matches an expression of the sheets of the\n"
     "      files and folders: file, item number, field, position and bindings, tab-separated.\n"
     "      A file written with \"?\" in place of characters that Windows-1252 lacks gives exit\n"
     "      status 4 and names them",
     commandeSheet},
};

std::string texteUsage() {
  std::string u = "usage: veltrum [--home DIR] COMMAND ARGS...\n"
                  "\n"
                  "  --home DIR  the installation folder (default: VELTRUM_HOME, else beside the program)\n"
                  "\n"
                  "commands:\n"
                  "  help        this text\n"
                  "  --version   the version of the program\n";
  for (const Commande& c : commandes) {
    // The syntax is tested by its first character, so a command without arguments needs "" in the
    // table and not a null pointer. "types" then gives "  types" with no trailing space, while
    // "calc" gives "  calc OPERATION A...".
    std::string appel = std::string(c.nom) + (*c.syntaxe != '\0' ? std::string(" ") + c.syntaxe : "");
    u += "  " + appel + "\n      " + c.aide + "\n";
  }
  return u;
}

// An empty message prints the usage text alone, as when no command is given. The message goes out
// by fprintf without conversion because it can hold a name taken straight from argv, which is not
// engine text.
int erreurUsage(const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "veltrum: %s\n", message.c_str());
  std::fputs(texteUsage().c_str(), stderr);
  return sortieUsage;
}

// Qt's notes about the session (no XDG_RUNTIME_DIR off screen) are not
// the user's concern; everything else goes to standard error.
void messagesQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // A fatal message is let through even with this prefix, since Qt ends the program after it and
  // the reason would otherwise be lost.
  if (type != QtFatalMsg && message.startsWith(u"QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The comparison is exact, letter case included. The pointer given back leads into the static
// table, so it stays valid for the whole run and is not to be freed; null means an unknown name.
const Commande* trouverCommande(const std::string& nom) {
  for (const Commande& c : commandes)
    if (nom == c.nom) return &c;
  return nullptr;
}

} // namespace

// Reads the command line by moving i forward: with "--home D calc PlusDecimal 1 2", i goes from 1
// to 3, the name is taken there, and the three arguments left go to the command. Whatever can be
// answered or refused without the engines is dealt with before they start.
int main(int argc, char** argv) {
  int i = 1;
  std::string home;
  // The option is recognised only ahead of the command name; placed later, it is handed to the
  // command like any other argument.
  if (i < argc && std::strcmp(argv[i], "--home") == 0) {
    if (i + 1 >= argc) return erreurUsage("--home needs a folder");
    home = cheminDepuisSysteme(argv[i + 1]);
    i += 2;
  }
  if (i >= argc) return erreurUsage("");
  std::string nom = argv[i++];
  // The version and the help are answered before the engines start, so they work even where no
  // installation can be found.
  if (nom == "--version") {
    std::printf("veltrum %s\n", VELTRUM_VERSION);
    return sortieReussie;
  }
  if (nom == "help" || nom == "--help") {
    std::fputs(texteUsage().c_str(), stdout);
    return sortieReussie;
  }
  // Looked up before the start-up, so a mistyped name is refused at once with the usage text.
  const Commande* commande = trouverCommande(nom);
  if (commande == nullptr) return erreurUsage("unknown command: " + nom);
  // The command receives only what follows its name, so its element 0 is its first own argument,
  // and the list is empty when there is none.
  Arguments arguments;
  // file names among them reach the file system unchanged (encodage.h)
  for (; i < argc; ++i) arguments.push_back(depuisSysteme(argv[i]));

  // Must come before demarrerMoteurs, so that a message shown by a start-up step already goes to
  // standard error.
  installerDialoguesConsole();
  // the box engine draws off screen; no other command needs Qt
  std::unique_ptr<QGuiApplication> application;
  // These are the commands that need both the Qt application and preparerBoites. For the others
  // the pointer stays null. It is declared outside the try block so that the application is still
  // there while the command runs and while an error is reported.
  bool dessin = nom == "boxes" || nom == "render" || nom == "hit" || nom == "edit" || nom == "print";
  if (dessin) {
    // Qt chooses its platform when the application object is constructed, so this has to be set
    // first. It replaces any value the user has set, and lets drawing work on a machine without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application so that the notes Qt writes during its construction are
    // filtered too.
    qInstallMessageHandler(messagesQt);
    // Qt may remove the options it knows from argv and lower argc. The command name and its
    // arguments have been copied by now, so they are not affected. Qt also keeps a reference to
    // argc, which lives in main as long as the application does.
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  // Covers the start-up as well as the command: an erreur_gene from either becomes one message on
  // standard error and the failure status. Exceptions of other types are not caught here.
  try {
    // Nothing is printed on false, because the step that asked for the stop has shown its message.
    if (!demarrerMoteurs(home)) return sortieEchec;
    if (dessin) preparerBoites();
    int statut = commande->executer(arguments);
    // A command only reports what is wrong with its arguments and returns sortieUsage; the usage
    // text is added here, once for all commands.
    if (statut == sortieUsage) std::fputs(texteUsage().c_str(), stderr);
    return statut;
  } catch (const erreur_gene& e) {
    ecrireErreur(e.message());
    return sortieEchec;
  }
}
