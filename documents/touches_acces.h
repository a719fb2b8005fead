// Access keys of menu captions: the letter after "&" that opens an item
// with Alt (or the letter alone inside an open menu).
#pragma once

#include <set>
#include <string>
#include <vector>

// Gives each caption of one set an access key: its first "&" is removed;
// the first character whose lower-case form is a letter "a" to "z" not yet
// used (accented letters and digits do not count) gets an "&" in front of
// it; when none qualifies, the free letter nearest to "z" is taken and the
// caption becomes "&" + that letter + " " + the caption. `utilisees` holds
// the letters of the set and grows.
std::string avecToucheAcces(const std::string& legende, std::set<char>& utilisees);
// Every caption of one set.
void donnerTouchesAcces(std::vector<std::string>& legendes);
// The text `@AvecCarCommande` is not "n": main menus get access keys.
bool avecTouchesAcces();
