// Point symbols.
#include "draw/symbol.hpp"

#include "draw/units.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondavia {

std::vector<point_pixel> sommets_symbole(int x, int y, int r, int n, bool penche) {
    std::vector<point_pixel> sommets;
    // For n outside 3..49 the vector stays empty, and dessine_symbole then passes an empty polygon
    // to the canvas.
    if (n < 3 || n > 49) return sommets;
    const double pas = 2 * std::numbers::pi / n;
    // For example, n = 3 untilted gives a start of π/2 + π/3, so vertices at 150°, 270° and 30°.
    // Since sin 270° = −1, one vertex is at y − r, which is the top with y pointing down.
    const double depart = (penche ? std::numbers::pi / n : 0.0) + std::numbers::pi / 2 + pas / 2;
    sommets.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double theta = depart + k * pas;
        // rint rounds halves to even under the default rounding mode.
        sommets.push_back({static_cast<int>(std::rint(x + r * std::cos(theta))),
                           static_cast<int>(std::rint(y + r * std::sin(theta)))});
    }
    return sommets;
}

void dessine_symbole(canevas& c, int x, int y, const style_groupe& style,
                     const couleurs_groupe& couleurs) {
    const int w = c.largeur();
    // The brush and pen are set before the shape is drawn. The pen is in mask mode unless the
    // style is plein.
    c.choisit_pinceau({couleurs.fond, false});
    c.choisit_stylo({couleurs.bord, std::max(0, vers_pixels(style.epaisseur, w)),
                     style_trait::plein, style.plein ? mode_melange::copie : mode_melange::masque});
    // The radius is kept between 0 and rayon_symbole_maximum pixels, so a negative size draws with
    // radius 0.
    const int r = std::clamp(vers_pixels(style.taille, w), 0, rayon_symbole_maximum);
    if (style.est_cercle())
        c.ellipse({x - r, y - r, x + r, y + r});
    else
        c.polygone(sommets_symbole(x, y, r, style.polygone, style.penche));
    // The cross is drawn after the shape, with the same pen, so it lies on top of the fill.
    if (style.croix) {
        c.deplace_vers(x - r, y);
        c.trace_vers(x + r, y);
        c.deplace_vers(x, y - r);
        c.trace_vers(x, y + r);
    }
}

} // namespace ondavia
