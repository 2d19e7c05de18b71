// The export of the analysis table as tab-separated lines: the panel's settings, the value
// kinds of the ion columns and the building of every line of presse_papier.txt.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// What the export takes from the table.
enum class quoi_exporter {
    selection = 0,             // the selected cells, without n and Nom
    selection_avec_nom = 1,    // the selected cells, each line led by n and Nom, heading first
    colonnes_usuelles = 2,     // n, Nom, Libellé, Ca..SiO2, TDS..Débit and the saturation indices
    tableau_entier = 3,        // every column
    colonnes_cochees = 4,      // the ticked columns
    balance_avec_intitule = 5, // the fixed layout of the balance workbook, heading line first
    balance_sans_intitule = 6, // the same without heading line
};

// Which stored value of an ion column is exported.
enum class sorte_valeur {
    mg = 0,        // mg/L, the first field
    meq = 1,       // meq/L, the second field
    gamma = 2,     // activity coefficient, the third field
    activite = 3,  // activity in mmol/L, the fourth field
    fc = 4,        // concentration factor, the fifth field
    mg_et_meq = 5, // mg/L followed by a second column of meq/L
    mmol = 6,      // mg/L divided by the species' molar mass
};

// Layout of the file for the R scripts.
enum class format_r {
    a = 0, // PCA and HCPC with FactoMineR: the first column is a unique index, its heading left out
    b = 1, // PCA and HCPC with Shiny
    c = 2, // distribution curves with Ridges
};

// The unique index of format a, written in place of Nom.
enum class index_unique { nom = 0, nom_date, nom_libelle, nom_n, n_nom, n, libelle };

// The settings of the export panel.
struct reglages_export {
    quoi_exporter quoi = quoi_exporter::selection;
    sorte_valeur valeurs = sorte_valeur::mg;
    // One tick per table column, in table order: "  x" ticked, empty not. Shorter than the
    // table means the missing ones are unticked.
    std::vector<std::string> coches;
    bool sans_intitule = false;
    std::string texte_manquant = "NA";
    format_r format = format_r::b;
    index_unique index = index_unique::nom;
    std::string liaison = "_";
    bool legendes_groupes = false;

    bool operator==(const reglages_export&) const = default;
};

// The cell block selected in the main table (rows 1..N are analyses, columns in table order).
struct selection_tableau {
    int premiere_ligne = 1;
    int derniere_ligne = 1;
    int premiere_colonne = 0;
    int derniere_colonne = 0;
    // When not empty, the selected columns themselves (in table order), which need not touch:
    // the batch command selects the columns a list ticks.
    std::vector<int> colonnes;
};

// Everything an export reads besides its settings.
struct donnees_export {
    const table_analyses& table;
    const grille_texte& legendes; // the group legend table
    const table_especes& especes; // molar masses for mmol/L
    char separateur_sortie = '.'; // the system's decimal separator, for the spreadsheet file
};

// The lines of an export and what the panel reports after writing them.
struct lignes_exportees {
    std::vector<std::string> lignes;
    // Format a: indexes met more than once in this export.
    int doublons = 0;
    // Format a: the ticks of n, Libellé, Date and Nom were not as the unique index needs;
    // they have been set so.
    bool coches_acp_corrigees = false;
};

// The text of a tick, and whether a tick text means ticked ("x" once trimmed, either case).
inline constexpr const char* texte_coche = "  x";
bool est_coche(std::string_view texte);

// Unit label of an ion column heading ("mg/L", "meq/L", ...); `colonne` matters for SiO2,
// whose second field is in mmol/L.
std::string unite_valeur(sorte_valeur valeurs, std::string_view colonne);

// Sets the ticks to the usual columns of "what" 2: n, Nom, Libellé, Ca..SiO2, TDS..Débit,
// IsCalcite, IsAragonite, IsDolomite, IsGypse and "pCO2 éq.[atm]"; every other one cleared.
void coche_colonnes_usuelles(const table_analyses& table, std::vector<std::string>& coches);

// Builds the lines of the export. For "what" 2 the ticks of `reglages` are first set to the
// usual columns; with `pour_r` and format a, the ticks of n, Libellé and Date are cleared and
// Nom ticked (the result says whether they had to change). Cells are read as they stand:
// a Groupe cell that names no group keeps its text when legends replace group numbers.
lignes_exportees construit_export(const donnees_export& donnees, reglages_export& reglages,
                                  const selection_tableau& selection, bool pour_r);

} // namespace ondavia
