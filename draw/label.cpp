// Labels.
#include "draw/label.hpp"

namespace ondavia {

std::string_view premier_caractere(std::string_view texte) {
    if (texte.empty()) return texte;
    std::size_t n = 1;
    // Stops at the first byte that is not a continuation byte (10xxxxxx), so "é" gives its two
    // bytes; the lead byte itself is not checked.
    while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
        ++n;
    return texte.substr(0, n);
}

void dessine_etiquette(canevas& c, int x, int y, std::string_view texte, mode_melange melange,
                       bool opaque, couleur teinte, int angle) {
    if (texte.empty()) return;
    // Saved for restoring at the end; the font keeps the label's colour afterwards on both paths.
    const pinceau pinceau_avant = c.pinceau_courant();
    const mode_melange melange_avant = c.stylo_courant().melange;
    const police police_avant = c.police_courante();
    const alignement_texte alignement_avant = c.alignement();

    c.choisit_pinceau({rgb(255, 255, 255), !opaque});
    c.stylo_courant().melange = melange;
    c.police_courante().teinte = teinte;
    c.choisit_alignement({});
    if (angle != 0) {
        police tournee = c.police_courante();
        tournee.hauteur = c.hauteur_texte(premier_caractere(texte));
        tournee.angle = angle;
        c.choisit_police(tournee);
        c.ecrit_texte(x, y, texte);
        c.choisit_police(police_avant);
        // police_avant holds the earlier colour, so the label's colour is set again after
        // restoring.
        c.police_courante().teinte = teinte;
    } else {
        const int h = c.hauteur_texte("M");
        const int w = c.largeur_texte(texte);
        // The box is exactly the text's width and the height of "M", so centring leaves the text
        // starting at x.
        c.ecrit_texte_rectangle({x, y, x + w, y + h}, texte, alignement_horizontal::centre);
    }

    c.choisit_pinceau(pinceau_avant);
    c.stylo_courant().melange = melange_avant;
    c.choisit_alignement(alignement_avant);
}

} // namespace ondavia
