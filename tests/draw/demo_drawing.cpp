// The demonstration drawing.
#include "demo_drawing.hpp"

#include "draw/gradient.hpp"
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/symbol.hpp"
#include "draw/titles.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"

#include <string>

namespace ondavia::test {

// Steps run in a fixed order because each one changes canvas state (pen, brush, font height) that
// the calls after it inherit.
void dessin_demonstration(canevas& c) {
    const int w = c.largeur();
    // Positions are written in layout units and turned into pixels against the canvas width, so
    // the whole drawing scales with the width; the frame below spans px(1000) across.
    const auto px = [w](int u) { return vers_pixels(u, w); };
    const auto couleurs = couleurs_groupes_par_defaut();

    c.couleur_pinceau(rgb(255, 255, 255));
    c.remplit_rectangle({0, 0, c.largeur(), c.hauteur()});
    c.choisit_stylo({rgb(0, 0, 0), 1, style_trait::plein, mode_melange::copie});
    // The height goes into units and back to pixels, so the frame's bottom follows the unit grid
    // rather than the exact pixel height.
    c.rectangle({0, 0, px(1000), px(vers_unites(c.hauteur(), w))});
    c.police_courante() = {"Arial", 16, false, rgb(0, 0, 0), 0};

    dessine_titre(c, "Symboles d'Ondavia", {40, 40, rgb(0, 0, 0), true});
    dessine_titre(c, "Formes, croix, mélange masque, étiquettes et légende",
                  {100, 25, rgb(0, 0, 128), false});

    // Every polygon count 0..15 and 49, plain then tilted, in the colours of groups 1..17.
    for (int i = 0; i < 17; ++i) {
        // The last column shows the 49-sided shape instead of 16; columns 0..15 use their index as
        // the polygon count.
        const int n = i == 16 ? 49 : i;
        for (int penche = 0; penche < 2; ++penche) {
            style_groupe s;
            s.taille = 18;
            s.polygone = n;
            s.penche = penche == 1;
            s.plein = true;
            s.epaisseur = 2;
            // Every fifth column is crossed: i = 4, 9 and 14.
            s.croix = i % 5 == 4;
            // Columns are 52 units apart from x = 60, so column 16 sits at 892; the tilted row is
            // 60 units below the plain one.
            const int x = 60 + i * 52, y = 200 + penche * 60;
            dessine_symbole(c, px(x), px(y), s, couleurs[static_cast<std::size_t>(i + 1)]);
        }
        // The height is set again on every pass, before each label, which sits 8 units left of its
        // column and below both rows.
        c.police_courante().hauteur = px(18);
        dessine_etiquette(c, px(60 + i * 52 - 8), px(290), std::to_string(n), mode_melange::copie,
                          false, rgb(0, 0, 0), 0);
    }

    // Unfilled symbols overlapping in mask mode: the overlaps darken.
    for (int i = 0; i < 5; ++i) {
        style_groupe s;
        s.taille = 45;
        // The polygon counts are 0, 3, 4, 5 and 6. Centres 50 units apart with size 45 make
        // neighbours overlap, and the colours are groups 2, 5, 8, 11 and 14.
        s.polygone = i == 0 ? 0 : i + 2;
        s.plein = false;
        s.epaisseur = 2;
        dessine_symbole(c, px(110 + i * 50), px(420), s,
                        couleurs[static_cast<std::size_t>(i * 3 + 2)]);
    }

    // Labels: opaque, transparent, turned by ±60° and 90°.
    c.police_courante().hauteur = px(25);
    dessine_etiquette(c, px(450), px(360), "Ca+Mg (opaque)", mode_melange::copie, true,
                      rgb(128, 0, 0), 0);
    // The angle is in tenths of a degree: 600 is 60°, -600 is -60° and 900 is 90°.
    dessine_etiquette(c, px(450), px(480), "Na+K", mode_melange::copie, false, rgb(0, 0, 0), 600);
    dessine_etiquette(c, px(560), px(400), "SO4+Cl", mode_melange::copie, false, rgb(0, 0, 0),
                      -600);
    dessine_etiquette(c, px(700), px(480), "HCO3+CO3", mode_melange::copie, false, rgb(0, 0, 0),
                      900);

    // Line styles and widths.
    const style_trait styles[] = {style_trait::plein, style_trait::tirets, style_trait::points,
                                  style_trait::tiret_point, style_trait::tiret_point_point};
    for (int i = 0; i < 5; ++i) {
        // The widths alternate 1, 3, 1, 3, 1 through (i % 2) * 2, and the lines are spaced 25
        // units apart from y = 540.
        c.choisit_stylo({rgb(0, 0, 0), 1 + (i % 2) * 2, styles[i], mode_melange::copie});
        c.deplace_vers(px(60), px(540 + i * 25));
        c.trace_vers(px(400), px(540 + i * 25));
    }
    c.choisit_stylo({rgb(200, 0, 0), 2, style_trait::plein, mode_melange::copie});
    c.deplace_vers(px(60), px(700));
    c.trace_vers(px(400), px(820));

    // A legend of five groups.
    grille_texte style = table_style_par_defaut();
    const char* noms[] = {"Sources karstiques", "Forages profonds", "Puits", "Rivières",
                          "Eaux thermales"};
    // The names go to rows 2, 5, 8, 11 and 14 (g * 3 - 1), the same group numbers whose colours
    // the overlap loop used.
    for (int g = 1; g <= 5; ++g)
        style.ecrit(sty_legende, g * 3 - 1, noms[g - 1]);
    style.ecrit(sty_croix, 5, "x");
    parametres_legende legende;
    legende.x = 480;
    legende.y = 560;
    legende.hauteur_texte = 30;
    // This height is in raw pixels, not passed through px() like the other heights.
    c.police_courante().hauteur = 16;
    dessine_legende(c, style, table_legendes_par_defaut(), couleurs, legende);

    // A gradient strip at the bottom.
    const int haut = px(870), bas = px(950);
    // The band offsets are relative to the strip's top, so each one is added to haut; the total
    // span is bas - haut pixels.
    const auto bandes = bandes_degrade(degrade_export_haut, degrade_export_bas, bas - haut);
    for (const auto& b : bandes) {
        c.couleur_pinceau(b.teinte);
        c.remplit_rectangle({px(60), haut + b.haut, px(940), haut + b.bas});
    }
}

} // namespace ondavia::test
