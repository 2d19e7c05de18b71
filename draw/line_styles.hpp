// Numbered line styles: a segment drawn as markers spaced along it (squares, circles,
// crosses, triangles) or as parallel one-pixel lines in a dash pattern, and the clipping that
// keeps a segment's far ends off the canvas from reaching a back end.
#pragma once

#include "draw/canvas.hpp"

#include <optional>
#include <utility>

namespace ondavia {

enum class marque_ligne { petit_carre, cercle, croix, grand_carre, triangle };

// What a style number draws: markers of two kinds (marker i of the `paire` kind for even i,
// of the `impaire` kind for odd i), or one-pixel lines in a dash pattern.
struct style_ligne {
    bool marques = false;
    marque_ligne paire = marque_ligne::petit_carre;
    marque_ligne impaire = marque_ligne::petit_carre;
    style_trait motif = style_trait::plein;
    bool operator==(const style_ligne&) const = default;
};

// The style of a number: 1 small square, 2 circle, 3 cross, 4 large square, 5 small square /
// circle, 6 small square / cross, 7 small square / large square, 8 triangle / large square,
// 9 cross / circle; 0 and 10 and above a line whose dash pattern is number mod 5 (solid, dash,
// dot, dash-dot, dash-dot-dot). A negative number is a solid line.
style_ligne style_de_numero(int numero);

// Marker sizes in drawing units: half-side of the small square 2, radius of the circle 5,
// arms of the cross 5, half-side of the large square 5, triangle (−5, −5), (5, −5), (0, 5)
// around the point (pointing down).
inline constexpr int demi_cote_petit_carre = 2;
inline constexpr int taille_marque = 5;

// Draws one marker centred on the pixel p in the colour, sizes in drawing units of the
// canvas width. The small square and the triangle are filled, the circle and the large
// square open; outlines and the cross use a pen of (largeur + 1) div 2 pixels (at least 1).
// The pen and brush stay as the marker set them.
void dessine_marque(canevas& c, point_pixel p, marque_ligne m, couleur teinte, int largeur,
                    mode_melange melange);

// The part of the segment [a, b] inside the rectangle (edges included), as the parameters
// (t0, t1), 0 ≤ t0 ≤ t1 ≤ 1, of a + (b − a) × t; none when no part is inside.
std::optional<std::pair<long double, long double>> parametres_dans(point_pixel a, point_pixel b,
                                                                   const rectangle_pixel& r);

// The rectangle of the canvas widened by `marge` pixels on every side: what a segment is held
// to before drawing, so that a point placed far outside (a value far beyond a scale) cannot
// ask a back end for a line millions of pixels long.
rectangle_pixel zone_visible(const canevas& c, int marge);

// A segment from a to b with the current pen, held to zone_visible(c, marge): nothing when it
// lies outside. A zero-length segment inside paints a dot, as trace_vers does.
void trace_segment_visible(canevas& c, point_pixel a, point_pixel b, int marge);

// Draws the segment from a to b in the style `numero` with the line width `largeur` (pixels,
// at least 1) in the colour:
// - markers at the n + 1 points a + (b − a) × i / n, i = 0 … n, rounded to the nearest pixel,
//   where n = round(|ab| / s) (at least 1 when a ≠ b; a single marker when a = b) and s the
//   marker spacing in pixels, at least 2;
// - dash patterns: `largeur` lines of one pixel, offset across the segment by −(largeur div 2)
//   … (largeur − 1) div 2 pixels (vertical offsets for a horizontal segment), so that every
//   back end draws the same dashes; the solid pattern is one line `largeur` pixels wide.
// Only markers and lines that can show on the canvas are drawn (the same markers as if the
// whole segment were drawn). The pen and brush are left as the drawing set them.
void dessine_ligne_stylee(canevas& c, point_pixel a, point_pixel b, int numero, int largeur,
                          int espacement, couleur teinte,
                          mode_melange melange = mode_melange::copie);

} // namespace ondavia
