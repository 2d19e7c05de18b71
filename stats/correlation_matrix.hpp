// The matrix of linear correlation coefficients (or of R²) between the columns of the
// analysis table from TDS to the last one, over the analyses marked in Stat.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <vector>

namespace ondavia {

enum class type_correlation { coefficient, r2 };

// The window's settings (defaults as the window opens).
struct reglages_correlation {
    long double coef_minimum = 0;   // "Coef minimum": weaker values show "_"
    long double balance_maxi = 100; // "Balance maxi", in % of |Balance|
    std::string groupe;             // "Groupe": empty for all groups, else the Groupe text
    type_correlation type = type_correlation::coefficient;
    bool triangulaire = false; // "Matrice triangulaire": the upper triangle stays empty
};

// The matrix as the window shows it: row 0 and column 0 hold the names of the columns from
// TDS to the last one (index 1 = TDS); cell (c, r) the statistic of variables c and r.
struct matrice_correlation {
    grille_texte cellules;
    int n_utilisees = 0; // analyses that the settings select (each cell uses those of them
                         // that hold both numbers)
    int n_marquees = 0;  // analyses with a non-empty Stat cell
    int n_analyses = 0;  // analyses of the table
};

// The population statistic of x against y over the pairs where both hold a number:
// r = cov / √(var_x·var_y) from centred sums (a constant series gives 0, an offset of 1E9
// does not disturb it), or r² for type r2; 0 when fewer than two pairs or a variance is 0.
// `n` receives the number of pairs used.
long double statistique_correlation(const std::vector<double>& x,
                                    const std::vector<unsigned char>& x_present,
                                    const std::vector<double>& y,
                                    const std::vector<unsigned char>& y_present,
                                    type_correlation type, int* n = nullptr);

// The empty matrix with the names of the columns from TDS to the last one (nothing but the
// names when the table has no TDS column).
matrice_correlation matrice_vide(const table_analyses& table);

// Rows 1..N of the analyses the settings select for the statistics: Stat not empty, |Balance|
// at most the maximum (an empty balance reads 0), and the trimmed Groupe equal to the
// setting when there is one.
std::vector<int> analyses_selectionnees(const table_analyses& table, const reglages_correlation& r);

// "Calcul": the whole matrix (each column read once). Off the diagonal, |s| below the
// minimum shows "_", s = 0 shows "  0", any other s 2 decimals on 4 characters; the mirror
// cell gets the same text unless triangular. The diagonal holds "   1", except in the ion
// block: the means of Cations[meq] and Anions[meq] over the analyses that hold them, and for
// each cation (Ca up to the column before HCO3) and anion (HCO3 to Br) its mean in meq/L as a
// percentage of that mean ("%" alone when it cannot be formed). A minimum of 2 or more
// recomputes nothing: see masque_coefficients.
matrice_correlation calcule_matrice(const table_analyses& table, const table_especes& especes,
                                    const reglages_correlation& r);

// "Calcul" with a minimum of 2 or more: every lower-triangle cell that reads as a number
// below `minimum` in absolute value becomes "_", and its mirror unless triangular.
void masque_coefficients(matrice_correlation& m, long double minimum, bool triangulaire);

// "Diagonale à 1": "1" on the whole diagonal.
void diagonale_a_un(matrice_correlation& m);

// The counters' text: n used + " sur " + n marked + " (" + N + " analyses)", in the language in
// force.
std::string texte_compteurs(const matrice_correlation& m);

// The lines of presse_papier.txt (without line ends), each value followed by a tab. Without
// ticks (`coches` empty or all false): every row of the matrix, row 0 the names. With ticks
// (index 1..v of the variables): a header of the ticked names after a tab, then each ticked
// row's name and its cells in the ticked columns. Row 1 writes "1" in column 1 and nothing
// elsewhere (it holds the ticks in the window).
std::vector<std::string> lignes_export_correlation(const matrice_correlation& m,
                                                   const std::vector<bool>& coches);

} // namespace ondavia
