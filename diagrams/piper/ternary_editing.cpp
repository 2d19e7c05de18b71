// Editing a ternary set-up from its window.
#include "diagrams/piper/ternary_editing.hpp"

#include "diagrams/piper/ternary_geometry.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// The same formula maps view x to stored x and back, because the two mirrored frames swap: 300 ↔
// 700.
int sans_miroir(const ternaire& t, int x) {
    return t.inverse ? 1000 - x : x;
}

} // namespace

int zone_au_point(const ternaire& t, int x, int y) {
    // The lines are stored unmirrored, so the clicked x is converted before the signature is
    // computed. The index returned is that of the first row holding the signature.
    const std::string s = signature(equations(t), sans_miroir(t, x), y);
    for (std::size_t i = 0; i < t.zones.size(); ++i)
        if (t.zones[i].signature == s) return static_cast<int>(i);
    return -1;
}

void place_point_de_droite(ternaire& t, int rang, bool premier, int x, int y) {
    // An out-of-range index, including a negative one, leaves the set-up unchanged.
    if (rang < 0 || rang >= static_cast<int>(t.droites.size())) return;
    droite_ternaire& d = t.droites[static_cast<std::size_t>(rang)];
    (premier ? d.x1 : d.x2) = sans_miroir(t, x);
    (premier ? d.y1 : d.y2) = y;
}

void deplace_sigles(ternaire& t, int rang, int x, int y) {
    if (rang < 0 || rang >= static_cast<int>(t.zones.size())) return;
    // The group is read from the clicked row before the loop. Every row of that group, the clicked
    // row included, gets the same mark position.
    const int groupe = t.zones[static_cast<std::size_t>(rang)].groupe;
    for (auto& z : t.zones)
        if (z.groupe == groupe) {
            z.x = sans_miroir(t, x);
            z.y = y;
        }
}

void trie_zones(ternaire& t, colonne_zones colonne, bool croissant) {
    const auto avant = [colonne](const zone_ternaire& a, const zone_ternaire& b) {
        switch (colonne) {
        case colonne_zones::n:
            return a.n < b.n;
        case colonne_zones::signature:
            return a.signature < b.signature;
        case colonne_zones::groupe:
            return a.groupe < b.groupe;
        case colonne_zones::texte:
            return a.texte < b.texte;
        case colonne_zones::x:
            return a.x < b.x;
        case colonne_zones::y:
            return a.y < b.y;
        }
        return false;
    };
    if (croissant)
        std::stable_sort(t.zones.begin(), t.zones.end(), avant);
    else
        std::stable_sort(
            t.zones.begin(), t.zones.end(),
            [&avant](const zone_ternaire& a, const zone_ternaire& b) { return avant(b, a); });
    // The rows are renumbered after the sort so that n follows the new order; sorting by n in
    // ascending order therefore leaves n unchanged.
    for (std::size_t i = 0; i < t.zones.size(); ++i)
        t.zones[i].n = static_cast<int>(i) + 1;
    // The rows no longer stand on the lines of the file they were read from.
    t.origine.lignes_surfaces.clear();
}

} // namespace ondavia
