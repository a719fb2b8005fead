/*
 * Turns object names into captions: a name goes from Qt text to engine text, is looked up among
 * the localised texts, and the result goes back to Qt text. Access keys are a separate pass over
 * the menu bar that rewrites the captions the actions hold at that moment, so it has to run after
 * they are set.
 */
#include "traduction_fenetres.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "installation.h"
#include "texte_qt.h"
#include "textes.h"
#include "touches_acces.h"

namespace {

// Only the name is lowered before comparing, so the prefix must be passed in lower case.
bool commencePar(const std::string& nom, const std::string& prefixe) {
  if (nom.size() < prefixe.size()) return false;
  for (size_t i = 0; i < prefixe.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(nom[i])) != prefixe[i]) return false;
  return true;
}

// The caption of a component: its own text, else the text of its name less
// the prefix; a missing text shows as its key between underscores.
std::string legendeDe(const std::string& nom, const std::string& prefixe) {
  return texteAvecPrefixe(nom, prefixe);
}

} // namespace

QFont policeTextes() {
  QFont f(versQString(reglagesLangue.policeTextes));
  // Qt needs a point size above zero, so an unset or negative setting falls back to 8.
  f.setPointSize(reglagesLangue.taillePolice > 0 ? reglagesLangue.taillePolice : 8);
  return f;
}

void traduireFenetre(QWidget* fenetre) {
  fenetre->setFont(policeTextes());
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    std::string nom = depuisQString(w->objectName());
    if (nom.empty()) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(versQString(legendeDe(nom, "l")));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      c->setText(versQString(legendeDe(nom, "cb")));
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      r->setText(versQString(legendeDe(nom, "rb")));
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      b->setText(versQString(texteBouton(nom)));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      g->setTitle(versQString(legendeDe(nom, "gb")));
    } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) {
        // The name is on the page, but the caption belongs to the tab widget and is set by index.
        std::string page = depuisQString(t->widget(i)->objectName());
        if (!page.empty()) t->setTabText(i, versQString(legendeDe(page, "ts")));
      }
    }
  }
}

std::string legendeMenu(const std::string& composant, bool ouvreDialogue) {
  std::string nom = composant;
  // The 6 is the length of "menupp": "MenuppOuvrir" keeps "Ouvrir" and is looked up as
  // "MenuOuvrir".
  if (commencePar(nom, "menupp")) nom = "Menu" + nom.substr(6);
  return texteMenu(nom) + (ouvreDialogue ? "..." : "");
}

namespace {
void touchesDe(const QList<QAction*>& actions, bool aussiMenuFenetre) {
  std::set<char> utilisees;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    // This top-level menu reserves its letter even while hidden, so its key does not clash if it
    // is shown later.
    bool fenetre = aussiMenuFenetre && a->objectName() == u"MenuFenetre";
    if (a->isVisible() || fenetre) {
      std::string legende = avecToucheAcces(depuisQString(a->text()), utilisees);
      a->setText(versQString(legende));
    }
    // Hidden menus are entered too. The recursive call starts its own letter set, and the
    // exception for the hidden menu stays with the bar.
    if (QMenu* m = a->menu()) touchesDe(m->actions(), false);
  }
}
} // namespace

void donnerTouchesAcces(QMenuBar* barre) {
  if (!avecTouchesAcces()) return;
  touchesDe(barre->actions(), true);
}
