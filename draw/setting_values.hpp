// Values of a diagram window's settings typed as text (ondavia-cli's --set, the windows' boxes):
// captions compared without case or surrounding blanks, booleans, integers, reals, colours.
#pragma once

#include "groups/group_colours.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// The text without the blanks and tabs around it (a typed value as a message quotes it).
std::string_view sans_blancs(std::string_view texte);

// A caption or value for comparison: lower case (the accented Latin capitals É, È, À, Ç...
// made small too), runs of blanks made one, blanks and a final "=" around it removed.
std::string normalise_reglage(std::string_view texte);

// "1", "oui", "on", "true", "vrai", "x" → true; "0", "non", "off", "false", "faux" or
// nothing → false.
bool lit_booleen_reglage(std::string_view texte, bool& valeur);

// A whole number of at most five digits, with its sign ("+" or "-").
bool lit_entier_reglage(std::string_view texte, int& valeur);

// A finite decimal number, "." or "," as separator ("0,5", "2.5", "1e-3"); not "inf", "nan"
// nor hexadecimal forms.
bool lit_reel_reglage(std::string_view texte, long double& valeur);

// "#rrggbb" or "r,g,b" (each 0..255, blanks allowed around each).
bool lit_couleur_reglage(std::string_view texte, couleur& valeur);

} // namespace ondavia
