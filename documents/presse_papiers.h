// The clipboard form of sheet items: the text of a list of item objects in
// the object text syntax.
#pragma once

#include <string>

#include "alo.h"

// The text of the list on one line, quoting and the exchange forms on.
std::string TexteItemsPressePapiers(Alo* items);
// The items of a clipboard text: the text, its control characters (line
// ends of a text copied from elsewhere) taken as blanks as a file's reader
// takes them, is read with the object reader and used only when it is a
// list whose first element is an object with a `Type`; of such a list, the
// objects with a `Type` in order. Null for anything else, a text that does
// not read included.
Alo* ItemsDePressePapiers(const std::string& texte);
