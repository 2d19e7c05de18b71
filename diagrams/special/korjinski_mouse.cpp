// The mouse and the arrow buttons of the Korjinski window, without the window.
#include "diagrams/special/korjinski_mouse.hpp"

#include "core/cell_numbers.hpp"
#include "core/computation/typed_cells.hpp"
#include "io/message_catalogue.hpp"

#include <cmath>

namespace ondavia {

std::string nombre_mesure(long double v) { return formate_nombre(v, 5, -3); }

std::string texte_point_m1(long double x, long double y) {
    return "(" + nombre_mesure(x) + "," + nombre_mesure(y) +
           texte_message_ou(576, ") = M1 : cliquez le second point M2");
}

std::string texte_droite_m1_m2(long double x1, long double y1, long double x2, long double y2) {
    // A near-vertical pair is caught before the slope, so the division below never gets a
    // difference under 0.03 in x; a near-horizontal pair is only tested once x differs enough.
    if (std::fabs(x2 - x1) < 0.03L) return "X=" + nombre_mesure(x1);
    if (std::fabs(y2 - y1) < 0.03L) return "Y=" + nombre_mesure(y1);
    const long double a = (y2 - y1) / (x2 - x1);
    // b is the intercept y1 − a × x1 over a common denominator. For M1 (1, 2) and M2 (3, 6): a = 4
    // ÷ 2 = 2, b = (6 − 6) ÷ 2 = 0, and since b is not above 0 the text is "Y=2.X -0".
    const long double b = (x2 * y1 - x1 * y2) / (x2 - x1);
    return "Y=" + nombre_mesure(a) + (b > 0 ? ".X +" + nombre_mesure(b) : ".X -" + nombre_mesure(std::fabs(b)));
}

std::string texte_position(const char* nom, long double x, long double y) {
    return std::string(nom) + " = ( " + nombre_mesure(x) + " , " + nombre_mesure(y) + " )";
}

std::optional<int> place_nom_mineral(table_mineraux& t, const std::vector<mineral>& m, const plan_korjinski& p,
                                     long double x, long double y) {
    const int i = mineral_stable(m, variables_au_point(p, x, y), p.temperature);
    // Mineral index i sits on grid row i + 1 because row 0 holds the headers; an index without a
    // row gives no result.
    if (i < 0 || i + 1 >= t.grille.nb_lignes()) return std::nullopt;
    t.grille.ecrit(mineral_x, i + 1, formate_general(x));
    t.grille.ecrit(mineral_y, i + 1, formate_general(y));
    return i + 1;
}

void deplace_axe(long double& mini, long double& maxi, long double pas, bool vers_le_haut, bool etendre) {
    // A step of 0 takes the range width, or 1000 when the range is empty. Example: 0 … 10 with
    // step 0 gives a step of 10; a plain move up gives 5 … 15, and an extension up gives 0 … 20.
    if (pas == 0) pas = maxi != mini ? maxi - mini : 1000;
    pas = std::fabs(pas);
    if (etendre) {
        (vers_le_haut ? maxi : mini) += vers_le_haut ? pas : -pas;
        return;
    }
    const long double d = vers_le_haut ? pas / 2 : -pas / 2;
    mini += d;
    maxi += d;
}

} // namespace ondavia
