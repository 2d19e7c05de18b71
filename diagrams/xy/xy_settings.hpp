// Settings of the XY window that the data file keeps, and the list of columns offered as
// X and Y choices.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"
#include "draw/point_labels.hpp"
#include "groups/group_tables.hpp"

#include <string>
#include <vector>

namespace ondavia {

// Axis table: headings, then rows "X" and "Y" with mini, maxi, pas, déb pas, minLU, maxLU,
// taille, modulo.
grille_texte table_axes_xy_par_defaut();
// Line table: headings, then lines 1..6 (n°, colour, ep, ?, texte, at, x1, y1, x2, y2, xt, yt).
grille_texte table_droites_xy_par_defaut();

struct reglages_xy {
    std::string titre_x = "X";
    std::string titre_y = "Y";
    int choix_x = -1; // position in the column list, -1: nothing chosen yet
    int choix_y = -1;
    grille_texte axes = table_axes_xy_par_defaut();
    grille_texte style = table_style_par_defaut();
    grille_texte droites = table_droites_xy_par_defaut();
    table_etiquettes etiquettes;
    bool operator==(const reglages_xy&) const = default;
};

// "n", "TDS", "Libellé", "Groupe", then every column from "T°C" to the last column whose
// trimmed name is not empty.
std::vector<std::string> liste_colonnes_xy(const table_analyses& table);
// Text of the entry at `position` in that list, empty when outside it.
std::string texte_choix_xy(const table_analyses& table, int position);

} // namespace ondavia
