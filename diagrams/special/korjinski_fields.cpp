// The stable-mineral fields of the Korjinski diagram.
#include "diagrams/special/korjinski_fields.hpp"

namespace ondavia {

std::array<long double, 5> variables_au_point(const plan_korjinski& p, long double x, long double y) {
    std::array<long double, 5> v;
    v.fill(1e-20L);
    // Z first: an axis that shares Z's variable keeps the axis value.
    v[static_cast<std::size_t>(p.variable_z) % 5] = p.z;
    v[static_cast<std::size_t>(p.variable_y) % 5] = y;
    v[static_cast<std::size_t>(p.variable_x) % 5] = x;
    return v;
}

std::vector<int> champs_korjinski(const std::vector<mineral>& m, const plan_korjinski& p) {
    const int n = p.resolution < 1 ? 1 : p.resolution;
    const long double etendue_x = p.maxi_x != p.mini_x ? p.maxi_x - p.mini_x : 1000;
    const long double etendue_y = p.maxi_y != p.mini_y ? p.maxi_y - p.mini_y : 1000;
    const long double dx = etendue_x / n, dy = etendue_y / n;
    std::vector<int> champs(static_cast<std::size_t>(n + 1) * (n + 1), -1);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            champs[static_cast<std::size_t>(j) * (n + 1) + i] =
                mineral_stable(m, variables_au_point(p, p.mini_x + i * dx, p.mini_y + j * dy), p.temperature);
    return champs;
}

} // namespace ondavia
