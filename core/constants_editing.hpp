// Edits of the species and constants grids as the constants window makes them: which cells
// take which texts, the temperature field, the search among the equilibria and the copy of
// selected cells.
#pragma once

#include "core/constants_table.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// True for a whole decimal number: optional sign, digits with one "." or ",", an optional
// upper- or lower-case exponent; spaces around are allowed. "12 mg", "1/2" and "x" are not.
bool est_valeur_numerique(std::string_view texte);

// Writes one cell of the species grid (column 0..5, row 1..N) and rebuilds the records at
// once, so that no computation ever reads records older than the grid. The name column
// takes any text; the numeric columns take an empty cell or a number. Returns false, with
// the grid and the records unchanged, for a refused text or an address outside the rows.
bool modifie_cellule_espece(table_especes& especes, int colonne, int ligne, std::string texte);

// True for the columns the user may type into: every column except "Log(K(T))" and "K(T)",
// which the evaluation at the window's temperature fills.
bool colonne_constante_modifiable(int colonne);
// True for the columns that the computations read ("cste", "Log(K(25))", dH, A..E).
bool colonne_constante_lue_par_les_calculs(int colonne);

// Writes one cell of the constants table (row 1..N) and evaluates every row again at
// `t_celsius`, so that the "K(T)" column matches the new numbers. The numeric columns take
// an empty cell or a number. Returns false, with the table unchanged, for a refused text,
// a computed column or an address outside the rows.
bool modifie_cellule_constante(table_constantes& table, int colonne, int ligne, std::string texte,
                               long double t_celsius);

// The temperature of the "T [°C]=" field: a number above absolute zero (-273.15 °C).
enum class etat_temperature { valide, pas_un_nombre, sous_zero_absolu };
struct temperature_lue {
    etat_temperature etat = etat_temperature::pas_un_nombre;
    long double t_celsius = 25;
};
temperature_lue lit_temperature(std::string_view texte);

// The next (or previous) row after (before) `depuis` whose "n°" or "minéral_ions" cell
// contains `cherche`, both upper-cased; the search goes round the table once. 0 when no
// row matches or the text is empty after trimming.
int cherche_ligne_constante(const grille_texte& grille, std::string_view cherche, int depuis,
                            bool vers_le_bas);

// The cells of `lignes` x `colonnes` (grid rows and columns, any order, duplicates ignored)
// as tab-separated lines ending with CR LF, the header row (row 0) of those columns first.
// Empty when no cell is chosen.
std::string texte_cellules_copiees(const grille_texte& grille, std::vector<int> lignes,
                                   std::vector<int> colonnes);

} // namespace ondavia
