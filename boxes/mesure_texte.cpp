#include "mesure_texte.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <map>
#include <unordered_map>

#include "boite.h"
#include "polices.h"
#include "texte_qt.h"

MetriquesLettres metriquesLettres;

namespace {

std::unordered_map<std::string, TCaractere> cacheGlyphes;

// Room around the text in the scratch image, so that overhanging glyphs
// (italics) keep all their ink.
constexpr int bordRendu = 8;
// The least ink height of a node label, so that a thin sign stays easy to
// click.
constexpr int encreMinEtiquette = 12;
// Digits and "?" are rendered this much smaller than their box's size.
constexpr int reductionChiffres = 2;

bool commenceParChiffreOuQuestion(const std::string& t) {
  return !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '?');
}

std::string cleDe(const DemandeMesure& d) {
  std::string cle = std::to_string(static_cast<int>(d.police.famille));
  cle += d.etiquette ? "n" : "";
  cle += std::to_string(d.police.taille);
  cle += ':';
  cle += d.texte;
  return cle;
}

struct Encre {
  int gauche, haut, droite, bas;
  bool trouvee;
};

Encre chercherEncre(const QImage& image) {
  Encre e{image.width(), image.height(), -1, -1, false};
  const QRgb fond = qRgb(255, 255, 255);
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((ligne[x] & 0xFFFFFF) == (fond & 0xFFFFFF)) continue;
      e.trouvee = true;
      e.gauche = std::min(e.gauche, x);
      e.droite = std::max(e.droite, x);
      e.haut = std::min(e.haut, y);
      e.bas = std::max(e.bas, y);
    }
  }
  return e;
}

void margesDe(char premier, int& gauche, int& droite) {
  switch (premier) {
  case '+': gauche = 3, droite = 4; break;
  case '-': gauche = 3, droite = 2; break;
  case '*': gauche = 1, droite = 2; break;
  case '=': gauche = 4, droite = 6; break;
  case ',': gauche = 0, droite = 0; break;
  default: gauche = 1, droite = 1;
  }
}

// Height above and depth below the axis, from the ink rectangle and the
// letter metrics, by the text's first character.
void axeDe(const std::string& t, int haut, int bas, const MetriquesLettres& l, TCaractere& m) {
  char c = t[0];
  if (c == '*' || c == '+' || c == '-' || c == '=') {
    int g = bas - haut + 1;
    m.profondeur = g / 2;
    m.hauteur = g - m.profondeur;
  } else if (t.find_first_of("gpqy") != std::string::npos) {
    m.hauteur = l.hauteurLettre;
    m.profondeur = bas - haut - l.hauteurLettre + 1;
  } else if (c == 'j') {
    m.hauteur = l.hauteurI;
    m.profondeur = bas - haut - l.hauteurI + 1;
  } else if (c == 'a') {
    m.profondeur = (bas - haut) / 2;
    m.hauteur = bas - haut - m.profondeur + 1;
  } else if (c == ',') {
    m.hauteur = -(l.profondeurLettre / 2);
    m.profondeur = l.profondeurLettre / 2 + bas - haut + 1;
  } else {
    m.profondeur = l.profondeurLettre;
    m.hauteur = bas - haut - l.profondeurLettre + 1;
  }
}

std::map<std::pair<int, int>, MetriquesLettres> lettresParTaille;

// The letter metrics of the font and size of a text: those of the default
// size measured at start-up, or "a" and "i" measured at that size, so that
// every size keeps its glyphs on one axis.
const MetriquesLettres& lettresPour(const Police& p) {
  if (p.taille == tailleParDefaut && p.famille == FamillePolice::algebre) return metriquesLettres;
  auto cle = std::make_pair(static_cast<int>(p.famille), p.taille);
  auto it = lettresParTaille.find(cle);
  if (it != lettresParTaille.end()) return it->second;
  MetriquesLettres l;
  lettresParTaille[cle] = l; // "a" does not read them
  Police police{p.famille, p.taille};
  const TCaractere& a = mesurerTexte({"a", police, false});
  l.hauteurLettre = a.hauteur;
  l.profondeurLettre = a.profondeur;
  lettresParTaille[cle] = l; // "i" is measured with the depth of "a"
  const TCaractere& i = mesurerTexte({"i", police, false});
  l.hauteurI = i.hauteur;
  return lettresParTaille[cle] = l;
}

TCaractere mesurer(const DemandeMesure& d) {
  const std::string t = d.texte.empty() ? std::string(" ") : d.texte;
  Police police = policeDeRendu({t, d.police, d.etiquette});
  const QFont& fonte = fontePour(police);
  QFontMetrics fm(fonte);
  QString qt = versQString(t);
  int largeurTexte = fm.horizontalAdvance(qt);
  int hauteurTexte = fm.height();
  TCaractere m;
  if (t == "???") {
    m.pointilles = true;
    m.margeGauche = m.margeDroite = 0;
    m.largeurEncre = largeurTexte + 4;
    m.profondeur = hauteurTexte / 2 + 2;
    m.hauteur = hauteurTexte - hauteurTexte / 2 + 2;
    return m;
  }
  QImage image(largeurTexte + 2 * bordRendu + hauteurTexte, hauteurTexte + 2 * bordRendu,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(QPoint(bordRendu, bordRendu + fm.ascent()), qt);
  }
  Encre e = chercherEncre(image);
  if (!e.trouvee) { // blanks: the advance, one row on the baseline
    e = {bordRendu, bordRendu + fm.ascent(), bordRendu + std::max(largeurTexte, 1) - 1,
         bordRendu + fm.ascent(), true};
  }
  if (d.police.taille == petiteTailleTexte) {
    // small texts: the font's line, not the ink
    e.haut = bordRendu - 1 + 2;
    e.bas = bordRendu - 1 + hauteurTexte;
    m.profondeur = lettresPour(d.police).profondeurLettre + 2;
    m.hauteur = hauteurTexte - 2 - lettresPour(d.police).profondeurLettre - 1;
    m.margeGauche = m.margeDroite = 1;
  } else {
    if (d.etiquette) {
      bool enHaut = true;
      while (e.bas - e.haut + 1 < encreMinEtiquette) {
        if (enHaut)
          --e.haut;
        else
          ++e.bas;
        enHaut = !enHaut;
      }
    }
    axeDe(t, e.haut, e.bas, lettresPour(d.police), m);
    margesDe(t[0], m.margeGauche, m.margeDroite);
    if (t.size() >= 2) {
      m.margeGauche += 3;
      m.margeDroite += 3;
    }
  }
  m.largeurEncre = e.droite - e.gauche + 1;
  m.origineX = bordRendu - e.gauche;
  m.origineY = bordRendu + fm.ascent() - e.haut;
  return m;
}

} // namespace

Police policeDeRendu(const DemandeMesure& d) {
  Police p = d.police;
  if (commenceParChiffreOuQuestion(d.texte)) {
    p.taille -= reductionChiffres;
  } else if (d.texte.size() == 1 && std::islower(static_cast<unsigned char>(d.texte[0]))) {
    p.italique = true;
  }
  return p;
}

const TCaractere& mesurerTexte(const DemandeMesure& demande) {
  std::string cle = cleDe(demande);
  auto it = cacheGlyphes.find(cle);
  if (it != cacheGlyphes.end()) return it->second;
  return cacheGlyphes.emplace(std::move(cle), mesurer(demande)).first->second;
}

void viderCacheGlyphes() {
  cacheGlyphes.clear();
  lettresParTaille.clear();
  metriquesLettres = MetriquesLettres{};
  Police algebre{FamillePolice::algebre, tailleParDefaut};
  const TCaractere& a = mesurerTexte({"a", algebre, false});
  metriquesLettres.hauteurLettre = a.hauteur;
  metriquesLettres.profondeurLettre = a.profondeur;
  const TCaractere& i = mesurerTexte({"i", algebre, false});
  metriquesLettres.hauteurI = i.hauteur;
}

size_t tailleCacheGlyphes() { return cacheGlyphes.size(); }
