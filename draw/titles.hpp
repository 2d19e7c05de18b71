// Title lines of a diagram: one line across the whole drawing width.
#pragma once

#include "draw/canvas.hpp"

#include <string_view>

namespace ondavia {

struct parametres_titre {
    int y = 40;       // top of the line, drawing units
    int hauteur = 40; // font height, drawing units
    couleur teinte = rgb(0, 0, 0);
    bool gras = false;
    alignement_horizontal alignement = alignement_horizontal::centre;
};

// Writes `texte` as one line in the rectangle from (0, y) to the drawing's right and bottom
// edges, in the current font face at the given height, colour and weight, on a clear
// background. The font and brush are as before afterwards. An empty text draws nothing.
void dessine_titre(canevas& c, std::string_view texte, const parametres_titre& p);

} // namespace ondavia
