// compare --all seen from outside: the trial of an answer agrees, mode by
// mode, with compare MODE.
#include "cli.h"

namespace {

// The order matters: matriceAttendue writes the members in this order and the result is compared
// as text, so a mode added to or moved in compare --all must be added or moved here too.
const char* const modes[] = {"idem",       "=Exp",       "=Asso",       "=AC",       "=AC01",  "idem-subst",
                             "=Exp-subst", "=Asso-subst", "=AC-subst", "=AC01-subst", "Equiv", "Equiv-subst"};

// The object compare --all should print, built from one compare per mode.
std::string matriceAttendue(Cli& cli, const std::string& type, const std::string& a, const std::string& b,
                            const std::string& statut) {
  // This collects the members of the "modes" object, such as "idem":false,"=Exp":true. The comma
  // is put before each member except the first, which is recognised by the string still being
  // empty.
  std::string membres;
  for (const char* mode : modes) {
    std::vector<std::string> appel = {"compare"};
    // Only the mode named exactly Equiv receives the type; Equiv-subst and the others are called
    // without it.
    if (!type.empty() && std::string(mode) == "Equiv") appel.insert(appel.end(), {"--type", type});
    appel.insert(appel.end(), {mode, a, b});
    Resultat r = cli.veltrum(appel);
    EXPECT_EQ(r.statut, 0) << mode << " " << a << " " << b << ": " << r.erreurs;
    // Anything other than "true" and a newline counts as false, an error included. The status
    // check just above is what reveals a failed call.
    std::string verdict = r.sortie == "true\n" ? "true" : "false";
    membres += (membres.empty() ? "\"" : ",\"") + std::string(mode) + "\":" + verdict;
  }
  // The status is the caller's expectation, since the calls by mode do not give it. An absent type
  // is written as a bare null, a given one in quotes.
  return "{\"modes\":{" + membres + "},\"status\":\"" + statut + "\",\"type\":" +
         (type.empty() ? "null" : "\"" + type + "\"") + "}\n";
}

// Each of the ten rows runs the tool 13 times: once with --all, then once for each of the twelve
// modes.
TEST_F(Cli, essaiDeTousLesModesAccordeAvecChaqueMode) {
  struct Cas {
    // An empty type means that --type is left out of both kinds of call.
    const char *type, *attendue, *reponse, *statut;
  };
  // The last two rows show that an unfinished answer such as "h+" or one outside the domain is a
  // result, reported in "status" with exit status 0.
  const Cas cas[] = {
      {"", "3(u+v)", "3u+3v", "BienForme"},
      {"", "p+q*r", "r*q+p", "BienForme"},
      {"", "m+(n+1)", "(m+n)+1", "BienForme"},
      {"", "s*1+0", "s", "BienForme"},
      {"", "2t-5=1", "t=3", "BienForme"},
      {"", "2t-5=1", "2w=6", "BienForme"},
      {"", "k dif h", "k-h", "BienForme"},
      {"", "{[1]/[z]}>0", "z>0", "BienForme"},
      {"", "g+h", "h+", "inacheve"},
      {"TpbProuver", "(c+d)^2=c^2+2cd+d^2", "c^2-d^2=(c-d)(c+d)", "hors_domaine"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> appel = {"compare", "--all"};
    if (*c.type != '\0') appel.insert(appel.end(), {"--type", c.type});
    appel.insert(appel.end(), {c.attendue, c.reponse});
    Resultat r = veltrum(appel);
    ASSERT_EQ(r.statut, 0) << c.attendue << " " << c.reponse << ": " << r.erreurs;
    EXPECT_EQ(r.sortie, matriceAttendue(*this, c.type, c.attendue, c.reponse, c.statut)) << c.attendue << " " << c.reponse;
  }
}

// Unlike the unfinished "h+", an answer with a foreign character cannot be tried at all, so the
// status is 1 and no object is printed. A missing answer or a missing type value is wrong use,
// status 2.
TEST_F(Cli, essaiDUneReponseIllisible) {
  Resultat r = veltrum({"compare", "--all", "x+1", "x#1"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_NE(r.erreurs.find(u("caractère étranger")), std::string::npos) << r.erreurs;
  EXPECT_EQ(veltrum({"compare", "--all", "x+1"}).statut, 2);
  EXPECT_EQ(veltrum({"compare", "--all", "--type"}).statut, 2);
}

} // namespace
