// The reserved words list: every current column name with its position, for users who
// write a supplementary columns file.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_mots_reserves = "liste_mots_reserves.txt";

// Lines of the list: `entete` (the catalogue's message 871), an empty line, then
// position + 1, two spaces, a tab and the name of each column.
std::vector<std::string> liste_mots_reserves(const table_analyses& table, const std::string& entete);

// Writes those lines to `chemin`.
statut ecrit_mots_reserves(const std::filesystem::path& chemin, const table_analyses& table,
                           const std::string& entete);

} // namespace ondavia
