// The clustering window's drawing, through the recording canvas.
#include "stats/dendrogram_drawing.hpp"

#include "draw/recording_canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace ondavia {
namespace {

resultat_chd quatre_points(double pourcentage) {
    donnees_chd d;
    d.n = 4;
    d.p = 1;
    d.x = {0, 1, 10, 11};
    return traite_chd(d, false, pourcentage);
}

TEST(dessine_dendrogramme, feuilles_fusions_seuil_et_barres) {
    const resultat_chd r = quatre_points(25);
    disposition_dendrogramme d;
    d.largeur = 500;
    d.hauteur = 300;
    canevas_enregistreur c(largeur_dendrogramme(d), hauteur_dendrogramme(d, r));
    dessine_dendrogramme(c, r, d);
    std::vector<appel_canevas> ellipses, lignes, textes, barres;
    for (const auto& a : c.appels()) {
        if (a.operation == "ellipse") ellipses.push_back(a);
        if (a.operation == "ligne") lignes.push_back(a);
        if (a.operation == "ecrit_texte") textes.push_back(a);
        if (a.operation == "remplit_rectangle") barres.push_back(a);
    }
    // Leaves at x = round((i + 1)·500/5), 20 pixels above the bottom of the strip.
    ASSERT_EQ(ellipses.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const int x = (i + 1) * 100;
        EXPECT_EQ(ellipses[static_cast<std::size_t>(i)].rect,
                  (rectangle_pixel{x - 5, 340 - 25, x + 5, 340 - 15}));
        EXPECT_EQ(ellipses[static_cast<std::size_t>(i)].pinceau_actif.teinte,
                  couleur_classe(i < 2 ? 0 : 1));
    }
    EXPECT_EQ(textes[0].texte, "e1");
    EXPECT_EQ(textes[0].points[0], (point_pixel{90, 325}));
    // The first merge (e1, e2 at 1 of 20.05) at y = round((1 - 1/20.05)·300) = 285, red.
    const auto horizontale = [&](int y, int x1, int x2) {
        return std::count_if(lignes.begin(), lignes.end(), [&](const appel_canevas& a) {
            return a.points[0] == point_pixel{x1, y} && a.points[1] == point_pixel{x2, y};
        });
    };
    EXPECT_EQ(horizontale(285, 100, 200), 2);
    // The last merge joins two classes at the top: grey first, then the first member's colour.
    const auto derniere = std::find_if(lignes.begin(), lignes.end(), [](const appel_canevas& a) {
        return a.points[0] == point_pixel{150, 0} && a.points[1] == point_pixel{350, 0};
    });
    ASSERT_NE(derniere, lignes.end());
    EXPECT_EQ(derniere->stylo_actif.teinte, rgb(128, 128, 128));
    // The threshold, dotted green at 300 - round(300·5.012/20.05) = 225.
    const auto seuil = std::find_if(lignes.begin(), lignes.end(), [](const appel_canevas& a) {
        return a.stylo_actif.style == style_trait::points;
    });
    ASSERT_NE(seuil, lignes.end());
    EXPECT_EQ(seuil->points[0], (point_pixel{0, 225}));
    EXPECT_EQ(seuil->stylo_actif.teinte, rgb(0, 128, 0));
    // Two bars of 2 samples each, 180 pixels long, beside "Groupe 1" and "Groupe 2".
    ASSERT_EQ(barres.size(), 3u); // the background, then the bars
    EXPECT_EQ(barres[1].rect, (rectangle_pixel{560, 10, 740, 25}));
    EXPECT_EQ(barres[2].rect, (rectangle_pixel{560, 30, 740, 45}));
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(),
                            [](const appel_canevas& a) { return a.texte == "Groupe 2"; }));
}

} // namespace
} // namespace ondavia
