/*
 * Builds the pages of a help search in one pass over the manual. Each line first gets its picture
 * paths rebased, then its matching words marked, while `EtatRecherche` carries the key, the
 * counter, the in-tag flag and the menu from one line to the next. The text is handled in
 * Windows-1252; on writing, the marked manual goes back to UTF-8 if it came so, and the menu and
 * the frame page become ASCII. The frame page is written last and only after a match, so success
 * means that all three pages were written.
 */
#include "aide_recherche.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "chemins.h"
#include "dialogues.h"
#include "encodage.h"
#include "installation.h"
#include "pliage_aide.h"
#include "textes.h"
#include "valeurs.h"

namespace {

const std::string finDeLigne = "\r\n";
const std::string baliseImage = "<img src=\"";

// The state of one run: the folded key, the occurrences counted so far, and
// whether the text read is inside a tag (a tag may span several lines).
struct EtatRecherche {
  std::string cle;
  int compteur = 0;
  bool dansBalise = false;
  std::string urlBase;
  std::string nomManuelMarque;
  std::vector<std::string> menu; // the menu's lines, in order
};

// The resources folder as a URL base: "file:///" before a drive letter,
// "/" separators, "%20" for blanks.
std::string urlDeBase(const std::string& dossierRessources) {
  std::string url = dossierRessources;
  if (url.size() >= 2 && std::toupper(static_cast<unsigned char>(url[0])) >= 'A' &&
      std::toupper(static_cast<unsigned char>(url[0])) <= 'Z' && url[1] == ':')
    url = "file:///" + url;
  std::string resultat;
  for (char c : url) {
    if (c == '\\')
      resultat += '/';
    else if (c == ' ')
      resultat += "%20";
    else
      resultat += c;
  }
  return resultat;
}

// A picture path that already names its place (a URL, an absolute path)
// is kept as it is.
bool estCheminImageRelatif(const std::string& ligne, size_t debut) {
  std::string reste = ligne.substr(debut, 16);
  if (reste.empty() || reste[0] == '/' || reste[0] == '\\') return false;
  if (reste.size() >= 2 && reste[1] == ':') return false;
  size_t deuxPoints = reste.find(':');
  return deuxPoints == std::string::npos || reste.find('/') < deuxPoints;
}

// Every `<img src="` of the line (letter case ignored) gets the resources
// folder in front of its relative path: the marked copy lives elsewhere than
// the manual and its pictures.
std::string rebaserImages(const std::string& ligne, const std::string& urlBase) {
  std::string resultat;
  size_t copie = 0;
  for (size_t i = ligne.find('<'); i != std::string::npos; i = ligne.find('<', i + 1)) {
    if (minuscules(ligne.substr(i, baliseImage.size())) != baliseImage) continue;
    size_t chemin = i + baliseImage.size();
    if (!estCheminImageRelatif(ligne, chemin)) continue;
    // Copies up to and including the opening quote, then adds the base. `copie` now stands on the
    // path itself, which goes out with the next piece or with the tail after the loop: with the
    // base `/r`, `<IMG src="a.gif">` becomes `<IMG src="/r/a.gif">`, the tag's own letter case
    // kept.
    resultat += ligne.substr(copie, chemin - copie) + urlBase + "/";
    copie = chemin;
    i = chemin - 1;
  }
  return resultat + ligne.substr(copie);
}

// Marks the occurrences of the key in one line of the manual; the menu gets
// one link line per occurrence.
std::string marquerLigne(const std::string& ligne, EtatRecherche& etat) {
  std::string sortie;
  size_t position = 0;
  while (position < ligne.size()) {
    UniteAide unite = lireUnite(ligne, position);
    position += unite.longueur();
    // Inside a tag everything is copied untouched, so a key that also occurs in an attribute or a
    // file name neither breaks the tag nor counts as an occurrence.
    if (etat.dansBalise) {
      sortie += unite.brut;
      if (unite.brut == ">") etat.dansBalise = false;
    } else if (unite.brut == "<") {
      sortie += unite.brut;
      etat.dansBalise = true;
    } else if (estCaractereDeMot(unite.plie)) {
      // The whole word is gathered in two parallel forms: `plie` is compared with the folded key,
      // `brut` is what goes back into the page, so the marked text keeps the manual's own
      // spelling.
      std::string brut = unite.brut, plie = unite.plie;
      while (position < ligne.size()) {
        UniteAide suivante = lireUnite(ligne, position);
        if (!estCaractereDeMot(suivante.plie)) break;
        brut += suivante.brut;
        plie += suivante.plie;
        position += suivante.longueur();
      }
      // The key may stand anywhere in the word, and the word is marked and counted once as a
      // whole: the key `son` marks all of `raisons`.
      if (plie.find(etat.cle) == std::string::npos) {
        sortie += brut;
        continue;
      }
      // The same number names the anchor and ends the menu link, starting at `Toc1`; the two must
      // stay in step or the links lead nowhere.
      std::string n = std::to_string(++etat.compteur);
      sortie += "<a name=\"Toc" + n + "\"></a><span style=\"color:red\"><b>" + brut + "</b></span>";
      etat.menu.push_back("[<a href=\"" + etat.nomManuelMarque + "#Toc" + n + "\" target=\"manuel\">" + n +
                          "</a>]&nbsp; ");
    } else {
      sortie += unite.brut;
    }
  }
  return sortie;
}

// Text for a page of ours: the characters HTML gives a meaning escaped, so
// that the word shows as typed.
std::string echapperHtml(const std::string& texte) {
  std::string resultat;
  for (char c : texte) {
    switch (c) {
    case '&': resultat += "&amp;"; break;
    case '<': resultat += "&lt;"; break;
    case '>': resultat += "&gt;"; break;
    case '"': resultat += "&quot;"; break;
    default: resultat += c;
    }
  }
  return resultat;
}

// Windows-1252 text as ASCII: every other character as a numeric reference,
// so that a page without a declared encoding shows it right.
std::string enAscii(const std::string& texte) {
  std::string resultat;
  for (char c : texte) {
    if (static_cast<unsigned char>(c) < 128) {
      resultat += c;
      continue;
    }
    // The code point is put together from the UTF-8 bytes. For `é`, C3 A9 gives (3 << 6) | 41 =
    // 233, so `&#233;`; for the euro sign, E2 82 AC gives 8192 + 128 + 44 = 8364, so `&#8364;`.
    std::string utf8 = windows1252VersUtf8(std::string(1, c));
    unsigned code = 0;
    if (utf8.size() == 2)
      code = ((utf8[0] & 0x1Fu) << 6) | (utf8[1] & 0x3Fu);
    else if (utf8.size() == 3)
      code = ((utf8[0] & 0x0Fu) << 12) | ((utf8[1] & 0x3Fu) << 6) | (utf8[2] & 0x3Fu);
    resultat += "&#" + std::to_string(code) + ";";
  }
  return resultat;
}

// The menu begins with the manual's own `<html` line. The last line leaves its paragraph and bold
// open on purpose: the links added afterwards go inside them, and the end of the run closes them.
std::vector<std::string> enteteMenu(const std::string& ligneHtml, const std::string& motTape) {
  std::string rechercher = texteDe("Rechercher");
  return {ligneHtml,
          "<head>",
          "<title>Veltrum - " + rechercher + "</title>",
          "<link href=\"Style.css\" rel=\"stylesheet\" type=\"text/css\">",
          "</head>",
          "<body>",
          "<p style=\"text-align: center;\"><b>" + rechercher + ":" + "<br>",
          "<span style=\"color:red\">" + echapperHtml(motTape) + "</span></b></p>",
          "<p class=gros><b>"};
}

// The name `manuel` must match the `target` of the links made in `marquerLigne`; thanks to it a
// click moves the manual while the menu stays in place.
std::vector<std::string> pageDeuxCadres(const PagesRecherche& pages) {
  return {"<html>",
          "<head>",
          "<title>VELTRUM - " + texteDe("aide") + "</title>",
          "</head>",
          "<frameset cols=\"150,*\">",
          "  <frame src=\"" + pages.menu +
              "\" name=\"table\" SCROLLING=auto frameborder=1 marginheight=20 marginwidth=10>  </frame>",
          "  <frame src=\"" + pages.manuelMarque + "\" name=\"manuel\" SCROLLING=auto marginheight=20 marginwidth=10>",
          "</frameset>",
          "</html> "};
}

// An empty file gives an empty string, not `nullopt`: when nothing is copied the failure is noted
// on `octets`, while only `fichier` is tested.
std::optional<std::string> lireOctets(const std::string& chemin) {
  std::ifstream fichier(cheminSysteme(chemin), std::ios::binary);
  if (!fichier) return std::nullopt;
  std::ostringstream octets;
  octets << fichier.rdbuf();
  if (fichier.bad()) return std::nullopt;
  return octets.str();
}

// Binary mode keeps the system from turning the "\n" of `finDeLigne` into a second line ending.
// The file is closed before the test because a write error may appear only when the buffer is
// flushed.
bool ecrireLignes(const std::string& chemin, const std::vector<std::string>& lignes, bool enUtf8) {
  std::ofstream fichier(cheminSysteme(chemin), std::ios::binary | std::ios::trunc);
  for (const std::string& ligne : lignes) fichier << (enUtf8 ? windows1252VersUtf8(ligne) : ligne) << finDeLigne;
  fichier.close();
  return !fichier.fail();
}

void copierFeuilleDeStyle(const std::string& dossier) {
  std::string source = cheminsInstallation.dossierRessources + "/Style.css";
  std::string cible = dossier + "/Style.css";
  // A style sheet already in the folder is kept, not refreshed.
  if (!fichierExiste(source) || fichierExiste(cible)) return;
  std::error_code ignoree; // without a style sheet the pages still read
  std::filesystem::copy_file(cheminSysteme(source), cheminSysteme(cible), ignoree);
}

} // namespace

PagesRecherche pagesRecherche(const std::string& suffixe) {
  return {"ManuelVeltrum" + suffixe + "Cherche.htm", "Menu" + suffixe + "Cherche.htm",
          "Veltrum" + suffixe + "Cherche.htm"};
}

ResultatRecherche rechercherDansAide(const std::string& mot, const std::string& cheminManuel,
                                     const std::string& dossier, const std::string& suffixe) {
  ResultatRecherche resultat;
  PagesRecherche pages = pagesRecherche(suffixe);
  EtatRecherche etat;
  etat.urlBase = urlDeBase(cheminsInstallation.dossierRessources);
  etat.nomManuelMarque = pages.manuelMarque;
  copierFeuilleDeStyle(dossier);

  std::string motTape = sansEspaces(mot);
  // In Windows-1252 one byte is one character, so the size counts letters: `sin` is searched, `pi`
  // is refused.
  if (motTape.size() <= 2) {
    dialogues().messageSysteme(texteDe("plusDeLettres"));
    return resultat;
  }
  etat.cle = cleDeRecherche(motTape);

  std::optional<std::string> octets = lireOctets(cheminManuel);
  if (!octets) {
    dialogues().messageSysteme(texteDe("fichier_existe_pas") + " : " + cheminManuel);
    return resultat;
  }
  // Remembered until the writing: the lines are converted to Windows-1252, the encoding of the
  // typed word, and the marked copy must go back to what the manual was.
  bool manuelUtf8 = estUtf8NonAscii(*octets);
  std::vector<std::string> manuelMarque;
  for (const std::string& ligne : decouperLignes(manuelUtf8 ? utf8VersWindows1252(*octets) : *octets)) {
    std::string marquee = marquerLigne(rebaserImages(ligne, etat.urlBase), etat);
    manuelMarque.push_back(marquee);
    // `marquerLigne` leaves tags unchanged, so `<html` can still be looked for in the marked line.
    if (marquee.find("<html") == std::string::npos) continue;
    for (std::string& entete : enteteMenu(marquee, motTape)) etat.menu.push_back(std::move(entete));
  }
  etat.menu.insert(etat.menu.end(), {"</body>", "</b></p>", "</html>"});
  for (std::string& ligne : etat.menu) ligne = enAscii(ligne);

  // Set before the writing, so the caller gets the count even when a page cannot be written.
  resultat.occurrences = etat.compteur;
  // The tuples hold pointers to the line lists to spare copying them. The first page that fails
  // ends the run with `reussi` still false.
  for (const auto& [nom, lignes, utf8] : {std::tuple{pages.manuelMarque, &manuelMarque, manuelUtf8},
                                          std::tuple{pages.menu, &etat.menu, false}}) {
    if (!ecrireLignes(dossier + "/" + nom, *lignes, utf8)) {
      dialogues().messageSysteme(texteDe("erreur_ecriture") + " : " + dossier + "/" + nom);
      return resultat;
    }
  }
  // The marked manual and the menu are already on disk here, but `deuxCadres` stays empty and
  // `reussi` false, so the caller has nothing to open.
  if (etat.compteur == 0) {
    dialogues().messageSysteme(texteAvecLignes("pasDansAide", motTape));
    return resultat;
  }
  resultat.deuxCadres = dossier + "/" + pages.deuxCadres;
  std::vector<std::string> cadres = pageDeuxCadres(pages);
  for (std::string& ligne : cadres) ligne = enAscii(ligne);
  resultat.reussi = ecrireLignes(resultat.deuxCadres, cadres, false);
  return resultat;
}

bool CreerPageRecherche(const std::string& mot, const std::string& cheminManuel, const std::string& dossier,
                        const std::string& suffixe) {
  return rechercherDansAide(mot, cheminManuel, dossier, suffixe).reussi;
}
