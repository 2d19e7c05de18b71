// The fixed texts and lines of the Piper diagram: axis names and numbers of each view, the
// classic water-type names with their leader lines, and the facies boundaries.
#pragma once

#include "diagrams/piper/piper_geometry.hpp"

#include <string>
#include <vector>

namespace ondavia {

// A text at its top-left corner in drawing units, turned by `angle` tenths of a degree.
struct texte_axe {
    int x = 0, y = 0, angle = 0;
    std::string texte;
    bool operator==(const texte_axe&) const = default;
};

struct options_axes {
    int cations = 0; // corner arrangements 0..2
    int anions = 0;
    bool sans_no3 = false;
};

// The eight axis names of the global view.
std::vector<texte_axe> noms_axes_global(const options_axes& o);
// The sixteen "0" and "100" of the global view; the first set of positions when the number
// size exceeds 24 units.
std::vector<texte_axe> nombres_axes_global(int taille_nombres);
// The three corner names of a single-triangle view.
std::vector<texte_axe> noms_axes_triangle(const options_axes& o, bool anions);
// Its six numbers.
std::vector<texte_axe> nombres_axes_triangle(bool anions);

inline constexpr int premier_message_type_eau = 898;
inline constexpr int dernier_message_type_eau = 933;
// One line of a water-type name: its top-left corner in drawing units and its message.
struct ligne_type_eau {
    int x = 0, y = 0, message = 0;
};
// The lines of the water-type names at text height h units, in message order.
std::vector<ligne_type_eau> lignes_types_eau(int h);
// The leader lines from names to their fields (drawing units).
std::vector<std::vector<point_entier>> traits_types_eau();
// The facies boundaries of a view, as polylines in drawing units.
std::vector<std::vector<point_entier>> limites_facies(vue_piper vue);

} // namespace ondavia
