// The import of one sheet of a laboratory workbook into a new analysis table: the header
// row and the name column, the analyses taken, every catalogue column read by its heading,
// the legends and the place written below or above the table.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"
#include "io/import/column_correspondence.hpp"
#include "io/import/heading_match.hpp"
#include "io/import/import_numbers.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ondavia {

// The most analyses an import may hold.
inline constexpr int analyses_max_import = 10496;

struct options_import {
    unite_source unite = unite_source::mg_l;
    std::string filtre;   // names kept: empty all, "FV" those beginning with FV, "-FV" the others
    std::string du, au;   // "du n°" and "au n°" as typed (empty: no bound)
    bool ne_pas_vider_groupe = false;
    int n_col_lointaine = 50;
    std::vector<std::string> colonnes_supplementaires;
    // Stops the import when it returns true (Escape); checked between rows and columns.
    std::function<bool()> arret;
};

struct import_feuille {
    table_analyses table;
    std::vector<std::string> legendes; // legends of groups 1.. read below the analyses
    std::string lieu;                  // the place title, empty when none
    std::vector<std::string> journal;  // lines of erreur_log.txt: groups emptied by missing ions
    std::string colonne_lointaine;     // message about the last column found far to the right
    bool ne_pas_vider_groupe = false;  // the setting after the question asked beyond 50 analyses
    int ligne_entete = 0, colonne_noms = 0;
    std::vector<std::string> non_utilises; // header cells that no column took, as written
    std::vector<std::string> avis;         // notices for the user (Na+K read as Na, unused headings)
};

// Imports sheet `numero` of `feuille`. Questions (a "NAME" heading, the fallback on the
// "Mg" row, more than 50 analyses) go through questions_courantes(). Coordinates (X, Y,
// Longitude, Latitude) are kept in columns of their own and the header cells left unused are
// named in `avis`. Fails, with the message to show, when no name column is found, when no
// row names a sample, when the user stops, or beyond the import's limit; nothing of the
// current table is touched by this function.
resultat<import_feuille> importe_feuille(const source_feuille& feuille, int numero, const options_import& options,
                                         const table_especes& especes, const table_correspondance& correspondance);

struct ajout_feuille {
    table_analyses table;              // the table given, with the sheet's analyses after its own
    std::vector<std::string> journal;  // groups emptied by missing ions
    int ajoutees = 0;
    std::vector<std::string> non_utilises; // header cells that no column took, as written
    std::vector<std::string> avis;         // notices for the user
};

// Appends the analyses of sheet `numero` to a copy of `table` (a later file of a multi-file
// import, or the user's choice to add): the name column without fallback, every column by
// its heading, `groupe` for the new analyses when the sheet has no Groupe column. Fails with
// the message to show when no name column is found or no row names a sample; `table` itself
// is never touched.
resultat<ajout_feuille> ajoute_feuille(const source_feuille& feuille, int numero, const options_import& options,
                                       int groupe, const table_especes& especes,
                                       const table_correspondance& correspondance, table_analyses table);

} // namespace ondavia
