// Coordinates of the Chadha and Durov diagrams, from the meq/L of the major ions.
#pragma once

#include "core/indicators_values.hpp"

#include <optional>
#include <vector>

namespace ondavia {

// A Chadha coordinate: a difference of meq/L and that difference in percent of its total.
struct coordonnee_chadha {
    long double pourcentage = 0;
    long double difference = 0;
};

// Ca+Mg-Na-K: d = (Ca + Mg) − Na − K over C = Ca + Mg + Na + K; nothing when C is not positive.
std::optional<coordonnee_chadha> chadha_cations(const valeurs_analyse& v);
// HCO3+CO3-Cl-SO4: e = (CO3 + HCO3) − Cl − SO4 over A = CO3 + HCO3 + Cl + SO4; nothing when A
// is not positive.
std::optional<coordonnee_chadha> chadha_anions(const valeurs_analyse& v);
// Durov_Y_NaK_Ca: (1 − (Mg/2 + Na + K) / C) × 100; nothing when C is not positive.
std::optional<long double> durov_y(const valeurs_analyse& v);
// Durov_X_SO4_HCO3: (1 − (Cl/2 + SO4) / A) × 100; nothing when A is not positive.
std::optional<long double> durov_x(const valeurs_analyse& v);

// Cell of a Chadha column: "percent | difference", each with formate_nombre(x, 4, 3).
std::string texte_chadha(const std::optional<coordonnee_chadha>& c);

// The cells of the four columns, in the order of the column catalogue.
std::vector<cellule_indicateur> cellules_durov_chadha(const valeurs_analyse& v);

} // namespace ondavia
