// The formatting workbook of the BDH+ export: the correspondence table between the analysis
// table's columns and the database's parameters, the heading lines of the three files, the
// discharge method and the altitudes of the sampling points, read from its first sheet.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ondavia {

struct formatage_bdh {
    bool tableau_trouve = false; // the "#TABLEAU" marker was found
    // The lines of "#TABLEAU", cells trimmed (empty ones kept); line 0 holds the headings,
    // line r >= 1 gives T0 (a column of the analysis table) to T6.
    std::vector<std::vector<std::string>> correspondance;
    int nb_colonnes = 9;             // the cells of the last correspondence line, 9 without any
    std::string entete_mesures;      // "#MESURES": first cell of the section's first line
    std::string entete_echantillons; // "#ECHANTILLONS": first cell of its fifth line
    std::string entete_debits;       // "#DEBITS": first cell of its third line
    std::string methode_debit = "manual"; // "#DEBITS": second cell of its fourth line
    std::vector<std::pair<std::string, std::string>> altitudes; // "#ALTITUDES": name, altitude

    // Cell k (0..6) of correspondence line r; "" beyond the line.
    const std::string& cellule(std::size_t r, std::size_t k) const;
};

// The sections of a sheet given as rows of cell texts. A section starts on the row after the
// row whose first cell is its marker, and ends before the next row whose first cell is
// empty, or at the end.
formatage_bdh formatage_depuis_lignes(const std::vector<std::vector<std::string>>& lignes);

// Reads the first sheet of the workbook (.xlsx, .ods or .xls, read directly). Fails with the
// workbook reader's message (file not found, not a workbook, damaged).
resultat<formatage_bdh> lit_formatage_bdh(const std::filesystem::path& chemin);

// The warning when the marker "#TABLEAU" is missing (the workbook then gives no measurement).
std::string message_sans_tableau(const std::filesystem::path& chemin);

} // namespace ondavia
