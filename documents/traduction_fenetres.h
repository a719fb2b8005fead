// Captions of a window's components from the localised texts, by component
// name (`objectName`): labels with the prefix "l", buttons through
// `texteBouton`, check boxes "cb", group boxes "gb", radio buttons "rb",
// tab pages "ts"; and the text font of the installation.
#pragma once

#include <QFont>
#include <string>

class QMenuBar;
class QWidget;

// The text font: `policeTextes` at `taillePolice` points.
QFont policeTextes();
// Gives every named component of the window its caption and the window the
// text font. A component whose name has no text keeps its caption.
void traduireFenetre(QWidget* fenetre);
// The caption of a menu item: `texteMenu` of its name, "Menupp" read as
// "Menu", "..." added for an item that opens a dialog.
std::string legendeMenu(const std::string& composant, bool ouvreDialogue);
// Access keys of the main menu: the visible top-level menus share one set
// of letters, each menu's visible items a fresh set. Nothing when the text
// `@AvecCarCommande` is "n".
void donnerTouchesAcces(QMenuBar* barre);
