// The virtual keyboard `TFicheCalculette`: a tool window, always on top,
// whose buttons send digits, letters, operators, relations, templates and
// cursor moves to the expression window and give it the keyboard focus
// back. Keys typed while the keyboard has the focus go to the expression
// window's key handlers.
#pragma once

#include <QWidget>
#include <map>
#include <string>

class QMenuBar;
class QToolButton;
class TFicheTumo;

enum class ModeCalculette { saisie, noeud };

class TFicheCalculette : public QWidget {
public:
  explicit TFicheCalculette(TFicheTumo& fiche);

  // Captions, hints and the buttons that depend on the language (the
  // decimal separator, the drawing of <= and >=), after the texts.
  void preparer();

  // The typing state of the expression window changed: shown while the
  // user wants it; in node mode with no node edited every button is off.
  void ChangerMode(ModeCalculette mode);
  // Beside the expression window (300 right of and 100 below its corner),
  // wanted and shown.
  void Placer();
  // The expression window's menu item: wanted and shown.
  void Montrer();
  // The expression window closes: hidden, still wanted.
  void cacherAvecFenetre();
  bool place() const { return place_; }
  bool voulu() const { return voulu_; }
  ModeCalculette mode() const { return mode_; }

  // A button by component name ("SpeedButtonNum"), null when none.
  QToolButton* bouton(const std::string& nom) const;
  // The text sent: as an insertion in typing mode (or when `toujours`),
  // into the node edit box in node mode; the expression window then has
  // the focus.
  void EnvoyerTexte(const std::string& texte, bool toujours);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  QWidget* creerPanneau(const char* nom, const std::vector<std::vector<const char*>>& lignes);
  void creerMenu(QMenuBar* barre);
  void brancher();
  void effacer(bool suppr);
  void deplacer(bool droite);
  void rendreFocus();

  TFicheTumo& fiche_;
  ModeCalculette mode_ = ModeCalculette::saisie;
  bool voulu_ = false, place_ = false;
  std::map<std::string, QToolButton*> boutons_;
  std::map<std::string, QAction*> actions_;
};
