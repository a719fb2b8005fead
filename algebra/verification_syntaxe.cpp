#include "verification_syntaxe.h"

#include <optional>

#include "atomes.h"
#include "dialogues.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "liste.h"
#include "nombres.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

// A localised message: the text of a key with its "^1" replaced by the
// parameter.
struct Message {
  std::string cle;
  std::string parametre;
  bool avecParametre = false;
};

Message message(const std::string& cle) { return {cle, {}, false}; }
Message message(const std::string& cle, const std::string& parametre) { return {cle, parametre, true}; }

std::string texteMessage(const Message& m) {
  return m.avecParametre ? texteAvecLignes(m.cle, m.parametre) : texteDe(m.cle);
}

// An operator `o` given `c` arguments: the message when that number does not
// suit it. The minus sign and the difference take one or two.
std::optional<Message> fauteArite(Alo* o, int c) {
  if (o == op::moins || o == op::Dif) {
    if (c == 0 || c > 2) return message("PorteSurUneOuDeuxExpressions", textesOperateur(o));
    return std::nullopt;
  }
  int r = AriteDe(o);
  if (r == 1 && c != 1) return message("PorteSurUneExpression", textesOperateur(o));
  if (r == 2 && c != 2) return message("PorteSurDeuxExpressions", textesOperateur(o));
  if (r > 2 && c < 2) return message("AuMoinsDeuxExpressions", textesOperateur(o));
  return std::nullopt;
}

std::string texteArgument(Alo* e, int i) {
  Alo* a = Argument(e, i);
  return estExpression(a) ? ExpToStr(a) : std::string();
}

class Parcours {
public:
  Parcours(Alo* position, bool signalerManquants) : manquants_(signalerManquants) {
    for (Alo* l = position; estListe(l); l = reste(l)) chemin_.push_back(tete(l));
  }

  void verifier(Alo* e) {
    if (!estExpression(e)) return;
    size_t avant = paires_.size();
    if (EstVide(e)) {
      // an empty node's own status is not a fault of its own: the node
      // above it reports it when missing arguments are not
      if (manquants_) ajouter(message("UnArgumentManquant"));
      return;
    }
    if (std::optional<Message> m = messagePropre(e)) ajouter(*m);
    if (ExpNonEnt* n = noeud(e)) {
      for (Alo* i : versVecteur(n->listeNumArgErr)) ajouter(message("ArgumentIncorrect"), i);
      for (Alo* i : versVecteur(n->listeNumArgIndef)) ajouter(message("ArgumentIndefini"), i);
      // an integer's arguments are its digits: nothing to check there
      int i = 0;
      for (Alo* l = NbArgs(n) > 0 ? n->Arguments() : nullptr; estListe(l); l = reste(l), ++i) {
        chemin_.push_back(entier(i));
        verifier(tete(l));
        chemin_.pop_back();
      }
    }
    if (paires_.size() == avant) {
      Alo* s = e->Statut();
      // overflow counts as out of the domain
      if (s == sym::hors_domaine || s == sym::debordement)
        ajouter(message("hors_domaine"));
      else if (s != sym::BienForme)
        ajouter(message("ErreurDeSyntaxe"));
    }
  }

  VerificationSyntaxe resultat(Alo* e) const {
    VerificationSyntaxe v;
    v.erreurs = versListe(paires_);
    v.bienFormee = e->Statut() == sym::BienForme;
    v.convertible = convertible_;
    return v;
  }

private:
  // Steps of a node's own fault: erroneous operators, unmatched brackets,
  // arity. Numbers and other leaves have none.
  std::optional<Message> messagePropre(Alo* e) {
    ExpNonEnt* n = noeud(e);
    if (n == nullptr) return std::nullopt;
    Alo* o = n->operateur;
    int c = NbArgs(n);
    if (o == op::OpErr) {
      convertible_ = false;
      std::string t = texteAtome(n->operInfos);
      if (t.empty()) return message("OperateurAbsent");
      if (Alo* nomme = OperateurDeTexte(t)) return fauteArite(nomme, c);
      return message(c > 0 ? "PasOperateur" : "FeuilleIncorrecte", t);
    }
    if (estFeuille(n) || o == op::nat || o == op::Dec) return std::nullopt;
    if (o == op::ouvrante) {
      convertible_ = false;
      return message("ParentheseNonFermee", texteArgument(n, 0));
    }
    if (o == op::fermante) {
      convertible_ = false;
      return message("ParentheseNonOuverte", texteArgument(n, 0));
    }
    std::optional<Message> m = fauteArite(o, c);
    if (m) convertible_ = false;
    return m;
  }

  // A pair for the current node, or for its argument `indice` when given.
  void ajouter(const Message& m, Alo* indice = nullptr) {
    std::vector<Alo*> p = chemin_;
    if (indice != nullptr) p.push_back(indice);
    paires_.push_back(liste2(chaine(texteMessage(m)), versListe(p)));
  }

  bool manquants_;
  bool convertible_ = true;
  std::vector<Alo*> chemin_;
  std::vector<Alo*> paires_;
};

// The default syntax-check window: the message dialog.
class VerifSyntaxeParDialogue : public InterfaceVerifSyntaxe {
public:
  void montrer(const DemandeVerifSyntaxe& d) override {
    std::string texte;
    for (const LigneVerifSyntaxe& l : d.lignes) texte += (texte.empty() ? "" : "\r") + l.message;
    if (!d.explication.empty()) texte += (texte.empty() ? "" : "\r\r") + d.explication;
    std::string saisie;
    montrerDialogue(couleurBoutons, d.titre, saisie, false, "ok", "", "", "ok", texte);
  }
};

VerifSyntaxeParDialogue verifParDialogue;
InterfaceVerifSyntaxe* fenetreVerif = &verifParDialogue;

} // namespace

std::string textesOperateur(Alo* o) {
  return "\"" + texteOperateur(o, sym::prefixe, sym::prefixeInter) + texteOperateur(o, sym::infixe, sym::infixeInter) +
         texteOperateur(o, sym::postfixe, sym::postfixeInter) + "\"";
}

VerificationSyntaxe ErreurSyntaxeExpression(Alo* e, Alo* position, bool signalerManquants) {
  if (e == nullptr) erreur("ErreurSyntaxeExpression, l'expression est nil");
  if (!estExpression(e)) return {};
  Parcours p(position, signalerManquants);
  p.verifier(e);
  return p.resultat(e);
}

bool EstVide(Alo* e) {
  if (e == expInterrogation()) return true;
  ExpNonEnt* n = noeud(e);
  return n != nullptr && n->operateur == op::OpErr && NbArgs(n) == 0 && texteAtome(n->operInfos).empty();
}

void VerifierSyntaxe(Alo* e) {
  if (EstVide(e)) {
    messageSeul(texteDe("expressionVide"));
    return;
  }
  VerificationSyntaxe v = ErreurSyntaxeExpression(e, nullptr, true);
  // a well-formed status does not hide an arity fault of a hand-made tree
  if (v.erreurs != nullptr)
    montrerErreursSyntaxe(v.erreurs);
  else if (v.bienFormee)
    messageSeul(texteDe("ExpressionCorrecte"));
  else
    messageAttention(texteDe("ErreurDeSyntaxe"));
}

InterfaceVerifSyntaxe* installerVerifSyntaxe(InterfaceVerifSyntaxe* fenetre) {
  InterfaceVerifSyntaxe* avant = fenetreVerif;
  fenetreVerif = fenetre == nullptr ? &verifParDialogue : fenetre;
  return avant;
}

void montrerErreursSyntaxe(Alo* erreurs, const std::string& cleExplication) {
  DemandeVerifSyntaxe d;
  d.titre = texteDe("VerifSyntaxe");
  d.texteBouton = texteDe("ok");
  if (!cleExplication.empty()) d.explication = texteDe(cleExplication);
  for (Alo* paire : versVecteur(erreurs)) d.lignes.push_back({texteAtome(tete(paire)), second(paire)});
  fenetreVerif->montrer(d);
}
