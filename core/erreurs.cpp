/*
 * Raises errors as `erreur_gene`, showing them first when asked, and ends the application on fatal
 * ones. The raising functions all finish in `erreur`, unless the reader's hook throws before it.
 */
#include "erreurs.h"

#include "application.h"
#include "dialogues.h"
#include "symbole.h"
#include "valeurs.h"

EtatErreurs etatErreurs;
CrochetsLecture crochetsLecture;

void erreur(const std::string& texte) {
  if (etatErreurs.montrerErreurs) {
    // the dialog must not turn into a second error
    try {
      messageAttention("ERREUR, " + texte);
    } catch (...) {
    }
  }
  throw erreur_gene(texte);
}

void erreurLecture(const std::string& texte) {
  if (crochetsLecture.erreurLecture != nullptr) crochetsLecture.erreurLecture(texte);
  // Reached when no hook is installed or when the hook returns, so this function never returns to
  // its caller.
  erreur(texte);
}

void erreurAvecValeur(const std::string& texte, Alo* x) {
  std::string message = texte;
  try {
    message += " : " + versTexte(x);
  } catch (...) {
    // Making the value's text may itself fail; the bare message is then raised, so the original
    // error is not hidden.
    message = texte;
  }
  if (crochetsLecture.fichierEnCours != nullptr && crochetsLecture.fichierEnCours()) erreurLecture(message);
  erreur(message);
}

void erreurFatale(const std::string& texte) {
  messageAttention(texte);
  etatErreurs.etatProgramme = symbole("Fin");
  demanderArretApplication();
}

void basculerMontrerErreurs() {
  etatErreurs.montrerErreurs = !etatErreurs.montrerErreurs;
  dialogues().messageSysteme(etatErreurs.montrerErreurs ? "On montre les erreurs"
                                                        : "On ne montre plus les erreurs");
}
