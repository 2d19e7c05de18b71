// Hardness, base exchange index, ionic ratios, sums of ions and residual alkalinity.
#pragma once

#include "core/indicators_values.hpp"

#include <optional>
#include <vector>

namespace ondavia {

// Each function gives the indicator of the analysis, or nothing when its condition fails
// (an ion it divides by, or the indicator itself, is not positive): the cell is then emptied.

// dureté[°THf]: (mmol Ca + mmol Mg) × 10, French degrees; when positive.
std::optional<long double> durete_francaise(const valeurs_analyse& v);
// IEB: 1 − (meq Na + meq K) / meq Cl; when Cl is present.
std::optional<long double> indice_echange_base(const valeurs_analyse& v);
// Cl/Cl+HCO3 in meq/L; when Cl is present.
std::optional<long double> rapport_cl_cl_hco3(const valeurs_analyse& v);
// Na+K/Na+K+Ca in meq/L; when Ca is present.
std::optional<long double> rapport_nak_nakca(const valeurs_analyse& v);
// Mg/Ca, Ca/Mg, Na/K, Cl/Na in mmol/L; when both ions are present.
std::optional<long double> rapport_mg_ca(const valeurs_analyse& v);
std::optional<long double> rapport_ca_mg(const valeurs_analyse& v);
std::optional<long double> rapport_na_k(const valeurs_analyse& v);
std::optional<long double> rapport_cl_na(const valeurs_analyse& v);
// Sr/Ca: mmol Sr / mmol Ca × 1000; when both are present.
std::optional<long double> rapport_sr_ca(const valeurs_analyse& v);
// Br/Cl as a mass ratio (mg Br / mg Cl); when both are present.
std::optional<long double> rapport_br_cl(const valeurs_analyse& v);
// Na+K and Ca+Mg in meq/L; when positive.
std::optional<long double> somme_na_k(const valeurs_analyse& v);
std::optional<long double> somme_ca_mg(const valeurs_analyse& v);
// Act.Rés.Ca: meq CO3 + meq HCO3 − meq Ca; Act.Rés.Ca+Mg also less meq Mg. Always computed.
long double alcalinite_residuelle_ca(const valeurs_analyse& v);
long double alcalinite_residuelle_ca_mg(const valeurs_analyse& v);

// The cells of all the columns above, in the order of the column catalogue.
std::vector<cellule_indicateur> cellules_durete_rapports(const valeurs_analyse& v);

} // namespace ondavia
