// Redox potential: pe from the eH measured against the hydrogen electrode.
#include "core/indicators_redox.hpp"

#include "core/cell_numbers.hpp"
#include "core/indicators_text.hpp"

#include <cmath>

namespace ondavia {

std::optional<long double> pe_depuis_eh(long double eh_mv, long double temperature_kelvin) {
    if (!(temperature_kelvin > 0)) return std::nullopt;
    return eh_mv / 1000 * faraday / (std::log(10.0L) * constante_gaz * temperature_kelvin);
}

std::optional<std::string> texte_eh(std::string_view cellule, long double temperature_kelvin) {
    const std::string mesure = premier_champ(cellule);
    if (mesure.empty()) return std::nullopt;
    const std::string pe =
        texte_indicateur(pe_depuis_eh(lire_nombre(mesure), temperature_kelvin), 5, 5);
    // The measurement is never lost, even when no pe can be written beside it.
    if (pe.empty()) return mesure;
    return mesure + " | " + pe;
}

} // namespace ondavia
