// The search of the assignments of pattern arguments to distinct
// arguments of an expression, for commutative and part matching.
//
// Before the search, each pattern argument is tried once against each
// argument under the caller's substitutions: a pair that fails there fails
// under every refinement of them, so it is never tried again. During the
// search, a choice is explored only while the pattern arguments still to
// place can each take a distinct free argument they are compatible with
// (a bipartite matching, or the next compatible arguments in order for a
// subsequence). What the search still explores in vain comes only from
// bindings that disagree between pattern arguments.
//
// A subsequence is asked for by matching in order, which then also holds
// inside the arguments.
#include <vector>

#include "interne_unification.h"

namespace {

class Affectations {
public:
  Affectations(Alo* S, const std::vector<Alo*>& expressions, const std::vector<Alo*>& motifs,
               bool enSousSuite, const ReceveurAffectation& recevoir)
      : S_(S), E_(expressions), M_(motifs), enSousSuite_(enSousSuite), recevoir_(recevoir),
        n_(static_cast<int>(expressions.size())), k_(static_cast<int>(motifs.size())) {}

  void lancer() {
    if (S_ == nullptr || k_ > n_) return;
    if (k_ == 0) return recevoir_(S_, {});
    if (!essayerChaquePaire()) return;
    utilise_.assign(n_, 0);
    indices_.assign(k_, -1);
    if (placable(0, -1)) explorer(0, S_, -1);
  }

private:
  Alo* S_;
  const std::vector<Alo*>& E_;
  const std::vector<Alo*>& M_;
  bool enSousSuite_;
  const ReceveurAffectation& recevoir_;
  int n_, k_;

  std::vector<char> compatible_; // pattern i against argument j, row by row
  std::vector<Alo*> premiers_;   // the first pattern's results under S, by argument
  std::vector<int> libres_;      // free compatible arguments of each pattern
  std::vector<int> suivant_;     // the first compatible argument from p on, (n + 1) per pattern
  std::vector<char> utilise_;
  std::vector<int> indices_;

  bool compatible(int i, int j) const { return compatible_[static_cast<size_t>(i) * n_ + j] != 0; }

  // False as soon as a pattern argument matches no argument at all.
  bool essayerChaquePaire() {
    compatible_.assign(static_cast<size_t>(k_) * n_, 0);
    premiers_.assign(n_, nullptr);
    libres_.assign(k_, 0);
    for (int i = 0; i < k_; ++i) {
      for (int j = 0; j < n_; ++j) {
        compterEssai(M_[i]);
        Alo* r = unifier(S_, E_[j], M_[i], enSousSuite_);
        if (r == nullptr) continue;
        compatible_[static_cast<size_t>(i) * n_ + j] = 1;
        ++libres_[i];
        if (i == 0) premiers_[j] = r;
      }
      if (libres_[i] == 0) return false;
    }
    if (enSousSuite_) {
      suivant_.assign(static_cast<size_t>(k_) * (n_ + 1), n_);
      for (int i = 0; i < k_; ++i)
        for (int j = n_ - 1; j >= 0; --j)
          suivant_[static_cast<size_t>(i) * (n_ + 1) + j] =
              compatible(i, j) ? j : suivant_[static_cast<size_t>(i) * (n_ + 1) + j + 1];
    }
    return true;
  }

  void prendre(int j) {
    utilise_[j] = 1;
    for (int i = 0; i < k_; ++i)
      if (compatible(i, j)) --libres_[i];
  }
  void rendre(int j) {
    utilise_[j] = 0;
    for (int i = 0; i < k_; ++i)
      if (compatible(i, j)) ++libres_[i];
  }

  // Whether the patterns from k on can take distinct free arguments (after
  // `dernier` for a subsequence).
  bool placable(int k, int dernier) {
    if (enSousSuite_) {
      int p = dernier + 1;
      for (int i = k; i < k_ && p <= n_; ++i) p = suivant_[static_cast<size_t>(i) * (n_ + 1) + p] + 1;
      return p <= n_;
    }
    int reste = k_ - k;
    bool chacunAssez = true;
    for (int i = k; i < k_; ++i) {
      if (libres_[i] == 0) return false;
      if (libres_[i] < reste) chacunAssez = false;
    }
    // with as many candidates each as patterns to place, one at a time fits
    return chacunAssez || couplage(k);
  }

  bool couplage(int k) {
    std::vector<int> motifDe(n_, -1);
    for (int i = k; i < k_; ++i) {
      std::vector<char> vu(n_, 0);
      if (!augmenter(i, motifDe, vu)) return false;
    }
    return true;
  }

  bool augmenter(int i, std::vector<int>& motifDe, std::vector<char>& vu) {
    for (int j = 0; j < n_; ++j) {
      if (utilise_[j] || vu[j] || !compatible(i, j)) continue;
      vu[j] = 1;
      if (motifDe[j] < 0 || augmenter(motifDe[j], motifDe, vu)) {
        motifDe[j] = i;
        return true;
      }
    }
    return false;
  }

  void explorer(int k, Alo* S, int dernier) {
    if (k == k_) return recevoir_(S, indices_);
    for (int j = enSousSuite_ ? dernier + 1 : 0; j < n_; ++j) {
      if (utilise_[j] || !compatible(k, j)) continue;
      prendre(j);
      if (placable(k + 1, j)) {
        Alo* r = premiers_[j];
        if (k > 0) {
          compterEssai(M_[k]);
          r = unifier(S, E_[j], M_[k], enSousSuite_);
        }
        if (r != nullptr) {
          indices_[k] = j;
          explorer(k + 1, r, j);
        }
      }
      rendre(j);
    }
  }
};

} // namespace

void chercherAffectations(Alo* S, const std::vector<Alo*>& expressions, const std::vector<Alo*>& motifs,
                          bool enSousSuite, const ReceveurAffectation& recevoir) {
  Affectations(S, expressions, motifs, enSousSuite, recevoir).lancer();
}
