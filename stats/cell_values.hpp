// Numbers of the analysis table as the statistics read them: a cell that does not hold a
// number is missing, not 0.
#pragma once

#include "core/analysis_table.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace ondavia {

// The leading number of a cell (its first "|" field): spaces trimmed, one leading "<" dropped
// ("<0,5" reads 0.5), "." or "," as the decimal mark. Nothing for an empty cell or for a text
// that does not start with a number ("n.a.", "traces", "-"). Never asks the user anything.
std::optional<double> valeur_statistique(std::string_view cellule);

// One column of the table read once for the statistics: the values of the chosen rows, in
// the order given, and whether each row holds a number.
struct colonne_numerique {
    std::vector<double> valeurs;         // 0 where absent
    std::vector<unsigned char> presents; // 1 where the cell holds a number
    int nb_presents = 0;
};

// Reads column `colonne` of the table on the rows `lignes` (1..N).
colonne_numerique lit_colonne_numerique(const table_analyses& table, int colonne,
                                        const std::vector<int>& lignes);

} // namespace ondavia
