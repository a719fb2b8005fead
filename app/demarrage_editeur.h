// The start-up of the editor program with its windows, in the order of the
// start-up steps: the application object, the windows of the main set
// (kept hidden), the engines, then the main window's empty sheet.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

class RapportsDansDialogue;
class TFicheDialMixteBMP;
class TFicheDialogues;
class TFicheFichiers;
class TFicheListePb;
class TFicheParametresVELTRUM;
class TFicheTumo;
class TFicheTAV;
class TFicheTrace;

// The application object: an error escaping an event handler is shown in
// the message dialog and the program goes on; after a fatal error the
// windows no longer react to the keyboard and the mouse.
class ApplicationVeltrum : public QApplication {
public:
  ApplicationVeltrum(int& argc, char** argv);
  bool notify(QObject* destinataire, QEvent* evenement) override;
};

class Editeur {
public:
  // Creates the windows in their order; they stay hidden. The message
  // dialog and the file window become the program's dialogs, so that even
  // the start-up's fatal messages show in them.
  Editeur();
  ~Editeur();

  // The engines and the installation in `dossierAppli` (found as usual when
  // empty), the log file (in `dossierJournal` when given, else in the
  // installation or the user's data folder), then the windows' captions and
  // the main window's empty sheet. False when the start-up asked the program
  // to stop (its messages have been shown).
  bool demarrer(const std::string& dossierAppli, const std::string& dossierJournal = {});

  TFicheListePb& listePb() { return *listePb_; }
  TFicheDialogues& dialogues() { return *dialogues_; }
  TFicheParametresVELTRUM& parametres() { return *parametres_; }
  TFicheTumo& tumo() { return *tumo_; }
  TFicheTAV& console() { return *tav_; }
  TFicheTrace& trace() { return *trace_; }
  // The mixed text dialog: the reports and previews of sheets are shown in
  // it (`VerifierElements`, `VisualiserElements`), its trial field edits
  // in the expression window.
  TFicheDialMixteBMP& dialMixte() { return *dialMixte_; }
  // A window by its class name, or a menu of the main window by its
  // component name; null for an unknown one.
  QWidget* fenetre(const std::string& nom);

  // Waits until the event loop is idle, draws the window named (the main
  // window when empty) into a PNG file and ends the event loop with 0 (1
  // when the file cannot be written, 2 for an unknown window). The message
  // dialog is drawn with the question asked before closing a modified sheet;
  // the expression window and the virtual keyboard after their first timer
  // tick, so that the keyboard has been placed. With `item` (a number of the
  // grid, "2" or "2.1") the problem editor is first opened on that item
  // (exit 2 when there is none).
  void capturerQuandInactif(const std::string& fichier, const std::string& nomFenetre,
                            const std::string& item = {});
  // What the mixed text dialog shows in a picture: the verification report
  // of the open sheet, or its preview at a level (of row `item` alone when
  // given, with the answer `essai` tried under it when given).
  struct ContenuDialMixte {
    bool verification = false;
    int niveau = 4;
    std::string item, essai;
  };
  void montrerDansDialMixte(const ContenuDialMixte& contenu);

private:
  TFicheListePb* listePb_;
  TFicheDialogues* dialogues_;
  std::unique_ptr<TFicheFichiers> fichiers_;
  TFicheParametresVELTRUM* parametres_;
  TFicheTumo* tumo_;
  TFicheTrace* trace_;
  TFicheTAV* tav_;
  TFicheDialMixteBMP* dialMixte_;
  std::unique_ptr<RapportsDansDialogue> rapports_;
};

// The names `fenetre` knows, for the usage text.
const char* nomsFenetres();
