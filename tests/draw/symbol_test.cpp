// Group symbols: polygon vertices, circles, pen and brush, the cross.
#include "draw/recording_canvas.hpp"
#include "draw/symbol.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ondavia {
namespace {

TEST(symbole, sommets_par_la_formule) {
    // Vertex k at θ = k·2π/n + t + π/2 + π/n, rounded halves to even.
    for (int n : {3, 4, 5, 7, 12, 49})
        for (bool penche : {false, true}) {
            const auto s = sommets_symbole(100, 200, 37, n, penche);
            ASSERT_EQ(static_cast<int>(s.size()), n);
            for (int k = 0; k < n; ++k) {
                const double pi = std::numbers::pi;
                const double t = k * 2 * pi / n + (penche ? pi / n : 0) + pi / 2 + pi / n;
                EXPECT_EQ(s[k].x, std::nearbyint(100 + 37 * std::cos(t))) << n << " " << k;
                EXPECT_EQ(s[k].y, std::nearbyint(200 + 37 * std::sin(t))) << n << " " << k;
            }
        }
}

TEST(symbole, formes_remarquables) {
    // Untilted triangle: apex up (y smaller), horizontal base.
    const auto tri = sommets_symbole(0, 0, 10, 3, false);
    EXPECT_EQ(tri, (std::vector<point_pixel>{{-9, 5}, {0, -10}, {9, 5}}));
    // Tilted triangle points down.
    const auto bas = sommets_symbole(0, 0, 10, 3, true);
    EXPECT_EQ(bas, (std::vector<point_pixel>{{-9, -5}, {9, -5}, {0, 10}}));
    // Halves round to even: the base of a triangle of radius 37 lies 18.5 pixels below the
    // centre, at 218 (not 219) below 200, and at 18 below 0.
    EXPECT_EQ(sommets_symbole(100, 200, 37, 3, false)[0].y, 218);
    EXPECT_EQ(sommets_symbole(100, 201, 37, 3, false)[0].y, 220);
    // Square with horizontal and vertical sides: ±7 (10·cos 45° = 7.07).
    EXPECT_EQ(sommets_symbole(0, 0, 10, 4, false),
              (std::vector<point_pixel>{{-7, 7}, {-7, -7}, {7, -7}, {7, 7}}));
    // Tilted square stands on a corner.
    EXPECT_EQ(sommets_symbole(0, 0, 10, 4, true),
              (std::vector<point_pixel>{{-10, 0}, {0, -10}, {10, 0}, {0, 10}}));
    // A small square: 3·cos 45° = 2.12 rounds to 2.
    EXPECT_EQ(sommets_symbole(0, 0, 3, 4, false)[0], (point_pixel{-2, 2}));
}

TEST(symbole, cercle_hors_de_3_a_49) {
    for (int n : {-1, 0, 1, 2, 50, 99}) {
        canevas_enregistreur c(1000, 1000);
        style_groupe s;
        s.polygone = n;
        s.taille = 9;
        dessine_symbole(c, 50, 60, s, {rgb(1, 2, 3), rgb(4, 5, 6)});
        ASSERT_EQ(c.appels().size(), 1u) << n;
        EXPECT_EQ(c.appels()[0].operation, "ellipse");
        EXPECT_EQ(c.appels()[0].rect, (rectangle_pixel{41, 51, 59, 69}));
    }
}

TEST(symbole, stylo_pinceau_et_croix) {
    struct cas {
        bool plein;
        mode_melange melange;
    };
    for (const cas& k : {cas{true, mode_melange::copie}, cas{false, mode_melange::masque}}) {
        canevas_enregistreur c(1500, 1500);
        style_groupe s;
        s.polygone = 5;
        s.taille = 20;   // 30 pixels at W = 1500
        s.epaisseur = 2; // 3 pixels
        s.plein = k.plein;
        s.croix = true;
        dessine_symbole(c, 100, 100, s, {rgb(250, 0, 0), rgb(0, 0, 120)});
        const auto& a = c.appels();
        ASSERT_EQ(a.size(), 5u);
        EXPECT_EQ(a[0].operation, "polygone");
        EXPECT_EQ(a[0].points, sommets_symbole(100, 100, 30, 5, false));
        EXPECT_EQ(a[0].stylo_actif, (stylo{rgb(0, 0, 120), 3, style_trait::plein, k.melange}));
        EXPECT_EQ(a[0].pinceau_actif, (pinceau{rgb(250, 0, 0), false}));
        EXPECT_EQ(a[2].points, (std::vector<point_pixel>{{70, 100}, {130, 100}}));
        EXPECT_EQ(a[4].points, (std::vector<point_pixel>{{100, 70}, {100, 130}}));
        EXPECT_EQ(a[4].stylo_actif.melange, k.melange);
    }
}

TEST(symbole, tailles_absurdes_bornees) {
    canevas_enregistreur c(1000, 1000);
    style_groupe s;
    s.taille = -40;
    dessine_symbole(c, 10, 10, s, {});
    EXPECT_EQ(c.appels()[0].rect, (rectangle_pixel{10, 10, 10, 10}));
    s.taille = 2000000000;
    dessine_symbole(c, 0, 0, s, {});
    EXPECT_EQ(c.appels()[1].rect.droite, rayon_symbole_maximum);
}

} // namespace
} // namespace ondavia
