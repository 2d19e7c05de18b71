// Drawing the axes of a scatter diagram: axis line, ticks, grid lines and numbers, on a
// linear or a logarithmic scale.
#pragma once

#include "diagrams/xy/xy_axes.hpp"
#include "draw/canvas.hpp"
#include "groups/group_colours.hpp"

#include <string>

namespace ondavia {

struct couleurs_axes {
    couleur axe = rgb(192, 192, 192);
    couleur graduation = rgb(255, 0, 0);
    couleur nombre = rgb(0, 0, 128);     // numbers of a linear axis
    couleur nombre_log = rgb(0, 0, 128); // numbers of a logarithmic axis
    couleur grille = rgb(192, 192, 192);
    mode_couleur mode = mode_couleur::couleur;
    int epaisseur = 1; // pen width in pixels
};

// A tick's number: the shortest general form, up to 15 significant digits.
std::string nombre_axe(long double v);

// The X axis along the bottom of the box (numbers top-centred 10 units below it) and the Y
// axis along its left side (numbers right-aligned, baseline 10 units below the tick, 15 units
// left of the axis). The font face is the canvas's; its height is the axis's "taille". Pen,
// brush, font and alignment are left as the axis set them.
void dessine_axe_x(canevas& c, const axe_xy& a, const couleurs_axes& couleurs, const cadre_xy& cadre = {});
void dessine_axe_y(canevas& c, const axe_xy& a, const couleurs_axes& couleurs, const cadre_xy& cadre = {});

} // namespace ondavia
