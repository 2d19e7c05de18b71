// Tritium ages of a water by the piston and the exponential models.
#include "core/indicators_tritium.hpp"

#include "core/indicators_text.hpp"

#include <cmath>

namespace ondavia {

std::optional<ages_tritium> ages_tritium_de(long double tritium, const reglages_indicateurs& r) {
    // A negative content has no age either: its logarithm does not exist.
    if (!(tritium > 0) || !(r.tritium_initial > 0)) return std::nullopt;
    const long double vie = r.demi_vie_tritium / std::log(2.0L);
    ages_tritium a;
    a.piston = vie * std::log(r.tritium_initial / tritium);
    a.exponentiel = vie * (r.tritium_initial - tritium) / tritium;
    return a;
}

std::string texte_age_tritium(const std::optional<ages_tritium>& ages) {
    if (!ages) return {};
    const std::string p = texte_indicateur(ages->piston, 5, 1);
    const std::string e = texte_indicateur(ages->exponentiel, 5, 1);
    if (p.empty() || e.empty()) return {};
    return p + " \t " + e;
}

} // namespace ondavia
