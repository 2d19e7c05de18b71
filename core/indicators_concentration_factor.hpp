// Concentration factor: each species amount over the smallest amount of that species.
#pragma once

#include "core/analysis_table.hpp"

#include <functional>
#include <string_view>

namespace ondavia {

// Molar mass (g/mol) of the species named by a column, 0 when the name is no species.
using masse_molaire_colonne = std::function<long double(std::string_view nom)>;
// Progress of a long operation: `fait` steps out of `total`; returns false to stop it.
using suivi_progression = std::function<bool(int fait, int total)>;

// For every column from Ca to H4SiO4 whose name is a species, finds the smallest positive
// mmol/L (cell number / molar mass, starting from 1 000 000) over all analyses and appends
// " | " + formate_nombre(mmol / smallest, 4, 2) to every cell of that column that holds a
// value; a cell whose first field is empty is left as it is. `suivi` is called every 20
// steps of 2 × columns × analyses (a scan and a write per cell); when it returns false the
// operation stops at once and the function returns false. Nothing happens when the table
// lacks Ca or H4SiO4.
bool ajoute_facteur_concentration(table_analyses& table, const masse_molaire_colonne& masse_molaire,
                                  const suivi_progression& suivi = {});

} // namespace ondavia
