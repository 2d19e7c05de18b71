// The titration's drawing pass on the recording canvas: the pKa lines where their pH lies,
// the curve inside the plot box, nothing drawn but the title when the inputs are refused.
#include "diagrams/special/titration_drawing.hpp"
#include "draw/recording_canvas.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(titration_dessin, lignes_pka_et_courbe_dans_la_boite) {
    canevas_enregistreur c(1000, 1000);
    reglages_titration r;
    affichage_titration a;
    a.especes = style_courbe::aucune;
    const auto avis = traite_canvas(mode_passe::fichier, c, r, a);
    ASSERT_TRUE(avis.dessinee);
    EXPECT_EQ(avis.premier_point, "pH(0)=" + std::string("7.928"));
    int lignes_vertes = 0, segments_courbe = 0;
    for (const auto& appel : c.appels()) {
        if (appel.operation != "ligne")
            continue;
        if (appel.stylo_actif.teinte == rgb(0, 128, 0) && appel.stylo_actif.largeur == 2) {
            ++lignes_vertes;
            // pH 6.35 and 10.35 on 0 … 14 over 800 units from 900 up.
            const int y = appel.points[0].y;
            EXPECT_TRUE(y == 900 - 363 || y == 900 - 591) << y;
        }
        if (appel.stylo_actif.teinte == rgb(0, 0, 128) && appel.stylo_actif.largeur == 2) {
            ++segments_courbe;
            for (const auto& p : appel.points) {
                EXPECT_GE(p.x, 100);
                EXPECT_LE(p.x, 900);
                EXPECT_GE(p.y, 100);
                EXPECT_LE(p.y, 900);
            }
        }
    }
    EXPECT_EQ(lignes_vertes, 2);
    EXPECT_GT(segments_courbe, 100);
}

TEST(titration_dessin, entrees_refusees) {
    canevas_enregistreur c(1000, 1000);
    reglages_titration r;
    r.c0 = 0;
    r.resolution = 1e7L;
    const auto avis = traite_canvas(mode_passe::fichier, c, r, affichage_titration{});
    EXPECT_FALSE(avis.dessinee);
    EXPECT_EQ(avis.messages.size(), 2u);
    for (const auto& appel : c.appels())
        EXPECT_NE(appel.operation, "ligne");
}

} // namespace
} // namespace ondavia
