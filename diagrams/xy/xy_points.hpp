// The table of drawn points of a scatter diagram, its moved labels and the mouse's picking of
// the nearest point; shared by the XY window and the diagrams that reuse its axes.
#pragma once

#include "draw/point_labels.hpp"
#include "groups/group_colours.hpp"

#include <functional>

#include <optional>
#include <vector>

namespace ondavia {

// One drawn point, in drawing order: its position in drawing units and its analysis row.
struct point_xy {
    int x = 0;
    int y = 0;
    int ligne = 0;
    bool operator==(const point_xy&) const = default;
};

// The record of the point table nearest to (x, y) whose squared distance is below `seuil`;
// of equal distances the first wins. None when no record is near enough.
std::optional<std::size_t> point_le_plus_proche(const std::vector<point_xy>& points, int x, int y,
                                                long long seuil);

// The analysis rows of a painted selection: those with a point whose pixel (the point's drawing
// units turned into pixels of a drawing `largeur` pixels wide) reads the marker colour through
// `pixel` (none outside the image); each row once, in point table order.
std::vector<int> lignes_peintes(const std::vector<point_xy>& points, int largeur,
                                const std::function<std::optional<couleur>(int, int)>& pixel, couleur marqueur);

// The record whose label (its moved position when the row's label was moved, else the point)
// is nearest to (x, y), squared distance below `seuil`.
std::optional<std::size_t> etiquette_la_plus_proche(const std::vector<point_xy>& points,
                                                    const table_etiquettes& etiquettes, int x, int y,
                                                    long long seuil);

// The moved-label record of analysis row `ligne`, the table grown to hold it (rows beyond
// the former capacity are as welcome as the others).
etiquette_point& etiquette_de_ligne(table_etiquettes& etiquettes, int ligne);
// The moved-label record of row `ligne` when the table holds it and it was moved; else none.
const etiquette_point* etiquette_deplacee(const table_etiquettes& etiquettes, int ligne);
// Marks the label of point `p` moved to (x, y) in drawing units.
void deplace_etiquette(table_etiquettes& etiquettes, const point_xy& p, int x, int y);
// Forgets every moved label.
void efface_etiquettes(table_etiquettes& etiquettes);
// True when some label is moved.
bool etiquettes_deplacees(const table_etiquettes& etiquettes);

} // namespace ondavia
