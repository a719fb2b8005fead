// One load in progress and the reporting of its errors.
#include <cassert>

#include "chemins.h"
#include "console.h"
#include "dialogues.h"
#include "erreurs.h"
#include "interne_chargement.h"
#include "lecteur.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

namespace chargement {

namespace {

// The innermost load in progress, null outside one. Sessions form a stack through avant_, so a
// load started inside another reports to its own bilan.
Session* courante = nullptr;

// The upper-cased text of a value as a message shows it: cut after 20
// characters when longer than 22.
std::string texteCourt(Alo* valeur) {
  std::string t = versTexteMajuscules(valeur);
  // A text of 22 stays whole; one of 23 becomes 20 plus three dots.
  if (t.size() > 22) t = t.substr(0, 20) + "...";
  return t;
}

std::string avecEntete(const std::string& texte, const Lieu& lieu) {
  std::string e = entete(lieu);
  return e.empty() ? texte : e + sautDeLigne + texte;
}


} // namespace

// The initialisers run before the body, so avant_ holds the enclosing session when courante is
// replaced.
Session::Session()
    : mode_(reglagesMagasin), avant_(courante) {
  modeChargement();
  courante = this;
}

// Sessions must end in the reverse order of their creation, or courante would point to the wrong
// one.
Session::~Session() { courante = avant_; }

Session& session() {
  assert(courante != nullptr && "a load step runs inside a load");
  return *courante;
}

std::string entete(const Lieu& lieu) {
  if (lieu.fichier.empty()) return {};
  std::string e = texteDe("ErreurChargement") + " : " + lieu.fichier;
  // A line number of 0 or less leaves the header with the file name alone.
  if (lieu.ligne > 0) e += texteDe("ligne") + " " + std::to_string(lieu.ligne);
  return e;
}

// The message is also queued in nonMontrees, which terminerChargement shows at the end.
void compterErreur(const std::string& texte, const Lieu& lieu) {
  std::string message = avecEntete(texte, lieu);
  Session& s = session();
  s.bilan.erreurs.push_back(message);
  ++s.bilan.erreursComptees;
  s.nonMontrees.push_back(message);
  ecrireConsole(message);
}

// Counted like the others, so terminerChargement still fails, but not queued in nonMontrees
// because the user is told here.
void compterErreurLecture(const std::string& chemin, const std::string& messageCompose) {
  Session& s = session();
  s.bilan.erreurs.push_back(messageCompose);
  ++s.bilan.erreursComptees;
  ecrireConsole(messageCompose);
  messageAttention(texteDe("Erreur_fichier") + " " + chemin + sautDeLigne + messageCompose);
}

void erreurKB(const std::string& message, Alo* valeur, const Lieu& lieu) {
  std::string texte = message;
  // sansArg marks the absence of a value, so that a null valeur can still be shown as one.
  if (valeur != sym::sansArg) {
    std::string v = texteCourt(valeur);
    if (texte.find('#') == std::string::npos) {
      texte += " : " + v;
    } else {
      // The search resumes after the inserted text: a '#' inside the value itself would otherwise
      // be replaced again without end.
      for (size_t i = texte.find('#'); i != std::string::npos; i = texte.find('#', i + v.size()))
        texte.replace(i, 1, v);
    }
  }
  std::string complet = avecEntete("### Erreur : " + texte, lieu);
  session().bilan.erreurs.push_back(complet);
  ecrireConsole(complet);
  erreurFatale(complet);
}

void terminerChargement() {
  Session& s = session();
  // The count decides, not the queue: after read errors alone the queue is empty and the message
  // is just its title.
  if (s.bilan.erreursComptees == 0) return;
  std::string message = "Erreur dans les bases de connaissances";
  for (const std::string& m : s.nonMontrees) message += sautDeLigne + m;
  s.nonMontrees.clear();
  erreurFatale(message);
}

std::string joindre(const std::string& dossier, const std::string& nom) {
  if (dossier.empty() || estCheminAbsolu(nom)) return nom;
  return dossier + "/" + nom;
}

bool lireValeurs(const std::string& chemin, bool analyser, std::vector<ValeurLue>& valeurs) {
  ReglageTemporaire analyse(etatLecteur.analyserExpressions, analyser);
  try {
    lireFichierChaqueValeur(chemin, false, [&valeurs](Alo* v) {
      valeurs.push_back(ValeurLue{v, etatLecteur.ligneValeur});
    });
    return true;
  } catch (const erreur_gene&) {
    // All or nothing: values read before the error are dropped, as is anything the caller had
    // already put in the vector.
    valeurs.clear();
    compterErreurLecture(chemin, messageErreurLecture(false));
    return false;
  }
}

} // namespace chargement
