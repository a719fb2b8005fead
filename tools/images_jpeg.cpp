/*
 * Reads and writes JPEG files through libjpeg and turns its faults into plain return values. Both
 * directions install the same error handler, which jumps back into the calling function; that
 * function destroys the libjpeg object and reports failure. One decoding routine serves both the
 * size query and the full read, stopping after the header for the former. The size limit is
 * checked between header and pixels, before memory is taken for the picture.
 */
#include "images_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "encodage.h"
#include "rendu.h"
#include "valeurs.h"

namespace {

// libjpeg reports faults through `error_exit`, which must not return: it
// jumps back to the call, which then releases what it holds.
struct GestionErreurs {
  // Must stay the first member: libjpeg only knows a pointer to this part, and sortirSurErreur
  // casts that pointer back to the whole structure.
  jpeg_error_mgr publique;
  std::jmp_buf retour;
};

void sortirSurErreur(j_common_ptr info) {
  GestionErreurs* gestion = reinterpret_cast<GestionErreurs*>(info->err);
  std::longjmp(gestion->retour, 1);
}

// Replaces libjpeg's default output, which would print warnings to stderr.
void sansMessage(j_common_ptr) {}

// Closes the file on whichever path the function returns, including the return that follows a
// jump. Copying is forbidden because two owners would close the same handle twice.
class Fichier {
public:
  Fichier(const std::string& chemin, const char* mode) : f_(std::fopen(cheminSysteme(chemin).c_str(), mode)) {}
  ~Fichier() {
    if (f_ != nullptr) std::fclose(f_);
  }
  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;
  std::FILE* get() const { return f_; }
  // Closes now and tells whether everything written reached the file.
  bool fermer() {
    // Buffered data may only reach the disk in fclose, so its result matters after writing. The
    // pointer is then cleared to keep the destructor from closing again.
    bool bien = f_ != nullptr && std::fclose(f_) == 0;
    f_ = nullptr;
    return bien;
  }

private:
  std::FILE* f_;
};

// Decodes the whole picture, or only its header when `image` is null. The
// objects touched across the jump are volatile or live outside this frame.
bool decoder(const std::string& chemin, TailleImage& taille, QImage* image) {
  Fichier fichier(chemin, "rb");
  if (fichier.get() == nullptr) return false;
  jpeg_decompress_struct info;
  GestionErreurs gestion;
  std::vector<JSAMPLE> ligne; // declared before the jump target, so the jump skips no destructor
  info.err = jpeg_std_error(&gestion.publique);
  gestion.publique.error_exit = sortirSurErreur;
  gestion.publique.output_message = sansMessage;
  // setjmp gives 0 when first called and 1 when a fault jumps back. The picture is reset so that
  // the caller never receives a half-decoded one.
  if (setjmp(gestion.retour) != 0) {
    jpeg_destroy_decompress(&info);
    if (image != nullptr) *image = QImage();
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, fichier.get());
  jpeg_read_header(&info, TRUE);
  taille = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  if (image == nullptr) {
    jpeg_destroy_decompress(&info);
    return true;
  }
  // Uses the same jump as libjpeg's own faults, so there is a single cleanup path.
  if (!tailleAcceptable(taille)) longjmp(gestion.retour, 1);
  // libjpeg does not convert CMYK or YCCK to RGB. These are requested as CMYK and converted by
  // hand below; the other colour spaces are left to the library. The choice has to precede
  // jpeg_start_decompress, which fixes the output size and component count from it.
  info.out_color_space = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  if (image->isNull()) longjmp(gestion.retour, 1);
  ligne.resize(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rangee = ligne.data();
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, &rangee, 1);
    QRgb* pixels = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (unsigned x = 0; x < info.output_width; ++x) {
      const JSAMPLE* p = &ligne[static_cast<size_t>(x) * info.output_components];
      if (info.output_components == 4) { // Adobe CMYK is stored inverted
        // With inverted values 255 means no ink, so multiplying by the black channel darkens:
        // (200, 100, 50) with 128 gives (100, 50, 25).
        pixels[x] = qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
      } else {
        pixels[x] = qRgb(p[0], p[1], p[2]);
      }
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

} // namespace

bool tailleAcceptable(TailleImage taille) {
  // The product is computed in 64 bits so that two large sides cannot overflow int.
  return taille.largeur > 0 && taille.hauteur > 0 && taille.largeur <= coteMaxImage && taille.hauteur <= coteMaxImage &&
         static_cast<long long>(taille.largeur) * taille.hauteur <= pixelsMaxImage;
}

std::optional<TailleImage> tailleJpeg(const std::string& chemin) {
  TailleImage taille;
  if (!decoder(chemin, taille, nullptr)) return std::nullopt;
  return taille;
}

QImage lireJpeg(const std::string& chemin) {
  TailleImage taille;
  QImage image;
  if (!decoder(chemin, taille, &image)) return QImage();
  return image;
}

bool ecrireJpeg(const QImage& source, const std::string& chemin, int qualite) {
  if (source.isNull()) return false;
  // RGB888 stores three bytes per pixel in the order JCS_RGB expects, so rows go to libjpeg
  // without being repacked.
  QImage image = source.convertToFormat(QImage::Format_RGB888);
  Fichier fichier(chemin, "wb");
  if (fichier.get() == nullptr) return false;
  jpeg_compress_struct info;
  GestionErreurs gestion;
  info.err = jpeg_std_error(&gestion.publique);
  gestion.publique.error_exit = sortirSurErreur;
  gestion.publique.output_message = sansMessage;
  if (setjmp(gestion.retour) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, fichier.get());
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; they also overwrite the quality
  // tables, so the quality comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, qualite < 1 ? 1 : qualite > 100 ? 100 : qualite, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rangee = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &rangee, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The file is closed explicitly here, so a disk that fills up at the last flush is reported as
  // false.
  return fichier.fermer();
}

// The case of an accepted name is kept: "A.JPG" stays, "page" becomes "page.jpg" and "x.png"
// becomes "x.png.jpg".
std::string nomJpeg(const std::string& nom) {
  std::string bas = minuscules(nom);
  auto finitPar = [&bas](const std::string& fin) {
    return bas.size() >= fin.size() && bas.compare(bas.size() - fin.size(), fin.size(), fin) == 0;
  };
  return finitPar(".jpg") || finitPar(".jpeg") ? nom : nom + ".jpg";
}
