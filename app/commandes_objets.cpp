// Commands on values of the object text syntax.
#include "commandes.h"

#include "ecrivain.h"
#include "lecteur.h"
#include "sortie.h"

// A single argument is a file name, even if it is `--string`. Values are gathered before anything
// is written, so an error in the middle of a file prints none of the values read before it.
int commandeRead(const Arguments& arguments) {
  bool depuisTexte = arguments.size() == 2 && arguments[0] == "--string";
  if (!depuisTexte && arguments.size() != 1) return signalerUsage("read needs a file, or --string and a text");
  std::string sortie;
  try {
    if (depuisTexte) {
      sortie = texteValeurEcrite(lireTexte(arguments[1]));
    } else {
      for (Alo* l = lireFichierListe(arguments[0], false); l != nullptr; l = reste(l))
        sortie += texteValeurEcrite(tete(l));
    }
  } catch (const erreur_gene&) {
    ecrireErreur(messageErreurLecture(false));
    return sortieEchec;
  }
  ecrireSortie(sortie);
  return sortieReussie;
}
