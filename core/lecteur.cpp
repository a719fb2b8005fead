#include "lecteur.h"

#include <charconv>
#include <unordered_map>

#include "atomes.h"
#include "chemins.h"
#include "dialogues.h"
#include "encodage.h"
#include "fichiers.h"
#include "lecteur_source.h"
#include "nombres.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

Alo* (*analyserExpressionCrochet)(const std::string& texte) = nullptr;

namespace {

using namespace lecture;

// Lists and objects nest at most this deep, so that no input can exhaust the
// stack (of the reader, or later of the writer and of the release of lists).
constexpr int profondeurMaximale = 1000;

// Gives back a value that was read but is not kept: counted list cells
// return to their chain; durable and permanent values stay for the bulk
// reclamation.
void liberer(Alo* x) {
  prendre(x);
  lacher(x);
}

// The properties of an object being read, set as `put_prop` does (a name
// given twice keeps its first place and its last value) but found through an
// index once the object grows, so that reading stays linear.
class ObjetEnConstruction {
public:
  objet* o = nouvelObjet();

  void poser(Alo* nom, Alo* valeur) {
    alignerNiveau(valeur, o);
    if (propriete* p = chercher(nom)) {
      p->valeur = valeur;
      return;
    }
    derniere_ = ajouterPropriete(o, derniere_, nom, valeur);
    if (++nombre_ > seuilIndex)
      for (propriete* p = index_.empty() ? o->premiere : derniere_; p != nullptr; p = p->suivante())
        index_.emplace(p->nom, p);
  }

private:
  static constexpr int seuilIndex = 16;
  propriete* derniere_ = nullptr;
  int nombre_ = 0;
  std::unordered_map<Alo*, propriete*> index_;

  propriete* chercher(Alo* nom) {
    if (!index_.empty()) {
      auto it = index_.find(nom);
      return it == index_.end() ? nullptr : it->second;
    }
    for (propriete* p = o->premiere; p != nullptr; p = p->suivante())
      if (p->nom == nom) return p;
    return nullptr;
  }
};

// The text of a value for a message; never fails.
std::string texteSur(Alo* x) {
  try {
    return versTexte(x);
  } catch (...) {
    return "#erreur-ToStr#";
  }
}

Alo* lireValeur(int profondeur);

liste* lireListe(int profondeur) {
  EtatLecteur& e = etatLecteur;
  int ligneDebut = e.numeroLigne;
  ++e.pos;
  ListeEnFin l;
  try {
    for (;;) {
      sauterEspaces(true);
      char c = courant();
      if (c == ')') {
        ++e.pos;
        return l.debut();
      }
      if (c == '}' || c == ']' || double_('>')) erreurLecture("\")\" attendue");
      l.ajouter(lireValeur(profondeur + 1));
    }
  } catch (...) {
    if (e.contexte.empty())
      noterContexte("Erreur dans une liste commençant ligne " + std::to_string(ligneDebut) + sautDeLigne + "(" +
                  (l.debut() == nullptr ? std::string() : texteSur(l.debut()->tete)) + " ...");
    liberer(l.debut());
    throw;
  }
}

objet* lireObjet(int profondeur) {
  EtatLecteur& e = etatLecteur;
  int ligneDebut = e.numeroLigne;
  ++e.pos;
  ObjetEnConstruction o;
  Alo* premierNom = nullptr;
  try {
    for (;;) {
      sauterEspaces(true);
      char c = courant();
      if (c == '}') {
        ++e.pos;
        return o.o;
      }
      if (c != '[') erreurLecture("\"[\" ou \"}\" attendu");
      ++e.pos;
      sauterEspaces(true);
      int ligneNom = e.numeroLigne;
      size_t debutNom = e.pos;
      Alo* nom = lireValeur(profondeur + 1);
      if (!estSymbole(nom)) {
        std::string message = "le nom de propriete n'est pas un symbole : " + texteSur(nom);
        liberer(nom);
        if (e.numeroLigne == ligneNom) e.pos = debutNom;
        erreurLecture(message);
      }
      if (premierNom == nullptr) premierNom = nom;
      sauterEspaces(true);
      Alo* valeur = lireValeur(profondeur + 1);
      sauterEspaces(true);
      if (courant() != ']') {
        liberer(valeur);
        erreurLecture("\"]\" attendu");
      }
      ++e.pos;
      o.poser(nom, valeur);
    }
  } catch (...) {
    if (e.contexte.empty())
      noterContexte("Erreur dans un objet commençant ligne " + std::to_string(ligneDebut) + sautDeLigne + "{[" +
                  (premierNom == nullptr ? std::string() : texteSur(premierNom)) + " ...");
    viderObjet(o.o);
    throw;
  }
}

// Digits from `i` as a number that must fit 16 signed bits (`deborde`
// otherwise); an empty run is `vide`.
int lireNombreDate(const std::string& t, size_t& i, bool& deborde, bool& vide) {
  int n = 0;
  if (i >= t.size() || t[i] < '0' || t[i] > '9') vide = true;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    n = n * 10 + (t[i] - '0');
    if (n > 32767) {
      deborde = true;
      n = 32767;
    }
  }
  return n;
}

// The numbers and separator of the text of a date or moment (after its
// marker): one to three runs of digits, the separator between them the same
// character; one number alone has the separator "/". False for any other
// shape, and for a run without digits: then the text is a plain string, so
// that a string such as "§ 3" or "§a", once written, reads back.
struct FormeDate {
  int nombres[3] = {0, 0, 0};
  int combien = 0;
  char separateur = '/';
  bool deborde = false;
  bool vide = false;
};
bool analyserDate(const std::string& t, FormeDate& f) {
  size_t i = 1;
  f.nombres[0] = lireNombreDate(t, i, f.deborde, f.vide);
  f.combien = 1;
  if (i == t.size()) return !f.vide;
  f.separateur = t[i++];
  f.nombres[1] = lireNombreDate(t, i, f.deborde, f.vide);
  f.combien = 2;
  if (i == t.size()) return !f.vide;
  if (t[i++] != f.separateur) return false;
  f.nombres[2] = lireNombreDate(t, i, f.deborde, f.vide);
  f.combien = 3;
  return i == t.size() && !f.vide;
}

Alo* faireDate(const FormeDate& f) {
  const int* n = f.nombres;
  if (f.combien == 1) return date(0, 0, n[0]);
  if (f.combien == 2) return date(0, n[0], n[1]);
  return date(n[0], n[1], n[2]);
}

// The writer's forms hold a digit in every part: "¤" alone, or "¤1//2",
// stays a string.
bool partiesCompletes(const std::string& t) {
  if (t.size() < 2) return false;
  bool chiffre = false;
  for (size_t i = 1; i < t.size(); ++i) {
    bool c = t[i] >= '0' && t[i] <= '9';
    if (!c && !chiffre) return false;
    chiffre = c;
  }
  return chiffre;
}

bool estChaineCodee(const std::string& t) { return t.size() >= 2 && t[0] == marqueDateLue && t[1] == marqueChaineCodee; }

int chiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of a coded string ("%" and two hex digits stand for a byte; any
// other "%" for itself).
std::string decoder(const std::string& t) {
  std::string r;
  for (size_t i = 2; i < t.size(); ++i) {
    int fort = i + 2 < t.size() ? chiffreHexa(t[i + 1]) : -1;
    int faible = i + 2 < t.size() ? chiffreHexa(t[i + 2]) : -1;
    if (t[i] == '%' && fort >= 0 && faible >= 0) {
      r += static_cast<char>(fort * 16 + faible);
      i += 2;
    } else {
      r += t[i];
    }
  }
  return r;
}

// A string, or the date or moment that its marker announces. `debut` is the
// position of the opening double quote.
Alo* valeurDeChaine(const std::string& t, size_t debut) {
  if (t.empty()) return chaine(t);
  FormeDate f;
  switch (t[0]) {
  case marqueDateLue:
    if (estChaineCodee(t)) return chaine(decoder(t));
    if (!analyserDate(t, f)) break;
    if (f.deborde || (f.separateur != '/' && f.separateur != ':')) erreurA(debut, "date ou moment incorrect");
    if (f.separateur == ':') return moment(f.nombres[0], f.nombres[1], f.nombres[2]);
    return faireDate(f);
  case marqueDateEcrite:
    if (partiesCompletes(t) && analyserDate(t, f) && !f.deborde && f.separateur == '/') return faireDate(f);
    break;
  case marqueMomentEcrit:
    if (partiesCompletes(t) && analyserDate(t, f) && !f.deborde && f.separateur == ':' && f.combien == 3)
      return moment(f.nombres[0], f.nombres[1], f.nombres[2]);
    break;
  default:
    break;
  }
  return chaine(t);
}

// Whether a string of text `t`, written between quotes, reads back as that
// string (and not as a date, a moment, an error or another text).
bool reluTelQuel(const std::string& t) {
  for (unsigned char c : t)
    if (c < 32) return false;
  if (t.empty()) return true;
  FormeDate f;
  switch (t[0]) {
  case marqueDateLue: return !estChaineCodee(t) && !analyserDate(t, f);
  case marqueDateEcrite: return !(partiesCompletes(t) && analyserDate(t, f) && !f.deborde && f.separateur == '/');
  case marqueMomentEcrit:
    return !(partiesCompletes(t) && analyserDate(t, f) && !f.deborde && f.separateur == ':' && f.combien == 3);
  default: return true;
  }
}

} // namespace

std::string texteChaineRelisible(const std::string& t) {
  if (reluTelQuel(t)) return t;
  static const char hexa[] = "0123456789ABCDEF";
  std::string r{marqueDateLue, marqueChaineCodee};
  for (unsigned char c : t) {
    if (c < 32 || c == '%') {
      r += '%';
      r += hexa[c / 16];
      r += hexa[c % 16];
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

namespace {

Alo* lireChaine() {
  EtatLecteur& e = etatLecteur;
  size_t debut = e.pos++;
  static std::string t; // reused: no read happens while it is filled
  t.clear();
  for (;;) {
    if (e.pos > e.fin) erreurA(debut, "chaine dépassant la fin de la ligne");
    size_t guillemet = e.ligne.find('"', e.pos - 1);
    if (guillemet == std::string::npos || guillemet >= e.fin) erreurA(debut, "chaine dépassant la fin de la ligne");
    t.append(e.ligne, e.pos - 1, guillemet - (e.pos - 1));
    e.pos = guillemet + 2;
    if (e.pos <= e.fin && e.ligne[e.pos - 1] == '"') {
      t += '"';
      ++e.pos;
      continue;
    }
    return valeurDeChaine(t, debut);
  }
}

// The 0-based index of the ">>" that ends an expression in `ligne` from
// `debut`, before `fin`; npos when the expression goes on. The ">>" of a
// quoted text (two quotes in a row standing for one) does not end it;
// `dansTexte` carries an open quoted text over to the next line.
size_t finExpression(const std::string& ligne, size_t debut, size_t fin, bool& dansTexte) {
  for (size_t i = debut; i < fin; ++i) {
    if (ligne[i] == '"') {
      dansTexte = !dansTexte; // a doubled quote leaves and enters again
    } else if (!dansTexte && ligne[i] == '>' && i + 1 < fin && ligne[i + 1] == '>') {
      return i;
    }
  }
  return std::string::npos;
}

Alo* lireExpression() {
  EtatLecteur& e = etatLecteur;
  int ligneDebut = e.numeroLigne;
  std::string debutTexte = e.ligne.substr(e.pos - 1, 10);
  e.pos += 2;
  std::string texte;
  bool dansTexte = false; // inside a quoted text of the expression, which may hold ">>"
  try {
    for (;;) {
      size_t finSegment = e.fin; // one past the last significant character, 0-based
      size_t fermeture =
          e.pos <= finSegment ? finExpression(e.ligne, e.pos - 1, finSegment, dansTexte) : std::string::npos;
      if (fermeture != std::string::npos) {
        texte.append(e.ligne, e.pos - 1, fermeture - (e.pos - 1));
        e.pos = fermeture + 3;
        break;
      }
      if (e.pos <= finSegment) texte.append(e.ligne, e.pos - 1, finSegment - (e.pos - 1));
      e.pos = finSegment + 1;
      if (!ligneSuivante()) erreurLecture("expression algébrique non terminée");
    }
    if (!e.analyserExpressions || analyserExpressionCrochet == nullptr)
      return liste2(sym::DefExpression, chaine(texte));
    try {
      return analyserExpressionCrochet(texte);
    } catch (const erreur_gene& erreurAnalyse) {
      erreurLecture(erreurAnalyse.message());
    }
  } catch (...) {
    noterContexte("Erreur dans une expression algébrique commençant ligne " + std::to_string(ligneDebut) + " : " +
                  debutTexte);
    throw;
  }
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// The characters that end an atom; "<" and ">" end it only when doubled.
struct ClassesCaracteres {
  bool finJeton[256];
  bool chevron[256];
  constexpr ClassesCaracteres() : finJeton(), chevron() {
    for (unsigned char c : {' ', '(', ')', '{', '}', '[', ']', '\'', '"'}) finJeton[c] = true;
    chevron[static_cast<unsigned char>('<')] = chevron[static_cast<unsigned char>('>')] = true;
  }
};
constexpr ClassesCaracteres classes;

Alo* lireDecimal(const std::string& jeton, size_t debut) {
  size_t i = 0;
  bool negatif = false;
  if (jeton[0] == '+' || jeton[0] == '-') negatif = jeton[i++] == '-';
  long double x = 0;
  for (; jeton[i] != '.'; ++i) {
    x = x * 10 + (jeton[i] - '0');
    if (x > 1e9L) erreurA(debut, "nombre decimal trop grand");
  }
  long double puissance = 1;
  for (++i; i < jeton.size(); ++i) {
    puissance *= 10;
    x += (jeton[i] - '0') / puissance;
  }
  return decimal(negatif ? -x : x);
}

Alo* lireEntier(const std::string& jeton, size_t debut) {
  const char* d = jeton.data();
  const char* f = d + jeton.size();
  if (d != f && *d == '+') ++d;
  int32_t v = 0;
  auto r = std::from_chars(d, f, v);
  if (d == f || r.ec != std::errc() || r.ptr != f) erreurA(debut, "nombre entier trop grand");
  return entier(v);
}

// A number when every character is a digit or "." (the first may also be a
// sign) and it is not "+", "-" or "." alone; a symbol otherwise, or when it
// holds two "." or more.
Alo* lireAtome() {
  EtatLecteur& e = etatLecteur;
  size_t debut = e.pos;
  const char* ligne = e.ligne.data();
  size_t p = e.pos;
  for (; p <= e.fin; ++p) {
    auto c = static_cast<unsigned char>(ligne[p - 1]);
    if (classes.finJeton[c]) break;
    if (classes.chevron[c] && p < e.fin && static_cast<unsigned char>(ligne[p]) == c) break;
  }
  e.pos = p;
  static std::string jeton; // reused: no read happens while it is used
  jeton.assign(e.ligne, debut - 1, e.pos - debut);
  int points = 0;
  bool numerique = !(jeton.size() == 1 && (jeton[0] == '+' || jeton[0] == '-' || jeton[0] == '.'));
  for (size_t i = 0; i < jeton.size() && numerique; ++i) {
    char c = jeton[i];
    if (c == '.')
      ++points;
    else if (!estChiffre(c) && !(i == 0 && (c == '+' || c == '-')))
      numerique = false;
  }
  if (!numerique || points > 1) return symbole(jeton);
  if (points == 1) return lireDecimal(jeton, debut);
  return lireEntier(jeton, debut);
}

Alo* lireValeur(int profondeur) {
  EtatLecteur& e = etatLecteur;
  if (!sauterEspaces(false)) {
    if (profondeur > 1) erreurLecture("fin de fichier inattendue");
    return nullptr;
  }
  switch (courant()) {
  case ')':
    ++e.pos;
    return nullptr;
  case '(':
  case '{':
    if (profondeur > profondeurMaximale) erreurLecture("structure trop profonde");
    return courant() == '(' ? static_cast<Alo*>(lireListe(profondeur)) : lireObjet(profondeur);
  case '[':
    erreurLecture("\"[\" en dehors d'un objet");
  case '"':
    return lireChaine();
  default:
    if (double_('<')) return lireExpression();
    return lireAtome();
  }
}

// The text of a file, or the error of a file that is missing or unreadable.
// A directory, a FIFO or a device is a file that cannot be opened.
std::string ouvrir(const std::string& chemin) {
  FichierLu f = lireOctetsFichier(chemin);
  if (f.etat == EtatLecture::absent) erreur(texteDe("fichier_existe_pas") + " : " + chemin);
  if (f.etat != EtatLecture::lu) erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
  etatLecteur.caracteresAbsents.clear();
  return texteDesOctets(f.octets, &etatLecteur.caracteresAbsents);
}

// Keeps the first message of a failed read and composes the full one while
// the source is still known; shows it when asked.
void echec(const erreur_gene& e, bool montrer) {
  if (etatLecteur.message.empty()) etatLecteur.message = e.message();
  std::string m = composerMessage();
  if (!montrer) return;
  try {
    messageAttention(m);
  } catch (...) {
  }
}

} // namespace

Alo* lireFichier(const std::string& chemin, bool montrer) {
  Session session;
  try {
    session.commencerFichier(ouvrir(chemin), chemin);
    return lireValeur(1);
  } catch (const erreur_gene& e) {
    echec(e, montrer);
    throw;
  }
}

liste* lireFichierListe(const std::string& chemin, bool montrer) {
  Session session;
  ListeEnFin valeurs;
  try {
    session.commencerFichier(ouvrir(chemin), chemin);
    while (sauterEspaces(false)) valeurs.ajouter(lireValeur(1));
    return valeurs.debut();
  } catch (const erreur_gene& e) {
    liberer(valeurs.debut());
    echec(e, montrer);
    throw;
  } catch (...) {
    liberer(valeurs.debut());
    throw;
  }
}

void lireFichierChaqueValeur(const std::string& chemin, bool montrer, const std::function<void(Alo*)>& traiter) {
  Session session;
  try {
    session.commencerFichier(ouvrir(chemin), chemin);
    while (sauterEspaces(false)) {
      etatLecteur.ligneValeur = etatLecteur.numeroLigne;
      traiter(lireValeur(1));
    }
  } catch (const erreur_gene& e) {
    echec(e, montrer);
    throw;
  }
}

Alo* lireTexte(const std::string& texte) {
  Session session;
  bool blanc = true;
  for (char c : texte)
    if (static_cast<unsigned char>(c) > ' ') blanc = false;
  if (blanc) return nullptr;
  try {
    session.commencerChaine(texte);
    return lireValeur(1);
  } catch (const erreur_gene& e) {
    echec(e, false);
    throw;
  }
}

std::string messageErreurLecture(bool montrer) {
  std::string m = composerMessage();
  if (montrer) messageAttention(m);
  return m;
}
