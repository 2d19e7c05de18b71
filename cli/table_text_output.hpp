// The analysis table as tab-separated text: every cell of rows 0..N.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ondavia {

// Rows 0..N, cells joined by tabs.
std::vector<std::string> lignes_tableau_tabule(const table_analyses& table);

// To a stream (UTF-8, LF line ends), for standard output.
void ecrit_tableau_tabule(std::ostream& sortie, const table_analyses& table);

// To a file of the program (Windows-1252 when possible, CR LF, atomic replacement).
statut sauve_tableau_tabule(const std::filesystem::path& chemin, const table_analyses& table);

} // namespace ondavia
