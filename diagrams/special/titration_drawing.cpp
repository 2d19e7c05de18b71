// The drawing pass of the titration simulation.
#include "diagrams/special/titration_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/computation/typed_cells.hpp"
#include "diagrams/xy/xy_axis_drawing.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// Colours of the axes (aqua, with marine numbers and a silver grid), the pKa lines (green), the
// second derivative (bright red) and the Gran points (maroon).
constexpr couleur aqua = rgb(0, 255, 255);
constexpr couleur marine = rgb(0, 0, 128);
constexpr couleur argent = rgb(192, 192, 192);
constexpr couleur rouge_vif = rgb(255, 0, 0);
constexpr couleur vert_pka = rgb(0, 128, 0);
constexpr couleur bordeaux = rgb(128, 0, 0);

// Maps a volume and a pH onto canvas pixels for the current axes. `c` is a reference, so a plan
// must not outlive the canvas it was built on.
struct plan {
    canevas& c;
    axe_xy v;
    axe_xy ph;
    // Declared after `c` so that its initialiser reads the already bound canvas.
    int W = c.largeur();

    // Both conversions scale by the canvas width, never by its height, so a drawing unit has the
    // same pixel size along both axes.
    int x(long double valeur) const { return vers_pixels(position_x(v, valeur), W); }
    int y(long double valeur) const { return vers_pixels(position_y(ph, valeur), W); }
    // Bounds are inclusive, so a point lying exactly on the frame still counts as inside.
    bool dans_la_boite(long double vd, long double p) const {
        return vd >= v.mini && vd <= v.maxi && p >= ph.mini && p <= ph.maxi;
    }
    // A zero-length line with a pen `largeur` pixels wide, at least 1, so the dot size follows the
    // pen width.
    void point(int px, int py, couleur teinte, int largeur) const {
        c.choisit_stylo({teinte, std::max(1, largeur), style_trait::plein, mode_melange::copie});
        c.deplace_vers(px, py);
        c.trace_vers(px, py);
    }
    // A filled circle of `diametre` drawing units centred at (px, py).
    void rond(int px, int py, couleur teinte, int diametre) const {
        // Radius in pixels is half the converted diameter and never below 1, so a tiny diameter
        // still shows a visible dot.
        const int r = std::max(1, vers_pixels(diametre, W) / 2);
        // Only the colour and blend mode of the current pen change; its width stays whatever the
        // last chosen pen had, and that width draws the ellipse's outline.
        c.stylo_courant().teinte = teinte;
        c.stylo_courant().melange = mode_melange::copie;
        c.couleur_pinceau(teinte);
        c.ellipse({px - r, py - r, px + r, py + r});
    }
};

std::string texte_point(long double vd, long double ph) {
    return "pH(" + formate_nombre(vd, 5, 3) + ")=" + formate_nombre(ph, 5, 3);
}

} // namespace

// For example, if 800 drawing units convert to 1200 pixels the limit is 1200; at 600 pixels it
// stays at 1000.
long double resolution_maximum(int largeur_dessin) { return std::max(1000, vers_pixels(800, largeur_dessin)); }

// The background, frame and title are drawn before the inputs are checked, so a refused input
// still gets a framed, titled canvas. The curves are drawn only after verifie_titration returns no
// message.
avis_titration traite_canvas(mode_passe mode, canevas& c, reglages_titration& r, const affichage_titration& a) {
    avis_titration avis;
    const int W = c.largeur();
    c.couleur_pinceau(rgb(255, 255, 255));
    c.remplit_rectangle({0, 0, W, c.hauteur()});
    // The frame is drawn with a navy pen in masking mode. Later pens switch back to copy mode.
    c.choisit_stylo({marine, 1, style_trait::plein, mode_melange::masque});
    police f;
    f.nom = "Arial";
    c.choisit_police(f);
    dessine_cadre(c, mode);

    if (a.titre) {
        police t = f;
        // The title height is clamped to 1…500 drawing units before conversion to pixels, whatever
        // the window stored.
        t.hauteur = vers_pixels(std::clamp(a.hauteur_titre, 1, 500), W);
        t.gras = a.gras;
        c.choisit_police(t);
        c.choisit_pinceau({rgb(255, 255, 255), true});
        c.ecrit_texte_rectangle({0, vers_pixels(30, W), W, c.hauteur()}, a.texte_titre, alignement_horizontal::centre);
        c.choisit_police(f);
    }

    // This may rewrite steps of 0 or below in `r`. Any message stops the pass here, leaving
    // `dessinee` false.
    avis.messages = verifie_titration(r, resolution_maximum(W));
    if (!avis.messages.empty())
        return avis;

    plan p{c, {}, {}};
    p.v = {r.mini_v, r.maxi_v, r.pas_v, r.mini_v, 22, 1, false};
    p.ph = {r.mini_ph, r.maxi_ph, r.pas_ph, r.mini_ph, 22, 1, false};
    couleurs_axes k;
    k.axe = aqua;
    k.graduation = aqua;
    k.nombre = marine;
    k.grille = argent;
    dessine_axe_x(c, p.v, k);
    // The same colour set is reused for the y axis, with only the ticks turned bright red.
    k.graduation = rouge_vif;
    dessine_axe_y(c, p.ph, k);

    // The constants are copied into the result so the mouse read-out can compute pH at any volume
    // without running the calculation again.
    const courbe_titration courbe = calcule_titration(r);
    const constantes_titration& kt = courbe.constantes;
    avis.constantes = kt;

    // pKa lines within the pH range.
    for (long double pka : kt.pka_prime)
        if (pka <= 15 && pka >= r.mini_ph && pka <= r.maxi_ph) {
            // Only a pKa at or below 15 that falls within the pH range becomes a horizontal line
            // across the full volume range.
            c.choisit_stylo({vert_pka, 2, style_trait::plein, mode_melange::copie});
            c.deplace_vers(p.x(r.mini_v), p.y(pka));
            c.trace_vers(p.x(r.maxi_v), p.y(pka));
        }

    // Indicator bands, each 2 mL wide just right of the box, held within the drawing.
    const std::array<long double, 2> virages{a.ph_virage_1, a.ph_virage_2};
    // For band i, entry [i][0] fills from the top of the box down to its turning pH, and [i][1]
    // fills from there to the bottom.
    const std::array<std::array<couleur, 2>, 2> teintes{{{rgb(200, 220, 220), rgb(255, 185, 255)},
                                                          {rgb(255, 185, 255), rgb(240, 240, 240)}}};
    // Band i covers volumes maxi_v+2i to maxi_v+2i+2. With maxi_v 50, band 0 spans 50–52 mL and
    // band 1 spans 52–54 mL. Both x edges are capped at the canvas width. The clamped turning pH
    // means a value outside the range fills a band in a single colour.
    for (int i = 0; i < 2; ++i) {
        const long double virage = std::clamp(virages[i], r.mini_ph, r.maxi_ph);
        const int gauche = std::min(p.x(r.maxi_v + 2 * i), W), droite = std::min(p.x(r.maxi_v + 2 * i + 2), W);
        c.couleur_pinceau(teintes[i][0]);
        c.remplit_rectangle({gauche, p.y(r.maxi_ph), droite, p.y(virage)});
        c.couleur_pinceau(teintes[i][1]);
        c.remplit_rectangle({gauche, p.y(virage), droite, p.y(r.mini_ph)});
    }

    // In lines mode the thickness is a pen width in pixels. Otherwise it is 4× the thickness in
    // drawing units, converted to pixels. With epaisseur 2, lines are 2 px wide and dots take
    // vers_pixels(8, W).
    const int q = a.courbe == style_courbe::lignes ? std::clamp(a.epaisseur, 1, 100)
                                                   : vers_pixels(4 * std::clamp(a.epaisseur, 1, 100), W);
    // Species dots are twice their thickness in drawing units, never under 2 pixels.
    const int qs = std::max(2, vers_pixels(2 * std::clamp(a.epaisseur_especes, 1, 100), W));
    bool premier = true;
    point_pixel precedent{};
    for (const pas_titration& s : courbe.pas) {
        const int px = p.x(s.vd), py = p.y(s.ph);
        if (premier)
            avis.premier_point = "pH(" + formate_general(s.vd) + ")=" + formate_nombre(s.ph, 5, 3);
        // Steps outside the pH range are skipped for the curve only. The derivative, Gran and
        // species marks below still use every step.
        if (s.ph >= r.mini_ph && s.ph <= r.maxi_ph) {
            switch (a.courbe) {
            case style_courbe::points:
                p.point(px, py, marine, q);
                break;
            case style_courbe::lignes:
                if (premier) {
                    premier = false;
                } else {
                    c.choisit_stylo({marine, q, style_trait::plein, mode_melange::copie});
                    c.deplace_vers(precedent.x, precedent.y);
                    c.trace_vers(px, py);
                }
                precedent = {px, py};
                break;
            case style_courbe::cercles:
                p.rond(px, py, marine, 4 * std::clamp(a.epaisseur, 1, 100));
                break;
            case style_courbe::aucune:
                break;
            }
        }
        if (a.derivee_seconde) {
            // A log scale where 10 units fill the whole pH range. A zero second derivative gives
            // y2 = 0, which sits on the bottom edge. With a 0–14 range, y2 = ln(√|d″|·500+1) ×
            // 1.4.
            const long double y2 = std::log(std::sqrt(std::fabs(s.derivee_seconde)) * 500 + 1) * (r.maxi_ph - r.mini_ph) / 10;
            if (p.dans_la_boite(s.vd, r.mini_ph + y2))
                p.point(px, p.y(r.mini_ph + y2), rouge_vif, q);
        }
        // A Gran value is drawn as a height above the bottom of the box, and only while it is
        // below 14.
        if (a.gran && s.gran < 14 && p.dans_la_boite(s.vd, r.mini_ph + s.gran))
            p.point(px, p.y(r.mini_ph + s.gran), bordeaux, q);
        if (a.especes != style_courbe::aucune) {
            // There are n_a+1 species, held to 2…4. A monoacid gives A and B; a triacid gives A to
            // D.
            const int n = std::clamp(kt.n_a + 1, 2, 4);
            for (int e = 0; e < n; ++e) {
                // A share in percent is mapped onto 0–14 pH units, not onto the axis range: 100 %
                // lands at pH 14 and 50 % at pH 7.
                const long double valeur = 14 * s.especes[e] / 100;
                if (!p.dans_la_boite(s.vd, valeur))
                    continue;
                if (a.especes == style_courbe::cercles)
                    p.rond(px, p.y(valeur), a.couleurs_especes[e], 4 * std::clamp(a.epaisseur_especes, 1, 100));
                else
                    p.point(px, p.y(valeur), a.couleurs_especes[e], qs);
            }
        }
    }
    // Each equivalence point becomes a "pH(v)=p" label.
    for (const point_equivalence& e : courbe.equivalences)
        avis.equivalences.push_back(texte_point(e.vd, e.ph));
    // This is reached only when the inputs passed the check and the curve was drawn.
    avis.dessinee = true;
    return avis;
}

} // namespace ondavia
