// Cell text of a computed indicator: formate_nombre, or an empty cell when nothing is computed.
#pragma once

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// formate_nombre(x, largeur, decimales), or an empty text when x is absent or not finite: a
// value that cannot be computed empties its cell instead of writing "NAN" or "INF".
inline std::string texte_indicateur(std::optional<long double> x, int largeur, int decimales) {
    if (!x || !std::isfinite(*x)) return {};
    return formate_nombre(*x, largeur, decimales);
}

// The text before the first "|" of a cell, trimmed: the value of a cell of bar fields. Unlike
// champ(), a cell that starts with a bar has an empty first field.
inline std::string premier_champ(std::string_view cellule) {
    return coupe_espaces(cellule.substr(0, cellule.find('|')));
}

} // namespace ondavia
