// δ13C of the dissolved inorganic carbon in open and closed systems, and of the soil CO2.
#pragma once

#include "core/indicators_values.hpp"

#include <optional>
#include <string>

namespace ondavia {

// δ13C of the soil CO2 and of the dissolved carbonate rock assumed by the models (‰).
inline constexpr long double delta_c13_gaz_sol = -21;
inline constexpr long double delta_c13_carbonate = 0;

// Carbon-13 fractionations (‰) at the temperature T in kelvin.
struct fractionnements_c13 {
    long double eps1 = 0; // −373 / T + 0.19
    long double eps2 = 0; // −9552 / T + 24.1
    long double eps3 = 0; // 9037 / T − 22.73
    long double eps4 = 0; // ε3 − 2 988 000 / T² + 7666.3 / T − 2.4612
    long double eps5 = 0; // −4232 / T + 15.1
};
fractionnements_c13 fractionnements(long double temperature_kelvin);

// Open system: δ13C of the dissolved carbon in equilibrium with the soil CO2, and the soil
// CO2 δ13C that the measured δ13C implies (absent without a measurement).
struct modele_c13_ouvert {
    long double delta = 0;
    std::optional<long double> gaz;
    fractionnements_c13 eps;
};

// Closed system: δ13C of the dissolved carbon, the soil CO2 δ13C implied by the measurement
// (absent without one), and the carbon of each form, mmol/L.
struct modele_c13_ferme {
    long double delta = 0;
    std::optional<long double> gaz;
    long double carbone_h2co3 = 0; // CT α0
    long double carbone_hco3 = 0;  // CT α1
    long double carbone_co3 = 0;   // CT α2
    long double carbone_total = 0; // CT
};

// The models need the carbonate equilibria of the analysis with a positive total inorganic
// carbon and a positive temperature; otherwise nothing. `delta_mesure` is the number of the
// 13C cell, absent when the cell is empty.
std::optional<modele_c13_ouvert> c13_systeme_ouvert(const valeurs_analyse& v,
                                                    std::optional<long double> delta_mesure);
std::optional<modele_c13_ferme> c13_systeme_ferme(const valeurs_analyse& v,
                                                  std::optional<long double> delta_mesure);

// Cells: C13Ouvert = δo | go | ε1 | ε2 | ε3 | ε4 | ε5 and C13Fermé = δf | gf | C0 | C1 | C2 | CT,
// each number with formate_nombre(x, 4, 3) joined by " | " (a missing soil gas value leaves
// its field empty); the gas columns hold go or gf alone. Empty when there is no model.
std::string texte_c13_ouvert(const std::optional<modele_c13_ouvert>& m);
std::string texte_c13_ferme(const std::optional<modele_c13_ferme>& m);
std::string texte_c13_gaz(const std::optional<long double>& gaz);

} // namespace ondavia
