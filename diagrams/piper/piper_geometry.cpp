// Where a water sits in the Piper diagram.
#include "diagrams/piper/piper_geometry.hpp"

#include "core/computation/concentrations.hpp"
#include "draw/units.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// Sine and cosine of 60° turn a distance along a triangle's slanted side into a horizontal shift
// (cos) and a rise (sin).
constexpr long double cos60 = 0.5L;
const long double sin60 = std::sqrt(3.0L) / 2;

// Halves to even (rint: nearbyint's result, without saving the floating-point environment).
long double arrondi(long double x) { return std::rint(x); }

// NaN and infinities fail `isfinite`, so only finite values of zero or more count as usable.
bool utilisable(long double v) { return std::isfinite(v) && v >= 0; }

// (p, q) of the corner quantities (left, right, apex), or not placed.
coordonnees_piper pourcentages_de(long double gauche, long double droite, long double sommet) {
    // One unusable corner is enough to leave the water unplaced in this triangle.
    if (!utilisable(gauche) || !utilisable(droite) || !utilisable(sommet)) return {};
    const long double somme = gauche + droite + sommet;
    // Three finite values can still add up to infinity, and `!(somme > 0)` also rejects a zero
    // sum. For example, left 10, right 30 and apex 60 give a sum of 100, so p = 30 and q = 60.
    if (!(somme > 0) || !std::isfinite(somme)) return {};
    return {droite / somme * 100, sommet / somme * 100, true};
}

} // namespace

ions_piper lit_ions_piper(const table_analyses& table, const table_especes& especes, int ligne,
                          bool sans_no3) {
    // A new reader is built on each call, so the nine columns are looked up again for every row
    // read this way.
    return lecteur_ions_piper(table, especes, sans_no3).lit(ligne);
}

lecteur_ions_piper::lecteur_ions_piper(const table_analyses& table, const table_especes& especes, bool sans_no3)
    : ca_(table, especes, "Ca"), mg_(table, especes, "Mg"), na_(table, especes, "Na"), k_(table, especes, "K"),
      cl_(table, especes, "Cl"), no3_(table, especes, "NO3"), so4_(table, especes, "SO4"),
      hco3_(table, especes, "HCO3"), co3_(table, especes, "CO3"), sans_no3_(sans_no3) {}

ions_piper lecteur_ions_piper::lit(int ligne) const {
    ions_piper i;
    i.ca = ca_.meq(ligne);
    i.mg = mg_.meq(ligne);
    i.na_k = na_.meq(ligne) + k_.meq(ligne);
    // With "sans NO3-" the NO3 column is still looked up but adds nothing.
    i.cl_no3 = cl_.meq(ligne) + (sans_no3_ ? 0 : no3_.meq(ligne));
    i.so4 = so4_.meq(ligne);
    i.hco3_co3 = hco3_.meq(ligne) + co3_.meq(ligne);
    return i;
}

coordonnees_piper triangle_cations(const ions_piper& i, int option) {
    switch (option) {
    case 1: return pourcentages_de(i.mg, i.ca, i.na_k);
    case 2: return pourcentages_de(i.na_k, i.mg, i.ca);
    default: return pourcentages_de(i.ca, i.na_k, i.mg);
    }
}

coordonnees_piper triangle_anions(const ions_piper& i, int option) {
    switch (option) {
    case 1: return pourcentages_de(i.so4, i.hco3_co3, i.cl_no3);
    case 2: return pourcentages_de(i.cl_no3, i.so4, i.hco3_co3);
    default: return pourcentages_de(i.hco3_co3, i.cl_no3, i.so4);
    }
}

// Both triangles have to be placed, so a water missing from either triangle is also missing from
// the diamond.
coordonnees_piper losange(const ions_piper& i, int option_cations, int option_anions) {
    const coordonnees_piper c = triangle_cations(i, option_cations);
    const coordonnees_piper a = triangle_anions(i, option_anions);
    if (!c.place || !a.place) return {};
    // The left corner's share of the anion triangle is what p and q leave.
    return {100 - c.p, a.p + a.q, true};
}

figure_piper triangle_cations_de(vue_piper vue) {
    // In the global view the cation triangle starts at x = 50 with side 425 and ends at 475. The
    // anion triangle starts at 525, which leaves a 50-unit gap. Every other view draws one
    // triangle of side 900.
    if (vue == vue_piper::globale) return {piper_k, piper_l, piper_i - piper_j};
    return {50, 900, 900};
}

figure_piper triangle_anions_de(vue_piper vue) {
    if (vue == vue_piper::globale) return {piper_k + piper_i + piper_j, piper_l, piper_i - piper_j};
    return {50, 900, 900};
}

figure_piper losange_de() {
    // The diamond's lower corner sits midway in the gap (x = 500) and is raised by 25·√3 ≈ 43.3,
    // which rounds to 43 units.
    const int decalage = static_cast<int>(arrondi(piper_j * std::sqrt(3.0L)));
    return {piper_k + piper_i, piper_l - decalage, piper_i - piper_j};
}

point_entier sommet_triangle(const figure_piper& f, int a, int b, int largeur) {
    const int P = a + static_cast<int>(arrondi(b * cos60));
    const int Q = static_cast<int>(arrondi(b * sin60));
    // The rise is subtracted because pixel rows grow downwards.
    return {vers_pixels(f.x0, largeur) + P, vers_pixels(f.y0, largeur) - Q};
}

point_entier sommet_losange(const figure_piper& f, int a, int b, int largeur) {
    const int P = static_cast<int>(arrondi((b - a) * cos60));
    // a runs up and to the left and b up and to the right, so a = b = s reaches the top corner (0,
    // s·√3).
    const int Q = static_cast<int>(arrondi((a + b) * sin60));
    return {vers_pixels(f.x0, largeur) + P, vers_pixels(f.y0, largeur) - Q};
}

point_entier place_dans_losange(long double p, long double q, const figure_piper& f, int largeur) {
    const long double s = vers_pixels(f.cote, largeur);
    // Bounding p and q keeps a huge or infinite percentage from producing an out-of-range int.
    const auto borne = [](long double v) { return std::clamp(v, -1e6L, 1e6L); };
    const int a = static_cast<int>(arrondi(s * borne(p) / 100));
    // With a 425-pixel side and p = 50, a = 212.5, which rounds to 212 because halves go to even.
    const int b = static_cast<int>(arrondi(s * borne(q) / 100));
    return sommet_losange(f, a, b, largeur);
}

} // namespace ondavia
