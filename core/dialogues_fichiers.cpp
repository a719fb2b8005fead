/*
 * Asks for a file name through a replaceable interface and completes the answer. Opening and
 * saving differ only in the method pointer they pass to `montrer`, which builds the request, calls
 * that method and derives the name and folder from the reply. Until another interface is
 * installed, each request is cancelled.
 */
#include "dialogues_fichiers.h"

#include "chemins.h"

namespace {

class FichiersAnnules : public InterfaceFichiers {
public:
  bool ouvrir(DemandeFichier& d) override {
    d.nomFichier.clear();
    return false;
  }
  bool enregistrer(DemandeFichier& d) override { return ouvrir(d); }
};

FichiersAnnules fichiersAnnules;
InterfaceFichiers* interfaceCourante = &fichiersAnnules;

using Methode = bool (InterfaceFichiers::*)(DemandeFichier&);

bool montrer(Methode methode, const std::string& titre, const std::string& filtre, std::string& dossier,
             std::string& nomFichier, const std::string& extensionDefaut) {
  DemandeFichier d{titre, filtre, dossier, nomFichier, extensionDefaut};
  // An accepted dialog without a name is treated as a cancel; `dossier` then keeps its value.
  if (!(fichiers().*methode)(d) || d.nomFichier.empty()) {
    nomFichier.clear();
    return false;
  }
  nomFichier = avecExtension(d.nomFichier, extensionDefaut);
  // Taken from the final name, not from `d.dossier`: "C:\f\essai" with "exo" gives
  // "C:\f\essai.exo" and folder "C:\f".
  dossier = dossierDe(nomFichier);
  return true;
}

} // namespace

InterfaceFichiers& fichiers() { return *interfaceCourante; }

// The installed object is not owned here and must outlive its use.
InterfaceFichiers* installerFichiers(InterfaceFichiers* interface) {
  InterfaceFichiers* avant = interfaceCourante;
  interfaceCourante = interface == nullptr ? &fichiersAnnules : interface;
  return avant;
}

bool dialogueOuvrir(const std::string& titre, const std::string& filtre, std::string& dossier,
                    std::string& nomFichier, const std::string& extensionDefaut) {
  return montrer(&InterfaceFichiers::ouvrir, titre, filtre, dossier, nomFichier, extensionDefaut);
}

bool dialogueEnregistrer(const std::string& titre, const std::string& filtre, std::string& dossier,
                         std::string& nomFichier, const std::string& extensionDefaut) {
  return montrer(&InterfaceFichiers::enregistrer, titre, filtre, dossier, nomFichier, extensionDefaut);
}

std::string avecExtension(const std::string& nom, const std::string& extension) {
  // Only the file name is searched, so a dot in a folder, as in "v1.2/essai", does not prevent the
  // addition.
  if (extension.empty() || nomDeFichier(nom).find('.') != std::string::npos) return nom;
  return nom + "." + extension;
}
