// Small helpers shared by the core tests.
#pragma once

#include <sys/wait.h>

#include <csignal>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "alo.h"
#include "atomes.h"
#include "dialogues.h"
#include "erreurs.h"
#include "liste.h"
#include "nombres.h"
#include "reglage_temporaire.h"
#include "objet.h"
#include "symbole.h"
#include "textes.h"
#include "valeurs.h"

inline Alo* S(const std::string& nom) { return symbole(nom); }
// A symbol no test has made yet (symbols are permanent: a test that gives
// one properties or a function would find them there when run again).
inline Alo* symboleNeuf(const std::string& debut) {
  static int compteur = 0;
  return symbole(debut + "_" + std::to_string(++compteur));
}
inline Alo* E(int32_t v) { return entier(v); }
inline Alo* D(long double v) { return decimal(v); }
inline Alo* C(const std::string& t) { return chaine(t); }
inline liste* L(std::initializer_list<Alo*> elements) {
  liste* l = nullptr;
  for (auto it = std::rbegin(elements); it != std::rend(elements); ++it) l = cons(*it, l);
  return l;
}

// The text of a value with quoting on.
inline std::string ecrit(Alo* x) {
  ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, true);
  return versTexte(x);
}
// The text of a value with quoting off.
inline std::string texte(Alo* x) {
  ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, false);
  return versTexte(x);
}

// The name of a case of a parametrized test, readable and the same from one
// run to the next (so that `ctest -R` and `--gtest_filter` can pick it): the
// letters and digits of the case's text, every other character as "_", cut
// after 40 characters, then the case's index, which keeps texts alike apart.
inline std::string nomDeCas(const std::string& texte, size_t index) {
  std::string n;
  for (char c : texte.substr(0, 40)) n += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
  return n + "_" + std::to_string(index);
}

// Equal values, objects compared property by property (`egal` takes two
// objects for equal only when they are one): what a round trip through the
// writer and the reader must keep.
inline bool memeValeur(Alo* a, Alo* b) {
  if (estListe(a) && estListe(b)) {
    for (; estListe(a) && estListe(b); a = reste(a), b = reste(b))
      if (!memeValeur(tete(a), tete(b))) return false;
    return a == nullptr && b == nullptr;
  }
  if (a != nullptr && b != nullptr && a->sorte == Sorte::objet && b->sorte == Sorte::objet) {
    propriete* p = static_cast<objet*>(a)->premiere;
    propriete* q = static_cast<objet*>(b)->premiere;
    for (; p != nullptr && q != nullptr; p = p->suivante(), q = q->suivante())
      if (p->nom != q->nom || !memeValeur(p->valeur, q->valeur)) return false;
    return p == nullptr && q == nullptr;
  }
  return egal(a, b);
}

// The message of the error that `f` raises; fails the test when it raises
// none.
template <class F> std::string messageErreur(F f) {
  try {
    f();
  } catch (const erreur_gene& e) {
    return e.message();
  }
  ADD_FAILURE() << "no error raised";
  return {};
}

// Switches the store to normal mode for one test, back to the mode it was
// in after.
struct EnModeNormal {
  ReglageTemporaire<ReglagesMagasin> mode{reglagesMagasin};
  EnModeNormal() { modeNormal(); }
};

// Records every dialog instead of showing it; answers with `reponse`.
class DialoguesEnregistres : public InterfaceDialogues {
public:
  std::vector<DemandeDialogue> demandes;
  std::vector<std::string> messagesSysteme;
  ResultatDialogue reponse = ResultatDialogue::OK;
  std::string saisieRendue;
  bool rendreSaisie = false;

  DialoguesEnregistres() { avant_ = installerDialogues(this); }
  ~DialoguesEnregistres() override { installerDialogues(avant_); }
  ResultatDialogue montrer(DemandeDialogue& d) override {
    demandes.push_back(d);
    if (rendreSaisie) d.saisie = saisieRendue;
    return reponse;
  }
  void messageSysteme(const std::string& texte) override { messagesSysteme.push_back(texte); }

private:
  InterfaceDialogues* avant_;
};

// Keeps the text table of the test and puts it back afterwards.
struct TextesIsoles {
  liste* copie = copieTextes();
  bool charges = textesCharges();
  ~TextesIsoles() {
    restaurerTextes(copie);
    marquerTextesCharges(charges);
  }
};

// A folder of its own under the temporary folder, removed with everything
// in it at the end of the test.
struct DossierTemporaire {
  std::filesystem::path chemin;
  explicit DossierTemporaire(const std::string& nom)
      : chemin(std::filesystem::temp_directory_path() / ("veltrum_" + nom + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(chemin);
    std::filesystem::create_directories(chemin);
  }
  ~DossierTemporaire() {
    std::error_code e;
    std::filesystem::remove_all(chemin, e);
  }
  // Writes `octets` as they are into the file `nom` of the folder; gives its
  // path.
  std::string fichier(const std::string& nom, const std::string& octets) const {
    std::filesystem::path p = chemin / nom;
    std::ofstream(p, std::ios::binary) << octets;
    return p.string();
  }
  std::string operator/(const std::string& nom) const { return (chemin / nom).string(); }
};

// The bytes of a file.
inline std::string contenuFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Runs `f` in a child process (as a fresh program would, SIGXFSZ at its
// default action) and gives what it wrote to the pipe; the child's end is
// reported as a failure of the test when it is not a plain exit.
template <class F> inline std::string dansUnProcessus(F f) {
  int tube[2];
  if (pipe(tube) != 0) return "pipe";
  pid_t pid = fork();
  if (pid == 0) {
    close(tube[0]);
    signal(SIGXFSZ, SIG_DFL);
    std::string r = f();
    (void)!write(tube[1], r.data(), r.size());
    _exit(0);
  }
  close(tube[1]);
  std::string lu;
  char c[256];
  for (ssize_t n; (n = read(tube[0], c, sizeof c)) > 0;) lu.append(c, static_cast<size_t>(n));
  close(tube[0]);
  int statut = 0;
  waitpid(pid, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut)) << "the child ended by signal " << (WIFSIGNALED(statut) ? WTERMSIG(statut) : 0);
  return lu;
}
