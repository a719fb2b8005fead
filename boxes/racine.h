// The root sign: a start (the check mark, as wide as a fifth of the
// height + 2) and a bar over the radicand with overhangs 1 + 10 / 2 on the
// left and 2 + 1 + 10 / 2 on the right.
#pragma once

#include "dessins.h"

constexpr int debordRacineGauche = 1 + 10 / 2;
constexpr int debordRacineDroit = 2 + 1 + 10 / 2;
constexpr int largeurDebutRacine = 5 + 2;
constexpr int retraitDebutRacine = 2;
constexpr int finBarreRacine = 2;

class TBoiteDebutRacine : public TBoiteDessinAjustable {
public:
  TBoiteDebutRacine(int taille, Couleur couleur)
      : TBoiteDessinAjustable(taille, couleur, largeurDebutRacine, 2, 2) {}
  const char* NomClasse() const override { return "TBoiteDebutRacine"; }
  void Ajuster(TBoites* conteneur, int x, int y) override;
  void Tracer(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
};

class TBoiteBarreRacine : public TBoiteDessinAjustableHorizontaleDebordante {
public:
  TBoiteBarreRacine(int taille, Couleur couleur)
      : TBoiteDessinAjustableHorizontaleDebordante(taille, couleur, 3, 2, 3, debordRacineGauche,
                                                   debordRacineDroit) {}
  const char* NomClasse() const override { return "TBoiteBarreRacine"; }
  void Tracer(Toile& toile, int x, int y) override;
};
