#include "demarrage_editeur.h"

#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#include "application.h"
#include "boite.h"
#include "demarrage_moteurs.h"
#include "dialogues_fichiers.h"
#include "encodage.h"
#include "erreurs.h"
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
#include "fiche_fichiers.h"
#include "fiche_impression.h"
#include "fiche_liste_pb.h"
#include "fiche_parametres.h"
#include "fiche_tumo.h"
#include "installation.h"
#include "journal.h"
#include "textes.h"
#include "traduction_fenetres.h"

namespace {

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
  if (etatErreurs.etatProgramme != nullptr && estEntree(evenement->type())) return true;
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (const erreur_gene& e) {
    montrerErreurEchappee(e.message());
  } catch (const std::exception& e) {
    montrerErreurEchappee(e.what());
  }
  return false;
}

Editeur::Editeur() {
  listePb_ = new TFicheListePb();
  dialogues_ = new TFicheDialogues(listePb_);
  installerDialogues(dialogues_);
  fichiers_ = std::make_unique<TFicheFichiers>(listePb_);
  installerFichiers(fichiers_.get());
  parametres_ = new TFicheParametresVELTRUM(listePb_);
  tumo_ = new TFicheTumo(listePb_);
  tumo_->setWindowFlag(Qt::Window);
  listePb_->actions().crochets.expression = [this] { tumo_->OuvrirSurEtapeVide(); };
  dialMixte_ = new TFicheDialMixteBMP(listePb_);
  dialMixte_->setWindowFlag(Qt::Window);
  dialMixte_->FixerEditeurExpression([this](Alo* etape) { return tumo_->EditerModal(etape); });
  rapports_ = std::make_unique<RapportsDansDialogue>(*dialMixte_);
  installerRapports(rapports_.get());
}

Editeur::~Editeur() {
  installerRapports(nullptr);
  installerFichiers(nullptr);
  installerDialogues(nullptr);
  delete listePb_;
}

bool Editeur::demarrer(const std::string& dossierAppli, const std::string& dossierJournal) {
  if (!demarrerMoteurs(dossierAppli)) return false;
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

const char* nomsFenetres() {
  return "TFicheListePb, TFicheDialogues, TFicheParametresVELTRUM, TFicheTumo, TFicheCalculette, "
         "TFicheDialMixteBMP, TFicheRechercheFeuilles, TFicheImpression (with --expression), or a menu "
         "of the main window "
         "(MenuFichier, "
         "MenuEdition, MenuExercices, MenuAide, pmListePb)";
}

QWidget* Editeur::fenetre(const std::string& nom) {
  if (nom.empty() || nom == "TFicheListePb") return listePb_;
  if (nom == "TFicheDialogues") return dialogues_;
  if (nom == "TFicheParametresVELTRUM") return parametres_;
  if (nom == "TFicheTumo") return tumo_;
  if (nom == "TFicheCalculette") return tumo_->calculette();
  if (nom == "TFicheDialMixteBMP") return dialMixte_;
  if (nom == "TFicheImpression") return tumo_->impression();
  if (nom == "TFicheRechercheFeuilles") return listePb_->rechercheFeuilles();
  // a menu of the main window by its component name, for looking at its captions
  return listePb_->findChild<QMenu*>(QString::fromStdString(nom));
}

void Editeur::montrerDansDialMixte(const ContenuDialMixte& c) {
  ListeProblemes& liste = listePb_->actions().liste();
  liste.ReconstruireListe();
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
  if (!c.essai.empty()) dialMixte_->EssayerReponse(ExpressionDeTexte(utf8VersWindows1252(c.essai), false));
}

void Editeur::capturerQuandInactif(const std::string& fichier, const std::string& nomFenetre) {
  QTimer::singleShot(0, qApp, [this, fichier, nomFenetre] {
    QWidget* w = fenetre(nomFenetre);
    if (w == nullptr) {
      std::fprintf(stderr, "veltrum-editor: unknown window %s (windows: %s)\n", nomFenetre.c_str(),
                   nomsFenetres());
      QCoreApplication::exit(2);
      return;
    }
    if (w == dialogues_) {
      DemandeDialogue d;
      d.couleur = couleurBoutons;
      d.titre = texteDe("question");
      d.texte = texteDe("K_EngListeEnCours");
      d.boutons = "oui-non-esc";
      d.boutonDefaut = "esc";
      dialogues_->preparer(d);
    }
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
    bool ecrit = w->grab().save(QString::fromStdString(fichier), "PNG");
    if (!ecrit) std::fprintf(stderr, "veltrum-editor: cannot write %s\n", fichier.c_str());
    QCoreApplication::exit(ecrit ? 0 : 1);
  });
}
