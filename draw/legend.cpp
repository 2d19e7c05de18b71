// Legend layout and drawing.
#include "draw/legend.hpp"

#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/symbol.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"

#include <algorithm>

namespace ondavia {

// Rows follow entrees_legende's order; with t = 25, row 2 has its symbol at Y + 62 and its text
// top at Y + 50.
std::vector<ligne_legende> dispose_legende(const grille_texte& style, const parametres_legende& p) {
    std::vector<ligne_legende> lignes;
    const int t = p.hauteur_texte;
    int k = 0;
    for (const int groupe : entrees_legende(style)) {
        lignes.push_back({groupe, p.x + p.decalage_symbole, p.y + k * t + t / 2,
                          p.x + p.decalage_texte, p.y + k * t,
                          std::string(style.cellule(sty_legende, groupe))});
        ++k;
    }
    return lignes;
}

parametres_legende legende_dans_le_dessin(canevas& c, const grille_texte& style, parametres_legende p) {
    constexpr int marge = 5;
    constexpr int largeur_dessin = 1000;
    const std::vector<ligne_legende> lignes = dispose_legende(style, p);
    const int w = c.largeur();
    // With no rows or no canvas width, p comes back unchanged.
    if (lignes.empty() || w <= 0) return p;
    const police avant = c.police_courante();
    c.police_courante().angle = 0;
    // Sets the font to a row height converted to pixels against the canvas width and returns the
    // widest text converted back to drawing units.
    const auto plus_large = [&](int hauteur) {
        c.police_courante().hauteur = vers_pixels(hauteur, w);
        int largeur = 0;
        for (const ligne_legende& l : lignes) largeur = std::max(largeur, vers_unites(c.largeur_texte(l.texte), w));
        return largeur;
    };
    int texte = plus_large(p.hauteur_texte);
    const int place = largeur_dessin - 2 * marge - p.decalage_texte;
    if (texte > place && place > 0) {
        // Too wide even from the left margin: the row height shrinks with the widest text.
        p.hauteur_texte = std::max(1, static_cast<int>(static_cast<long long>(p.hauteur_texte) * place / texte));
        texte = plus_large(p.hauteur_texte);
        while (p.hauteur_texte > 1 && texte > place) texte = plus_large(--p.hauteur_texte);
    }
    // The font is restored before returning; only p carries the result.
    c.choisit_police(avant);
    const int droite = largeur_dessin - marge;
    // A right edge past 995 moves the legend left by the excess; the max then holds its left edge
    // at 5 even if that pushes the text past the right margin.
    if (p.x + p.decalage_texte + texte > droite) p.x = droite - p.decalage_texte - texte;
    p.x = std::max(p.x, marge);
    const int bas = vers_unites(c.hauteur(), w) - marge;
    const int hauteur = static_cast<int>(lignes.size()) * p.hauteur_texte;
    if (p.y + hauteur > bas) p.y = bas - hauteur;
    // The top is held at 0, not at the margin, when the rows are taller than the drawing.
    p.y = std::max(p.y, 0);
    return p;
}

couleurs_groupe couleurs_de_groupe(std::string_view nom, const grille_texte& legendes,
                                   const table_couleurs_groupes& couleurs) {
    const auto ligne = resout_groupe(nom, legendes);
    return couleurs[static_cast<std::size_t>(ligne.value_or(0))];
}

void dessine_legende(canevas& c, const grille_texte& style, const grille_texte& legendes,
                     const table_couleurs_groupes& couleurs, const parametres_legende& p) {
    const int w = c.largeur();
    const police avant = c.police_courante();
    // Row height in units becomes the font height in pixels against the canvas width, as in
    // legende_dans_le_dessin.
    c.police_courante().hauteur = vers_pixels(p.hauteur_texte, w);
    c.police_courante().angle = 0;
    for (const ligne_legende& l : dispose_legende(style, p)) {
        const couleurs_groupe brutes =
            couleurs_de_groupe(style.cellule(sty_groupe, l.groupe), legendes, couleurs);
        dessine_symbole(c, vers_pixels(l.symbole_x, w), vers_pixels(l.symbole_y, w),
                        lit_style_groupe(style, l.groupe), couleurs_pour_mode(brutes, p.mode));
        // Both the fixed colour and the group border colour go through the colour mode.
        const couleur texte = p.couleur_texte ? applique_mode(*p.couleur_texte, p.mode)
                                              : applique_mode(brutes.bord, p.mode);
        dessine_etiquette(c, vers_pixels(l.texte_x, w), vers_pixels(l.texte_y, w), l.texte,
                          mode_melange::copie, false, texte, 0);
    }
    c.choisit_police(avant);
}

} // namespace ondavia
