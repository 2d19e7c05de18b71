// Numbers in cells: the decimal separator setting, parsing and fixed formatting.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// The table's decimal separator ('.' or ','), a setting of the program.
char separateur_decimal();
void definit_separateur_decimal(char separateur);
// The separator of the user's locale (LC_NUMERIC from the environment), '.' when unknown.
char separateur_decimal_du_systeme();

// Leading number of a cell: both separators accepted, spaces trimmed, one leading "<"
// dropped, upper-case "E" exponent only. No number gives 0. A prefix that looks numeric
// but does not convert (such as "E5" or "--1") is reported through the question box
// and gives 0.
long double lire_nombre(std::string_view texte);

// True when every character of the trimmed text belongs to a number or a simple fraction.
bool est_nombre(std::string_view texte);

// Integer made of the decimal digits of the text (signs dropped); 0 when there are none.
// Values too large for an int saturate.
int lire_entier(std::string_view texte);

// As lire_entier, but a "-" before the first digit keeps its sign: for integers that the
// program itself wrote, such as counts, colours and label positions.
int lire_entier_signe(std::string_view texte);

// x in fixed notation with `decimales` decimals, rounded to at most `largeur` significant
// digits (one more for a negative x), left-padded to that width with cadre_gauche.
// Negative `decimales` gives |decimales|-1 decimals and no padding.
std::string formate_nombre(long double x, int largeur, int decimales);
// formate_nombre appended to `sortie`: a cell of several numbers is built in one string.
void ajoute_nombre(std::string& sortie, long double x, int largeur, int decimales);

} // namespace ondavia
