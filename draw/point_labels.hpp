// Moved labels of a diagram: one record per drawn point, numbered from 1, keeping where the
// user dragged the point's label.
#pragma once

#include <cstdint>
#include <vector>

namespace ondavia {

// Room of every point table (entries 1..10500).
inline constexpr int capacite_points = 10500;

struct etiquette_point {
    std::int32_t x = 0;           // point position, diagram coordinates
    std::int32_t y = 0;
    std::int32_t ligne = 0;       // analysis row of the point (not saved)
    std::int32_t etiquette_x = 0; // label position, diagram coordinates
    std::int32_t etiquette_y = 0;
    char marqueur = ' ';          // figure letter ("A", "B", "C") or a space
    bool deplacee = false;        // the user moved this label
    bool operator==(const etiquette_point&) const = default;
};

// Entries 1..capacite_points; entry 0 is unused.
struct table_etiquettes {
    std::vector<etiquette_point> entrees = std::vector<etiquette_point>(capacite_points + 1);
    bool operator==(const table_etiquettes&) const = default;
};

} // namespace ondavia
