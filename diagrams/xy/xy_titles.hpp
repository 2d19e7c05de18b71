// The texts of the XY diagram around its box: the regression title and the "y = a.x + b" line
// at the top, the axis titles with their unit labels, and the δ titles of the isotope plots.
#pragma once

#include "diagrams/xy/xy_window_settings.hpp"
#include "draw/canvas.hpp"

#include <string>

namespace ondavia {

// The regression title (panel open, its "Titre" checked: right-aligned at the top) and the
// one-line text of the "y = a.x + b" mode (on, its "Texte" checked: left-aligned at the top),
// both at two thirds of the title size.
void dessine_textes_haut(canevas& c, const reglages_fenetre_xy& r, couleur teinte);

// True when the titles are written in the δ form: an isotope preset chosen, or a title
// beginning with "d".
bool titres_delta(const reglages_fenetre_xy& r, const std::string& titre_x, const std::string& titre_y);

// The unit label of an axis as written after its title: the chosen label, with " %" in mg/L
// for the Chadha differences.
std::string libelle_unite_axe(const reglages_fenetre_xy& r, int rang, const std::string& colonne);

// The X title under the box and the Y title turned along its left side, with their unit
// labels ("Unités"), or their δ form.
void dessine_titres_axes(canevas& c, const reglages_fenetre_xy& r, const std::string& titre_x,
                         const std::string& titre_y, const std::string& colonne_x, const std::string& colonne_y,
                         couleur teinte);

} // namespace ondavia
