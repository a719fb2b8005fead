/*
 * Reads and writes sheet files, whose header line is parsed apart from the object that follows it.
 * Opening tests the kind named by the header, then loads the body, converts a first-version sheet
 * and checks its shape. Saving builds the complete text in memory before passing it to the atomic
 * writer. Errors travel as exceptions as far as `OuvrirFeuille` and `EnregistrerFeuille`, which
 * turn them into messages for their callers.
 */
#include "fichier_feuille.h"

#include <climits>

#include "atomes.h"
#include "conversion_v1.h"
#include "ecrivain.h"
#include "encodage.h"
#include "erreurs.h"
#include "feuille.h"
#include "lecteur.h"
#include "mise_en_page.h"
#include "nombres.h"
#include "symbole.h"
#include "symboles_feuilles.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

// The text up to the next ";" from `debut` (to the end when there is none);
// `debut` moves past that ";", or to npos.
std::string partie(const std::string& ligne, size_t& debut) {
  size_t fin = ligne.find(';', debut);
  std::string p = ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
  debut = fin == std::string::npos ? std::string::npos : fin + 1;
  return p;
}

int versionDe(const std::string& t) {
  size_t i = t.find_first_not_of(' ');
  long long v = 0;
  // The cap at each digit keeps the sum from overflowing however long the number is: "3" gives 3,
  // "99999999999" gives 2147483647, and a text without digits gives 0.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = std::min<long long>(v * 10 + (t[i] - '0'), INT_MAX);
  return static_cast<int>(v);
}

std::string premiereLigne(const std::string& texte) {
  std::string l = texte.substr(0, texte.find('\n'));
  if (!l.empty() && l.back() == '\r') l.pop_back();
  return l;
}

} // namespace

EnteteFeuille LireEnteteFeuille(const std::string& chemin) {
  EnteteFeuille e;
  std::optional<std::string> texte = lireFichierTexte(chemin);
  if (!texte) return e;
  std::string ligne = premiereLigne(*texte);
  // What precedes the first ";" is ignored, so the kind is the text between the first and second
  // ";".
  size_t debut = ligne.find(';');
  if (debut == std::string::npos) return e;
  ++debut;
  e.sorte = symbole(partie(ligne, debut));
  // `partie` must not be called once `debut` is npos, because `substr` raises `out_of_range` for a
  // start beyond the end of the line.
  if (debut != std::string::npos) e.version = versionDe(partie(ligne, debut));
  if (debut != std::string::npos) e.contenu = symbole(partie(ligne, debut));
  return e;
}

std::string ligneEntete(Alo* feuille) {
  return ";ListeExercices;" + std::to_string(versionFeuilleEcrite) + ";" + texteAtome(natureContenu(feuille)) + ";";
}

objet* ChargerFeuille(const std::string& chemin, LectureFeuille& lecture) {
  lecture = LectureFeuille{};
  lecture.version = LireEnteteFeuille(chemin).version;
  Alo* corps;
  try {
    corps = lireFichier(chemin, false);
  } catch (const erreur_gene&) {
    throw erreur_gene(messageErreurLecture(false));
  }
  // Copied straight after the read, while the shared reader state still describes this file.
  lecture.caracteresAbsents = etatLecteur.caracteresAbsents;
  if (!estListeExercices(corps)) feuilleIncorrecte(corps);
  // A header without a version counts as 0 and is therefore converted too.
  if (lecture.version <= 1) {
    convertirItemsV1(itemsDe(corps));
    if (get_prop(corps, sym::ModeExecution) == sym::exercice)
      put_prop(corps, sym::Entrainement, doc::SModeExecution);
    lecture.convertie = true;
  }
  verifierFeuille(corps);
  return static_cast<objet*>(corps);
}

std::string texteFeuilleEcrite(Alo* feuille) {
  std::string r = ligneEntete(feuille) + finDeLigneFichier;
  MettreEnPageLigneParLigne(feuille, [&r](const std::string& ligne) {
    r += ligne;
    r += finDeLigneFichier;
  });
  return r;
}

ResultatEcriture EnregistrerFeuille(Alo* feuille, const std::string& chemin) {
  std::string texte;
  try {
    texte = texteFeuilleEcrite(feuille);
  } catch (const std::exception& e) {
    // The layout failed before any write began, so the file on disk is untouched.
    return {e.what(), {}};
  }
  return ecrireTexteAtomique(chemin, texte);
}

FeuilleOuverte OuvrirFeuille(const std::string& chemin) {
  FeuilleOuverte r;
  // Symbols are compared by pointer; an unreadable file leaves `sorte` null and is refused here as
  // well.
  if (LireEnteteFeuille(chemin).sorte != sym::ListeExercices) {
    r.message = texteAvecLignes("K_MsgListeExercices", chemin);
    return r;
  }
  try {
    r.feuille = ChargerFeuille(chemin, r.lecture);
  } catch (const erreur_gene& e) {
    r.feuille = nullptr;
    // `ChargerFeuille` may have filled in the version before raising, so the half-filled result is
    // cleared.
    r.lecture = LectureFeuille{};
    r.message = texteAvecLignes("K_Erreur_Ouverture_Fichier", chemin) + sautDeLigne + e.message();
  }
  return r;
}

std::string messageEchecEnregistrement(const std::string& chemin, const std::string& raison) {
  std::string m = texteAvecLignes("K_Erreur_Enregistrement_Fichier", chemin);
  return raison.empty() ? m : m + sautDeLigne + raison;
}

std::string messageCaracteresNonGardes(const std::string& chemin, const std::string& caracteres) {
  return texteAvecLignes("K_CaracteresNonGardes", chemin + sautDeLigne + depuisSysteme(caracteres));
}

bool dureeTestManquante(Alo* feuille) {
  if (get_prop(feuille, sym::ModeExecution) != sym::test) return false;
  Alo* duree = get_prop(feuille, sym::DureeDuTest);
  // The whole division makes 59 seconds count as no duration, while 60 seconds is enough.
  return !estEntier(duree) || valeurEntiere(duree) / 60 == 0;
}

std::string reunionCaracteres(std::string a, const std::string& b) {
  for (size_t i = 0; i < b.size();) {
    size_t n = 1;
    while (i + n < b.size() && (static_cast<unsigned char>(b[i + n]) & 0xC0) == 0x80) ++n;
    std::string c = b.substr(i, n);
    // `a` grows during the loop, so a character repeated within `b` is also added once.
    // Continuation bytes (10xxxxxx) stay with their lead byte: "é", two bytes, is searched for as
    // one piece.
    if (a.find(c) == std::string::npos) a += c;
    i += n;
  }
  return a;
}
