// The irrigation diagrams (Riverside, Wilcox log, Wilcox): sodium hazard indices, the axes of
// each diagram, the class lines, and the placing of the analyses.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "diagrams/xy/xy_axes.hpp"

#include <string>
#include <vector>

namespace ondavia {

enum class diagramme_irrigation { riverside = 0, wilcox_log = 1, wilcox = 2 };
enum class indice_sodium { sar = 0, na_pourcent = 1, esp = 2 };

// Sodium adsorption ratio from meq/L: Na ÷ √((Ca + Mg) ÷ 2); −1 when (Ca + Mg) ÷ 2 ≤ 0.
long double sar(long double ca, long double mg, long double na);
// Sodium percentage from meq/L: 100 × (Na + K) ÷ (Ca + Mg + Na + K); −10 when the sum ≤ 0.
long double na_pourcent(long double ca, long double mg, long double na, long double k);
// Exchangeable sodium percentage: s = 0.01475 × SAR − 0.0126, 100 ÷ (1 ÷ s + 1); −10 when
// (Ca + Mg) ÷ 2 ≤ 0, when s = 0 or when 1 ÷ s + 1 = 0.
long double esp(long double ca, long double mg, long double na);
// The chosen index (meq/L).
long double indice_de_sodium(indice_sodium i, long double ca, long double mg, long double na, long double k);

// The sodium index a diagram accepts: SAR on Riverside and Wilcox log; Na% or ESP on Wilcox
// (SAR there becomes Na%).
indice_sodium indice_admis(diagramme_irrigation d, indice_sodium choisi);

// The axes of a diagram with its index, in the plot box (left 200, bottom 800, 700 × 700).
struct axes_irrigation {
    axe_xy x;                            // conductivity, µS/cm (logarithmic on diagrams 0 and 1)
    axe_xy y;                            // sodium index, 0 … 32 (SAR) or 0 … 100
    std::vector<long double> marques_x;  // the X ticks
    std::vector<long double> marques_y;  // the Y ticks
    long double facteur = 1;             // 1 for SAR, 3.125 for Na% and ESP
    cadre_xy cadre{200, 800, 700, 700};
};
axes_irrigation axes_de_diagramme(diagramme_irrigation d, indice_sodium i);

// A class line as a polyline of (conductivity, index) values.
struct ligne_classe {
    std::vector<std::pair<long double, long double>> sommets;
};
// The class lines of a diagram (sodium values of diagrams 0 and 1 already scaled by the
// factor): the vertical lines, the sloping lines and the bottom line; on Wilcox the five
// polylines.
std::vector<ligne_classe> lignes_de_classes(diagramme_irrigation d, indice_sodium i);
// The divider values of the zone box at the left of diagrams 0 and 1 (scaled), none on Wilcox.
std::vector<long double> separations_zones(diagramme_irrigation d, indice_sodium i);

// One analysis placed on the diagram.
struct point_irrigation {
    int ligne = 0;             // analysis row
    long double conductivite = 0;
    long double indice = 0;    // after clamping to ymax + 1
    int px = 0;                // drawing units
    int py = 0;
    // The conductivity lies beyond an end of the axis: the point is held at that end.
    bool au_bord = false;
};
// An analysis that could not be placed, and why.
struct point_refuse {
    int ligne = 0;
    std::string colonne; // "c25°C" or "cCALC"
    std::string cellule; // the cell as read, trimmed
};
struct placement_irrigation {
    std::vector<point_irrigation> points;
    std::vector<point_refuse> refuses;
};
// Places every analysis 1 … N: conductivity from `c25°C` (or `cCALC` when `calculee`),
// Ca, Mg, Na, K in meq/L. A conductivity that is no number, is negative, or is 0 on a
// logarithmic axis cannot be placed: the row is listed in `refuses` and the others go on.
// A conductivity beyond an end of the conductivity axis is placed at that end, on the frame,
// and the point is marked `au_bord`; an index above ymax at ymax + 1.
placement_irrigation place_analyses(const table_analyses& table, const table_especes& especes,
                                    diagramme_irrigation d, indice_sodium i, bool calculee);
// The notice of a point that could not be placed (message 1961: row, column, cell).
std::string texte_point_refuse(const point_refuse& p);
// The notice counting the points held at an end of the conductivity axis (message 2050);
// empty when there are none.
std::string texte_points_au_bord(const placement_irrigation& p, diagramme_irrigation d, indice_sodium i);

} // namespace ondavia
