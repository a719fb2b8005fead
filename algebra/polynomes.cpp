// Placeholder answers until polynomials are computed: nothing is known.
#include "polynomes.h"

#include "expression.h"

Alo* MultiPolyNormalApprox(Alo*) { return expErreur(); }
Alo* FractionNormaleApprox(Alo*) { return expErreur(); }
Alo* DegreFormelFrac(Alo*) { return expErreur(); }
Alo* Coefficients(Alo*) { return expErreur(); }
