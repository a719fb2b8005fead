/*
 * Lays a document's blocks out in one tall column, cuts that column into fixed-size pages and
 * paints any page on a given painter. Adding a block builds its box tree once to measure it;
 * painting builds trees again as needed, keeping only the latest in a cache. The picture and PDF
 * outputs both go through peindrePage and differ only in the painter they prepare. Blocks hold
 * plain pointers to their values, which must remain valid for as long as pages are painted.
 */
#include "impression.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "boite.h"
#include "construction.h"
#include "documents_boites.h"
#include "encodage.h"
#include "erreurs.h"
#include "feuille.h"
#include "images_jpeg.h"
#include "liste.h"
#include "rendu.h"
#include "textes.h"
#include "toile_qt.h"

namespace {

// Space between two items of a sheet.
constexpr int ecartItems = 16;

// Division rounded up, for a positive b and an a that is not negative.
int plafond(int a, int b) { return (a + b - 1) / b; }

} // namespace

DecoupagePages decouperPages(int largeur, int hauteur) {
  // A width of 700 gives 824 to cover, hence 2 columns; a height of 600 gives 724, hence 1 row.
  return {std::max(1, plafond(largeur + extensionImpression, pasHorizontalPage)),
          std::max(1, plafond(hauteur + extensionImpression, pasVerticalPage))};
}

DocumentImprime::~DocumentImprime() {
  if (boite_ != nullptr) LibererBoites(boite_);
}

DocumentImprime::DocumentImprime(DocumentImprime&& autre) noexcept
    : blocs_(std::move(autre.blocs_)), dossierImages_(std::move(autre.dossierImages_)), largeur_(autre.largeur_),
      hauteur_(autre.hauteur_), boite_(autre.boite_), blocConstruit_(autre.blocConstruit_) {
  // The tree now belongs to the new object; without this, both destructors would free it.
  autre.boite_ = nullptr;
  autre.blocConstruit_ = static_cast<size_t>(-1);
}

TBoite* DocumentImprime::construire(const Bloc& bloc) const {
  TBoite* b = bloc.document ? ConstruireBoiteDocument(bloc.valeur, dossierImages_)
                            : ConstruireBoiteExpression(bloc.valeur, tailleParDefaut, false);
  try {
    Mesurer(b);
  } catch (...) {
    // Nobody else holds the tree yet, so a failed measurement must free it here.
    LibererBoites(b);
    throw;
  }
  return b;
}

TBoite* DocumentImprime::boiteDe(size_t i) const {
  if (blocConstruit_ != i) {
    // The old tree goes before the new one is built, so one document never holds two at once.
    if (boite_ != nullptr) LibererBoites(boite_);
    boite_ = nullptr;
    boite_ = construire(blocs_[i]);
    blocConstruit_ = i;
  }
  return boite_;
}

void DocumentImprime::ajouter(Alo* valeur, bool document) {
  // The first block starts at 0, later ones 16 below the previous end: heights 100 and 50 give y =
  // 0 and 116, and a total height of 166.
  Bloc bloc{valeur, document, blocs_.empty() ? 0 : hauteur_ + ecartItems, 0, 0};
  // Stored before measuring, because boiteDe finds the block by its index.
  blocs_.push_back(bloc);
  TBoite* b = boiteDe(blocs_.size() - 1);
  blocs_.back().largeur = b->Largeur();
  blocs_.back().hauteur = b->HauteurTotale();
  largeur_ = std::max(largeur_, b->Largeur());
  hauteur_ = blocs_.back().y + b->HauteurTotale();
}

DocumentImprime DocumentImprime::expression(Alo* e) {
  DocumentImprime d;
  d.ajouter(e, false);
  return d;
}

DocumentImprime DocumentImprime::feuille(Alo* feuille, int numero, const std::string& dossierImages) {
  DocumentImprime d;
  d.dossierImages_ = dossierImages;
  Alo* items = itemsDe(feuille);
  if (numero != 0) {
    // Items count from 1 for the caller and from 0 in the list. Negative numbers end in the same
    // error as missing items.
    Alo* item = numero > 0 ? elementNieme(items, numero - 1) : nullptr;
    if (item == nullptr) erreur("print: the sheet has no item " + std::to_string(numero));
    d.ajouter(item, true);
    return d;
  }
  for (Alo* l = items; estListe(l); l = reste(l)) d.ajouter(tete(l), true);
  return d;
}

void DocumentImprime::peindrePage(QPainter& peintre, int numero) const {
  DecoupagePages decoupage = pages();
  int h = decoupage.decalageHorizontal(numero), v = decoupage.decalageVertical(numero);
  peintre.save();
  peintre.fillRect(0, 0, pasHorizontalPage, pasVerticalPage, Qt::white);
  peintre.setClipRect(0, 0, pasHorizontalPage, pasVerticalPage);
  // With 2 rows, page 3 opens the second column: h = 700, v = 0, so the shift is -688 across and
  // 12 down.
  peintre.translate(margeEditeurImpression - h, margeEditeurImpression - v);
  ToileQt toile(peintre);
  // the document's part on this page: from v - 12 to v - 12 + 750
  int haut = v - margeEditeurImpression, bas = haut + pasVerticalPage;
  for (size_t i = 0; i < blocs_.size(); ++i) {
    const Bloc& bloc = blocs_[i];
    // Skipping blocks outside the page avoids rebuilding their trees. One that straddles a cut is
    // drawn on both pages, and the clip keeps the right part of each.
    if (bloc.y + bloc.hauteur < haut || bloc.y > bas) continue;
    boiteDe(i)->Dessiner(toile, 0, bloc.y);
  }
  peintre.restore();
}

QImage DocumentImprime::imagePage(int numero, int echelle) const {
  QImage image(pasHorizontalPage * echelle, pasVerticalPage * echelle, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  // Painting stays in page units, so an `echelle` of 2 gives 1400 x 1500 pixels with the same
  // layout.
  peintre.scale(echelle, echelle);
  peindrePage(peintre, numero);
  return image;
}

int enregistrerPagesJpeg(const DocumentImprime& document, const std::string& dossier) {
  int nombre = document.pages().nombre();
  for (int n = 1; n <= nombre; ++n) {
    std::string chemin = dossier + "/page-" + std::to_string(n) + ".jpg";
    // The pages written before a failure stay on disk.
    if (!ecrireJpeg(document.imagePage(n), chemin)) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  }
  return nombre;
}

int enregistrerPdf(const DocumentImprime& document, const std::string& chemin) {
  {
    // QPdfWriter says nothing of a file it cannot create: try it first
    QFile essai(QString::fromStdString(cheminSysteme(chemin)));
    if (!essai.open(QIODevice::WriteOnly)) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  }
  QPdfWriter pdf(QString::fromStdString(cheminSysteme(chemin)));
  pdf.setResolution(96); // the size the screen shows
  pdf.setPageSize(QPageSize(QPageSize::A4));
  // At 96 dpi the page is 700 / 96 inches, about 185 mm, and A4 less these margins leaves 186 mm,
  // so no scaling is needed.
  pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
  pdf.setTitle(QStringLiteral("Veltrum"));
  pdf.setCreator(QStringLiteral("Veltrum"));
  QPainter peintre(&pdf);
  if (!peintre.isActive()) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  int nombre = document.pages().nombre();
  for (int n = 1; n <= nombre; ++n) {
    // The painter opens the first sheet itself.
    if (n > 1) pdf.newPage();
    document.peindrePage(peintre, n);
  }
  // Ending the painter completes the PDF, so a failure at that stage is still reported.
  if (!peintre.end()) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  return nombre;
}
