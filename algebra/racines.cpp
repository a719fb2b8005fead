// Closed formulas up to degree 4 (Cardano, Ferrari), each root refined by
// Newton's method, then the signs between the roots.
#include "racines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "nombres.h"

namespace {

constexpr long double zero = 1e-10L;       // a coefficient below this is zero
constexpr long double pi = std::numbers::pi_v<long double>;

// Without the highest coefficients that are zero.
CoefficientsReels sansZerosDeTete(CoefficientsReels c) {
  while (!c.empty() && std::fabs(c.back()) < zero) c.pop_back();
  return c;
}

long double valeur(const CoefficientsReels& c, long double x) {
  long double v = 0;
  for (size_t k = c.size(); k-- > 0;) v = v * x + c[k];
  return v;
}

long double derivee(const CoefficientsReels& c, long double x) {
  long double v = 0;
  for (size_t k = c.size(); k-- > 1;) v = v * x + c[k] * static_cast<long double>(k);
  return v;
}

// At most 10 steps; a step that makes |P| larger is refused.
long double newton(const CoefficientsReels& c, long double x) {
  for (int pas = 0; pas < 10; ++pas) {
    long double d = derivee(c, x);
    if (std::fabs(d) < 1e-6L) break;
    long double suivant = x - valeur(c, x) / d;
    if (!std::isfinite(suivant) || std::fabs(valeur(c, suivant)) > std::fabs(valeur(c, x))) break;
    bool fini = std::fabs(suivant - x) < 1e-11L;
    x = suivant;
    if (fini) break;
  }
  return x;
}

void ajouterQuadratique(long double a, long double b, long double c, std::vector<long double>& r) {
  if (std::fabs(a) < zero) {
    if (std::fabs(b) >= zero) r.push_back(-c / b);
    return;
  }
  if (std::fabs(c) < zero) {
    r.push_back(0);
    ajouterQuadratique(0, a, b, r); // the root of b + a·x
    return;
  }
  long double delta = b * b - 4 * a * c;
  if (std::fabs(delta) < zero) {
    r.push_back(-b / (2 * a));
    r.push_back(-b / (2 * a));
  } else if (delta > 0) {
    long double s = std::sqrt(delta);
    r.push_back((-b - s) / (2 * a));
    r.push_back((-b + s) / (2 * a));
  }
}

// x³ + a·x² + b·x + c.
void ajouterCubique(long double a, long double b, long double c, std::vector<long double>& r) {
  long double p = b - a * a / 3;
  long double q = 2 * a * a * a / 27 - a * b / 3 + c;
  long double decalage = -a / 3;
  long double disc = q * q / 4 + p * p * p / 27;
  if (std::fabs(p) < zero && std::fabs(q) < zero) {
    for (int k = 0; k < 3; ++k) r.push_back(decalage);
  } else if (std::fabs(disc) < zero) {
    // a simple root and a double root
    r.push_back(3 * q / p + decalage);
    r.push_back(-3 * q / (2 * p) + decalage);
    r.push_back(-3 * q / (2 * p) + decalage);
  } else if (disc > 0) {
    long double s = std::sqrt(disc);
    r.push_back(std::cbrt(-q / 2 + s) + std::cbrt(-q / 2 - s) + decalage);
  } else {
    // three real roots: the trigonometric form
    long double m = 2 * std::sqrt(-p / 3);
    long double angle = std::acos(std::clamp(3 * q / (p * m), -1.0L, 1.0L)) / 3;
    for (int k = 0; k < 3; ++k) r.push_back(m * std::cos(angle - 2 * pi * k / 3) + decalage);
  }
}

// x⁴ + a·x³ + b·x² + c·x + d, through the resolvent cubic.
void ajouterQuartique(long double a, long double b, long double c, long double d, std::vector<long double>& r) {
  long double decalage = -a / 4;
  long double p = b - 3 * a * a / 8;
  long double q = c - a * b / 2 + a * a * a / 8;
  long double s = d - a * c / 4 + a * a * b / 16 - 3 * a * a * a * a / 256;
  std::vector<long double> y;
  if (std::fabs(q) < zero) {
    std::vector<long double> z;
    ajouterQuadratique(1, p, s, z);
    for (long double v : z) {
      if (v > zero) {
        y.push_back(-std::sqrt(v));
        y.push_back(std::sqrt(v));
      } else if (std::fabs(v) <= zero) {
        y.push_back(0);
        y.push_back(0);
      }
    }
  } else {
    // 8m³ + 8p·m² + (2p² − 8s)·m − q² = 0 has a positive root
    std::vector<long double> m;
    ajouterCubique(p, (p * p - 4 * s) / 4, -q * q / 8, m);
    long double mu = 0;
    for (long double v : m) mu = std::max(mu, v);
    if (mu <= 0) return;
    long double w = std::sqrt(2 * mu);
    ajouterQuadratique(1, -w, p / 2 + mu + q / (2 * w), y);
    ajouterQuadratique(1, w, p / 2 + mu - q / (2 * w), y);
  }
  for (long double v : y) r.push_back(v + decalage);
}

bool memeRacine(long double a, long double b) { return std::fabs(a - b) <= 1e-7L * std::max(1.0L, std::fabs(a)); }

} // namespace

std::optional<std::vector<long double>> racinesReelles(const CoefficientsReels& brut) {
  CoefficientsReels c = sansZerosDeTete(brut);
  size_t n = c.empty() ? 0 : c.size() - 1;
  if (n > 4) return std::nullopt;
  std::vector<long double> r;
  if (n == 1) r.push_back(-c[0] / c[1]);
  if (n == 2) ajouterQuadratique(c[2], c[1], c[0], r);
  if (n == 3) ajouterCubique(c[2] / c[3], c[1] / c[3], c[0] / c[3], r);
  if (n == 4) ajouterQuartique(c[3] / c[4], c[2] / c[4], c[1] / c[4], c[0] / c[4], r);
  for (long double& x : r) x = newton(c, x);
  std::sort(r.begin(), r.end());
  for (long double x : r)
    if (!std::isfinite(x)) return std::nullopt;
  return r;
}

std::optional<Ensemble> ensembleOuPolynome(const CoefficientsReels& brut, Relation relation) {
  CoefficientsReels c = sansZerosDeTete(brut);
  if (c.empty()) return relation == Relation::inferieur ? ensembleVide() : droiteEntiere();
  std::optional<std::vector<long double>> racines = racinesReelles(c);
  if (!racines) return std::nullopt;
  // distinct roots with their multiplicities
  std::vector<std::pair<long double, int>> distinctes;
  for (long double x : *racines) {
    if (!distinctes.empty() && memeRacine(distinctes.back().first, x))
      ++distinctes.back().second;
    else
      distinctes.push_back({x, 1});
  }
  size_t n = c.size() - 1;
  // the sign just left of the first root is that of (-1)^n·cn
  bool negatif = (n % 2 == 0) ? c[n] < 0 : c[n] > 0;
  Ensemble r;
  Borne debut;
  debut.infini = -1;
  for (const auto& [x, multiplicite] : distinctes) {
    Borne racine{x, 0, false};
    if (negatif && relation != Relation::egal) r.push_back({debut, racine});
    if (relation != Relation::inferieur) r = unionEnsembles(r, singleton(x));
    if (multiplicite % 2 != 0) negatif = !negatif;
    debut = racine;
  }
  Borne fin;
  fin.infini = 1;
  if (negatif && relation != Relation::egal) r.push_back({debut, fin});
  return unionEnsembles(r, {});
}
