// What the mouse does over the titration drawing, without the window: the read-out of the
// volume, the pH and the species shares under the pointer, and the rubber-band zoom.
#pragma once

#include "diagrams/special/titration.hpp"

#include <array>
#include <string>

namespace ondavia {

struct lecture_titration {
    long double v = 0;      // added volume under the pointer, mL
    long double y = 0;      // pH-axis value under the pointer
    long double ph = 0;     // computed pH at that volume
    std::string position;   // "(" + v + " ; " + y + ")"
    std::string ph_texte;   // " pH(" + v + ")=" + pH + " "
    std::array<std::string, 4> pourcentages; // %A … %D
    std::array<long double, 4> parts{};      // percent
    bool dans_l_axe = false; // v within [mini v, maxi v]: the cursor marker follows
};

// The read-out at the drawing-unit point (ux, uy) with the range and constants of the latest
// pass.
lecture_titration lit_souris_titration(const reglages_titration& r, const constantes_titration& k, int ux, int uy);

// Heights in pixels of the four stacked parts of the species bar of height `hauteur`:
// round(100 × %X) × hauteur div 10000, A at the bottom.
std::array<int, 4> hauteurs_barre_especes(const std::array<long double, 4>& parts, int hauteur);

// The rubber-band zoom from the press point to the release point (drawing units): both turned
// into axis values and ordered; a rectangle narrower than 0.1 mL or lower than 0.1 pH resets
// the range table to its defaults, else its minima and maxima are written (the steps stay).
void zoom_titration(reglages_titration& r, int ux1, int uy1, int ux2, int uy2);

// The range table's defaults: v 0 … 50 step 5, pH 0 … 14 step 1.
void remet_etendues_titration(reglages_titration& r);

} // namespace ondavia
