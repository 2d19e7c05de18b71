// Column list files (.dls): the ticked columns of the export panel and its value kind, kept
// for a later export or for the clustering window.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The list used by the clustering window, in the program's directory.
inline constexpr const char* fichier_liste_chd = "liste-cochée-CHD.dls";

// A list as the file holds it: the value kind (0..6), the column names and their ticks.
struct liste_colonnes {
    int valeurs = 0;
    std::vector<std::string> noms;
    std::vector<std::string> coches; // same length as noms
};

// True when the upper-cased file name holds ".DLS".
bool extension_liste(const std::filesystem::path& chemin);
// The name with ".dls" appended when its upper-cased form lacks ".DLS".
std::filesystem::path avec_extension_liste(const std::filesystem::path& chemin);

// The lines of the file: the value kind, the number of columns, the number of rows (2),
// then the names and the ticks in comma text.
std::vector<std::string> lignes_liste_colonnes(const liste_colonnes& liste);
// Writes the file (Windows-1252, CR LF, atomic replacement).
statut ecrit_liste_colonnes(const std::filesystem::path& chemin, const liste_colonnes& liste);

// Reads a list file; an error names the file and the line (a value kind outside 0..6, a
// count that is not a number, a missing row). Lines starting with an apostrophe and empty
// lines are skipped.
resultat<liste_colonnes> lit_liste_colonnes(const std::filesystem::path& chemin);

// The list of the panel: the table's headings and the current ticks.
liste_colonnes liste_du_tableau(const table_analyses& table, const std::vector<std::string>& coches,
                                int valeurs);

// Clears `coches` (sized to the table) and ticks every column of the list ticked "x" that
// has a namesake in the table. Returns the number of ticked columns.
int applique_liste(const liste_colonnes& liste, const table_analyses& table,
                   std::vector<std::string>& coches);

// The number of ticked entries.
int nb_coches(const std::vector<std::string>& coches);

} // namespace ondavia
