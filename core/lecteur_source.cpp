#include "lecteur_source.h"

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

// Turns every control character into a space, then finds the significant
// part of the line: outside strings a ";" starts a comment; `pos` and `fin`
// frame what is neither a space nor cut off. False for a line with nothing
// significant.
bool preparerLigne(EtatLecteur& e) {
  std::string& l = e.ligne;
  char* t = l.data();
  const size_t n = l.size();
  size_t dernier = 0;
  bool dansChaine = false;
  size_t i = 0;
  for (; i < n; ++i) {
    auto c = static_cast<unsigned char>(t[i]);
    if (c == '"') {
      dansChaine = !dansChaine;
    } else if (c == ';' && !dansChaine) {
      break;
    } else if (c < ' ') {
      t[i] = ' ';
      c = ' ';
    }
    dernier = c > ' ' ? i + 1 : dernier;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(t[i]) < ' ') t[i] = ' ';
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

Session::Session() : echangeAvant_(modeEchange.lecture) {
  if (entree.active) sauvegarde_ = new Sauvegarde{etatLecteur, std::move(entree)};
  EtatLecteur& e = etatLecteur;
  e.message.clear();
  e.contexte.clear();
  e.finAtteinte = false;
  entree = Entree{};
  entree.active = true;
}

Session::~Session() {
  modeEchange.lecture = echangeAvant_;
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
    if (estLigneBrouillee(e.ligne)) e.ligne = debrouillerLigne(e.ligne);
    if (preparerLigne(e)) return true;
  }
  e.finAtteinte = true;
  e.ligne.clear();
  e.pos = 1;
  e.fin = 0;
  return false;
}

bool sauterEspaces(bool dansStructure) {
  EtatLecteur& e = etatLecteur;
  for (;;) {
    while (e.pos <= e.fin && e.ligne[e.pos - 1] == ' ') ++e.pos;
    if (e.pos <= e.fin) return true;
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
