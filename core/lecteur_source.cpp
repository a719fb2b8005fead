#include "lecteur_source.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "brouillage.h"
#include "echange.h"
#include "textes.h"

EtatLecteur etatLecteur;

namespace {

// What the public record does not show: the text of the file being read and
// where its next line starts.
struct Entree {
  std::string contenu;
  size_t suivante = 0;
  bool depuisFichier = false;
  bool active = false;          // a read (of a file or a string) is under way
  bool messageCompose = false;  // `message` already holds the composed message
};
Entree entree;

// Every control character of a line becomes a space. Eight bytes are
// tested at once: (x - 0x20 in each byte) & ~x & 0x80 in each byte is zero
// exactly when no byte of x is below 32.
void blanchirControles(std::string& ligne) {
  char* t = ligne.data();
  const size_t n = ligne.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x;
    std::memcpy(&x, t + i, 8);
    if (((x - 0x2020202020202020ull) & ~x & 0x8080808080808080ull) == 0) continue;
    for (size_t k = i; k < i + 8; ++k)
      if (static_cast<unsigned char>(t[k]) < ' ') t[k] = ' ';
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(t[i]) < ' ') t[i] = ' ';
}

// Where the comment of a line starts: its first ";" outside strings (a
// double quote opens or closes a string); the end of the line when none.
size_t debutCommentaire(const char* t, size_t n) {
  bool dansChaine = false;
  size_t compte = 0; // quotes counted up to here
  for (size_t depuis = 0;;) {
    const void* pointVirgule = std::memchr(t + depuis, ';', n - depuis);
    if (pointVirgule == nullptr) return n;
    size_t p = static_cast<const char*>(pointVirgule) - t;
    for (const void* q; compte < p && (q = std::memchr(t + compte, '"', p - compte)) != nullptr;) {
      dansChaine = !dansChaine;
      compte = static_cast<const char*>(q) - t + 1;
    }
    compte = p;
    if (!dansChaine) return p;
    depuis = p + 1;
  }
}

// Finds the significant part of a line (its control characters already
// made spaces): outside strings a ";" starts a comment; `pos` and `fin` frame
// what is neither a space nor cut off. False for a line with nothing
// significant.
bool preparerLigne(EtatLecteur& e) {
  const char* t = e.ligne.data();
  size_t dernier = debutCommentaire(t, e.ligne.size());
  while (dernier > 0 && t[dernier - 1] == ' ') --dernier;
  size_t premier = 1;
  while (premier <= dernier && t[premier - 1] == ' ') ++premier;
  e.pos = premier;
  e.fin = dernier;
  return dernier != 0;
}

void erreurLectureCrochet(const std::string& texte) {
  if (!entree.active) return; // no read: the caller raises the plain error
  EtatLecteur& e = etatLecteur;
  if (e.message.empty()) {
    e.message = texte;
    if (entree.depuisFichier && !e.finAtteinte)
      e.message += std::string(1, sautDeLigne) + e.ligne + sautDeLigne + std::string(e.pos - 1, '-') + "^";
  }
  erreur(e.message);
}

bool fichierEnCoursCrochet() { return entree.active && entree.depuisFichier; }

} // namespace

void installerCrochetsLecture() {
  crochetsLecture.erreurLecture = erreurLectureCrochet;
  crochetsLecture.fichierEnCours = fichierEnCoursCrochet;
}

namespace lecture {

struct Session::Sauvegarde {
  EtatLecteur etat;
  Entree entree;
};

Session::Session() : echange_(modeEchange.lecture) {
  if (entree.active) sauvegarde_ = new Sauvegarde{etatLecteur, std::move(entree)};
  EtatLecteur& e = etatLecteur;
  e.message.clear();
  e.contexte.clear();
  e.finAtteinte = false;
  entree = Entree{};
  entree.active = true;
}

Session::~Session() {
  EtatLecteur& e = etatLecteur;
  if (sauvegarde_ != nullptr) {
    bool analyser = e.analyserExpressions;
    e = std::move(sauvegarde_->etat);
    e.analyserExpressions = analyser;
    entree = std::move(sauvegarde_->entree);
    delete sauvegarde_;
    return;
  }
  bool compose = entree.messageCompose;
  entree = Entree{};
  entree.messageCompose = compose;
  e.source.clear();
  e.ligne.clear();
  e.ligne.shrink_to_fit();
  e.pos = 1;
  e.fin = 0;
  e.lectureEnCours = false;
}

void Session::commencerFichier(std::string contenu, const std::string& chemin) {
  EtatLecteur& e = etatLecteur;
  entree.contenu = std::move(contenu);
  entree.depuisFichier = true;
  e.source = chemin;
  e.numeroLigne = 0;
  e.ligne.clear();
  e.pos = 1;
  e.fin = 0;
  e.finAtteinte = entree.contenu.empty();
  e.lectureEnCours = true;
  modeEchange.lecture = true;
}

void Session::commencerChaine(const std::string& texte) {
  EtatLecteur& e = etatLecteur;
  e.source = sourceChaine;
  e.numeroLigne = 1;
  e.ligne = texte;
  e.pos = 1;
  e.fin = texte.size();
}

bool ligneSuivante() {
  EtatLecteur& e = etatLecteur;
  if (!entree.depuisFichier) erreurLecture("expression inachevée");
  const std::string& texte = entree.contenu;
  while (entree.suivante < texte.size()) {
    size_t debut = entree.suivante;
    size_t saut = texte.find('\n', debut);
    size_t finLigne = saut == std::string::npos ? texte.size() : saut;
    size_t finTexte = finLigne > debut && texte[finLigne - 1] == '\r' ? finLigne - 1 : finLigne;
    e.ligne.assign(texte, debut, finTexte - debut);
    entree.suivante = saut == std::string::npos ? texte.size() : saut + 1;
    ++e.numeroLigne;
    if (!e.ligne.empty() && e.ligne[0] == marqueBrouillage[0] && estLigneBrouillee(e.ligne))
      e.ligne = debrouillerLigne(e.ligne);
    blanchirControles(e.ligne);
    if (preparerLigne(e)) return true;
  }
  e.finAtteinte = true;
  e.ligne.clear();
  e.pos = 1;
  e.fin = 0;
  return false;
}

bool sauterEspacesEtLignes(bool dansStructure) {
  EtatLecteur& e = etatLecteur;
  for (;;) {
    const char* t = e.ligne.data();
    size_t p = e.pos;
    while (p <= e.fin && t[p - 1] == ' ') ++p;
    e.pos = p;
    if (p <= e.fin) return true;
    if (!ligneSuivante()) {
      if (dansStructure) erreurLecture("fin de fichier inattendue");
      return false;
    }
  }
}

void erreurA(size_t pos, const std::string& texte) {
  etatLecteur.pos = pos;
  erreurLecture(texte);
}

void noterContexte(const std::string& texte) {
  EtatLecteur& e = etatLecteur;
  if (e.contexte.empty()) e.contexte = "fichier : " + e.source + sautDeLigne + texte;
}

std::string composerMessage() {
  EtatLecteur& e = etatLecteur;
  if (entree.messageCompose) return e.message;
  std::string entete;
  if (e.source.empty())
    entete = "Erreur : ";
  else if (e.source == sourceChaine)
    entete = "Erreur en conversion d'une chaine :";
  else
    entete = texteDe("ErreurChargement") + " : " + e.source + texteDe("ligne") + " " + std::to_string(e.numeroLigne);
  std::string m = entete + sautDeLigne + e.message;
  if (!e.contexte.empty()) m += sautDeLigne + e.contexte;
  e.message = m;
  entree.messageCompose = true;
  return m;
}

} // namespace lecture
