// The blank graph paper of the Stiff window ("Grilles"): families of straight lines.
#pragma once

#include "diagrams/profiles/stiff_drawing.hpp"
#include "draw/canvas.hpp"

namespace ondavia {

// The smallest interline the window accepts, in drawing units: one pixel on a drawing of
// 100 pixels, smaller than any export (10 % of an A4 Stiff is about 106 pixels wide).
inline constexpr int interligne_grille_minimum = 10;

// The interline the paper is drawn with on a drawing `largeur` pixels wide: the setting,
// raised when needed so that it is at least one pixel.
int interligne_grille(int interligne, int largeur);

// Draws the graph paper of r.motif on the whole canvas, every line in the mask mix mode:
// grid lines in r.couleur_grille at r.epaisseur_grille pixels; the millimetre grid draws every
// tenth line in r.couleur_traits_gras at twice that width. Colours pass through the colour
// mode. The four slanted patterns are left out with "N'afficher que les polygones". The
// number of lines is bounded by the canvas size (a step below one pixel is drawn as one).
void dessine_papier_graphique(canevas& c, const reglages_fenetre_stiff& r);

} // namespace ondavia
