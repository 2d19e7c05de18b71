// Straight lines over a scatter diagram.
#include "diagrams/xy/xy_lines.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/units.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace ondavia {

namespace {

constexpr couleur vert_bande = rgb(200, 240, 200);

// An unreadable or non-finite cell reads as 0.
long double nombre(const grille_texte& g, int colonne, int ligne) {
    const long double v = lire_nombre(g.cellule(colonne, ligne));
    return std::isfinite(v) ? v : 0;
}

void trait(canevas& c, int x1, int y1, int x2, int y2) {
    c.deplace_vers(x1, y1);
    c.trace_vers(x2, y2);
}

// The font's own angle is reset to 0; the rotation goes to dessine_etiquette in tenths of a
// degree, and the height is converted from units.
void ecrit_texte_tourne(canevas& c, int x, int y, const std::string& texte, int hauteur, bool gras,
                        couleur teinte, int angle_dixiemes) {
    police f = c.police_courante();
    f.hauteur = vers_pixels(hauteur, c.largeur());
    f.gras = gras;
    f.teinte = teinte;
    f.angle = 0;
    c.choisit_police(f);
    dessine_etiquette(c, vers_pixels(x, c.largeur()), vers_pixels(y, c.largeur()), texte, mode_melange::copie, true,
                      teinte, angle_dixiemes);
}

} // namespace

// Clips y = a.x + b to the axis box. Example: a 2, b 0, X 0..10 and Y 0..10 give xa 0 and xb 5, so
// the ends are (0,0) and (5,10).
std::optional<segment_valeurs> droite_dans_axes(long double a, long double b, const axe_xy& x, const axe_xy& y) {
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    long double x1 = std::min(x.mini, x.maxi), x2 = std::max(x.mini, x.maxi);
    const long double bas = std::min(y.mini, y.maxi), haut = std::max(y.mini, y.maxi);
    // A horizontal line is kept whole across X only when b lies between the bottom and the top.
    if (a == 0) {
        if (b < bas || b > haut) return std::nullopt;
        return segment_valeurs{x1, b, x2, b};
    }
    // The x where the line crosses the bottom and the top of the box, in increasing order.
    long double xa = (bas - b) / a, xb = (haut - b) / a;
    if (xa > xb) std::swap(xa, xb);
    x1 = std::max(x1, xa);
    x2 = std::min(x2, xb);
    // Written as a negation so an empty range and NaN bounds both give no segment.
    if (!(x1 <= x2)) return std::nullopt;
    auto y_de = [&](long double v) { return std::clamp(a * v + b, bas, haut); };
    segment_valeurs s{x1, y_de(x1), x2, y_de(x2)};
    // Exact ends where the line leaves through the bottom or the top.
    if (x1 == xa || x1 == xb) s.y1 = a > 0 ? bas : haut;
    if (x2 == xa || x2 == xb) s.y2 = a > 0 ? haut : bas;
    return s;
}

// With no segment, the line is only hidden; its previous ends stay in the table.
void ecrit_droite(grille_texte& droites, int ligne, const std::optional<segment_valeurs>& s) {
    if (!s) {
        montre_droite(droites, ligne, false);
        return;
    }
    droites.ecrit(dro_x1, ligne, texte_axe(s->x1));
    droites.ecrit(dro_y1, ligne, texte_axe(s->y1));
    droites.ecrit(dro_x2, ligne, texte_axe(s->x2));
    droites.ecrit(dro_y2, ligne, texte_axe(s->y2));
    montre_droite(droites, ligne, true);
}

void montre_droite(grille_texte& droites, int ligne, bool visible) { droites.ecrit(dro_visible, ligne, visible ? "x" : ""); }

bool droite_visible(const grille_texte& droites, int ligne) {
    // A row past the end of the grid counts as not visible.
    return ligne < droites.nb_lignes() && vue_sans_espaces(droites.cellule(dro_visible, ligne)) == "x";
}

// A vertical segment has no angle. y1 - y2 is used because pixel y grows downward. Example: (0,10)
// to (10,0) gives 45.
std::optional<int> angle_segment(int x1, int y1, int x2, int y2) {
    if (x1 == x2) return std::nullopt;
    const long double a = std::atan(static_cast<long double>(y1 - y2) / (x2 - x1)) * 180 / std::numbers::pi_v<long double>;
    return static_cast<int>(std::nearbyint(a));
}

void dessine_droites(canevas& c, grille_texte& droites, const axe_xy& x, const axe_xy& y,
                     const parametres_droites& p) {
    const int W = c.largeur();
    for (int ligne = 1; ligne <= 6 && ligne < droites.nb_lignes(); ++ligne) {
        if (!droite_visible(droites, ligne)) continue;
        // Width is bounded to 0..100, and a 0 (including an empty cell) is drawn as 3.
        int epaisseur = std::clamp(lire_entier_signe(droites.cellule(dro_epaisseur, ligne)), 0, 100);
        if (epaisseur == 0) epaisseur = 3;
        const couleur teinte = applique_mode(static_cast<couleur>(lire_entier_signe(droites.cellule(dro_couleur, ligne))) & 0xFFFFFF,
                                             p.mode);
        const int px1 = position_x(x, nombre(droites, dro_x1, ligne), p.cadre);
        const int py1 = position_y(y, nombre(droites, dro_y1, ligne), p.cadre);
        const int px2 = position_x(x, nombre(droites, dro_x2, ligne), p.cadre);
        const int py2 = position_y(y, nombre(droites, dro_y2, ligne), p.cadre);
        c.choisit_stylo({teinte, epaisseur, style_trait::plein, mode_melange::masque});
        trait(c, vers_pixels(px1, W), vers_pixels(py1, W), vers_pixels(px2, W), vers_pixels(py2, W));
        // The band repeats the reference segment with a wide pale pen, twice the pixel height of
        // bande on Y, capped at 10000.
        if (ligne == droite_reference && p.bande != 0) {
            const int ecart = std::abs(vers_pixels(position_y(y, 0, p.cadre), W) - vers_pixels(position_y(y, p.bande, p.cadre), W));
            c.choisit_stylo({applique_mode(vert_bande, p.mode), std::min(2 * ecart, 10000), style_trait::plein,
                             mode_melange::masque});
            trait(c, vers_pixels(px1, W), vers_pixels(py1, W), vers_pixels(px2, W), vers_pixels(py2, W));
        }
        // The angle is stored in the table and read back below for the text. A vertical line keeps
        // its previous angle.
        if (const auto angle = angle_segment(px1, py1, px2, py2)) droites.ecrit(dro_angle, ligne, std::to_string(*angle));
        const std::string& texte = droites.cellule(dro_texte, ligne);
        const int xt = lire_entier_signe(droites.cellule(dro_xt, ligne));
        const int yt = lire_entier_signe(droites.cellule(dro_yt, ligne));
        // A line's text is drawn only when it is non-empty and its position is not (0,0).
        if (est_vide(texte) || (xt == 0 && yt == 0)) continue;
        const int angle = std::clamp(lire_entier_signe(droites.cellule(dro_angle, ligne)), -360, 360);
        ecrit_texte_tourne(c, xt, yt, texte, p.taille_texte, p.gras, teinte, angle * 10);
    }
}

// Uses %Lg with 1 to 18 significant digits. The '.' becomes the locale's separator and 'e' becomes
// 'E'.
std::string nombre_significatif(long double v, int chiffres) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*Lg", std::clamp(chiffres, 1, 18), v);
    std::string s = t;
    for (char& ch : s) {
        if (ch == '.') ch = separateur_decimal();
        if (ch == 'e') ch = 'E';
    }
    return s;
}

std::optional<std::string> equation_segment(const segment_libre& s, const axe_xy& x, const axe_xy& y,
                                            const cadre_xy& cadre) {
    if (s.x1 == s.x2) return std::nullopt;
    axe_xy lx = x, ly = y; // the inverse is linear on either scale
    // The pixel ends are turned back into axis values. Example: values (0,1) and (2,5) give "y = 2
    // . x + 1".
    const long double X1 = valeur_x(lx, s.x1, cadre), Y1 = valeur_y(ly, s.y1, cadre);
    const long double X2 = valeur_x(lx, s.x2, cadre), Y2 = valeur_y(ly, s.y2, cadre);
    if (X2 == X1) return std::nullopt;
    const long double a = (Y2 - Y1) / (X2 - X1);
    const long double b = Y1 - a * X1;
    return "y = " + nombre_significatif(a, 4) + " . x " + (b >= 0 ? "+ " : "- ") + nombre_significatif(std::fabs(b), 4);
}

void dessine_segment_libre(canevas& c, segment_libre& s, mode_couleur mode, int taille_texte, bool gras) {
    const int W = c.largeur();
    const couleur teinte = applique_mode(s.teinte, mode);
    c.choisit_stylo({teinte, std::clamp(s.epaisseur, 0, 100), style_trait::plein, mode_melange::masque});
    trait(c, vers_pixels(s.x1, W), vers_pixels(s.y1, W), vers_pixels(s.x2, W), vers_pixels(s.y2, W));
    // The computed angle is saved in the segment. A vertical segment keeps its earlier angle,
    // which then rotates the text.
    if (const auto angle = angle_segment(s.x1, s.y1, s.x2, s.y2)) s.angle = *angle;
    if ((s.xt != 0 || s.yt != 0) && !s.texte.empty())
        ecrit_texte_tourne(c, s.xt, s.yt, s.texte, taille_texte, gras, teinte, std::clamp(s.angle, -360, 360) * 10);
}

} // namespace ondavia
