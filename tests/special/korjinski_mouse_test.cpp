// The Korjinski mouse texts, the placing of a mineral's name and the moves of the axes.
#include "diagrams/special/korjinski_mouse.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// A gap of 0.02 in X reads as vertical and 0.01 in Y as horizontal; other pairs give slope and
// intercept. For example, (9.855 − 7.855) ÷ (−5 + 4) = −2 and 7.855 − 8 = −0.145, shown −0.15.
TEST(korjinski_souris, textes_de_mesure) {
    const struct {
        long double x1, y1, x2, y2;
        const char* attendu;
    } table[] = {
        {1, 2, 1.02L, 5, "X=1.00"},
        {1, 2, 4, 2.01L, "Y=2.00"},
        {0, 1, 1, 3, "Y=2.00.X +1.00"},
        {0, -1, 2, 3, "Y=2.00.X -1.00"},
        {-4, 7.855L, -5, 9.855L, "Y=-2.00.X -0.15"},
    };
    for (const auto& c : table)
        EXPECT_EQ(texte_droite_m1_m2(c.x1, c.y1, c.x2, c.y2), c.attendu);
    EXPECT_EQ(texte_position("M2", -3.5L, 12.25L), "M2 = ( -3.50 , 12.25 )");
    EXPECT_EQ(texte_point_m1(1, 2).rfind("(1.00,2.00)", 0), 0u);
}

// The mineral stable at the clicked point gets that point in its X and Y cells, and none is
// returned where nothing is stable.
TEST(korjinski_souris, nom_place_par_clic_droit) {
    auto t = table_mineraux_par_defaut();
    const auto m = lit_mineraux(t);
    const plan_korjinski p;
    const auto ligne = place_nom_mineral(t, m, p, -4, 5);
    ASSERT_TRUE(ligne);
    EXPECT_EQ(t.grille.cellule(mineral_nom, *ligne), "kaolinite");
    EXPECT_EQ(t.grille.cellule(mineral_x, *ligne), "-4");
    EXPECT_EQ(t.grille.cellule(mineral_y, *ligne), "5");
    EXPECT_FALSE(place_nom_mineral(t, m, p, -20, -20)); // no mineral stable there
}

// Without extending, both ends move by half the step; extending moves only the end in the arrow's
// direction by a full step.
TEST(korjinski_souris, fleches_des_axes) {
    const struct {
        long double pas;
        bool haut, etendre;
        long double mini, maxi;
    } table[] = {
        {1, true, false, -3.5L, 8.5L},
        {1, false, false, -4.5L, 7.5L},
        {1, true, true, -4, 9},
        {1, false, true, -5, 8},
        {0, true, false, 2, 14}, // a step of 0 is the range
    };
    for (const auto& c : table) {
        long double mini = -4, maxi = 8;
        deplace_axe(mini, maxi, c.pas, c.haut, c.etendre);
        EXPECT_EQ(mini, c.mini);
        EXPECT_EQ(maxi, c.maxi);
    }
}

} // namespace
} // namespace ondavia
