// Closed formulas up to degree 4 (Cardano, Ferrari) on polynomials scaled to
// roots of magnitude 1, each root refined by Newton's method and, for
// degrees 3 and 4, checked by substitution; the multiple roots of a quartic
// taken from its derivative; then the signs between the roots.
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

// Below, the cubic and the quartic are first scaled so that their roots are
// of magnitude about 1: every test is then relative to the size of the
// roots, and small or close roots are found as well as large ones.

// In those units two roots closer than ecartNul are one double root (as
// memeRacine groups them); noise in the coefficients, about 1E-19 of them,
// moves such a pair by far less.
constexpr long double ecartNul = 2e-7L;
// p of the reduced cubic (about the square of the spread of its roots)
// below this gives three roots closer than ecartNul.
constexpr long double nul = ecartNul * ecartNul / 4;
// q of the reduced cubic below this is noise when p is zero: the triple root
// is t = 0 (its cube root would move it by up to 2E-6).
constexpr long double nulCube = 1e-17L;

// x² + b·x + c (monic): a double root when the square of the gap between
// the two roots (real or not) is below `seuil`; the roots without
// cancellation otherwise.
void ajouterQuadratiqueUnitaire(long double b, long double c, long double seuil, std::vector<long double>& r) {
  long double delta = b * b - 4 * c;
  if (std::fabs(delta) <= seuil) {
    r.push_back(-b / 2);
    r.push_back(-b / 2);
  } else if (delta > 0) {
    long double q = -(b + std::copysign(std::sqrt(delta), b)) / 2;
    r.push_back(q);
    r.push_back(c / q);
  }
}

// The magnitude of the roots of x^n + a[n-1]·x^(n-1) + ... + a[0]: the
// largest |a[k]|^(1/(n-k)).
long double echelleRacines(const std::vector<long double>& a) {
  long double s = 0;
  size_t n = a.size();
  for (size_t k = 0; k < n; ++k) s = std::max(s, std::pow(std::fabs(a[k]), 1.0L / static_cast<long double>(n - k)));
  return s;
}

// t³ + p·t + q, of roots about 1 or smaller.
void ajouterCubiqueReduite(long double p, long double q, std::vector<long double>& r) {
  if (std::fabs(p) <= nul) {
    // t³ = −q: one real root; a triple root 0 when q is zero too
    if (std::fabs(q) <= nulCube) {
      for (int k = 0; k < 3; ++k) r.push_back(0);
    } else {
      r.push_back(std::cbrt(-q));
    }
    return;
  }
  long double tiers = -p / 3, moitie = q / 2;
  long double disc = moitie * moitie - tiers * tiers * tiers;
  // near a double root u (and the simple one −2u: p = −3u², q = 2u³), a
  // pair of roots g apart makes |disc| ≈ 3/4·g²·u⁴ (disc is −1/108 of the
  // product of the squared gaps); p is not 0 here
  long double u = -3 * q / (2 * p);
  if (std::fabs(disc) <= 0.75L * ecartNul * ecartNul * u * u * u * u) {
    r.push_back(u);
    r.push_back(u);
    r.push_back(-2 * u);
  } else if (disc > 0) {
    // one real root (Cardano), its two cube roots taken without cancellation
    long double a = -std::copysign(std::cbrt(std::fabs(moitie) + std::sqrt(disc)), moitie);
    r.push_back(a + tiers / a);
  } else {
    // three real roots: the trigonometric form (tiers > 0 here)
    long double m = 2 * std::sqrt(tiers);
    long double angle = std::acos(std::clamp(-moitie / (tiers * std::sqrt(tiers)), -1.0L, 1.0L)) / 3;
    for (int k = 0; k < 3; ++k) r.push_back(m * std::cos(angle - 2 * pi * k / 3));
  }
}

// x³ + a·x² + b·x + c.
void ajouterCubique(long double a, long double b, long double c, std::vector<long double>& r) {
  long double s = echelleRacines({c, b, a});
  if (s == 0) {
    for (int k = 0; k < 3; ++k) r.push_back(0);
    return;
  }
  a /= s;
  b /= s * s;
  c /= s * s * s;
  std::vector<long double> t;
  ajouterCubiqueReduite(b - a * a / 3, 2 * a * a * a / 27 - a * b / 3 + c, t);
  for (long double v : t) r.push_back((v - a / 3) * s);
}

// y⁴ + p·y² + q·y + u, of roots about 1 or smaller, through the resolvent
// cubic.
void ajouterQuartiqueReduite(long double p, long double q, long double u, std::vector<long double>& r) {
  if (std::fabs(q) <= nul) {
    // biquadratic: y² = z for each root z of z² + p·z + u
    // roots z1, z2 near z make roots √z1, √z2 closer by 2√z: the gap
    // allowed between z1 and z2 grows with z ≈ −p/2
    std::vector<long double> z;
    ajouterQuadratiqueUnitaire(p, u, ecartNul * ecartNul * std::max(2 * std::fabs(p), nul), z);
    for (long double v : z) {
      if (std::fabs(v) <= nul) {
        r.push_back(0);
        r.push_back(0);
      } else if (v > 0) {
        r.push_back(-std::sqrt(v));
        r.push_back(std::sqrt(v));
      }
    }
    return;
  }
  // 8m³ + 8p·m² + (2p² − 8u)·m − q² = 0 has a positive root since q ≠ 0;
  // the largest gives the two quadratic factors
  std::vector<long double> m;
  ajouterCubique(p, (p * p - 4 * u) / 4, -q * q / 8, m);
  long double mu = 0;
  for (long double v : m) mu = std::max(mu, v);
  if (mu <= 0) return;
  long double w = std::sqrt(2 * mu);
  ajouterQuadratiqueUnitaire(-w, p / 2 + mu + q / (2 * w), ecartNul * ecartNul, r);
  ajouterQuadratiqueUnitaire(w, p / 2 + mu - q / (2 * w), ecartNul * ecartNul, r);
}

// x⁴ + a·x³ + b·x² + c·x + d.
void ajouterQuartique(long double a, long double b, long double c, long double d, std::vector<long double>& r) {
  long double s = echelleRacines({d, c, b, a});
  if (s == 0) {
    for (int k = 0; k < 4; ++k) r.push_back(0);
    return;
  }
  a /= s;
  b /= s * s;
  c /= s * s * s;
  d /= s * s * s * s;
  long double p = b - 3 * a * a / 8;
  long double q = c - a * b / 2 + a * a * a / 8;
  long double u = d - a * c / 4 + a * a * b / 16 - 3 * a * a * a * a / 256;
  std::vector<long double> y;
  ajouterQuartiqueReduite(p, q, u, y);
  for (long double v : y) r.push_back((v - a / 4) * s);
}

CoefficientsReels derivee(const CoefficientsReels& c) {
  CoefficientsReels d;
  for (size_t k = 1; k < c.size(); ++k) d.push_back(c[k] * static_cast<long double>(k));
  return d;
}

// x is a root of P when a root lies within 1E-6 of the roots' scale of it:
// min over k of (k!·|P(x)/P⁽ᵏ⁾(x)|)^(1/k) bounds that distance (k = 1 for a
// simple root, k = m near a root of multiplicity m). The bare |P(x)| says
// little: at a cluster of large roots it is tiny beside P's terms even
// between the roots.
bool estRacine(const CoefficientsReels& c, long double x) {
  std::vector<long double> a(c.begin(), c.end());
  for (long double& ak : a) ak /= c.back();
  a.pop_back();
  long double tolerance = 1e-6L * std::max(echelleRacines(a), std::fabs(x));
  long double p = std::fabs(valeur(c, x));
  if (p == 0) return true;
  CoefficientsReels d = c;
  long double factorielle = 1;
  for (size_t k = 1; k < c.size(); ++k) {
    d = derivee(d); // P⁽ᵏ⁾
    factorielle *= static_cast<long double>(k);
    long double dk = std::fabs(valeur(d, x));
    if (dk > 0 && std::pow(factorielle * p / dk, 1.0L / static_cast<long double>(k)) <= tolerance) return true;
  }
  return false;
}

bool memeRacine(long double a, long double b) { return std::fabs(a - b) <= 1e-7L * std::max(1.0L, std::fabs(a)); }

// c divided by (x − x0), the remainder dropped.
CoefficientsReels diviserParFacteur(const CoefficientsReels& c, long double x0) {
  CoefficientsReels q(c.size() - 1);
  long double reporte = 0;
  for (size_t k = c.size(); k-- > 1;) q[k - 1] = reporte = c[k] + reporte * x0;
  return q;
}

// A multiple root of a quartic is a root of its derivative (a cubic) where
// the quartic vanishes: taken from there, a triple root is as exact as a
// double root of the cubic, where Ferrari's formulas leave it some 1E-7 of
// the scale off and may lose the other roots. When there is one, the roots
// are the multiple ones and those of the quotient by them (degree 2 at most).
void corrigerRacinesMultiples(const CoefficientsReels& c, std::vector<long double>& r) {
  std::optional<std::vector<long double>> critiques = racinesReelles(derivee(c));
  if (!critiques) return;
  std::vector<std::pair<long double, int>> groupes;
  for (long double x : *critiques) {
    if (!groupes.empty() && memeRacine(groupes.back().first, x)) ++groupes.back().second;
    else groupes.push_back({x, 1});
  }
  std::vector<long double> multiples;
  CoefficientsReels quotient = c;
  for (const auto& [x, fois] : groupes) {
    if (!estRacine(c, x) || multiples.size() + fois + 1 > 4) continue;
    for (int k = 0; k <= fois; ++k) {
      multiples.push_back(x);
      quotient = diviserParFacteur(quotient, x);
    }
  }
  if (multiples.empty()) return;
  std::vector<long double> a(c.begin(), c.end() - 1);
  for (long double& ak : a) ak /= c.back();
  long double echelle = echelleRacines(a);
  std::vector<long double> autres;
  if (quotient.size() == 2) autres.push_back(-quotient[0] / quotient[1]);
  if (quotient.size() == 3)
    ajouterQuadratiqueUnitaire(quotient[1] / quotient[2], quotient[0] / quotient[2],
                               ecartNul * ecartNul * echelle * echelle, autres);
  r = multiples;
  for (long double x : autres)
    if (estRacine(c, x)) r.push_back(newton(c, x));
}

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
  for (long double x : r)
    if (!std::isfinite(x)) return std::nullopt;
  // what the formulas of degrees 3 and 4 give enters the set only when it is
  // a root (those of degree 2 keep their own fixed tolerances)
  if (n > 2) std::erase_if(r, [&c](long double x) { return !estRacine(c, x); });
  if (n == 4) corrigerRacinesMultiples(c, r);
  std::sort(r.begin(), r.end());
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
