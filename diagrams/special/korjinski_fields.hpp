// The stable-mineral fields of the Korjinski diagram over a grid of nodes.
#pragma once

#include "diagrams/special/korjinski_minerals.hpp"

#include <vector>

namespace ondavia {

// The variables: 0 Log H4SiO4, 1 Log Na+/H+, 2 Log K+/H+, 3 Log Ca++/H+², 4 Log Mg++/H+².
struct plan_korjinski {
    int variable_x = 0, variable_y = 1, variable_z = 2;
    long double mini_x = -4, maxi_x = 8;
    long double mini_y = -5, maxi_y = 10;
    long double z = -4;
    int temperature = 2; // index: 25, 50, 100, 150, 200, 250 °C
    int resolution = 25; // cells per axis
};

// The five variables at the node (x, y): the axis variables take x, y and z, the others 10⁻²⁰.
std::array<long double, 5> variables_au_point(const plan_korjinski& p, long double x, long double y);

// The stable mineral (index into `m`, −1 for none) of each node (i, j), i, j = 0 … N, node
// (minX + i·dx, minY + j·dy); element [j × (N + 1) + i]. A range of 0 counts as 1000.
std::vector<int> champs_korjinski(const std::vector<mineral>& m, const plan_korjinski& p);

// Where a field's name goes when the user has placed none: the node of the field nearest the
// mean of its nodes (a field bent round another keeps its name on itself); of equal distances
// the first node in grid order. One entry per mineral present in `champs`, by mineral index.
struct centre_champ {
    int mineral = 0;
    int i = 0, j = 0;
};
std::vector<centre_champ> centres_des_champs(const std::vector<int>& champs, int resolution);

} // namespace ondavia
