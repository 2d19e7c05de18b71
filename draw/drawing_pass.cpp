// The shared parts of a drawing pass.
#include "draw/drawing_pass.hpp"

#include <algorithm>

namespace ondavia {

std::optional<mode_passe> lit_mode_passe(char lettre) {
    switch (lettre) {
    case 'E':
        return mode_passe::ecran;
    case 'C':
        return mode_passe::presse_papier;
    case 'F':
        return mode_passe::fichier;
    default:
        return std::nullopt;
    }
}

void dessine_cadre(canevas& c, mode_passe mode) {
    // Clipboard and file passes return at once, leaving the pen and brush as they were.
    if (mode != mode_passe::ecran) return;
    const int w = c.largeur();
    c.choisit_stylo({rgb(0, 0, 0), 1, style_trait::plein, mode_melange::copie});
    c.choisit_pinceau({rgb(255, 255, 255), false});
    // The height goes to units and back through the same width W, so the frame's bottom is rounded
    // like any drawing coordinate.
    c.rectangle({0, 0, vers_pixels(1000, w), vers_pixels(vers_unites(c.hauteur(), w), w)});
}

point_pixel position_vue(taille_dessin dessin, int largeur_boite, int hauteur_boite,
                         int hauteur_fenetre) {
    point_pixel p;
    if (dessin.largeur < largeur_boite) p.x = (largeur_boite - dessin.largeur) / 2;
    if (dessin.hauteur < hauteur_boite)
        p.y = std::max(0, (hauteur_fenetre - dessin.hauteur - 40) / 2);
    return p;
}

} // namespace ondavia
