// Redox potential: pe from the eH measured against the hydrogen electrode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// Faraday and gas constants of the conversion.
inline constexpr long double faraday = 96485.30929L;     // C/mol
inline constexpr long double constante_gaz = 8.3145107L; // J/K/mol

// pe = eH / 1000 × F / (ln 10 × R × T), eH in mV, T the water temperature in kelvin;
// nothing when T is not positive.
std::optional<long double> pe_depuis_eh(long double eh_mv, long double temperature_kelvin);

// The new text of an eH cell: the measurement (the text before the first "|", trimmed) +
// " | " + pe with formate_nombre(pe, 5, 5). Nothing when there is no measurement (the cell is
// left as it is). When pe cannot be computed the cell keeps the measurement alone.
std::optional<std::string> texte_eh(std::string_view cellule, long double temperature_kelvin);

} // namespace ondavia
