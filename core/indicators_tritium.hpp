// Tritium ages of a water by the piston and the exponential models.
#pragma once

#include "core/indicators_values.hpp"

#include <optional>
#include <string>

namespace ondavia {

// Ages in years, from the initial content C0 and the half-life of the settings.
struct ages_tritium {
    long double piston = 0;      // T½ / ln 2 × ln(C0 / Ct)
    long double exponentiel = 0; // T½ / ln 2 × (C0 − Ct) / Ct
};

// The ages of a water holding Ct tritium units; nothing when Ct or C0 is not positive (no
// tritium measured, or no logarithm to take).
std::optional<ages_tritium> ages_tritium_de(long double tritium, const reglages_indicateurs& r);

// Cell of age3H: formate_nombre(piston, 5, 1) + " \t " + formate_nombre(exponentiel, 5, 1);
// empty without ages.
std::string texte_age_tritium(const std::optional<ages_tritium>& ages);

} // namespace ondavia
