// Reading a WATEQ4F thermodynamic database (PHREEQC text format) into the constants table.
#pragma once

#include "core/constants_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The rows (13 cells each) of the species and phases of a database's lines, from the line
// "SOLUTION_SPECIES" to "EXCHANGE_MASTER_SPECIES" or the end. The lines are read in their
// tab-separated form when any of them holds a tab, otherwise in their space-separated form.
// `premiere_ligne` is the grid row the first row will take (its "n°" derives from it);
// `nom_fichier` names the file in messages. Numbers take the table's decimal separator and
// an upper-case exponent; a delta_h given in kJ, J or cal is converted to kcal.
// Fails, naming the file and the line, when there is no "SOLUTION_SPECIES" line, no species
// or phase, or a log_k, delta_h or analytical line whose values are not numbers.
resultat<std::vector<std::vector<std::string>>>
lignes_base_wateq4f(const std::vector<std::string>& lignes, int premiere_ligne,
                    std::string_view nom_fichier);

// Reads the database file and appends its rows after the rows of `table`. On failure
// (unreadable file, or as lignes_base_wateq4f) the table is left as it was.
statut ajoute_base_wateq4f(const std::filesystem::path& chemin, table_constantes& table);

} // namespace ondavia
