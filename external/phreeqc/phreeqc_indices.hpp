// The saturation-index table read back from PHREEQC: "indices.txt", the clipboard text and
// the "SI <mineral>" columns of the analysis table.
#pragma once

#include "core/analysis_table.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_indices_texte = "indices.txt";

// One row per solution sent, in number order.
struct ligne_indices {
    int numero = 0;      // the solution's number in the input
    int ligne_table = 0; // the analysis's row
    std::string nom;     // the description as PHREEQC printed it (or as it was sent)
    bool calculee = false;
    std::vector<std::optional<std::string>> indices; // one per mineral, "." decimal mark
};

struct tableau_indices {
    std::string entete_noms; // "nom", or "nom[database file]" with the user's mineral list
    std::vector<std::string> mineraux;
    std::vector<ligne_indices> lignes;
};

// The lines of "indices.txt": the headings, then one line per solution, every cell followed
// by a tab; the indices with the table's decimal separator, a solution that failed with
// empty cells.
std::vector<std::string> lignes_indices(const tableau_indices& tableau);

// The clipboard text: the same lines joined by line breaks.
std::string texte_presse_papier_indices(const tableau_indices& tableau);

// The prefix of the analysis-table columns that receive the indices ("SI Calcite").
inline constexpr const char* prefixe_colonne_indice = "SI ";

// Writes each index into the column "SI <mineral>" of its analysis's row, creating the
// columns that are missing (whatever the table's auto-add mode); a solution that failed gets
// empty cells. Returns the number of columns created.
int ecrit_indices_table(table_analyses& table, const tableau_indices& tableau);

} // namespace ondavia
