// The columns of the Schoeller-Berkaloff diagram: where they stand, which species they sum,
// their logarithmic scales and their graduations.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Vertical extent of every column, in drawing units: the axis runs from the top to the
// bottom; the scale's lowest value lies at the bottom and its highest at
// bas_colonnes_schoeller − longueur_colonnes_schoeller (one unit above the top of the axis line).
inline constexpr int haut_colonnes_schoeller = 120;
inline constexpr int bas_colonnes_schoeller = 980;
inline constexpr int longueur_colonnes_schoeller = 861;

// One column. The species columns read the sum of the meq/L of their species; their mg/L
// scale is the meq/L scale multiplied by `facteur` (mg/L per meq/L of the named species).
struct colonne_schoeller {
    int x = 0;            // drawing units
    std::string_view nom; // written centred above the column; empty for the meq/L scales
    long double facteur = 1;
    std::string_view unite;   // "mg/L" or "meq/L"
    bool echelle_meq = false; // the left and right meq/L scales
    std::array<std::string_view, 2>
        especes{}; // the table's columns summed (the second may be empty)
};

inline constexpr int nb_colonnes_schoeller = 9;
inline constexpr int nb_colonnes_especes_schoeller = 7;

// The nine columns from left to right: the left meq/L scale (x 60), Ca, Mg, Na + K, Cl, SO4,
// HCO3 + CO3, NO3 (x 140 to 620, 80 apart) and the right meq/L scale (x 700).
const std::array<colonne_schoeller, nb_colonnes_schoeller>& colonnes_schoeller();
// The species column k (0 … 6: Ca, Mg, Na + K, Cl, SO4, HCO3 + CO3, NO3).
const colonne_schoeller& colonne_espece_schoeller(int k);

// The limits of a typed meq/L scale: 0 < bottom < top, both within these.
inline constexpr long double echelle_minimum_schoeller = 1e-6L;
inline constexpr long double echelle_maximum_schoeller = 1e6L;
// True when the meq/L scale from `bas` to `haut` can be drawn: both finite, within the limits
// above, and bas < haut.
bool echelle_schoeller_utilisable(long double bas, long double haut);

// Height in drawing units of the value v on a scale from vmin (bottom) to vmax (top):
// 980 − round(log10(v / vmin) / log10(vmax / vmin) × 861), halves to even. A value far beyond
// the scale is held at 1,000,000 units above or below it, so that the height stays an
// integer; v must be positive and the scale usable (otherwise the bottom is given).
int hauteur_schoeller(long double v, long double vmin, long double vmax);

// One tick of a column's graduation: its height (drawing units), major or minor, and its
// label (empty: none).
struct graduation_schoeller {
    int y = 0;
    bool majeure = false;
    long double valeur = 0;
    std::string texte;
    bool operator==(const graduation_schoeller&) const = default;
};

// The graduation of a scale from vmin to vmax. Majors at the powers of ten and at the first
// value above vmin of the form j × 10^k (j 1 … 9), each labelled; minors at 2 … 9 × 10^k
// (from j + 1 in the first decade) up to the top of the column; the highest minor drawn is
// labelled too. Labels are the shortest decimal texts with the given decimal separator.
std::vector<graduation_schoeller> graduations_schoeller(long double vmin, long double vmax,
                                                        char separateur);

// a × 10^k written as the shortest decimal text ("300", "0,002"), a from 1 to 9.
std::string texte_graduation_schoeller(int a, int k, char separateur);

} // namespace ondavia
