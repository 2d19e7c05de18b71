// The titration read-out under the pointer, the species bar and the rubber-band zoom.
#include "diagrams/special/titration_mouse.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(titration_souris, lecture_sous_le_pointeur) {
    reglages_titration r; // v 0 … 50, pH 0 … 14
    const auto k = constantes_de_titration(r);
    const auto l = lit_souris_titration(r, k, 500, 500); // the middle of the box
    EXPECT_EQ(l.v, 25);
    EXPECT_EQ(l.y, 7);
    EXPECT_NE(l.position.find("25.00"), std::string::npos) << l.position;
    EXPECT_NE(l.position.find("7.00"), std::string::npos) << l.position;
    EXPECT_NEAR(static_cast<double>(l.ph), static_cast<double>(ph_a(k, 25)), 1e-12);
    EXPECT_NEAR(static_cast<double>(l.parts[0] + l.parts[1] + l.parts[2] + l.parts[3]), 100, 1e-9);
    EXPECT_TRUE(l.dans_l_axe);
    EXPECT_FALSE(lit_souris_titration(r, k, 950, 500).dans_l_axe); // right of the box
}

TEST(titration_souris, barre_des_especes) {
    EXPECT_EQ(hauteurs_barre_especes({50, 25, 25, 0}, 112), (std::array<int, 4>{56, 28, 28, 0}));
    EXPECT_EQ(hauteurs_barre_especes({100, 0, 0, 0}, 112), (std::array<int, 4>{112, 0, 0, 0}));
}

TEST(titration_souris, zoom_au_rectangle) {
    reglages_titration r;
    zoom_titration(r, 500, 500, 100, 900); // from (25 mL, pH 7) to (0 mL, pH 0), reversed
    EXPECT_EQ(r.mini_v, 0);
    EXPECT_EQ(r.maxi_v, 25);
    EXPECT_EQ(r.mini_ph, 0);
    EXPECT_EQ(r.maxi_ph, 7);
    EXPECT_EQ(r.pas_v, 5); // the steps stay
    // 0.05 mL wide at this scale (800 units for 25 mL: 1 unit = 0.03125 mL): reset.
    zoom_titration(r, 100, 100, 101, 900);
    EXPECT_EQ(r.maxi_v, 50);
    EXPECT_EQ(r.maxi_ph, 14);
    zoom_titration(r, 100, 100, 900, 105); // less than 0.1 pH high
    EXPECT_EQ(r.maxi_v, 50);
}

} // namespace
} // namespace ondavia
