// The PHREEQC input "in.pqi": one SOLUTION block per chosen analysis, built whole in memory,
// then written at once.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_entree_phreeqc = "in.pqi";

// Which analyses and with what.
struct options_entree_phreeqc {
    int premiere = 1, derniere = 0;     // rows of the table (derniere 0: the last analysis)
    bool toutes = false;                // every row, whatever its Phreeq cell holds
    long double temperature_table = 25; // sent for an analysis without T°C
    std::vector<std::string> elements;  // further columns sent as elements (phreeqc_elements.txt)
};

// One SOLUTION block: its number k (1, 2, ... in table order), the row it comes from and
// the description written after the number (cleaned n and Nom).
struct solution_phreeqc {
    int numero = 0;
    int ligne = 0;
    std::string description;
    std::string texte; // the block's lines, CR LF ends
};

struct entree_phreeqc {
    std::vector<solution_phreeqc> solutions;
    // Cells left out and other remarks, one sentence each, naming row and column.
    std::vector<std::string> avis;
    // The whole input file.
    std::string texte() const;
    // The blocks of the solutions numbered from `numero` on (a second run after a failure).
    std::string texte_depuis(int numero) const;
};

// Builds the blocks of the rows premiere..derniere whose Phreeq cell is not empty after
// trimming (every row with `toutes`; a single row is written whatever its cell holds).
// Values are the cells' first bar fields checked as numbers (see valeur_pour_phreeqc): a cell
// that does not read as a number is left out as a missing value, with a remark; missing
// values go as pH 7, pe 4, density 1, the table temperature and 0 for concentrations.
entree_phreeqc prepare_entree_phreeqc(const table_analyses& table,
                                      const options_entree_phreeqc& options);

// Writes the file (atomic replacement: a failed write keeps the previous file).
statut ecrit_entree_phreeqc(const std::filesystem::path& chemin, const std::string& texte);

} // namespace ondavia
