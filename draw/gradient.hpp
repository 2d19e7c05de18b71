// The vertical colour gradient painted behind some windows: 256 horizontal bands from a top
// colour to a bottom colour.
#pragma once

#include "draw/canvas.hpp"

#include <vector>

namespace ondavia {

// a × b / c rounded to the nearest integer, halves away from zero; 0 when c is 0.
int mul_div(int a, int b, int c);

struct bande_degrade {
    int haut = 0; // first row
    int bas = 0;  // row after the last
    couleur teinte = 0;
    bool operator==(const bande_degrade&) const = default;
};

// The bands of a gradient over `hauteur` pixels: band i (0..255) spans
// mul_div(i, h, 256) .. mul_div(i + 1, h, 256) with colour c1 + mul_div(i, c2 − c1, 255) per
// channel. Empty bands (height under 256 pixels) are left out.
std::vector<bande_degrade> bandes_degrade(couleur haut, couleur bas, int hauteur);

// Fills the canvas's whole width with the gradient over its height. Leaves the brush solid in
// the last band's colour.
void peint_degrade(canevas& c, couleur haut, couleur bas);

// Colours of the export window's gradient and of the window itself.
inline constexpr couleur degrade_export_haut = rgb(133, 242, 248);
inline constexpr couleur degrade_export_bas = rgb(21, 95, 185);
inline constexpr couleur couleur_fenetre_export = rgb(255, 250, 80);

} // namespace ondavia
