// The clustering window's images drawn on the plot canvas: the dendrogram with its threshold,
// the strip of leaves and the class bars, side by side in one drawing.
#pragma once

#include "draw/canvas.hpp"
#include "stats/clustering.hpp"

namespace ondavia {

// Sizes in pixels: the dendrogram (W × H), the strip of leaves below it, the bars at its right.
struct disposition_dendrogramme {
    int largeur = 800;
    int hauteur = 400;
    int bande_feuilles = 40;
    int largeur_barres = 280;
};

// The whole drawing's size for a result: the bars need 20 pixels per class.
int largeur_dendrogramme(const disposition_dendrogramme& d);
int hauteur_dendrogramme(const disposition_dendrogramme& d, const resultat_chd& r);

// The colour of class J: ten fixed colours in turn (red, blue, green, purple, olive, teal,
// fuchsia, navy, maroon, aqua).
couleur couleur_classe(int classe);

// Draws the three images on a white background. Leaf i (from 0) stands at
// x = round((i + 1)·W/(N + 1)); a merge at y = round((1 − distance/maxDist)·H), grey
// between two classes, in the class colour within one; the threshold is a dotted green line.
void dessine_dendrogramme(canevas& c, const resultat_chd& r, const disposition_dendrogramme& d);

} // namespace ondavia
