// The three fonts of the box engine, chosen by the text settings: the
// algebra font ("@NomFonteAlg"), the text font ("@nom_police") and the
// fixed-pitch font. Each name is mapped to a font that `scripts/setup`
// installs (DejaVu Serif, DejaVu Sans, DejaVu Sans Mono) so that every
// machine draws the same pixels; a name the machine lacks falls back to
// that DejaVu font, and a missing DejaVu font to the platform's default,
// said once on standard error.
#pragma once

#include <QFont>

#include "toile.h"

// Points to pixels at 96 pixels per inch, truncated.
inline int pixelsDePoints(int points) { return points * 4 / 3; }

// Reads the text settings and resolves the families (needs a
// QGuiApplication). Called by `preparerBoites`; again after a font change.
void choisirPolices();
// The QFont of a box font; the families are resolved on first use.
const QFont& fontePour(const Police& police);
// The family names in use (for messages and tests).
QString familleDe(FamillePolice famille);
