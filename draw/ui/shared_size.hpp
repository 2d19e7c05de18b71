// The drawing size (W, H) shared by every diagram window: zooming in one window zooms them
// all, and each window starts from it.
#pragma once

#include "draw/units.hpp"

namespace ondavia {

// The one pair of the program; (0, 0) until the first diagram window sets it from the
// screen with taille_initiale().
inline taille_dessin& taille_partagee() {
    static taille_dessin taille;
    return taille;
}

} // namespace ondavia
