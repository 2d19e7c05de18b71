// Numbered line styles and the clipping of segments to the canvas.
#include "draw/line_styles.hpp"

#include "draw/units.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// The point a + (b − a) × t, rounded to the nearest pixel (halves to even); the ends exactly.
point_pixel point_a(point_pixel a, point_pixel b, long double t) {
    // The ends are returned exactly, not rounded, and t is held to [0, 1] this way.
    if (t <= 0) return a;
    if (t >= 1) return b;
    return {static_cast<int>(std::rint(a.x + (static_cast<long double>(b.x) - a.x) * t)),
            static_cast<int>(std::rint(a.y + (static_cast<long double>(b.y) - a.y) * t))};
}

} // namespace

// Numbers 1 to 9 return marker pairs; any other number returns a default style_ligne with its
// pattern set to entry numero mod 5 of the table, so 0 and 10 are solid, 12 dotted, and any
// negative number solid.
style_ligne style_de_numero(int numero) {
    using m = marque_ligne;
    switch (numero) {
    case 1:
        return {true, m::petit_carre, m::petit_carre};
    case 2:
        return {true, m::cercle, m::cercle};
    case 3:
        return {true, m::croix, m::croix};
    case 4:
        return {true, m::grand_carre, m::grand_carre};
    case 5:
        return {true, m::petit_carre, m::cercle};
    case 6:
        return {true, m::petit_carre, m::croix};
    case 7:
        return {true, m::petit_carre, m::grand_carre};
    case 8:
        return {true, m::triangle, m::grand_carre};
    case 9:
        return {true, m::croix, m::cercle};
    default:
        break;
    }
    static constexpr style_trait motifs[5] = {style_trait::plein, style_trait::tirets,
                                              style_trait::points, style_trait::tiret_point,
                                              style_trait::tiret_point_point};
    style_ligne s;
    s.motif = numero < 0 ? style_trait::plein : motifs[numero % 5];
    return s;
}

void dessine_marque(canevas& c, point_pixel p, marque_ligne m, couleur teinte, int largeur,
                    mode_melange melange) {
    const int w = c.largeur();
    // The marker pen is half the line width rounded up, the width first held to 1..1000: width 5
    // gives 3, width 1 gives 1.
    const int stylo_marque = std::max(1, (std::clamp(largeur, 1, 1000) + 1) / 2);
    c.choisit_stylo({teinte, stylo_marque, style_trait::plein, melange});
    // t is the marker's half-size in pixels for the canvas width.
    const int t = vers_pixels(taille_marque, w);
    switch (m) {
    case marque_ligne::petit_carre: {
        const int h = vers_pixels(demi_cote_petit_carre, w);
        // The small square and the triangle override that pen with a one-pixel one and a filled
        // brush in the marker colour.
        c.choisit_stylo({teinte, 1, style_trait::plein, melange});
        c.choisit_pinceau({teinte, false});
        c.rectangle({p.x - h, p.y - h, p.x + h + 1, p.y + h + 1});
        break;
    }
    case marque_ligne::cercle:
        // Circle and large square are outlined with the wider pen, their brush flag set to true.
        c.choisit_pinceau({teinte, true});
        c.ellipse({p.x - t, p.y - t, p.x + t, p.y + t});
        break;
    case marque_ligne::croix:
        c.deplace_vers(p.x - t, p.y);
        c.trace_vers(p.x + t, p.y);
        c.deplace_vers(p.x, p.y - t);
        c.trace_vers(p.x, p.y + t);
        break;
    case marque_ligne::grand_carre:
        c.choisit_pinceau({teinte, true});
        c.rectangle({p.x - t, p.y - t, p.x + t + 1, p.y + t + 1});
        break;
    case marque_ligne::triangle:
        c.choisit_stylo({teinte, 1, style_trait::plein, melange});
        c.choisit_pinceau({teinte, false});
        // The triangle points down: its base is the row t above p, its apex t below.
        c.polygone({{p.x - t, p.y - t}, {p.x + t, p.y - t}, {p.x, p.y + t}});
        break;
    }
}

// Each edge pair gives a ratio q / p; an edge the segment enters (p < 0) raises t0, one it leaves
// lowers t1. With a = (−10, 0), b = (10, 0) and r from 0 to 100, k = 0 gives t0 = 0.5, so the
// visible part starts at (0, 0).
std::optional<std::pair<long double, long double>> parametres_dans(point_pixel a, point_pixel b,
                                                                   const rectangle_pixel& r) {
    // Liang–Barsky: the segment's parameter range inside each pair of edges.
    long double t0 = 0, t1 = 1;
    const long double dx = static_cast<long double>(b.x) - a.x,
                      dy = static_cast<long double>(b.y) - a.y;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {
        static_cast<long double>(a.x) - r.gauche, static_cast<long double>(r.droite) - a.x,
        static_cast<long double>(a.y) - r.haut, static_cast<long double>(r.bas) - a.y};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this edge pair: outside it (q < 0) means no part shows; a zero-length
        // segment is kept only when its point lies in r, edges included.
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const long double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{t0, t1};
}

rectangle_pixel zone_visible(const canevas& c, int marge) {
    // A negative margin counts as 0.
    const int m = std::max(0, marge);
    return {-m, -m, c.largeur() + m, c.hauteur() + m};
}

void trace_segment_visible(canevas& c, point_pixel a, point_pixel b, int marge) {
    const auto t = parametres_dans(a, b, zone_visible(c, marge));
    if (!t) return;
    const point_pixel de = point_a(a, b, t->first), vers = point_a(a, b, t->second);
    c.deplace_vers(de.x, de.y);
    c.trace_vers(vers.x, vers.y);
}

void dessine_ligne_stylee(canevas& c, point_pixel a, point_pixel b, int numero, int largeur,
                          int espacement, couleur teinte, mode_melange melange) {
    const style_ligne style = style_de_numero(numero);
    const int w = std::clamp(largeur, 1, 1000);
    // The clip area reaches past the canvas by two marker sizes, the width and 2 pixels, so cut
    // ends lie off the canvas.
    const int marge = vers_pixels(2 * taille_marque, c.largeur()) + w + 2;
    const long double dx = static_cast<long double>(b.x) - a.x,
                      dy = static_cast<long double>(b.y) - a.y;
    const long double longueur = std::hypot(dx, dy);

    if (!style.marques && style.motif == style_trait::plein) {
        // Solid: one line as wide; side by side, antialiased one-pixel lines would show seams.
        c.choisit_stylo({teinte, w, style_trait::plein, melange});
        trace_segment_visible(c, a, b, marge);
        return;
    }
    if (!style.marques) {
        c.choisit_stylo({teinte, 1, style.motif, melange});
        // Unit vector across the segment: with y downward, (−dy, dx) turns a rightward
        // segment's offsets downward, which gives the vertical offsets of a horizontal line.
        const long double nx = longueur > 0 ? -dy / longueur : 0,
                          ny = longueur > 0 ? dx / longueur : 1;
        // w one-pixel lines centred on the segment: w = 4 gives offsets −2..1, w = 3 gives −1..1.
        for (int k = -(w / 2); k <= (w - 1) / 2; ++k) {
            const int ox = static_cast<int>(std::rint(k * nx)),
                      oy = static_cast<int>(std::rint(k * ny));
            trace_segment_visible(c, {a.x + ox, a.y + oy}, {b.x + ox, b.y + oy}, marge);
        }
        return;
    }

    // Markers at least 2 pixels apart; n intervals, the length over the spacing rounded, at least
    // 1: length 100 and spacing 30 give n = 3, so markers at t = 0, 1/3, 2/3 and 1. A zero-length
    // segment gives n = 0 and one marker at a.
    const long double s = std::max(2, espacement);
    const long double n = longueur > 0 ? std::max(1.0L, std::rint(longueur / s)) : 0;
    const auto t = parametres_dans(a, b, zone_visible(c, marge));
    if (!t) return;
    // The indices whose markers fall in the visible part, so a segment that runs far off the
    // canvas costs only what shows and keeps its markers where the whole segment puts them.
    const long long premier = n > 0 ? static_cast<long long>(std::ceil(t->first * n - 1e-9L)) : 0;
    const long long dernier = n > 0 ? static_cast<long long>(std::floor(t->second * n + 1e-9L)) : 0;
    for (long long i = std::max(0LL, premier); i <= dernier; ++i) {
        const point_pixel p = n > 0 ? point_a(a, b, static_cast<long double>(i) / n) : a;
        // Even indices take the pair marker, odd ones the other, counted from a so clipping never
        // shifts the alternation.
        dessine_marque(c, p, i % 2 == 0 ? style.paire : style.impaire, teinte, w, melange);
    }
}

} // namespace ondavia
