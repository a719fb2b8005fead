// The clipboard text of expressions.
#include "erreurs.h"
#include "expression.h"
#include "parseur.h"
#include "session_edition.h"

std::string& pressePapiers() {
  static std::string texte;
  return texte;
}

Alo* expressionDuPressePapiers(const std::string& texte) {
  std::string t;
  size_t debut = texte.find("<<"), fin = texte.find(">>");
  // Only the first "<<" and the first ">>" count: "u << 2+x >>" gives " 2+x ", while ">> <<" falls
  // back to its first line.
  if (debut != std::string::npos && fin != std::string::npos && fin > debut)
    t = texte.substr(debut + 2, fin - debut - 2);
  else
    t = texte.substr(0, texte.find_first_of("\r\n"));
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (t.find_first_not_of(' ') == std::string::npos) return expInterrogation();
  try {
    // An error raised and an error expression returned both end as null, so `collerSurMarque` has
    // one refusal to test.
    Alo* e = ExpressionDeTexte(t, false);
    return e == expErreur() ? nullptr : e;
  } catch (const erreur_gene&) {
    return nullptr;
  }
}
