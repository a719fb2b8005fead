/*
 * Resolves the three font roles to installed families and caches the QFont built for each size and
 * style. choisirPolices fills the family table and empties the cache; familleDe and fontePour call
 * it themselves if it has not run yet. All of them share etatPolices.
 */
#include "polices.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cstdio>
#include <map>
#include <tuple>

#include "installation.h"
#include "texte_qt.h"

namespace {

struct EtatPolices {
  bool choisies = false;
  QString familles[3];
  std::map<std::tuple<int, int, int>, QFont> fontes; // (family, size, style bits)
  bool repliAnnonce = false;
};
EtatPolices etatPolices;

const char* const dejaVu[3] = {"DejaVu Serif", "DejaVu Sans", "DejaVu Sans Mono"};

bool familleInstallee(const QString& nom) {
  const QStringList familles = QFontDatabase::families();
  for (const QString& f : familles)
    if (f.compare(nom, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The flag is not cleared by choisirPolices, so one message at most is printed per run, even if
// several fonts are replaced.
void annoncerRepli(const QString& demande, const QString& repli) {
  if (etatPolices.repliAnnonce) return;
  etatPolices.repliAnnonce = true;
  std::fprintf(stderr, "veltrum: the font \"%s\" is not installed; \"%s\" is used instead\n",
               demande.toUtf8().constData(), repli.toUtf8().constData());
}

// The family asked for when the machine has it, else the DejaVu family of
// that role, else the platform's default; a replacement is said once.
QString resoudre(const std::string& demande, int role) {
  // An empty or blank name goes straight to the DejaVu family of its role, without a message if
  // that family is installed.
  QString nom = versQString(demande).trimmed();
  if (!nom.isEmpty() && familleInstallee(nom)) return nom;
  QString repli = QString::fromLatin1(dejaVu[role]);
  if (familleInstallee(repli)) {
    if (!nom.isEmpty() && nom.compare(repli, Qt::CaseInsensitive) != 0) annoncerRepli(nom, repli);
    return repli;
  }
  QString defaut = QFontInfo(QFont()).family();
  annoncerRepli(nom.isEmpty() ? repli : nom, defaut);
  return defaut;
}

} // namespace

void choisirPolices() {
  etatPolices.familles[0] = resoudre(reglagesLangue.nomFonteAlg, 0);
  etatPolices.familles[1] = resoudre(reglagesLangue.policeTextes, 1);
  etatPolices.familles[2] = resoudre("", 2);
  // The cache key holds the role, not the family name, so old entries would keep serving the
  // former family. Clearing also ends the life of references handed out by fontePour.
  etatPolices.fontes.clear();
  etatPolices.choisies = true;
}

QString familleDe(FamillePolice famille) {
  if (!etatPolices.choisies) choisirPolices();
  return etatPolices.familles[static_cast<int>(famille)];
}

const QFont& fontePour(const Police& police) {
  if (!etatPolices.choisies) choisirPolices();
  // Each attribute has its own bit, so combinations never collide: bold and underlined gives 1 + 4
  // = 5.
  int style =
      (police.gras ? 1 : 0) | (police.italique ? 2 : 0) | (police.souligne ? 4 : 0) | (police.barre ? 8 : 0);
  auto cle = std::make_tuple(static_cast<int>(police.famille), police.taille, style);
  auto it = etatPolices.fontes.find(cle);
  if (it != etatPolices.fontes.end()) return it->second;
  QFont f(etatPolices.familles[static_cast<int>(police.famille)]);
  // 18 points become 24 pixels; the floor of 1 is there because Qt requires a pixel size above
  // zero.
  f.setPixelSize(std::max(1, pixelsDePoints(police.taille)));
  f.setBold(police.gras);
  f.setItalic(police.italique);
  f.setUnderline(police.souligne);
  f.setStrikeOut(police.barre);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  // Adding to a std::map leaves its other elements in place, so references returned earlier stay
  // valid until the next clear.
  return etatPolices.fontes.emplace(cle, f).first->second;
}
