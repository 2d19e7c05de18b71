// The XY diagram's drawing pass: two columns of the analysis table against each other on
// linear or logarithmic axes, with the lines of the line table, the points as group symbols
// (or bars, or a polyline), their labels, the frequency classes, the legend and the titles.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "diagrams/xy/xy_points.hpp"
#include "diagrams/xy/xy_settings.hpp"
#include "diagrams/xy/xy_window_settings.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"

#include <string>
#include <vector>

namespace ondavia {

// What the pass draws from.
struct donnees_xy {
    const table_analyses& table;
    const table_especes& especes;
    const grille_texte& legendes;
    const table_couleurs_groupes& couleurs;
};

// What a pass leaves: the notices to show after drawing (message boxes of the window,
// standard error of ondavia-cli), the status lines beside the diagram and the point table.
struct avis_xy {
    std::vector<std::string> messages;
    std::vector<std::string> statut;
    std::vector<point_xy> points;
    int dessines = 0;
};

// The X and Y column names of the choices: a choice outside the column list gives "" (the
// axis reads 0); with nothing chosen, X is Ca and Y is HCO3.
std::string nom_colonne_x(const table_analyses& table, const reglages_xy& xy);
std::string nom_colonne_y(const table_analyses& table, const reglages_xy& xy);

// The smallest and largest values a pass would read on each axis, written into "minLU" and
// "maxLU" of the axis table (left empty when no analysis gives a value).
void lit_etendues(const donnees_xy& d, reglages_xy& xy, const reglages_fenetre_xy& r);

// "Zoom tout": the extents read, then each axis framed around them (nothing changes when either
// axis has no extent). True when the axes changed.
bool zoom_tout(const donnees_xy& d, reglages_xy& xy, const reglages_fenetre_xy& r);

// Draws the XY diagram on `c` at its size. The axis table is checked first (corrections
// written into it, with notices); "minLU", "maxLU" and the angles of the line table are
// written by the pass.
avis_xy traite_canvas(mode_passe mode, canevas& c, const donnees_xy& d, reglages_xy& xy, reglages_fenetre_xy& r);

// Line 6 from the reference panel (the isotope preset "18O / 2H" or the mode "y = a.x + b"):
// y = A·x + B clipped to the axes, hidden when it misses them; its colour, width and text.
void applique_reference(reglages_xy& xy, const reglages_fenetre_xy& r);

// What the open panels say of lines 5 and 6 before a redraw: "Afficher la droite" shows or
// hides line 5; the reference panel gives line 6 its colour, width, text and visibility; the
// isotope preset "18O / 2H" and the mode "y = a.x + b" also recompute its ends
// (applique_reference).
void applique_panneaux(reglages_xy& xy, const reglages_fenetre_xy& r);

// True when no analysis has its XY label flag set (message 741 then answers a label choice).
bool aucune_etiquette_xy(const table_analyses& table);

} // namespace ondavia
