// The Korjinski mineral table: the built-in 42 minerals with their log K at six temperatures
// and their field colours, the stoichiometry read from a formula, the mineral records, and
// the mineral file (kor*.txt).
#pragma once

#include "core/result.hpp"
#include "core/text_grid.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Columns of the mineral table (row 0 holds the headers).
enum colonne_mineral {
    mineral_nom = 0,
    mineral_choisi = 1, // "x" when the mineral takes part
    mineral_formule = 2,
    mineral_lgk = 3,    // lgK(25) … lgK(250): columns 3 … 8
    mineral_x = 9,
    mineral_y = 10,
    mineral_n = 11,
};
inline constexpr int colonnes_mineraux = 12;
inline constexpr int mineraux_maximum = 100;
inline constexpr int temperatures_korjinski = 6; // 25, 50, 100, 150, 200, 250 °C

// The mineral table and one field colour per row (colours[k] belongs to row k + 1).
struct table_mineraux {
    grille_texte grille{colonnes_mineraux, 1};
    std::vector<couleur> couleurs;
};

// The built-in table (42 rows, the first six… as shipped) with its colours; rows 35 … 42
// take colours from `graine` (any generator: they are drawn once).
table_mineraux table_mineraux_par_defaut(unsigned graine = 1);

// Count of element `symbole` in a formula: the number after its first occurrence (after the
// closing parenthesis of a group it ends), 1 without a number, 0 when absent.
long double compte_element(std::string_view formule, std::string_view symbole);

// One mineral as the stability computation uses it.
struct mineral {
    bool choisi = false;
    // Counts of Si, Na, K, Ca, Mg (in the order of the five variables) and Al.
    std::array<long double, 5> stoechiometrie{};
    long double aluminium = 0;
    std::array<long double, temperatures_korjinski> lgk{};
    std::array<bool, temperatures_korjinski> lgk_connu{}; // false for "?" or an unreadable cell
};
std::vector<mineral> lit_mineraux(const table_mineraux& t);

// The index of the most stable selected mineral at the values of the five variables (a
// variable on no axis holds 10⁻²⁰), at temperature index t; −1 when none is above 10⁻²⁰.
// A mineral whose log K at t is unknown takes no part.
int mineral_stable(const std::vector<mineral>& m, const std::array<long double, 5>& variables, int t);
// The names (column "minéral") of the selected minerals whose log K at t is unknown.
std::vector<std::string> mineraux_sans_lgk(const table_mineraux& t, const std::vector<mineral>& m, int temperature);

// Sorts rows 1 … by column `colonne`: alphabetically without regard to case for the columns
// "minéral", "(x)" and "formule", numerically for the others ("?" or a text reads 0), ascending
// or descending; rows of equal keys keep their order. Each row's colour moves with it.
void trie_mineraux(table_mineraux& t, int colonne, bool croissant);

// Writes the mineral file: every row (headers first) joined by tabs, then a tab and the colour
// "#%3d#%3d#%3d#" (white for the headers). Atomic: a failed write keeps the previous file.
statut ecrit_fichier_mineraux(const std::filesystem::path& chemin, const table_mineraux& t);
// Reads a mineral file: the first line must hold the headers (else an error made of messages
// 1090, 1091 and 1092 and the line); each following line up to "~" is a row, its fields
// trimmed, "," turned into "."; its colour from the 2nd to 4th "#" fields (a row without them
// takes the default colour of its position). More than 100 rows is an error (message 1959).
resultat<table_mineraux> lit_fichier_mineraux(const std::filesystem::path& chemin);

} // namespace ondavia
