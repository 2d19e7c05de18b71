// Point symbols of the groups: a circle or a regular polygon, filled and outlined in the
// group's colours, optionally crossed.
#pragma once

#include "draw/canvas.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"

#include <vector>

namespace ondavia {

// Largest symbol radius drawn, in pixels: a size typed far too large draws a symbol that
// still covers any drawing, without asking a back end for a shape millions of pixels wide.
inline constexpr int rayon_symbole_maximum = 20000;

// Vertices of the regular polygon of n vertices (3..49) centred on (x, y) with circumradius
// r pixels: vertex k at angle start + k × 2π/n, start = π/2 + π/n (+ π/n when tilted), at
// (round(x + r cos θ), round(y + r sin θ)), halves rounded to even. With y downward an
// untilted triangle points up.
std::vector<point_pixel> sommets_symbole(int x, int y, int r, int n, bool penche);

// Draws a group symbol centred on the pixel (x, y) from the group's style and its colours
// (already through the colour mode). Sizes and outline width are drawing units of the
// canvas width. Leaves the pen (colour, width, solid, copy when Plein else mask) and the
// brush (solid fill colour) as it set them. A negative size draws as 0.
void dessine_symbole(canevas& c, int x, int y, const style_groupe& style,
                     const couleurs_groupe& couleurs);

} // namespace ondavia
