// Start-up of the box engine: the box operator, the fonts and the letter
// metrics.
#include "boite.h"
#include "mesure_texte.h"
#include "objet.h"
#include "polices.h"
#include "symboles_predefinis.h"

void preparerBoites() {
  put_prop(sym::boite, sym::vrai, sym::nonUnique);
  choisirPolices();
  viderCacheGlyphes();
}
