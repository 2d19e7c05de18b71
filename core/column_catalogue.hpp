// The column catalogue of the analysis table and the supplementary columns file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// The 113 column names of a new table, from "n" to "FI", in order.
const std::vector<std::string>& catalogue_colonnes();

class table_analyses;

// Creates the catalogue columns that the table lacks, as the auto-add lookup creates a
// column (in the first empty header cell, else as a new last column): first those from `Ca`
// to `SiO2`, so that this range of a table read from a file with few columns holds the ions
// the computation and the export work on, then the others in catalogue order. Existing
// columns keep their places. Returns the number of columns created.
int complete_colonnes_catalogue(table_analyses& table);

// Column names listed in a supplementary columns file (one per line; empty lines and lines
// starting with an apostrophe skipped). A missing file gives no names.
std::vector<std::string> lit_colonnes_supplementaires(const std::filesystem::path& chemin);

// Name of the supplementary columns file in the program's directory.
inline constexpr const char* fichier_colonnes_supplementaires = "colonnes_supplementaires.txt";

} // namespace ondavia
