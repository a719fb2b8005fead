// The one way to change a process-wide setting for a while (the quoting of
// `ToStr`, the display of levels, the exchange switches, the reader's
// expression switch, the loading mode...): a guard that puts the setting
// back as it was when it goes out of scope, also when an error is raised.
//
//   ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, true);
//   ReglageTemporaire mode(reglagesMagasin); // whole record kept...
//   modeNormal();                            // ...and changed here
#pragma once

#include <utility>

template <class T> class ReglageTemporaire {
public:
  // Keeps the setting as it is now; changes made while the guard lives are
  // undone when it goes.
  explicit ReglageTemporaire(T& reglage) : reglage_(reglage), avant_(reglage) {}
  // Gives the setting `valeur` while the guard lives.
  ReglageTemporaire(T& reglage, T valeur) : reglage_(reglage), avant_(reglage) { reglage_ = std::move(valeur); }
  ~ReglageTemporaire() { reglage_ = avant_; }
  ReglageTemporaire(const ReglageTemporaire&) = delete;
  ReglageTemporaire& operator=(const ReglageTemporaire&) = delete;

  // The value the setting had when the guard was made.
  const T& avant() const { return avant_; }

private:
  T& reglage_;
  T avant_;
};
