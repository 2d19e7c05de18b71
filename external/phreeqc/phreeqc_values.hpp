// The values of table cells as PHREEQC reads them: numbers checked and rewritten with ".",
// names reduced to letters and digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// What a cell holds for PHREEQC.
struct valeur_phreeqc {
    enum class sorte { manquante, nombre, illisible } etat = sorte::manquante;
    std::string texte; // the number with "." as decimal mark (sorte::nombre only)
};

// The cell's first bar field, trimmed, without a leading "<" (detection limit): empty, "n.a."
// or "n,a," and a lone "." or "," are missing; a number with either decimal mark ("7,25",
// "1.5E-3", "-0,2") is rewritten with "." and without a "+" sign ("0.5" for ",5"); anything
// else ("n.d.", "12 mg", "3;SOLUTION") is unreadable, so no cell text reaches the file.
valeur_phreeqc valeur_pour_phreeqc(std::string_view cellule);

// A number written for PHREEQC: up to 15 significant digits, "." as decimal mark.
std::string nombre_phreeqc(long double x);

// The cleaned name of a cell (its n or Nom): the first bar field with "è", "é", "ê" made "e",
// "à", "â" made "a", "ç" made "c", then only the digits and the letters A-Z, a-z kept.
std::string nom_nettoye(std::string_view cellule);

// True when `nom` can stand as a PHREEQC element name on a SOLUTION line: a capital letter
// first, then letters, digits, and the signs of a valence ("(", ")", "+", "-").
bool nom_element_phreeqc(std::string_view nom);

} // namespace ondavia
