// The graph paper of the Stiff window.
#include "diagrams/profiles/stiff_graph_paper.hpp"

#include "draw/colour_mode.hpp"
#include "draw/units.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

struct papier {
    canevas& c;
    int W;
    void ligne(long long x1, long long y1, long long x2, long long y2) {
        c.deplace_vers(vers_pixels(x1, W), vers_pixels(y1, W));
        c.trace_vers(vers_pixels(x2, W), vers_pixels(y2, W));
    }
};

// Horizontal lines, and on every other one the two lines climbing and falling at 60°.
void axono_horizontale(papier& p, int s) {
    int i = 0;
    for (long long y = -2000; y < 3000; y += s, ++i) {
        p.ligne(0, y, 1000, y);
        if (i % 2 != 0) continue;
        p.ligne(0, y, 1000, y + 1732);
        p.ligne(0, y, 1000, y - 1732);
    }
}

// Vertical lines, and on every other one the two slanted lines reaching ± ecart at 2000 units.
void verticales_et_obliques(papier& p, int s, int ecart) {
    int i = 0;
    for (long long x = -2000; x < 4000; x += s, ++i) {
        p.ligne(x, 0, x, 2000);
        if (i % 2 != 0) continue;
        p.ligne(x, 0, x + ecart, 2000);
        p.ligne(x, 0, x - ecart, 2000);
    }
}

// Three families at 90°, 120° and 150°; each stops after its first line at or beyond its end.
void a_90_120_150(papier& p, int s) {
    const long double cos30 = std::sqrt(3.0L) / 2, sin30 = 0.5L;
    const long double D = s / cos30;
    for (long long i = 0;; ++i) {
        const long long x = std::llrint(i * D);
        p.ligne(x, 0, x - 1155, 2000);
        if (x >= 4000) break;
    }
    const long double C = s / sin30;
    for (long long i = -std::llrint(3000 / C);; ++i) {
        const long long x = std::llrint(i * C);
        p.ligne(x, 0, x + 3464, 2000);
        if (x >= 4000) break;
    }
    const long double B = cos30 * s / 2;
    for (long long i = 0;; ++i) {
        const long long x = std::llrint(i * B);
        p.ligne(x, 0, x, 2000);
        if (x >= 1001) break;
    }
}

// The millimetre grid, in pixels: every tenth line bold.
void quadrille(canevas& c, const reglages_fenetre_stiff& r, int s, const stylo& fin,
               const stylo& gras) {
    const long long W = c.largeur(), H = c.hauteur();
    const long long g = vers_pixels(s, static_cast<int>(W));
    const long long m = std::max(1LL, g / 3);
    const long long J = 10 * m;
    const long long y0 = H - J;
    const long long x_fin = ((W - J) / J) * J;
    const long long y_fin = y0 - (y0 / J) * J;
    // Line k lies k × m × multiple div diviseur pixels from the first; a step below one pixel
    // would draw the same line many times over, so it is drawn as one pixel.
    const long long numerateur = m * std::max(1, r.multiple);
    const long long denominateur = std::min<long long>(std::max(1, r.diviseur), numerateur);
    for (long long k = 0;; ++k) {
        const long long y = y0 - k * numerateur / denominateur;
        if (y < y_fin) break;
        c.choisit_stylo(k % 10 == 0 ? gras : fin);
        c.deplace_vers(static_cast<int>(J), static_cast<int>(y));
        c.trace_vers(static_cast<int>(x_fin), static_cast<int>(y));
    }
    for (long long k = 0;; ++k) {
        const long long x = J + k * numerateur / denominateur;
        if (x > x_fin) break;
        c.choisit_stylo(k % 10 == 0 ? gras : fin);
        c.deplace_vers(static_cast<int>(x), static_cast<int>(y_fin));
        c.trace_vers(static_cast<int>(x), static_cast<int>(y0));
    }
}

} // namespace

int interligne_grille(int interligne, int largeur) {
    const int un_pixel = largeur > 0 ? (1000 + largeur - 1) / largeur : 1;
    return std::max({1, interligne, un_pixel});
}

void dessine_papier_graphique(canevas& c, const reglages_fenetre_stiff& r) {
    const int W = c.largeur();
    const mode_couleur mode = mode_couleur_stiff(r.mode);
    const int largeur = std::clamp(r.epaisseur_grille, 1, 100);
    const stylo fin{applique_mode(r.couleur_grille, mode), largeur, style_trait::plein,
                    mode_melange::masque};
    const stylo gras{applique_mode(r.couleur_traits_gras, mode), 2 * largeur, style_trait::plein,
                     mode_melange::masque};
    c.choisit_stylo(fin);
    const int s = interligne_grille(r.interligne, W);
    if (r.motif == motif_grille::quadrille) {
        quadrille(c, r, s, fin, gras);
        return;
    }
    if (r.polygones_seuls) return;
    papier p{c, W};
    switch (r.motif) {
    case motif_grille::axono_horizontale:
        axono_horizontale(p, s);
        break;
    case motif_grille::axono_verticale:
        verticales_et_obliques(p, s, 3464);
        break;
    case motif_grille::a_90_135_135:
        verticales_et_obliques(p, s, 2000);
        break;
    case motif_grille::a_90_120_150:
        a_90_120_150(p, s);
        break;
    case motif_grille::quadrille:
        break;
    }
}

} // namespace ondavia
