/*
 * Builds the editor's windows around one main window, connects them through hooks, and can save a
 * picture of any one of them without a user. The application object must exist first, as it names
 * the program and catches exceptions that event handlers let out. Constructing `Editeur` creates
 * and links the windows, then `demarrer` starts the engines, opens the journal and prepares the
 * windows. `capturerQuandInactif` only queues its work, which runs in the event loop and ends it
 * with an exit status.
 */
#include "demarrage_editeur.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#include "application.h"
#include "boite.h"
#include "console_ligne.h"
#include "demarrage_moteurs.h"
#include "dialogues_fichiers.h"
#include "encodage.h"
#include "erreurs.h"
#include "editeur_probleme.h"
#include "affichage_rapports.h"
#include "apercu_feuille.h"
#include "atomes.h"
#include "feuille.h"
#include "fiche_calculette.h"
#include "fiche_dial_mixte.h"
#include "fiche_recherche_feuilles.h"
#include "parseur.h"
#include "verification_feuille.h"
#include "fiche_dialogues.h"
#include "fiche_editeur.h"
#include "fiche_fichiers.h"
#include "fiche_impression.h"
#include "fiche_liste_pb.h"
#include "fiche_parametres.h"
#include "fiche_tumo.h"
#include "fiche_tav.h"
#include "fiche_trace.h"
#include "installation.h"
#include "journal.h"
#include "textes.h"
#include "traduction_fenetres.h"

namespace {

// Keyboard, shortcut, mouse button and wheel events only. Painting, timers and mouse moves are not
// listed, so `notify` keeps delivering them while it holds input back.
bool estEntree(QEvent::Type t) {
  switch (t) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::Shortcut:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel: return true;
  default: return false;
  }
}

// Called from the handlers in `notify`, so nothing may be thrown from here: it would go up into
// Qt's event loop. The journal is written first and keeps the message even if the box cannot be
// shown.
void montrerErreurEchappee(const std::string& message) {
  ecrireJournal("erreur : " + message);
  try {
    messageAttention(message);
  } catch (...) {
  }
}

} // namespace

ApplicationVeltrum::ApplicationVeltrum(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(u"veltrum"_qs);
  setOrganizationName(u"veltrum"_qs);
  setDesktopFileName(u"veltrum-editor"_qs);
  // the engines' stop request ends the event loop once it runs again
  etatApplication.surArret = [] {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  };
}

bool ApplicationVeltrum::notify(QObject* destinataire, QEvent* evenement) {
  // While `etatProgramme` is set, user input is dropped; returning true tells Qt that the event
  // was dealt with, and windows can still repaint.
  if (etatErreurs.etatProgramme != nullptr && estEntree(evenement->type())) return true;
  try {
    // Qt does not support exceptions crossing its event loop, so they are stopped at this single
    // point that each event passes through. The event then counts as not handled.
    return QApplication::notify(destinataire, evenement);
  } catch (const erreur_gene& e) {
    montrerErreurEchappee(e.message());
  } catch (const std::exception& e) {
    montrerErreurEchappee(e.what());
  }
  return false;
}

Editeur::Editeur() {
  // Created first because the other windows receive it as their parent. The hooks below capture
  // `this`, so they are valid only as long as this object lives.
  listePb_ = new TFicheListePb();
  dialogues_ = new TFicheDialogues(listePb_);
  installerDialogues(dialogues_);
  fichiers_ = std::make_unique<TFicheFichiers>(listePb_);
  installerFichiers(fichiers_.get());
  parametres_ = new TFicheParametresVELTRUM(listePb_);
  tumo_ = new TFicheTumo(listePb_);
  // Keeps it a separate top-level window although it has a parent; `dialMixte_` gets the same flag
  // below.
  tumo_->setWindowFlag(Qt::Window);
  listePb_->actions().crochets.expression = [this] { tumo_->OuvrirSurEtapeVide(); };
  // the problem editor edits its expressions in the expression window, modally
  listePb_->editeur()->modele().crochets.editerEtape = [this](Alo* etape) { return tumo_->EditerModal(etape); };
  // the engine's console and trace: hidden until a developer asks for them
  trace_ = new TFicheTrace(listePb_);
  tav_ = new TFicheTAV(trace_, listePb_);
  // until the expression window offers them in its menus, Ctrl+Shift+T in
  // the main window shows the console
  auto* console = new QAction(listePb_);
  console->setObjectName("ActionConsoleTAV");
  console->setShortcut(QKeySequence(QString::fromUtf16(u"Ctrl+Shift+T")));
  QObject::connect(console, &QAction::triggered, tav_, [this] { tav_->ouvrirConsole(); });
  listePb_->addAction(console);
  tumo_->crochetsMoteur.console = [this] { tav_->ouvrirConsole(); };
  tumo_->crochetsMoteur.trace = [this] { trace_->montrerTrace(); };
  dialMixte_ = new TFicheDialMixteBMP(listePb_);
  dialMixte_->setWindowFlag(Qt::Window);
  dialMixte_->FixerEditeurExpression([this](Alo* etape) { return tumo_->EditerModal(etape); });
  // pictures of the sheet's texts are found from the sheet's own folder
  dialMixte_->FixerDossierImages([this] { return listePb_->actions().dossier(); });
  // Holds a reference to the dialog, so it is made after it and installed last.
  rapports_ = std::make_unique<RapportsDansDialogue>(*dialMixte_);
  installerRapports(rapports_.get());
}

// The global hooks are cleared first, so that none points to an object being destroyed. Deleting
// the main window takes its Qt children with it, and the two `unique_ptr` members go only after
// this body.
Editeur::~Editeur() {
  installerRapports(nullptr);
  installerFichiers(nullptr);
  installerDialogues(nullptr);
  delete listePb_;
}

bool Editeur::demarrer(const std::string& dossierAppli, const std::string& dossierJournal) {
  // Comes first because `cheminsInstallation`, read below for the journal, belongs to the
  // installation the engines start from. On failure nothing else is prepared.
  if (!demarrerMoteurs(dossierAppli)) return false;
  // Qt derives this folder from the organisation and application names, which the
  // `ApplicationVeltrum` constructor has to have set before.
  std::string secours = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  if (!dossierJournal.empty())
    choisirJournal(dossierJournal, "");
  else
    choisirJournal(cheminsInstallation.dossierAppli, cheminDepuisSysteme(secours));
  ecrireJournal("démarrage de l'éditeur");
  preparerBoites();
  parametres_->preparer();
  listePb_->preparer();
  tumo_->preparer();
  return true;
}

// Shown when `fenetre` finds nothing; a window added there has to be added to this text by hand.
const char* nomsFenetres() {
  return "TFicheListePb, TFicheDialogues, TFicheParametresVELTRUM, TFicheTumo, TFicheCalculette, TFicheEditeur\n"
         "  (with --item N), TFicheTAV, TFicheTrace, TFicheDialMixteBMP, TFicheRechercheFeuilles,\n"
         "  TFicheImpression (with --expression), or a menu of the main window "
         "(MenuFichier, "
         "MenuEdition, MenuExercices, MenuAide, pmListePb)";
}

// An empty name means the main window. The result is null when neither the names nor the menus
// match, and it remains owned by the editor's windows.
QWidget* Editeur::fenetre(const std::string& nom) {
  if (nom.empty() || nom == "TFicheListePb") return listePb_;
  if (nom == "TFicheDialogues") return dialogues_;
  if (nom == "TFicheParametresVELTRUM") return parametres_;
  if (nom == "TFicheEditeur") return listePb_->editeur();
  if (nom == "TFicheTumo") return tumo_;
  if (nom == "TFicheCalculette") return tumo_->calculette();
  if (nom == "TFicheTAV") return tav_;
  if (nom == "TFicheTrace") return trace_;
  if (nom == "TFicheDialMixteBMP") return dialMixte_;
  if (nom == "TFicheImpression") return tumo_->impression();
  if (nom == "TFicheRechercheFeuilles") return listePb_->rechercheFeuilles();
  // a menu of the main window by its component name, for looking at its captions
  return listePb_->findChild<QMenu*>(QString::fromStdString(nom));
}

void Editeur::montrerDansDialMixte(const ContenuDialMixte& c) {
  ListeProblemes& liste = listePb_->actions().liste();
  // Rebuilt before `lignes()` is read, so that the rows searched below belong to the present
  // sheet.
  liste.ReconstruireListe();
  // Starts as the whole list of items and is narrowed to one element if its number matches; with
  // an empty or unknown number, all items stay.
  Alo* cible = itemsDe(liste.feuille());
  for (const LigneGrille& l : liste.lignes())
    if (!c.item.empty() && l.numero == c.item) cible = l.element;
  if (c.verification) {
    // a clean sheet shows its message in the viewer rather than in a modal box
    VerificationElements v = VerificationDe(cible);
    if (v.faute)
      dialMixte_->AfficherMixte(v.rapport, "ok-imprimer");
    else
      dialMixte_->AfficherMixte(chaine(messageVerificationOk(v.nature)), "ok");
    return;
  }
  dialMixte_->AfficherApercu(cible, ApercuDe(cible, c.niveau).texte);
  // The trial answer arrives as UTF-8, while the parser is given Windows-1252 here. It is tried
  // after the preview is displayed, and never in the verification case.
  if (!c.essai.empty()) dialMixte_->EssayerReponse(ExpressionDeTexte(utf8VersWindows1252(c.essai), false));
}

void Editeur::capturerQuandInactif(const std::string& fichier, const std::string& nomFenetre,
                                   const std::string& item) {
  // A zero delay runs this once the event loop is turning, which `QCoreApplication::exit` needs to
  // have any effect. The strings are captured by copy because the caller's may be gone by then.
  QTimer::singleShot(0, qApp, [this, fichier, nomFenetre, item] {
    if (!item.empty() && !listePb_->ouvrirItem(item)) {
      std::fprintf(stderr, "veltrum-editor: the sheet has no item %s\n", item.c_str());
      // Status 2 means that the item or window asked for does not exist; 1 is kept for a picture
      // that cannot be written, and 0 for success.
      QCoreApplication::exit(2);
      return;
    }
    QWidget* w = fenetre(nomFenetre);
    if (w == nullptr) {
      std::fprintf(stderr, "veltrum-editor: unknown window %s (windows: %s)\n", nomFenetre.c_str(),
                   nomsFenetres());
      QCoreApplication::exit(2);
      return;
    }
    // This window takes its content from a request, so a sample question with three buttons is
    // prepared for the picture.
    if (w == dialogues_) {
      DemandeDialogue d;
      d.couleur = couleurBoutons;
      d.titre = texteDe("question");
      d.texte = texteDe("K_EngListeEnCours");
      d.boutons = "oui-non-esc";
      d.boutonDefaut = "esc";
      dialogues_->preparer(d);
    }
    if (w == tav_ || w == trace_) {
      // a developer's first lines, with the trace of the method they call
      std::string affiche;
      // Marks and trace list are set before the sample lines run, since they have to be in place
      // when the traced method is called.
      reglerMarques("tav", affiche);
      reglerListeTrace(ListeTrace::methodesApplication, lireListeTrace("ReconnaitreCarre"));
      trace_->marques()->setText(QString::fromStdString(affiche));
      for (const char* ligne :
           {"(+ 1 2)", "(ReconnaitreCarre <<x^2+2x y+y^2>>)", "(SeparerCoefficient <<-3x^2y>>)"}) {
        tav_->memo()->appendPlainText(ligne);
        executerLigne(ligne);
      }
    }
    // `popup` returns at once, unlike `exec`, so the code goes on to the picture. The main window
    // is shown first to give the menu its place.
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      listePb_->show();
      menu->popup(listePb_->geometry().topLeft());
    }
    if (w == tumo_ || w == tumo_->calculette()) {
      tumo_->show();
      tumo_->activateWindow();
      QApplication::setActiveWindow(tumo_);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      // the keyboard is placed on the first tick while the window is active
      if (!tumo_->calculette()->place()) tumo_->calculette()->Placer();
    }
    w->show();
    // the window lays itself out and paints in the events that follow
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // `grab` renders the widget itself, so windows lying over it on the screen do not appear in
    // the file.
    bool ecrit = w->grab().save(QString::fromStdString(fichier), "PNG");
    if (!ecrit) std::fprintf(stderr, "veltrum-editor: cannot write %s\n", fichier.c_str());
    QCoreApplication::exit(ecrit ? 0 : 1);
  });
}
