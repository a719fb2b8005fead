/*
 * Finds the installation folder, checks its contents and fills the shared `cheminsInstallation`
 * and `reglagesLangue`. The order in `installer` matters: the folder leads to the texts, the texts
 * give the language settings and the wording of messages, and the list of paths is loaded after
 * them. A failed check shows a message and asks the application to stop, but the sequence goes on,
 * so the caller must look at the result.
 */
#include "installation.h"

#include <cstdlib>
#include <filesystem>

#include "application.h"
#include "chemins.h"
#include "dialogues.h"
#include "encodage.h"
#include "textes.h"
#include "valeurs.h"

// Optional: while it is null, stopping simply skips this step.
void (*fermerTraceCrochet)() = nullptr;

namespace {

namespace fs = std::filesystem;

// Language codes and their character sets. Only Arabic, Greek and Turkish
// have their own; every other code, listed or not, has the default one.
struct JeuDeLangue {
  const char* code;
  int jeu;
};
constexpr int jeuParDefaut = 1;
constexpr JeuDeLangue jeuxDeLangues[] = {
    {"ar", 178}, {"el", 161}, {"tr", 162}, {"af", 1}, {"sq", 1}, {"an", 1}, {"hy", 1}, {"be", 1}, {"bn", 1},
    {"bs", 1},   {"bg", 1},   {"my", 1},   {"ce", 1}, {"zh", 1}, {"cv", 1}, {"hr", 1}, {"cs", 1}, {"da", 1},
    {"dv", 1},   {"nl", 1},   {"en", 1},   {"eo", 1}, {"et", 1}, {"fj", 1}, {"fi", 1}, {"fr", 1}, {"gl", 1},
    {"ka", 1},   {"de", 1},   {"ht", 1},   {"he", 1}, {"hu", 1}, {"is", 1}, {"id", 1}, {"ga", 1}, {"it", 1},
    {"ja", 1},   {"jv", 1},   {"kl", 1},   {"rw", 1}, {"kg", 1}, {"ko", 1}, {"ku", 1}, {"la", 1}, {"lv", 1},
    {"lb", 1},   {"li", 1},   {"lt", 1},   {"mk", 1}, {"mg", 1}, {"ms", 1}, {"mt", 1}, {"mo", 1}, {"mn", 1},
    {"ne", 1},   {"no", 1},   {"fa", 1},   {"pl", 1}, {"pt", 1}, {"ro", 1}, {"ru", 1}, {"gd", 1}, {"sr", 1},
    {"si", 1},   {"sk", 1},   {"sl", 1},   {"so", 1}, {"es", 1}, {"su", 1}, {"sv", 1}, {"ty", 1}, {"tt", 1},
    {"th", 1},   {"bo", 1},   {"uk", 1},   {"vi", 1}, {"cy", 1}, {"yi", 1},
};

// Without leading and trailing blanks and control characters.
std::string sansBlancs(const std::string& s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && static_cast<unsigned char>(s[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(s[fin - 1]) <= ' ') --fin;
  return s.substr(debut, fin - debut);
}

// The whole text must be a number once its outer blanks are gone: " 12 " gives 12, while "12pt"
// and an empty text give `defaut`.
int entierOu(const std::string& texte, int defaut) {
  std::string t = sansBlancs(texte);
  if (t.empty()) return defaut;
  char* fin = nullptr;
  long v = std::strtol(t.c_str(), &fin, 10);
  // `long` may be wider than `int`, so the range is tested before the cast, which could otherwise
  // change the value.
  if (*fin != '\0' || v < -2147483647L - 1 || v > 2147483647L) return defaut;
  return static_cast<int>(v);
}

// The folder as the rest of the program uses it: absolute, without a
// separator at its end.
std::string dossierNormal(const std::string& dossier) {
  // With the error code, a failure here gives an empty path instead of an exception. Normalising
  // resolves ".." by text alone, without looking at the disk: "/opt/a/../b/" becomes "/opt/b/",
  // and the loop below drops the last separator but leaves a lone "/" whole.
  std::error_code e;
  fs::path p = fs::absolute(fs::path(cheminSysteme(dossier)), e).lexically_normal();
  std::string s = cheminDepuisSysteme(p.string());
  while (s.size() > 1 && estSeparateur(s.back())) s.pop_back();
  return s;
}

// The user's home folder, where the exercise dialogs open when the
// installation names no usable exercises folder.
std::string dossierPersonnel() {
  const char* maison = std::getenv("HOME");
  return maison != nullptr && *maison != '\0' ? cheminDepuisSysteme(maison) : std::string("/");
}

// Reports a missing file or folder in a way that works before the texts are loaded: the message is
// then built from the French and English wording passed in. `boiteSysteme` matters only in that
// case.
void signalerAbsence(const std::string& chemin, const char* cleTexte, const char* absentFr, const char* absentEn,
                     bool boiteSysteme) {
  const char saut = sautDeLigne;
  if (textesCharges()) {
    messageAttention(texteDe(cleTexte) + saut + chemin + saut + texteDe("appliMalInstallee"));
    return;
  }
  std::string m = std::string(absentFr) + saut + chemin + saut + "L'application n'est pas bien installée" + saut +
                  saut + absentEn + saut + chemin + saut + "The application is not correctly installed";
  if (boiteSysteme)
    dialogues().messageSysteme(m);
  else
    messageSeul(m);
}

} // namespace

// The whole code must match: "ar" gives 178, while "ar-eg" is not in the table and gives the
// default, 1.
int jeuCaracteresDe(const std::string& codeLangue) {
  std::string code = minuscules(codeLangue);
  for (const JeuDeLangue& j : jeuxDeLangues)
    if (code == j.code) return j.jeu;
  return jeuParDefaut;
}

std::string trouverDossierAppli() {
  // A non-empty variable wins over any search and is taken without checking that the folder
  // exists.
  const char* impose = std::getenv("VELTRUM_HOME");
  if (impose != nullptr && *impose != '\0') return cheminDepuisSysteme(impose);
  std::error_code e;
  fs::path programme = fs::read_symlink("/proc/self/exe", e);
  fs::path dossier = programme.parent_path();
  // Resources beside the program come first; otherwise the shared folder next to the program's own
  // is taken, so a program in "/usr/bin" gives "/usr/share/veltrum".
  if (fs::is_directory(dossier / "Ressources", e)) return cheminDepuisSysteme(dossier.string());
  return cheminDepuisSysteme((dossier / ".." / "share" / "veltrum").lexically_normal().string());
}

void arreterAppli() {
  // The hook runs before the stop is requested.
  if (fermerTraceCrochet != nullptr) fermerTraceCrochet();
  demanderArretApplication();
}

bool verifierDossier(const std::string& chemin) {
  if (dossierExiste(chemin)) return true;
  signalerAbsence(chemin, "repertoire_existe_pas", "Le répertoire n'existe pas :", "The directory does not exist:",
                  true);
  // This only requests the stop and then returns, so the false result is what tells the caller
  // that the check failed.
  arreterAppli();
  return false;
}

bool verifierFichier(const std::string& chemin) {
  if (fichierExiste(chemin)) return true;
  signalerAbsence(chemin, "fichier_existe_pas", "Le fichier n'existe pas :", "The file does not exist:", false);
  arreterAppli();
  return false;
}

void reglerLangue() {
  ReglagesLangue& r = reglagesLangue;
  // Starting from the defaults keeps a second call from inheriting old values, such as the font,
  // which is assigned below only when the texts name one.
  r = ReglagesLangue{};
  r.codeLangue = texteDirect("CodeLangue");
  std::string langue = minuscules(texteDirect("langue_FR"));
  // Japanese is recognised anywhere in the language name, whereas Arabic below needs the exact
  // word.
  r.langueJaponaise = langue.find("japonais") != std::string::npos;
  r.langueArabe = langue == "arabe";
  std::string police = sansBlancs(texteDirect("@nom_police"));
  if (!police.empty()) r.policeTextes = police;
  r.taillePolice = entierOu(texteDirect("@taille_police"), 8);
  r.justificationDroite = minuscules(texteDirect("@JustificationTextes")) == "droite";
  r.ecritureDroiteAGauche = minuscules(texteDirect("@SensEcriture")) == "droiteagauche";
  r.nomFonteAlg = sansBlancs(texteDirect("@NomFonteAlg"));
  r.jeuCaracteres = jeuCaracteresDe(r.codeLangue);
}

bool installer(const std::string& dossierAppli) {
  CheminsInstallation& c = cheminsInstallation;
  c = CheminsInstallation{};
  bool sain = true;
  const char saut = sautDeLigne;

  c.dossierAppli = dossierNormal(dossierAppli.empty() ? trouverDossierAppli() : dossierAppli);
  c.dossierRessources = c.dossierAppli + "/Ressources";
  // The check stands to the left of `&&` so that it runs, and reports, even when an earlier one
  // has failed; the same holds for the checks below.
  sain = verifierDossier(c.dossierRessources) && sain;

  std::string fichierTextes = c.dossierRessources + "/Textes.txt";
  sain = verifierFichier(fichierTextes) && sain;
  // messages are built from the texts only once they are really there
  if (chargerTextes(fichierTextes)) marquerTextesCharges(true);
  // Must follow the loading of the texts, since every setting is read from them.
  reglerLangue();

  std::string fichierChemins = c.dossierRessources + "/LesChemins.txt";
  c.cheminsAbsent = !fichierExiste(fichierChemins);
  bool installationSaine = false;
  if (!c.cheminsAbsent) {
    chargerTextes(fichierChemins);
    c.dossierClasses = resoudreChemin(texteDe("RepertoireClasses"));
    c.dossierProfs = resoudreChemin(texteDe("RepertoireProfs"));
    // The second folder is not checked when the first fails; one message further down covers both.
    installationSaine = verifierChemin(c.dossierClasses) && verifierChemin(c.dossierProfs);
    c.dossierExercices = resoudreChemin(texteDe("RepertoireExercices"));
    // A missing exercises folder is not a failure: the home folder takes its place and `sain` is
    // left alone.
    if (!verifierChemin(c.dossierExercices)) c.dossierExercices = dossierPersonnel();
    // Only a path with a colon in second place has a drive: "C:/App" gives "C:". Otherwise
    // `lecteurAppli` keeps its initial value.
    if (c.dossierAppli.size() >= 2 && c.dossierAppli[1] == ':') c.lecteurAppli = c.dossierAppli.substr(0, 2);
  }
  // An absent list of paths means a setup not finished, and unusable folders a bad installation;
  // only one of the two messages is shown.
  if (c.cheminsAbsent) {
    messageAttention(texteDe("InstallNonFinie") + saut + saut + texteDe("utilisezAdminFinir"));
    arreterAppli();
    sain = false;
  } else if (!installationSaine) {
    messageAttention(texteDe("appliMalInstallee") + saut + saut + texteDe("utilisezAdmin"));
    arreterAppli();
    sain = false;
  }

  c.fichierEtablissement = c.dossierClasses + "/Etablissement.tav";
  c.dossierAlgebre = c.dossierAppli + "/algebre";
  sain = verifierDossier(c.dossierAlgebre) && sain;
  return sain;
}
