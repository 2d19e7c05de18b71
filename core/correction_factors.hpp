// The correction factor row: one factor per column from Ca to SiO2, "1.0" at start.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"

namespace ondavia {

// A two-row grid: row 0 the names of the columns Ca..SiO2 of the table, row 1 "1.0" each.
// Empty when the table lacks either end column.
grille_texte construit_facteurs_correctifs(const table_analyses& table);

} // namespace ondavia
