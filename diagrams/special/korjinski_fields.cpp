// The stable-mineral fields of the Korjinski diagram.
#include "diagrams/special/korjinski_fields.hpp"

#include <algorithm>

namespace ondavia {

// Variables off the axes hold 10⁻²⁰. Z is written first, then Y, then X, so an axis sharing a
// variable with Z overrides it. With X and Z both variable 0, v[0] = x.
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
    // A resolution below 1 counts as 1, so the grid always has at least 2 × 2 nodes.
    const int n = p.resolution < 1 ? 1 : p.resolution;
    // The same zero-range rule as etendue in the drawing pass, so the node positions agree.
    const long double etendue_x = p.maxi_x != p.mini_x ? p.maxi_x - p.mini_x : 1000;
    const long double etendue_y = p.maxi_y != p.mini_y ? p.maxi_y - p.mini_y : 1000;
    const long double dx = etendue_x / n, dy = etendue_y / n;
    // Each mineral's value is linear in the node's x and y: u = a·x + b·y + c, the variables off
    // the axes (Z, or 10⁻²⁰) folded into c. The same choice as mineral_stable, node by node.
    struct lineaire {
        int indice;
        long double a, b, c;
    };
    const int t = std::clamp(p.temperature, 0, temperatures_korjinski - 1);
    std::vector<lineaire> l;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const mineral& r = m[i];
        if (!r.choisi || !r.lgk_connu[t]) continue;
        // Since variables_au_point is affine in (x, y), its values at (0, 0), (1, 0) and (0, 1)
        // give each mineral's a, b and c exactly. Each node then costs one multiply-add per
        // mineral.
        const std::array<long double, 5> zero = variables_au_point(p, 0, 0);
        const std::array<long double, 5> un_x = variables_au_point(p, 1, 0);
        const std::array<long double, 5> un_y = variables_au_point(p, 0, 1);
        long double a = 0, b = 0, c = -r.lgk[t];
        for (int k = 0; k < 5; ++k) {
            const long double s = r.stoechiometrie[k];
            c += s * zero[k];
            a += s * (un_x[k] - zero[k]);
            b += s * (un_y[k] - zero[k]);
        }
        // An aluminium count of 0 divides by 1, matching mineral_stable, which skips the division
        // in that case.
        const long double al = r.aluminium != 0 ? r.aluminium : 1;
        l.push_back({static_cast<int>(i), a / al, b / al, c / al});
    }
    std::vector<int> champs(static_cast<std::size_t>(n + 1) * (n + 1), -1);
    for (int j = 0; j <= n; ++j) {
        const long double y = p.mini_y + j * dy;
        for (int i = 0; i <= n; ++i) {
            const long double x = p.mini_x + i * dx;
            // A node stays −1 unless some mineral's value exceeds 10⁻²⁰. The strict > keeps the
            // earlier mineral on ties, as mineral_stable does.
            long double meilleur = 1e-20L;
            int resultat = -1;
            for (const lineaire& q : l) {
                const long double u = q.a * x + q.b * y + q.c;
                if (u > meilleur) {
                    meilleur = u;
                    resultat = q.indice;
                }
            }
            champs[static_cast<std::size_t>(j) * (n + 1) + i] = resultat;
        }
    }
    return champs;
}

std::vector<centre_champ> centres_des_champs(const std::vector<int>& champs, int resolution) {
    const int cote = resolution + 1;
    // The largest mineral index sets the size of the sums array. An empty grid, or one where every
    // node is −1, has no centres.
    const int plus_grand = champs.empty() ? -1 : *std::max_element(champs.begin(), champs.end());
    if (plus_grand < 0 || cote <= 0) return {};
    struct somme {
        long double i = 0, j = 0;
        long long n = 0;
        long double distance = -1;
        int meilleur_i = 0, meilleur_j = 0;
    };
    std::vector<somme> s(static_cast<std::size_t>(plus_grand) + 1);
    // Two sweeps: the mean node of each field, then each field's node nearest it.
    for (std::size_t k = 0; k < champs.size(); ++k) {
        if (champs[k] < 0) continue;
        somme& e = s[static_cast<std::size_t>(champs[k])];
        // In the row-major grid, k % side is the node's i and k / side its j.
        e.i += static_cast<long double>(static_cast<int>(k) % cote);
        e.j += static_cast<long double>(static_cast<int>(k) / cote);
        ++e.n;
    }
    for (somme& e : s)
        if (e.n > 0) {
            // After this division, i and j hold the mean node of the field, which need not lie
            // inside the field.
            e.i /= e.n;
            e.j /= e.n;
        }
    for (std::size_t k = 0; k < champs.size(); ++k) {
        if (champs[k] < 0) continue;
        somme& e = s[static_cast<std::size_t>(champs[k])];
        const int i = static_cast<int>(k) % cote, j = static_cast<int>(k) / cote;
        const long double d = (i - e.i) * (i - e.i) + (j - e.j) * (j - e.j);
        // The strict < keeps the first node in grid order when distances are equal.
        if (e.distance < 0 || d < e.distance) {
            e.distance = d;
            e.meilleur_i = i;
            e.meilleur_j = j;
        }
    }
    std::vector<centre_champ> centres;
    for (std::size_t m = 0; m < s.size(); ++m)
        if (s[m].n > 0) centres.push_back({static_cast<int>(m), s[m].meilleur_i, s[m].meilleur_j});
    return centres;
}

} // namespace ondavia
