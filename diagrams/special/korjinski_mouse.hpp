// What the mouse and the arrow buttons of the Korjinski window do, without the window: the
// texts of the measuring points M1 and M2 and of the line through them, the placing of a
// mineral's name by a right click, and the moves of the axes.
#pragma once

#include "diagrams/special/korjinski_fields.hpp"

#include <optional>
#include <string>

namespace ondavia {

// A value as the measuring texts write it: fixed, 2 decimals, at most 5 significant digits.
std::string nombre_mesure(long double v);
// The text of the first measuring point: "(" + x + "," + y + message 576.
std::string texte_point_m1(long double x, long double y);
// The line through M1 and M2: "X=" + x1 when |x2 − x1| < 0.03, else "Y=" + y1 when
// |y2 − y1| < 0.03, else "Y=" + a + ".X +" + b (b > 0) or "Y=" + a + ".X -" + |b|.
std::string texte_droite_m1_m2(long double x1, long double y1, long double x2, long double y2);
// The label shown while the mouse moves: nom + " = ( " + x + " , " + y + " )".
std::string texte_position(const char* nom, long double x, long double y);

// A right click at (x, y): the stable mineral there gets its "X" and "Y" cells written (the
// shortest form of the values); its row (1 …) is returned, none when no mineral is stable.
std::optional<int> place_nom_mineral(table_mineraux& t, const std::vector<mineral>& m, const plan_korjinski& p,
                                     long double x, long double y);

// The arrow buttons: shift the range by half a step, or with Ctrl extend only the matching
// end by a whole step. `vers_le_haut` moves toward larger values. A step of 0 counts as the
// range.
void deplace_axe(long double& mini, long double& maxi, long double pas, bool vers_le_haut, bool etendre);

} // namespace ondavia
