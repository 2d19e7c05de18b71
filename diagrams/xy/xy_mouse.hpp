// What Shift and Ctrl clicks place on the XY diagram (and on the diagrams that reuse its
// axes): the ends of the current line and of the free segment, the position of a line's text.
#pragma once

#include "diagrams/xy/xy_settings.hpp"
#include "diagrams/xy/xy_window_settings.hpp"
#include "draw/canvas.hpp"

namespace ondavia {

// The state of the line panel's two boxes and the line table's current row (1..6).
struct placement_droites {
    int ligne_courante = 1;
    bool positionner_ligne = false; // "Positionner la ligne courante"
    bool positionner_textes = false; // "Positionnement des textes"
};

// A click at `u` (drawing units). Shift + left (right) click: the first (second) end of the
// current line when it is being placed, in axis values by the linear inverse, and always the
// first (second) end of the free segment. Ctrl + left click: the text position of the current
// line when texts are being placed, else of the free segment when it is on, else of line 6
// when the reference panel is open with its text. Returns true when something was placed
// (the caller redraws); false for any other click.
bool place_par_clic(reglages_xy& xy, reglages_fenetre_xy& r, const placement_droites& p, point_pixel u, bool gauche,
                    bool maj, bool ctrl);

} // namespace ondavia
