// The pictures of mixed texts: a path as a sheet stores it, looked for in
// the exercises folder, read as JPEG through our libjpeg wrapper or as any
// other format Qt reads. A path is only ever opened as a file to read.
#pragma once

#include <QImage>
#include <string>

struct ImageChargee {
  QImage image;        // null when nothing could be shown
  std::string fichier; // the file read (empty when none was found)
};

// The picture of `chemin` (a relative path with "\" or "/" separators,
// "..\" to climb and "%20" for blanks) under `dossier`: the file itself
// when it exists, else the path with ".JPG", ".jpg", ".jpeg", ".JPEG",
// ".BMP", ".bmp" appended, the first found. A file that cannot be read
// shows, once per run, the warning "impossible de charger l'image " + the
// path; a picture wider or higher than `coteMaxImage`, or with more than
// `pixelsMaxImage` pixels, is not decoded and shows, once per run, the text
// "ImageTropGrande" + " : " + the path.
ImageChargee chargerImageMixte(const std::string& chemin, const std::string& dossier);

// The show-once warnings: each message is shown the first time only.
void avertirUneFois(const std::string& message);
// Forgets the warnings shown (tests).
void oublierAvertissements();
