// The point table of a scatter diagram and its moved labels.
#include "diagrams/xy/xy_points.hpp"

#include "draw/units.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Widening to long long before subtracting keeps large coordinate differences from overflowing
// int, and comparing squared distances avoids a square root.
long long carre_distance(int x0, int y0, int x1, int y1) {
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    return dx * dx + dy * dy;
}

} // namespace

std::optional<std::size_t> point_le_plus_proche(const std::vector<point_xy>& points, int x, int y,
                                                long long seuil) {
    std::optional<std::size_t> meilleur;
    // Starting from the threshold means only a strictly smaller distance qualifies, and a later
    // equal distance never replaces an earlier record.
    long long d_min = seuil;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const long long d = carre_distance(points[k].x, points[k].y, x, y);
        if (d < d_min) {
            d_min = d;
            meilleur = k;
        }
    }
    return meilleur;
}

std::vector<int> lignes_peintes(const std::vector<point_xy>& points, int largeur,
                                const std::function<std::optional<couleur>(int, int)>& pixel, couleur marqueur) {
    std::vector<int> lignes;
    for (const point_xy& p : points) {
        // Drawing units are turned into pixels of the given width before the colour is read.
        const auto lu = pixel(vers_pixels(p.x, largeur), vers_pixels(p.y, largeur));
        // The duplicate check scans the rows found so far, so each analysis row is listed once
        // even when several of its points are painted.
        if (lu && *lu == marqueur && std::find(lignes.begin(), lignes.end(), p.ligne) == lignes.end())
            lignes.push_back(p.ligne);
    }
    return lignes;
}

std::optional<std::size_t> etiquette_la_plus_proche(const std::vector<point_xy>& points,
                                                    const table_etiquettes& etiquettes, int x, int y,
                                                    long long seuil) {
    std::optional<std::size_t> meilleur;
    long long d_min = seuil;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The point's own position is used unless the row's label was moved.
        int ex = points[k].x, ey = points[k].y;
        if (const etiquette_point* e = etiquette_deplacee(etiquettes, points[k].ligne)) {
            ex = e->etiquette_x;
            ey = e->etiquette_y;
        }
        const long long d = carre_distance(ex, ey, x, y);
        if (d < d_min) {
            d_min = d;
            meilleur = k;
        }
    }
    return meilleur;
}

etiquette_point& etiquette_de_ligne(table_etiquettes& etiquettes, int ligne) {
    // Negative rows map to slot 0. Growing to i + 1 makes index i valid, but a later grow may
    // reallocate and invalidate references returned earlier.
    const std::size_t i = static_cast<std::size_t>(std::max(ligne, 0));
    if (etiquettes.entrees.size() <= i) etiquettes.entrees.resize(i + 1);
    return etiquettes.entrees[i];
}

const etiquette_point* etiquette_deplacee(const table_etiquettes& etiquettes, int ligne) {
    // Slot 0 and rows beyond the table are never reported as moved.
    if (ligne < 1 || static_cast<std::size_t>(ligne) >= etiquettes.entrees.size()) return nullptr;
    const etiquette_point& e = etiquettes.entrees[static_cast<std::size_t>(ligne)];
    return e.deplacee ? &e : nullptr;
}

void deplace_etiquette(table_etiquettes& etiquettes, const point_xy& p, int x, int y) {
    // Rows below 1 are not recorded, which matches etiquette_deplacee ignoring them.
    if (p.ligne < 1) return;
    etiquette_point& e = etiquette_de_ligne(etiquettes, p.ligne);
    e.x = p.x;
    e.y = p.y;
    e.ligne = p.ligne;
    e.etiquette_x = x;
    e.etiquette_y = y;
    e.deplacee = true;
}

void efface_etiquettes(table_etiquettes& etiquettes) {
    // The records are kept and only their flag is cleared, so the table keeps its size.
    for (etiquette_point& e : etiquettes.entrees) e.deplacee = false;
}

bool etiquettes_deplacees(const table_etiquettes& etiquettes) {
    for (const etiquette_point& e : etiquettes.entrees)
        if (e.deplacee) return true;
    return false;
}

} // namespace ondavia
