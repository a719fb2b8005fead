#include "images_texte_mixte.h"

#include <filesystem>

#include <QImageReader>
#include <set>

#include "chemins.h"
#include "dialogues.h"
#include "encodage.h"
#include "images_jpeg.h"
#include "texte_qt.h"
#include "textes.h"
#include "valeurs.h"

namespace {

std::set<std::string>& avertissementsMontres() {
  static std::set<std::string> montres;
  return montres;
}

// The path as the file system takes it: blanks for "%20", "/" separators.
std::string cheminFichier(std::string chemin) {
  for (size_t i; (i = chemin.find("%20")) != std::string::npos;) chemin.replace(i, 3, " ");
  for (char& c : chemin)
    if (c == '\\') c = '/';
  return chemin;
}

bool estJpeg(const std::string& fichier) {
  return tailleJpeg(fichier).has_value(); // by its content, whatever its name says
}

// The size of a picture of another format, from its header.
TailleImage tailleAutre(const std::string& fichier) {
  QImageReader lecteur(QString::fromStdString(cheminSysteme(fichier)));
  QSize taille = lecteur.size();
  return {taille.width(), taille.height()};
}

// The file the path names, trying the endings in order.
std::string fichierDeLImage(const std::string& base) {
  if (fichierExiste(base)) return base;
  for (const char* fin : {".JPG", ".jpg", ".jpeg", ".JPEG", ".BMP", ".bmp"})
    if (fichierExiste(base + fin)) return base + fin;
  return {};
}

} // namespace

void avertirUneFois(const std::string& message) {
  if (avertissementsMontres().insert(message).second) messageAttention(message);
}

void oublierAvertissements() { avertissementsMontres().clear(); }

ImageChargee chargerImageMixte(const std::string& chemin, const std::string& dossier) {
  ImageChargee resultat;
  // "..\" climbs the sheet's folder by name, so that a folder that is gone
  // (a sheet moved since) does not hide a picture that is still there
  std::string nom = std::filesystem::path(dossier + "/" + cheminFichier(chemin)).lexically_normal().string();
  resultat.fichier = fichierDeLImage(nom);
  if (resultat.fichier.empty()) {
    avertirUneFois("impossible de charger l'image " + chemin);
    return resultat;
  }
  bool jpeg = estJpeg(resultat.fichier);
  std::optional<TailleImage> taille = jpeg ? tailleJpeg(resultat.fichier) : tailleAutre(resultat.fichier);
  if (taille && taille->largeur > 0 && !tailleAcceptable(*taille)) {
    avertirUneFois(texteDe("ImageTropGrande") + " : " + chemin);
    return resultat;
  }
  resultat.image = jpeg ? lireJpeg(resultat.fichier)
                        : QImage(QString::fromStdString(cheminSysteme(resultat.fichier)))
                              .convertToFormat(QImage::Format_RGB32);
  if (resultat.image.isNull()) avertirUneFois("impossible de charger l'image " + chemin);
  return resultat;
}
