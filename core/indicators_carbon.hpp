// Carbon sampling volumes: the water to sample for a 14C or a 13C measurement.
#pragma once

#include "core/indicators_values.hpp"

#include <string>

namespace ondavia {

// Dissolved inorganic carbon, mg of C per litre.
struct carbone_dissous {
    // X = meq HCO3 × 12 + a(H2CO3) × 12 × 1000 + mg CO3calc × 12 / 60; without carbonate
    // equilibria for the analysis, the bicarbonate carbon alone.
    long double total = 0;
    // Y = meq HCO3 × 12, the bicarbonate carbon.
    long double bicarbonate = 0;
};
carbone_dissous carbone_inorganique(const valeurs_analyse& v);

// C14calc: litres of water holding 3 g of carbon (3000 / X, and 3000 / Y for the bicarbonate
// alone), and grams of BaCl2 for the sulphate of the bicarbonate volume
// (meq SO4 × litres_bicarbonate / 1000 × 208.3). A volume is 0 when its divisor is 0.
struct volumes_carbone14 {
    long double litres = 0;
    long double litres_bicarbonate = 0;
    long double grammes_bacl2 = 0;
};
volumes_carbone14 volumes_c14(const valeurs_analyse& v);
// The same from the carbone_inorganique(v) already taken (one power of ten for both volumes).
volumes_carbone14 volumes_c14(const valeurs_analyse& v, const carbone_dissous& c);
std::string texte_c14(const volumes_carbone14& volumes);

// C13calc: millilitres of water holding 1 mmol of carbon (12 / X × 1000, and 12 / Y × 1000);
// 0 when the divisor is 0.
struct volumes_carbone13 {
    long double millilitres = 0;
    long double millilitres_bicarbonate = 0;
};
volumes_carbone13 volumes_c13(const valeurs_analyse& v);
volumes_carbone13 volumes_c13(const carbone_dissous& c);
std::string texte_c13(const volumes_carbone13& volumes);

} // namespace ondavia
