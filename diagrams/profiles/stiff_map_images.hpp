// One analysis's Stiff polygon alone, for maps: no frame, no text, no background, at the
// common scale of "Max (meq) ", so that the images of all analyses compare; and the safe
// file name of such an image.
#pragma once

#include "diagrams/profiles/stiff_drawing.hpp"
#include "draw/canvas.hpp"
#include "draw/units.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// Pixels from the centre line to "Max (meq) " in the images of a map, by default.
inline constexpr int pixels_max_carte_par_defaut = 100;
inline constexpr int pixels_max_carte_maximum = 4000;

// The pen width of a map polygon for a scale of `pixels_max`: the diagram's 2 units for its
// 150 units from the centre to Max, at least 1 pixel.
int epaisseur_polygone_seul(int pixels_max);

// The image size one polygon needs: symmetric about the centre line, which is the image's
// middle column; half a width of `pixels_max` (held to 1..4000) for polygons within Max,
// more for an analysis beyond it (at most 16000 pixels), so that nothing is cut. The three
// rows are pixels_max div 5 apart, the middle row on the image's middle line. A margin of
// the pen's half width and 2 pixels surrounds the polygon.
taille_dessin taille_polygone_seul(const ions_stiff& ions, double max_meq, int pixels_max);

// Draws the polygon on a canvas of the size taille_polygone_seul gave (centred on the
// canvas), in copy mode, outline and fill from `teintes` (see teintes_polygone_stiff).
// Nothing else is drawn: the background stays as the canvas starts (transparent in SVG).
void dessine_polygone_seul(canevas& c, const ions_stiff& ions, double max_meq, int pixels_max,
                           const teintes_polygone& teintes);

// A file name (without extension) for the image of one analysis, from its `n` and `Nom`
// cells: "12_Source de la Loue". Both trimmed and joined by "_" (only one when the other is
// empty; "analyse" when both are). Letters (accented ones too), digits, blanks, "-", "_",
// "+", "(" and ")" are kept; every other character (path separators, quotes, ":", "*", "?",
// control characters, commas, apostrophes...) becomes "_", runs of "_" shrink to one; no
// leading dot or blank, no trailing dot or blank, names reserved on Windows (CON, NUL,
// COM1...) get a leading "_"; at most 100 bytes, cut between characters. Making names unique
// within a folder is the caller's task.
std::string nom_fichier_analyse(std::string_view n, std::string_view nom);

} // namespace ondavia
