// The column catalogue of the analysis table and the supplementary columns file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// The 113 column names of a new table, from "n" to "FI", in order.
const std::vector<std::string>& catalogue_colonnes();

// Column names listed in a supplementary columns file (one per line; empty lines and lines
// starting with an apostrophe skipped). A missing file gives no names.
std::vector<std::string> lit_colonnes_supplementaires(const std::filesystem::path& chemin);

// Name of the supplementary columns file in the program's directory.
inline constexpr const char* fichier_colonnes_supplementaires = "colonnes_supplementaires.txt";

} // namespace ondavia
