// Generated sheets for the benchmarks: half exercises, half problems of
// two sections, each item's expressions different from the others'.
#pragma once

#include <string>

inline std::string item(int i) {
  std::string n = std::to_string(i);
  if (i % 2 == 0)
    return "{[Type exercice] [consigne \"Développer et réduire l'expression numéro " + n +
           "\"] [TypeProbleme TpbDevelopper] [expression <<(x+" + n + ")(2x-" + n +
           ")>>] [MotsCles \"identités\"]}";
  return "{[Type Probleme] [titre \"Problème " + n +
         "\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
         "[texte (\"Un rectangle a pour côtés \" <<x+" +
         n +
         ">> \" et \" <<x>> VLT:CR \"Exprimer son aire.\")] "
         "[ExprProf <<x(x+" +
         n +
         ")>>] [comparaison Equiv]} {[Type Section] [TitreSection \"2.\"] "
         "[texte (\"Développer.\")] [consigne \"Développer\"] [TypeProbleme TpbDevelopper] [ExprEleve "
         "<<x(x+" +
         n + ")>>]})]}";
}

// The sheet's text on one line, as the reader takes any layout; its items
// numbered from `premier`.
inline std::string texteFeuille(int items, int premier = 0) {
  std::string t = "{[Type ListeExercices] [Auteur \"Banc d'essai\"] [Exercices (";
  for (int i = premier; i < premier + items; ++i) t += item(i) + " ";
  return t + ")]}";
}
