// Helpers of the documents tests: values written in the object syntax, a
// temporary folder for each test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogues_fichiers.h"
#include "ecrivain.h"
#include "lecteur.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "outils_test.h"

// The value of a one-line text in the object syntax.
inline Alo* valeur(const std::string& texte) { return lireTexte(texte); }
// A value as sheet files write it: quoting and the exchange forms on.
inline std::string ecritFichier(Alo* x) {
  EnEcriture ecriture;
  return versTexte(x);
}

inline std::string contenuDe(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Text with LF line ends as a sheet file holds it: CR LF.
inline std::string avecCrLf(const std::string& texte) {
  std::string r;
  for (char c : texte) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return r;
}

// A fresh folder of its own for each test, removed afterwards.
class AvecDossierTemporaire : public testing::Test {
protected:
  std::filesystem::path dossier;

  AvecDossierTemporaire() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(t->test_suite_name()) + "_" + t->name();
    for (char& c : nom)
      if (c == '/') c = '_';
    dossier = std::filesystem::temp_directory_path() / ("veltrum_doc_" + std::to_string(getpid()) + "_" + nom);
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  ~AvecDossierTemporaire() override {
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
  }

  std::string chemin(const std::string& nom) const { return (dossier / nom).string(); }
  std::string ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
    return chemin(nom);
  }
  std::vector<std::string> fichiers() const {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

// Answers every file dialog with the next path of `reponses` (cancel when
// none is left) and records the requests.
class FichiersScriptes : public InterfaceFichiers {
public:
  std::vector<std::string> reponses;
  std::vector<DemandeFichier> demandes;
  FichiersScriptes() { avant_ = installerFichiers(this); }
  ~FichiersScriptes() override { installerFichiers(avant_); }
  bool ouvrir(DemandeFichier& d) override { return repondre(d); }
  bool enregistrer(DemandeFichier& d) override { return repondre(d); }

private:
  bool repondre(DemandeFichier& d) {
    demandes.push_back(d);
    if (reponses.empty()) {
      d.nomFichier.clear();
      return false;
    }
    d.nomFichier = reponses.front();
    reponses.erase(reponses.begin());
    return true;
  }
  InterfaceFichiers* avant_;
};
