// Choosing the XY diagram's columns, and the ready-made settings built on it: the isotope
// plots, the Durov and Chadha plots, and the sorted profiles "Y/n", "X/n", "Y/X".
#pragma once

#include "core/analysis_table.hpp"
#include "diagrams/xy/xy_settings.hpp"
#include "diagrams/xy/xy_window_settings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// Position of a column in the X/Y column list, none when the list lacks it.
std::optional<int> position_colonne_xy(const table_analyses& table, std::string_view nom);

// Chooses the column at `position` of the list for the X (or Y) axis as the pop-up list does:
// the axis title becomes its name, the unit label follows the column, the diagram title
// becomes Y + "=f(" + X + ")" unless the frequency panel is open, and the moved labels are
// forgotten (they belong to the former choice). Remembered as the last choice when
// `memorise`.
void choisit_colonne_xy(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, bool axe_x,
                        int position, bool memorise = true);

// Sets an isotope preset: the reference panel closed, the bisector, line 6 and the title
// unchecked, then the preset's columns, titles and axes ("déb pas" 0); "18O / 2H" also opens
// the reference panel and shows line 6 with its text. False (nothing changed but the
// preset) when the table lacks a column of the preset.
bool applique_preset_isotopes(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r,
                              preset_isotopes preset);

// The Durov plot (Durov_X_SO4_HCO3, Durov_Y_NaK_Ca) or the Chadha plot (Ca+Mg-Na-K,
// HCO3+CO3-Cl-SO4): both axes 0 … 100 by 10, the choices remembered. False when the table
// lacks the columns.
bool applique_durov(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r);
bool applique_chadha(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r);

// A sorted profile: "Y/n" (n against the last Y), "X/n" (n against the last X) or "Y/X" (the
// last choices back). Returns the column by which the table must then be sorted in ascending
// numeric order (the last Y, the last X, or n), or none when the needed last choice is
// missing (nothing changed). The caller sorts the table and runs zoom all.
enum class profil_trie { y_n, x_n, y_x };
std::optional<std::string> applique_profil_trie(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r,
                                                profil_trie profil);

// The frequency histogram's "Calcul": Y axis 0 … 100 by 10, X from 0 with pas = maxi ÷ the
// number of classes (held within 1..255), the Y title, then the class table of the X column
// and the result line.
void calcule_frequences(const table_analyses& table, const table_especes& especes, reglages_xy& xy,
                        reglages_fenetre_xy& r);

// "Valider les choix" of the regression panel: the line shown, the regression computed, its
// texts; line 5 the clipped fitted line with the line text (hidden when no line could be
// fitted or it misses the axes). Returns the notices (all X equal: no line).
struct textes_regression {
    std::string effectif, noms, modele, r2;
    std::vector<std::string> messages;
    resultat_regression calcul;
};
textes_regression valide_regression(const table_analyses& table, const table_especes& especes, reglages_xy& xy,
                                    reglages_fenetre_xy& r);

// Switching the "y = a.x + b" mode on (A from the TDS/conductivity coefficient, B 0, the one-
// line text built) or off (the meteoric line's defaults back).
void bascule_a_x_b(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, bool actif,
                   long double coefficient_tds);

} // namespace ondavia
