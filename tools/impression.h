// Printed pages: a document (an expression, or the items of a sheet drawn
// as the box engine draws documents) cut into pages of a fixed pixel size,
// saved as JPEG pictures or gathered into one PDF.
//
// The print editor shows the document with its margins of 12 pixels; the
// printable extent is the document's width W + 124 across and its height
// H + 124 down, cut into columns 700 pixels wide and rows 750 pixels high.
// Pages are numbered column by column from the left, top to bottom within a
// column.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "alo.h"

class QPainter;
class TBoite;

constexpr int pasHorizontalPage = 700;
constexpr int pasVerticalPage = 750;
constexpr int margeEditeurImpression = 12;
constexpr int extensionImpression = 124; // two margins and 100

struct DecoupagePages {
  int colonnes = 1, rangees = 1;
  int nombre() const { return colonnes * rangees; }
  // The offsets of page `numero` (from 1) in the printable extent.
  int decalageHorizontal(int numero) const { return pasHorizontalPage * ((numero - 1) / rangees); }
  int decalageVertical(int numero) const { return pasVerticalPage * ((numero - 1) % rangees); }
};
// The smallest c and r with 700 c >= W + 124 and 750 r >= H + 124.
DecoupagePages decouperPages(int largeur, int hauteur);

// A document made of blocks one under the other: each block is an
// expression or a sheet item, its box tree built again whenever it is
// painted (the texts of a problem are laid out into the one process-wide
// banner, so only one problem's tree can be alive at a time).
class DocumentImprime {
public:
  DocumentImprime() = default;
  ~DocumentImprime();
  DocumentImprime(const DocumentImprime&) = delete;
  DocumentImprime& operator=(const DocumentImprime&) = delete;
  DocumentImprime(DocumentImprime&& autre) noexcept;
  DocumentImprime& operator=(DocumentImprime&&) = delete;

  // An expression (in usual notation, trees drawn where marked).
  static DocumentImprime expression(Alo* e);
  // The items of a sheet (all, or only item `numero` from 1 when it is not
  // 0); pictures with relative paths are looked for in `dossierImages`.
  // Raises "print: the sheet has no item N" for a missing item.
  static DocumentImprime feuille(Alo* feuille, int numero, const std::string& dossierImages);

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  DecoupagePages pages() const { return decouperPages(largeur_, hauteur_); }

  // Paints page `numero` (from 1) on white with its top-left corner at the
  // painter's origin, 700 x 750 units.
  void peindrePage(QPainter& peintre, int numero) const;
  // The page as a picture, at `echelle` device pixels per unit.
  QImage imagePage(int numero, int echelle = 1) const;

private:
  struct Bloc {
    Alo* valeur = nullptr;
    bool document = false; // a sheet item
    int y = 0, largeur = 0, hauteur = 0;
  };
  TBoite* construire(const Bloc& bloc) const;
  void ajouter(Alo* valeur, bool document);
  TBoite* boiteDe(size_t i) const;

  std::vector<Bloc> blocs_;
  std::string dossierImages_;
  int largeur_ = 0, hauteur_ = 0;
  mutable TBoite* boite_ = nullptr; // the tree of block `blocConstruit_`
  mutable size_t blocConstruit_ = static_cast<size_t>(-1);
};

// Writes the pages as DOSSIER/page-1.jpg, page-2.jpg...; gives their count.
// Raises "fichier_pas_ouvert" + the path of a page that cannot be written.
int enregistrerPagesJpeg(const DocumentImprime& document, const std::string& dossier);
// Writes every page into one PDF, one A4 sheet of paper each, at the size
// the screen shows them (96 pixels per inch). Raises "fichier_pas_ouvert" +
// the path when the file cannot be written.
int enregistrerPdf(const DocumentImprime& document, const std::string& chemin);
