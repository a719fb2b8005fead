// The open and save dialogs of files, shown through one replaceable
// interface: the windows install the file window, the command-line tool and
// the tests answer for the user.
#pragma once

#include <string>

// What a file dialog shows and what the user chose.
struct DemandeFichier {
  std::string titre;
  // "name|pattern" pairs separated by "|": "Feuilles d'exercices|*.exo".
  std::string filtre;
  std::string dossier;         // the folder it starts in, then the chosen file's folder
  std::string nomFichier;      // the proposed name, then the chosen file's full path; empty on cancel
  std::string extensionDefaut; // without dot: added to a name typed without extension
};

class InterfaceFichiers {
public:
  virtual ~InterfaceFichiers() = default;
  // Shows the dialog; false (and an empty `nomFichier`) when the user cancels.
  virtual bool ouvrir(DemandeFichier& demande) = 0;
  virtual bool enregistrer(DemandeFichier& demande) = 0;
};

// The interface in use; the default cancels every dialog.
InterfaceFichiers& fichiers();
// Installs another interface (null restores the default); gives the previous
// one.
InterfaceFichiers* installerFichiers(InterfaceFichiers* interface);

// The open and save dialogs of the file window: on success `dossier` holds
// the chosen file's folder and `nomFichier` its full name; on cancel
// `nomFichier` is empty.
bool dialogueOuvrir(const std::string& titre, const std::string& filtre, std::string& dossier,
                    std::string& nomFichier, const std::string& extensionDefaut);
bool dialogueEnregistrer(const std::string& titre, const std::string& filtre, std::string& dossier,
                         std::string& nomFichier, const std::string& extensionDefaut);

// The name with the extension added when its file name has none.
std::string avecExtension(const std::string& nom, const std::string& extension);
