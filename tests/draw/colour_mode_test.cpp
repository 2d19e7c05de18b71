// Colour modes: general colours, group colours, and reading the mode.
#include "draw/colour_mode.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Black and white keeps only pure white; any other colour, even (254,255,255), becomes black. Grey
// takes the channel mean: (255+0+0)/3 = 85, and (10+20+31)/3 ≈ 20. Colour mode returns the colour
// unchanged.
TEST(mode_couleur, couleurs_generales) {
    struct cas {
        couleur c;
        mode_couleur m;
        couleur attendu;
    };
    for (const cas& k : {cas{rgb(255, 255, 255), mode_couleur::noir_et_blanc, rgb(255, 255, 255)},
                         cas{rgb(255, 255, 0), mode_couleur::noir_et_blanc, rgb(0, 0, 0)},
                         cas{rgb(254, 255, 255), mode_couleur::noir_et_blanc, rgb(0, 0, 0)},
                         cas{rgb(255, 0, 0), mode_couleur::gris, rgb(85, 85, 85)},
                         cas{rgb(10, 20, 31), mode_couleur::gris, rgb(20, 20, 20)},
                         cas{rgb(12, 34, 56), mode_couleur::couleur, rgb(12, 34, 56)}})
        EXPECT_EQ(applique_mode(k.c, k.m), k.attendu);
}

// In grey mode the first group colour becomes its grey mean, (255+0+0)/3 = 85, while the second
// becomes black.
TEST(mode_couleur, couleurs_de_groupe) {
    const couleurs_groupe jaune{rgb(255, 255, 255), rgb(255, 255, 0)};
    EXPECT_EQ(couleurs_pour_mode(jaune, mode_couleur::noir_et_blanc),
              (couleurs_groupe{rgb(255, 255, 255), rgb(0, 0, 0)}));
    EXPECT_EQ(couleurs_pour_mode({rgb(255, 0, 0), rgb(0, 0, 255)}, mode_couleur::gris),
              (couleurs_groupe{rgb(85, 85, 85), rgb(0, 0, 0)}));
}

TEST(mode_couleur, lecture_du_mode) {
    // Full labels ignore case, as "Gris" shows. An unknown or empty label falls back to colour.
    for (auto [libelle, m] :
         {std::pair{"couleur", mode_couleur::couleur},
          std::pair{"n && b", mode_couleur::noir_et_blanc},
          std::pair{"noir et blanc", mode_couleur::noir_et_blanc},
          std::pair{"gris", mode_couleur::gris}, std::pair{"Gris", mode_couleur::gris},
          std::pair{"transparent", mode_couleur::couleur},
          std::pair{"couleur groupe", mode_couleur::couleur}, std::pair{"", mode_couleur::couleur}})
        EXPECT_EQ(mode_depuis_libelle(libelle), m) << libelle;
    EXPECT_EQ(mode_depuis_position(0), mode_couleur::couleur);
    EXPECT_EQ(mode_depuis_position(1), mode_couleur::noir_et_blanc);
    EXPECT_EQ(mode_depuis_position(2), mode_couleur::gris);
    // A position out of range also falls back to colour.
    EXPECT_EQ(mode_depuis_position(3), mode_couleur::couleur);
    EXPECT_EQ(lit_mode_couleur("nb"), mode_couleur::noir_et_blanc);
    EXPECT_EQ(lit_mode_couleur("gris"), mode_couleur::gris);
    EXPECT_EQ(lit_mode_couleur("couleur"), mode_couleur::couleur);
    // Short codes are case-sensitive, and an unknown or empty code gives no mode rather than a
    // fallback.
    EXPECT_FALSE(lit_mode_couleur("NB").has_value());
    EXPECT_FALSE(lit_mode_couleur("").has_value());
}

} // namespace
} // namespace ondavia
