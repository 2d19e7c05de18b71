// Title lines.
#include "draw/titles.hpp"

#include "draw/units.hpp"

namespace ondavia {

// Builds a title font from the current one (height converted from drawing units against the canvas
// width, angle forced to 0), sets a hollow brush, writes the line, then restores both saved
// settings.
void dessine_titre(canevas& c, std::string_view texte, const parametres_titre& p) {
    if (texte.empty()) return;
    const police police_avant = c.police_courante();
    const pinceau pinceau_avant = c.pinceau_courant();
    const int w = c.largeur();
    police titre = police_avant;
    titre.hauteur = vers_pixels(p.hauteur, w);
    titre.gras = p.gras;
    titre.teinte = p.teinte;
    titre.angle = 0;
    c.choisit_police(titre);
    c.pinceau_courant().vide = true;
    c.ecrit_texte_rectangle({0, vers_pixels(p.y, w), w, c.hauteur()}, texte, p.alignement);
    c.choisit_police(police_avant);
    c.choisit_pinceau(pinceau_avant);
}

} // namespace ondavia
