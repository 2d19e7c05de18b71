// Sodium hazard indices, axes, class lines and placing of the irrigation diagrams.
#include "diagrams/special/irrigation.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/xy/xy_axis_drawing.hpp"

#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

// Computes three sodium hazard indices from Ca, Mg, Na and K in meq/L, chooses the index each
// irrigation diagram accepts, builds the axes, class lines and zone dividers of the three
// diagrams, and places the analyses of a table on them. The axes come from axes_de_diagramme,
// which the divider, class line, placing and notice functions each call again with the same
// diagram and index, so the scale factor and axis ends agree everywhere. place_analyses corrects
// the index with indice_admis first, and its refused rows and edge points feed the two notice
// texts. Negative returns (−1, −10) mark an index that cannot be computed.
long double sar(long double ca, long double mg, long double na) {
    const long double demi = (ca + mg) / 2;
    if (demi <= 0)
        return -1;
    return na / std::sqrt(demi);
}

// Example: Ca 2, Mg 2, Na 3, K 1 gives a sum of 8 and 100 × 4 ÷ 8 = 50.
long double na_pourcent(long double ca, long double mg, long double na, long double k) {
    const long double somme = ca + mg + na + k;
    if (somme <= 0)
        return -10;
    return 100 * (na + k) / somme;
}

// The guard repeats the one in sar so its −1 return never enters the formula. Example: SAR 10
// gives s = 0.1475 − 0.0126 = 0.1349, 1 ÷ s ≈ 7.413, and 100 ÷ 8.413 ≈ 11.89.
long double esp(long double ca, long double mg, long double na) {
    if ((ca + mg) / 2 <= 0)
        return -10;
    const long double s = 0.01475L * sar(ca, mg, na) - 0.0126L;
    // s = 0 has no value (1 ÷ s); so has 1 ÷ s + 1 = 0.
    if (s == 0 || 1 / s + 1 == 0)
        return -10;
    return 100 / (1 / s + 1);
}

long double indice_de_sodium(indice_sodium i, long double ca, long double mg, long double na, long double k) {
    switch (i) {
    case indice_sodium::sar:
        return sar(ca, mg, na);
    case indice_sodium::na_pourcent:
        return na_pourcent(ca, mg, na, k);
    case indice_sodium::esp:
        return esp(ca, mg, na);
    }
    // Reached only for a value outside the three enumerators, because the switch returns for each
    // of them.
    return 0;
}

// Examples: Riverside with ESP chosen gives SAR; Wilcox with SAR gives Na%; Wilcox with ESP keeps
// ESP.
indice_sodium indice_admis(diagramme_irrigation d, indice_sodium choisi) {
    if (d != diagramme_irrigation::wilcox)
        return indice_sodium::sar;
    return choisi == indice_sodium::sar ? indice_sodium::na_pourcent : choisi;
}

namespace {

// On the logarithmic diagrams the first and last ticks become the axis ends, and each tick also
// carries one vertical class line.
const std::vector<long double> marques_riverside = {20, 100, 250, 750, 2250, 5000, 10000};
const std::vector<long double> marques_wilcox_log = {100, 250, 750, 2250, 5000};

} // namespace

// The factor 3.125 equals 100 ÷ 32, so heights written in SAR units reach the 0 … 100 axis. The
// index is taken as given, so callers pass the admitted one. SAR gives 17 Y ticks (0, 2 … 32) and
// the other indices give 11 (0, 10 … 100). Wilcox gets 8 linear ticks (0 … 3500).
axes_irrigation axes_de_diagramme(diagramme_irrigation d, indice_sodium i) {
    axes_irrigation a;
    const bool avec_sar = i == indice_sodium::sar;
    a.facteur = avec_sar ? 1 : 3.125L;
    a.y.mini = 0;
    a.y.maxi = avec_sar ? 32 : 100;
    a.y.pas = avec_sar ? 2 : 10;
    for (int k = 0; k * a.y.pas <= a.y.maxi; ++k)
        a.marques_y.push_back(k * a.y.pas);
    if (d == diagramme_irrigation::wilcox) {
        a.x.mini = 0;
        a.x.maxi = 3500;
        a.x.pas = 500;
        for (int k = 0; k <= 7; ++k)
            a.marques_x.push_back(500.0L * k);
    } else {
        a.marques_x = d == diagramme_irrigation::riverside ? marques_riverside : marques_wilcox_log;
        a.x.mini = a.marques_x.front();
        a.x.maxi = a.marques_x.back();
        a.x.logarithmique = true;
    }
    return a;
}

// Riverside gets two dividers (three zones), Wilcox log three (four zones), Wilcox none. Example:
// Riverside with SAR gives 13 and 22.5.
std::vector<long double> separations_zones(diagramme_irrigation d, indice_sodium i) {
    const long double f = axes_de_diagramme(d, i).facteur;
    std::vector<long double> v;
    if (d == diagramme_irrigation::riverside)
        v = {13, 22.5L};
    else if (d == diagramme_irrigation::wilcox_log)
        v = {10, 18, 26};
    for (auto& s : v)
        s *= f;
    return v;
}

namespace {

using sommets = std::vector<std::pair<long double, long double>>;

// Values are in µS/cm and Na% on the linear Wilcox axes and are not scaled. The first three lines
// are verticals, the third closing to (0, 100); the last two are curves.
std::vector<ligne_classe> lignes_wilcox() {
    return {
        {{{800, 0}, {800, 62.4L}}},
        {{{2000, 0}, {2000, 75.87L}}},
        {{{2978, 0}, {2978, 91.36L}, {0, 100}}},
        {{{0, 100.12903226L},
          {1344.37086093L, 82.83870968L},
          {1605.13245033L, 79.74193548L},
          {1761.58940397L, 78.06451613L},
          {1871.68874172L, 77.03225806L},
          {2000, 75.87096774L}}},
        {{{0, 100},
          {197.01986755L, 88},
          {411.42384106L, 77.03225806L},
          {550.49668874L, 70.70967742L},
          {683.77483444L, 65.80645161L},
          {799.66887417L, 62.4516129L},
          {950.33112583L, 58.83870968L},
          {1124.17218543L, 55.74193548L},
          {1274.83443709L, 53.67741935L},
          {1425.49668874L, 52.12903226L},
          {1593.54304636L, 50.70967742L},
          {1807.94701987L, 49.16129032L},
          {1999.17218543L, 48}}},
    };
}

} // namespace

// The k-th height pairs with the k-th X tick, and the loop stops at the shorter list: Riverside
// has 7 of each, Wilcox log 5. Example: the Riverside vertical at 250 µS/cm rises to 22.3 × f.
std::vector<ligne_classe> lignes_de_classes(diagramme_irrigation d, indice_sodium i) {
    if (d == diagramme_irrigation::wilcox)
        return lignes_wilcox();
    const axes_irrigation a = axes_de_diagramme(d, i);
    const long double f = a.facteur;
    const bool riverside = d == diagramme_irrigation::riverside;
    const std::vector<long double> hauts =
        riverside ? std::vector<long double>{32, 25.8L, 22.3L, 18, 13.8L, 10.7L, 8}
                  : std::vector<long double>{26, 22.5L, 18.2L, 14, 11};
    const sommets pentes = riverside ? sommets{{13, 1}, {22.5L, 4}, {32, 8}}
                                     : sommets{{10, 2.5L}, {18, 6.6L}, {26, 11}};
    std::vector<ligne_classe> lignes;
    for (std::size_t k = 0; k < a.marques_x.size() && k < hauts.size(); ++k)
        lignes.push_back({{{a.marques_x[k], 0}, {a.marques_x[k], hauts[k] * f}}});
    // Each slope runs from the left axis end to the right one; for Riverside with SAR the first
    // goes from (20, 13) to (10000, 1).
    for (const auto& [debut, fin] : pentes)
        lignes.push_back({{{a.x.mini, debut * f}, {a.x.maxi, fin * f}}});
    lignes.push_back({{{a.x.mini, 0}, {a.x.maxi, 0}}});
    return lignes;
}

placement_irrigation place_analyses(const table_analyses& table, const table_especes& especes,
                                    diagramme_irrigation d, indice_sodium i, bool calculee) {
    placement_irrigation r;
    i = indice_admis(d, i);
    // The index is corrected before the axes are built, so the Y scale matches the index actually
    // computed.
    const axes_irrigation a = axes_de_diagramme(d, i);
    const std::string nom_conductivite = calculee ? "cCALC" : "c25°C";
    const int colonne = table.cherche_colonne(nom_conductivite);
    const colonne_meq ca(table, especes, "Ca"), mg(table, especes, "Mg"), na(table, especes, "Na"),
        k(table, especes, "K");
    const bool logarithmique = d != diagramme_irrigation::wilcox;
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
        // A missing column yields an empty cell, so every row is refused.
        const std::string cellule =
            colonne >= 0 ? coupe_espaces(table.cellule(colonne, ligne)) : std::string();
        const bool lisible = !cellule.empty() && est_nombre(cellule);
        const long double c = lisible ? lire_nombre(cellule) : 0;
        // Zero is accepted only on the linear Wilcox axis, where it has a position.
        if (!lisible || !std::isfinite(static_cast<double>(c)) || c < 0 || (logarithmique && c == 0)) {
            r.refuses.push_back({ligne, nom_conductivite, cellule});
            continue;
        }
        point_irrigation p;
        p.ligne = ligne;
        p.conductivite = c;
        // Compares the unclamped value, so the flag survives the clamp below.
        p.au_bord = c < a.x.mini || c > a.x.maxi;
        p.indice = indice_de_sodium(i, ca.meq(ligne), mg.meq(ligne), na.meq(ligne), k.meq(ligne));
        // Only values above the top are raised; the negative failure returns pass through
        // unchanged.
        if (p.indice > a.y.maxi)
            p.indice = a.y.maxi + 1;
        p.px = position_x(a.x, std::clamp(c, a.x.mini, a.x.maxi), a.cadre);
        p.py = position_y(a.y, p.indice, a.cadre);
        r.points.push_back(p);
    }
    return r;
}

// Message 1961 or the given text; the arguments fill %1 row, %2 column name, %3 cell.
std::string texte_point_refuse(const point_refuse& p) {
    return texte_message_ou(1961,
                            "Analyse %1 : la conductivité <%3> de la colonne %2 ne peut pas être placée ; le point est omis.",
                            {std::to_string(p.ligne), p.colonne, p.cellule});
}

std::string texte_points_au_bord(const placement_irrigation& p, diagramme_irrigation d, indice_sodium i) {
    const auto n = std::count_if(p.points.begin(), p.points.end(), [](const point_irrigation& pt) { return pt.au_bord; });
    if (n == 0)
        return {};
    // Uses the admitted index so the axis ends shown equal those place_analyses used.
    const axes_irrigation a = axes_de_diagramme(d, indice_admis(d, i));
    return texte_message_ou(2050,
                            "%1 analyse(s) hors de l'axe des conductivités (%2 à %3 µS/cm) : placée(s) au bord du diagramme.",
                            {std::to_string(n), nombre_axe(a.x.mini), nombre_axe(a.x.maxi)});
}

} // namespace ondavia
