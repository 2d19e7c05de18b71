// What Shift and Ctrl clicks place on the XY diagram.
#include "diagrams/xy/xy_mouse.hpp"

#include "diagrams/xy/xy_axes.hpp"
#include "diagrams/xy/xy_lines.hpp"

#include <algorithm>
#include <string>

namespace ondavia {

bool place_par_clic(reglages_xy& xy, reglages_fenetre_xy& r, const placement_droites& p, point_pixel u, bool gauche,
                    bool maj, bool ctrl) {
    grille_texte& d = xy.droites;
    // Out-of-range current rows are pulled into the table's rows 1..6, so a current row of 0
    // writes row 1 and 9 writes row 6.
    const int courante = std::clamp(p.ligne_courante, 1, 6);
    // Shift is checked before Ctrl, so Shift+Ctrl counts as a Shift click, and either button is
    // accepted here.
    if (maj) {
        if (p.positionner_ligne) {
            const auto ax = lit_axe(xy.axes, ligne_axe_x, r.log_x);
            const auto ay = lit_axe(xy.axes, ligne_axe_y, r.log_y);
            // The line's ends are stored as axis-value text read through the current log settings,
            // while the free segment's ends below stay in drawing units.
            d.ecrit(gauche ? dro_x1 : dro_x2, courante, texte_axe(valeur_x(ax, u.x)));
            d.ecrit(gauche ? dro_y1 : dro_y2, courante, texte_axe(valeur_y(ay, u.y)));
        }
        (gauche ? r.segment.x1 : r.segment.x2) = u.x;
        (gauche ? r.segment.y1 : r.segment.y2) = u.y;
        return true;
    }
    // Plain clicks and Ctrl with the right button place nothing.
    if (!ctrl || !gauche) return false;
    int ligne = 0;
    if (p.positionner_textes) {
        ligne = courante;
    } else if (r.segment_actif) {
        r.segment.xt = u.x;
        r.segment.yt = u.y;
        return true;
    } else if (r.reference.panneau && r.reference.texte_visible) {
        ligne = droite_reference;
    } else {
        return false;
    }
    // Text positions are written as whole drawing units, not as axis values.
    d.ecrit(dro_xt, ligne, std::to_string(u.x));
    d.ecrit(dro_yt, ligne, std::to_string(u.y));
    return true;
}

} // namespace ondavia
