// Drawing the axes of a scatter diagram.
#include "diagrams/xy/xy_axis_drawing.hpp"

#include "core/computation/typed_cells.hpp"
#include "draw/colour_mode.hpp"
#include "draw/units.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Grid colour of decade marks on a logarithmic axis, used in place of the box's grid colour; stylo
// still passes it through the colour mode.
constexpr couleur gris_decade = rgb(100, 100, 100);

// One axis drawn in drawing units, whichever its direction: `le_long` is the position along
// the axis, `travers` the offset across it (positive: away from the box).
struct trace_axe {
    canevas& c;
    const axe_xy& a;
    const couleurs_axes& k;
    const cadre_xy& cadre;
    bool vertical;
    // Initialised after c, which is declared first, so the canvas is already bound; vers_pixels
    // scales every drawing-unit coordinate with this width.
    int W = c.largeur();

    int position(long double v) const { return vertical ? position_y(a, v, cadre) : position_x(a, v, cadre); }
    // The pixel of the point `le_long` along the axis, `travers` units outside the box.
    point_pixel point(int le_long, int travers) const {
        // Across means leftwards from x0 on Y and downwards from y0 on X: with the default box, a
        // 10-unit tick at p = 500 on X runs from (500, 900) to (500, 910), below the box.
        if (vertical) return {vers_pixels(cadre.x0 - travers, W), vers_pixels(le_long, W)};
        return {vers_pixels(le_long, W), vers_pixels(cadre.y0 + travers, W)};
    }
    void stylo(couleur t) const {
        // Every stroke uses the same pen: the colour after the colour mode, a width kept within
        // 0..100, and the masque blend.
        c.choisit_stylo({applique_mode(t, k.mode), std::clamp(k.epaisseur, 0, 100), style_trait::plein, mode_melange::masque});
    }
    void segment(point_pixel p, point_pixel q) const {
        c.deplace_vers(p.x, p.y);
        c.trace_vers(q.x, q.y);
    }
    void ligne_axe(couleur t) const {
        stylo(t);
        if (vertical) segment(point(cadre.y0, 0), point(cadre.y0 - cadre.hauteur, 0));
        else segment(point(cadre.x0, 0), point(cadre.x0 + cadre.largeur, 0));
    }
    void grille(int p, couleur t) const {
        stylo(t);
        // A negative offset crosses into the box, by its whole width for the Y axis or its whole
        // height for X, so each grid line spans the plot.
        segment(point(p, 0), point(p, vertical ? -cadre.largeur : -cadre.hauteur));
    }
    void graduation(int p, int longueur) const {
        stylo(k.graduation);
        segment(point(p, 0), point(p, longueur));
    }
    // Numbers whose font would be 5 pixels or less are left out; only the linear path asks this.
    bool nombres_visibles() const { return vers_pixels(a.taille, W) > 5; }
    void nombre(int p, long double v, couleur t) const {
        police f = c.police_courante();
        f.hauteur = vers_pixels(a.taille, W);
        f.teinte = applique_mode(t, k.mode);
        f.angle = 0;
        f.gras = false;
        c.choisit_police(f);
        c.choisit_pinceau({rgb(255, 255, 255), true});
        if (vertical) {
            c.choisit_alignement({alignement_horizontal::droite, alignement_vertical::ligne_de_base});
            c.ecrit_texte(vers_pixels(cadre.x0 - 15, W), vers_pixels(p + 10, W), nombre_axe(v));
        } else {
            c.choisit_alignement({alignement_horizontal::centre, alignement_vertical::haut});
            c.ecrit_texte(vers_pixels(p, W), vers_pixels(cadre.y0 + 10, W), nombre_axe(v));
        }
    }
    // The far end of the axis (px = 900 on X, py = 100 on Y) and the open middle of it.
    int bout() const { return vertical ? cadre.y0 - cadre.hauteur : cadre.x0 + cadre.largeur; }
    bool au_milieu(int p) const {
        const int debut = vertical ? cadre.y0 - cadre.hauteur : cadre.x0;
        const int longueur = vertical ? cadre.hauteur : cadre.largeur;
        // Example with the default box on X: debut is 100 and longueur is 800, so only positions
        // strictly between 130 and 870 count as the middle.
        return p > debut + longueur * 30 / 800 && p < debut + longueur * 770 / 800;
    }
};

void axe_lineaire(const trace_axe& t) {
    t.ligne_axe(t.k.axe);
    if (t.nombres_visibles()) {
        t.nombre(t.position(t.a.mini), t.a.mini, t.k.nombre);
        t.nombre(t.position(t.a.maxi), t.a.maxi, t.k.nombre);
    }
    // The grid line at mini is drawn here because the tick sequence skips values not above mini.
    t.grille(t.position(t.a.mini), t.k.grille);
    for (const auto& g : graduations_lineaires(t.a)) {
        const int p = t.position(g.valeur);
        // Major ticks are 10 units long and carry a number; minor ones are 5 units long.
        t.graduation(p, g.majeure ? 10 : 5);
        if (g.majeure && t.nombres_visibles()) t.nombre(p, g.valeur, t.k.nombre);
        t.grille(p, t.k.grille);
    }
}

void axe_logarithmique(const trace_axe& t) {
    // The line takes the grid colour here, and mini's number is written first whatever the font
    // size.
    t.ligne_axe(t.k.grille);
    t.nombre(t.position(t.a.mini), t.a.mini, t.k.nombre_log);
    for (const auto& m : marques_logarithmiques(t.a)) {
        const int p = t.position(m.valeur);
        const bool mineure = m.sorte == sorte_marque_log::mineure;
        t.graduation(p, mineure ? 5 : 10);
        t.grille(p, m.sorte == sorte_marque_log::decade ? gris_decade : t.k.grille);
        // Decade and fin marks get a number when they fall in the middle band, and minor ones only
        // when marque_avec_nombre agrees; a mark landing exactly on the far end is always
        // numbered.
        const bool ecrit = p == t.bout() || (t.au_milieu(p) && (!mineure || marque_avec_nombre(t.a, m)));
        if (ecrit) t.nombre(p, m.valeur, t.k.nombre_log);
    }
}

} // namespace

std::string nombre_axe(long double v) {
    const std::string t = formate_general(v);
    // A negative zero would print as "-0", so it is shown as "0".
    return t == "-0" ? "0" : t;
}

void dessine_axe_x(canevas& c, const axe_xy& a, const couleurs_axes& couleurs, const cadre_xy& cadre) {
    const trace_axe t{c, a, couleurs, cadre, false};
    if (a.logarithmique) axe_logarithmique(t);
    else axe_lineaire(t);
}

void dessine_axe_y(canevas& c, const axe_xy& a, const couleurs_axes& couleurs, const cadre_xy& cadre) {
    const trace_axe t{c, a, couleurs, cadre, true};
    if (a.logarithmique) axe_logarithmique(t);
    else axe_lineaire(t);
}

} // namespace ondavia
