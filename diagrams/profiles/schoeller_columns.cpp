// The columns of the Schoeller-Berkaloff diagram and their graduations.
#include "diagrams/profiles/schoeller_columns.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// Labels of the graduation are 20 units high: two labels closer than that would overlap.
constexpr int hauteur_etiquette_graduation = 20;
// Relative tolerance of the comparisons of a tick value with the typed scale (0.001 typed
// and 1 × 10^-3 computed are the same value).
constexpr long double tolerance = 1e-9L;

long double puissance_dix(int k) {
    return std::pow(10.0L, static_cast<long double>(k));
}

} // namespace

const std::array<colonne_schoeller, nb_colonnes_schoeller>& colonnes_schoeller() {
    static const std::array<colonne_schoeller, nb_colonnes_schoeller> c = {{
        {60, "", 1, "meq/L", true, {}},
        {140, "Ca", 40.1L / 2, "mg/L", false, {"Ca", ""}},
        {220, "Mg", 24.3L / 2, "mg/L", false, {"Mg", ""}},
        {300, "Na+K", 23, "mg/L", false, {"Na", "K"}},
        {380, "Cl", 35.5L, "mg/L", false, {"Cl", ""}},
        {460, "SO4", 96.1L / 2, "mg/L", false, {"SO4", ""}},
        {540, "HCO3+CO3", 61, "mg/L", false, {"HCO3", "CO3"}},
        {620, "NO3", 62, "mg/L", false, {"NO3", ""}},
        {700, "", 1, "meq/L", true, {}},
    }};
    return c;
}

const colonne_schoeller& colonne_espece_schoeller(int k) {
    return colonnes_schoeller()[static_cast<std::size_t>(
        std::clamp(k, 0, nb_colonnes_especes_schoeller - 1) + 1)];
}

bool echelle_schoeller_utilisable(long double bas, long double haut) {
    return std::isfinite(bas) && std::isfinite(haut) && bas >= echelle_minimum_schoeller &&
           haut <= echelle_maximum_schoeller && bas < haut;
}

int hauteur_schoeller(long double v, long double vmin, long double vmax) {
    if (!(v > 0) || !(vmin > 0) || !(vmax > vmin) || !std::isfinite(vmax))
        return bas_colonnes_schoeller;
    // Differences of logarithms: a huge value over a tiny bottom would overflow the ratio.
    const long double etendue = std::log10(vmax) - std::log10(vmin);
    const long double f = (std::log10(v) - std::log10(vmin)) / etendue;
    const long double y = bas_colonnes_schoeller - std::rint(f * longueur_colonnes_schoeller);
    if (!(y > -1e6L)) return -1000000;
    if (!(y < 1e6L + bas_colonnes_schoeller)) return 1000000 + bas_colonnes_schoeller;
    return static_cast<int>(y);
}

std::string texte_graduation_schoeller(int a, int k, char separateur) {
    const char chiffre = static_cast<char>('0' + std::clamp(a, 0, 9));
    if (k >= 0) return std::string(1, chiffre) + std::string(static_cast<std::size_t>(k), '0');
    return std::string("0") + separateur + std::string(static_cast<std::size_t>(-k - 1), '0') +
           chiffre;
}

std::vector<graduation_schoeller> graduations_schoeller(long double vmin, long double vmax,
                                                        char separateur) {
    std::vector<graduation_schoeller> g;
    if (!(vmin > 0) || !(vmax > vmin) || !std::isfinite(vmax)) return g;
    // The first major: the smallest j × 10^k (j 1 … 9) above the bottom. Ten times 10^k is
    // taken as 1 × 10^(k+1), so that the next major is always ten times the last power.
    int j0 = 0, k = -9;
    for (; k <= 11 && j0 == 0; ++k)
        for (int j = 1; j <= 9; ++j)
            if (j * puissance_dix(k) > vmin * (1 + tolerance)) {
                j0 = j;
                break;
            }
    if (j0 == 0) return g;
    --k;
    const int sommet = bas_colonnes_schoeller - longueur_colonnes_schoeller;
    std::ptrdiff_t derniere_majeure = -1, derniere_mineure = -1;
    for (; k <= 11; ++k, j0 = 1) {
        const long double m = j0 * puissance_dix(k);
        if (m > vmax * (1 + tolerance)) break;
        g.push_back({hauteur_schoeller(m, vmin, vmax), true, m,
                     texte_graduation_schoeller(j0, k, separateur)});
        derniere_majeure = static_cast<std::ptrdiff_t>(g.size()) - 1;
        for (int a = j0 + 1; a <= 9; ++a) {
            const long double v = a * puissance_dix(k);
            const int y = hauteur_schoeller(v, vmin, vmax);
            if (y < sommet) break;
            g.push_back({y, false, v, {}});
            derniere_mineure = static_cast<std::ptrdiff_t>(g.size()) - 1;
        }
    }
    // The top: the highest minor above the last major is labelled too, unless it would
    // overlap that major's label.
    if (derniere_mineure > derniere_majeure && derniere_majeure >= 0) {
        graduation_schoeller& haut = g[static_cast<std::size_t>(derniere_mineure)];
        if (g[static_cast<std::size_t>(derniere_majeure)].y - haut.y >=
            hauteur_etiquette_graduation) {
            const long double p = std::floor(std::log10(haut.valeur) + tolerance);
            const int a =
                static_cast<int>(std::rint(haut.valeur / puissance_dix(static_cast<int>(p))));
            haut.texte = texte_graduation_schoeller(a, static_cast<int>(p), separateur);
        }
    }
    // The first major, when it is not a power of ten and the next one lies within a label's
    // height above it, gives its label up to the power of ten.
    std::ptrdiff_t premiere = -1, seconde = -1;
    for (std::size_t i = 0; i < g.size(); ++i)
        if (g[i].majeure) {
            if (premiere < 0)
                premiere = static_cast<std::ptrdiff_t>(i);
            else if (seconde < 0)
                seconde = static_cast<std::ptrdiff_t>(i);
        }
    if (premiere >= 0 && seconde >= 0 &&
        g[static_cast<std::size_t>(premiere)].y - g[static_cast<std::size_t>(seconde)].y <
            hauteur_etiquette_graduation)
        g[static_cast<std::size_t>(premiere)].texte.clear();
    return g;
}

} // namespace ondavia
