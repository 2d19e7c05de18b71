// Editing the analysis table from the main window: what a typed value becomes, the
// whole-column settings of a right click, inserting and deleting analyses, copying a value
// down (F9), a column as text (F8), clearing cells and the Piper column's letter keys.
// Every question goes through the program's question box.
#pragma once

#include "core/computation/typed_cells.hpp"
#include "core/species_table.hpp"
#include "io/document.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// Columns from this position on (after n .. XY) evaluate what is typed into them; the
// identity and marker columns keep the text as typed.
inline constexpr int premiere_colonne_evaluee = 9;

// What a typed value becomes in column `colonne`. The text is trimmed. A number in
// scientific notation ("1E-5", "2,5e3") is that number. A number followed by "m" or "M" is
// in mmol/L: it becomes mg/L with the molar mass of the column's species (the number itself
// when the column is not a species). A text made of digits, signs, "E", "*", "/" and the
// decimal mark is evaluated as arithmetic. Anything else is kept as typed, so a word ending
// in "m" is never cut. An invalid expression keeps the typed text and gives a message
// ("Nombre <...> non valide" or "Nombre non valide").
saisie_evaluee traite_formule(std::string_view texte, int colonne, const table_analyses& table,
                              const table_especes& especes);

// Strict reading of a whole text as a number in scientific notation: optional sign, digits
// with at most one "." or ",", "e" or "E", optional sign, digits. Nothing otherwise.
std::optional<long double> lit_scientifique(std::string_view texte);

// What a command changed.
struct effet_edition {
    bool modifie = false;   // the table or the diagrams' records changed
    bool recalcul = false;  // the computation must run again
    bool mode_global = false; // the edit mode must become "Saisie globale"
    int ligne_courante = 0; // the row to make current (0: unchanged)
};

// Right-click settings of whole columns (rows 1..N). `valeur` non-empty fills, empty clears.
void Piper_tous(table_analyses& table, std::string_view valeur);
void XY_tous(table_analyses& table, std::string_view valeur);
void Korjinski_tous(table_analyses& table, std::string_view valeur);
void Stat_tous(table_analyses& table, std::string_view valeur);
void Phreeq_tous(table_analyses& table, std::string_view valeur);
// `remplir`: the column is emptied, then the rows from `ligne` to the last analysis get
// 1, 2, ... up to 25 (Schoeller) or 40 (Stiff), which become the window's slots; otherwise
// the column is emptied and every slot freed.
void Schoeller_tous(document_ondavia& document, bool remplir, int ligne);
void stiff_tous(document_ondavia& document, bool remplir, int ligne);
// Libellé: every label becomes its row number (`numeros`) or its row's Nom.
void Libelle_tous(table_analyses& table, bool numeros);
// n: every cell becomes the row number (3 wide), three spaces, "| " and its former text.
void renumerote(table_analyses& table);

// The right click on a cell of `colonne` (not Groupe, which the groups panel handles): the
// column's question, then its setting. Columns without a whole-column setting do nothing.
effet_edition clic_droit_colonne(document_ondavia& document, int colonne, int ligne);
// True for the columns whose right click has an action of its own (the marker columns,
// Libellé, n, Groupe); a right click elsewhere sends the analysis to PHREEQC.
bool clic_droit_propre(const table_analyses& table, int colonne);

// Inserts an empty analysis before row `position` (1..N+1), moving the rows below and their
// records down; in an empty table the blank row becomes the first analysis.
void insere_analyse(document_ondavia& document, int position);
// Removes analyses `premiere`..`derniere` and their records; the rows below move up.
// Removing every analysis leaves the empty table (N = 0, one blank row).
void supprime_analyses(document_ondavia& document, int premiere, int derniere);

// "Insérer une analyse": asks before or after the current row, then inserts.
effet_edition inserer_analyse(document_ondavia& document, int ligne);
// "Supprimer vers le bas" (vers_le_bas) or "haut": asks, then removes the current row, or
// it and every row below (above) after a confirmation.
effet_edition effacer_analyse(document_ondavia& document, int ligne, bool vers_le_bas);

// F9: asks, then copies the cell's text into the same column of every row below it.
bool recopie_vers_le_bas(table_analyses& table, int colonne, int ligne);
// F8: asks, then gives the column as text (one trimmed cell per line, heading first).
std::optional<std::string> copie_colonne(const table_analyses& table, int colonne);

// A rectangle of selected cells (table rows, inclusive).
struct plage_cellules {
    int colonne_min = 0, colonne_max = 0, ligne_min = 1, ligne_max = 1;
    bool unique() const { return colonne_min == colonne_max && ligne_min == ligne_max; }
};
// Delete: empties the selected cells, after a question unless a single cell is cleared in
// global mode. Returns true when cells were emptied. Rows beyond N are left alone.
bool efface_cellules(table_analyses& table, const plage_cellules& plage, bool mode_global);

// A letter key released in the Piper column: A, C and L toggle their letter in the cell;
// the cell is then reduced to its letters among C, A, L in that order, upper case.
// Nothing for any other key (the caller beeps).
std::optional<std::string> touche_piper(std::string_view cellule, char touche);

} // namespace ondavia
