// Drawing units, the starting size and the zoom limits.
#include "draw/units.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace ondavia {
namespace {

TEST(unites, conversions_tronquees_vers_zero) {
    struct cas {
        long long valeur;
        int largeur;
        int pixels;
    };
    // The pixel count is valeur·largeur/1000, truncated toward zero: 9·1502/1000 = 13.5 gives 13,
    // −9·150/1000 = −1.35 gives −1, and 1·999/1000 gives 0.
    for (const cas& c : {cas{1000, 1502, 1502}, cas{9, 1502, 13}, cas{9, 150, 1}, cas{-9, 150, -1},
                         cas{1, 999, 0}, cas{0, 800, 0}, cas{500, 0, 0}})
        EXPECT_EQ(vers_pixels(c.valeur, c.largeur), c.pixels) << c.valeur << " u, W " << c.largeur;
    // The inverse is pixels·1000/largeur: 751·1000/1502 = 500, and −1000/3 = −333.3 gives −333; a
    // zero or negative width gives 0.
    EXPECT_EQ(vers_unites(751, 1502), 500);
    EXPECT_EQ(vers_unites(-1, 3), -333);
    EXPECT_EQ(vers_unites(100, 0), 0);
    EXPECT_EQ(vers_unites(100, -5), 0);
    // Absurd inputs stay within int instead of overflowing.
    EXPECT_EQ(vers_pixels(LLONG_MAX, 2500), INT_MAX);
    EXPECT_EQ(vers_pixels(LLONG_MIN, 2500), INT_MIN);
}

TEST(unites, taille_initiale_carree) {
    // The starting size is square, at nine tenths of the given side: 1080 gives 972.
    EXPECT_EQ(taille_initiale(1080), (taille_dessin{972, 972}));
    EXPECT_EQ(taille_initiale(0), (taille_dessin{0, 0}));
}

TEST(zoom, limites) {
    struct cas {
        taille_dessin avant;
        bool avant_ok;
        taille_dessin apres;
    };
    // Zooming in multiplies by 1.2 and truncates (2083 gives 2499.6, so 2499). It is refused, with
    // the size kept, when a side would pass 2500 (2100 gives 2520) or when 3 by 3 would not grow.
    for (const cas& c :
         {cas{{2100, 2100}, false, {2100, 2100}}, cas{{2000, 2000}, true, {2400, 2400}},
          cas{{2000, 2100}, false, {2000, 2100}}, cas{{2083, 1000}, true, {2499, 1200}},
          cas{{3, 3}, false, {3, 3}}}) {
        taille_dessin t = c.avant;
        EXPECT_EQ(zoom_avant(t), c.avant_ok) << c.avant.largeur;
        EXPECT_EQ(t, c.apres);
    }
    struct cas_arriere {
        taille_dessin avant;
        bool ok;
        taille_dessin apres;
    };
    // Zooming out divides by 1.2 (151 gives 125, 1000 gives 833). 150 by 150 is refused, and so is
    // 400 by 1.
    for (const cas_arriere& c :
         {cas_arriere{{151, 151}, true, {125, 125}}, cas_arriere{{150, 150}, false, {150, 150}},
          cas_arriere{{1200, 1000}, true, {1000, 833}}, cas_arriere{{400, 1}, false, {400, 1}}}) {
        taille_dessin t = c.avant;
        EXPECT_EQ(zoom_arriere(t), c.ok) << c.avant.largeur;
        EXPECT_EQ(t, c.apres);
    }
}

TEST(zoom, ajustement_a_la_hauteur_de_fenetre) {
    taille_dessin t{1000, 1000};
    EXPECT_TRUE(ajuste_a_la_fenetre(t, 800));
    EXPECT_LE(t.hauteur, 760);
    // 833 is still above 760, so the fitting takes a second step down to 694.
    EXPECT_EQ(t, (taille_dessin{694, 694})); // 1000 → 833 → 694
    // A window too low for any drawing: zooms out until refused.
    taille_dessin petit{400, 400};
    EXPECT_TRUE(ajuste_a_la_fenetre(petit, 10));
    // The result is true even though the height never reaches the target; the loop stops at the
    // first refused step.
    EXPECT_EQ(petit.largeur, 132); // 400 → 333 → 277 → 230 → 191 → 159 → 132, then refused
}

} // namespace
} // namespace ondavia
