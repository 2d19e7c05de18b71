// What every diagram's drawing pass (traite_canvas) shares: its mode, the frame of the screen
// drawing, and where the screen view places the drawing in its window.
#pragma once

#include "draw/canvas.hpp"
#include "draw/units.hpp"

#include <optional>

namespace ondavia {

// The mode letter of a drawing pass: "E" screen and export preview, "C" clipboard, "F" file.
enum class mode_passe { ecran, presse_papier, fichier };

// The mode of a letter; none for any other text.
std::optional<mode_passe> lit_mode_passe(char lettre);

// The frame of the screen drawing: a rectangle from (0, 0) to (1000, H × 1000 div W) units,
// black pen of width 1 over a white brush, in copy mode. Drawn only in the screen mode; the
// pen and brush stay as set.
void dessine_cadre(canevas& c, mode_passe mode);

// Position of the drawing's image in a scroll box of the window's client size: centred
// horizontally when narrower, top at (window height − H − 40) div 2 when lower; 0 otherwise.
point_pixel position_vue(taille_dessin dessin, int largeur_boite, int hauteur_boite,
                         int hauteur_fenetre);

} // namespace ondavia
