// The mouse over the titration drawing, without the window.
#include "diagrams/special/titration_mouse.hpp"

#include "core/cell_numbers.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// A collapsed range counts as 100 wide, so the read-out still changes as the pointer moves.
long double etendue(long double mini, long double maxi) { return maxi != mini ? maxi - mini : 100; }
// The plot spans drawing units 100 to 900 on both axes. With v 0–50, ux 500 gives 25 mL. Along y,
// 900 is the pH minimum, so uy 500 with a 0–14 range gives pH 7.
long double valeur_v(const reglages_titration& r, int ux) { return r.mini_v + (ux - 100) * etendue(r.mini_v, r.maxi_v) / 800; }
long double valeur_ph(const reglages_titration& r, int uy) { return r.mini_ph + (900 - uy) * etendue(r.mini_ph, r.maxi_ph) / 800; }

} // namespace

lecture_titration lit_souris_titration(const reglages_titration& r, const constantes_titration& k, int ux, int uy) {
    lecture_titration l;
    l.v = valeur_v(r, ux);
    l.y = valeur_ph(r, uy);
    l.position = "(" + formate_nombre(l.v, 5, 2) + " ; " + formate_nombre(l.y, 5, 2) + ")";
    l.ph = ph_a(k, l.v);
    l.ph_texte = " pH(" + formate_nombre(l.v, 5, 2) + ")=" + formate_nombre(l.ph, 5, 2) + " ";
    l.parts = parts_especes(k, l.ph);
    for (int i = 0; i < 4; ++i) l.pourcentages[static_cast<std::size_t>(i)] = formate_nombre(l.parts[static_cast<std::size_t>(i)], 5, 1);
    l.dans_l_axe = l.v >= r.mini_v && l.v <= r.maxi_v;
    return l;
}

// A non-finite share counts as 0 and others are clamped to 0–100. The share is rounded to
// hundredths before scaling: 37.5 % with height 200 gives lround(3750)·200/10000 = 75.
std::array<int, 4> hauteurs_barre_especes(const std::array<long double, 4>& parts, int hauteur) {
    std::array<int, 4> h{};
    for (std::size_t i = 0; i < 4; ++i) {
        const long double p = std::isfinite(static_cast<double>(parts[i])) ? std::clamp(parts[i], 0.0L, 100.0L) : 0;
        h[i] = static_cast<int>(std::lround(100 * p) * hauteur / 10000);
    }
    return h;
}

void remet_etendues_titration(reglages_titration& r) {
    r.mini_v = 0;
    r.maxi_v = 50;
    r.pas_v = 5;
    r.mini_ph = 0;
    r.maxi_ph = 14;
    r.pas_ph = 1;
}

void zoom_titration(reglages_titration& r, int ux1, int uy1, int ux2, int uy2) {
    // Both corners are read with the current range, before any field changes. Ordering them lets a
    // drag in any direction work.
    long double v1 = valeur_v(r, ux1), v2 = valeur_v(r, ux2), p1 = valeur_ph(r, uy1), p2 = valeur_ph(r, uy2);
    if (v1 > v2) std::swap(v1, v2);
    if (p1 > p2) std::swap(p1, p2);
    // This also covers a plain click, where both corners coincide.
    if (v2 - v1 < 0.1L || p2 - p1 < 0.1L) {
        remet_etendues_titration(r);
        return;
    }
    r.mini_v = v1;
    r.maxi_v = v2;
    r.mini_ph = p1;
    r.maxi_ph = p2;
}

} // namespace ondavia
