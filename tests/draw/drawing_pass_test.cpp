// The mode of a drawing pass, the frame of the screen drawing and the screen view's placing.
#include "draw/drawing_pass.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/window_titles.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Only upper-case letters map to a mode. The pen set before each call checks that the screen frame
// uses its own black, solid, copy pen and white brush rather than the canvas's current ones.
TEST(passe, modes_et_cadre) {
    EXPECT_EQ(lit_mode_passe('E'), mode_passe::ecran);
    EXPECT_EQ(lit_mode_passe('C'), mode_passe::presse_papier);
    EXPECT_EQ(lit_mode_passe('F'), mode_passe::fichier);
    EXPECT_FALSE(lit_mode_passe('e').has_value());
    for (const auto mode : {mode_passe::ecran, mode_passe::presse_papier, mode_passe::fichier}) {
        canevas_enregistreur c(1500, 900);
        c.choisit_stylo({rgb(9, 9, 9), 4, style_trait::points, mode_melange::masque});
        dessine_cadre(c, mode);
        // The clipboard and file passes draw no frame and record no call at all.
        if (mode != mode_passe::ecran) {
            EXPECT_TRUE(c.appels().empty());
            continue;
        }
        ASSERT_EQ(c.appels().size(), 1u);
        const auto& a = c.appels()[0];
        EXPECT_EQ(a.operation, "rectangle");
        // H × 1000 div W = 600 units, back to 900 pixels.
        EXPECT_EQ(a.rect, (rectangle_pixel{0, 0, 1500, 900}));
        EXPECT_EQ(a.stylo_actif, (stylo{rgb(0, 0, 0), 1, style_trait::plein, mode_melange::copie}));
        EXPECT_EQ(a.pinceau_actif, (pinceau{rgb(255, 255, 255), false}));
    }
    // Through units and back, the frame's bottom is truncated: 1000 × 1000 div 1502 = 665
    // units, 665 × 1502 div 1000 = 998 pixels.
    canevas_enregistreur c(1502, 1000);
    dessine_cadre(c, mode_passe::ecran);
    EXPECT_EQ(c.appels()[0].rect, (rectangle_pixel{0, 0, 1502, 998}));
}

// The view is centred: (1000-600)/2 = 200 and (800-600)/2 = 100. A view as large as or larger than
// the area gets 0, never a negative offset.
TEST(passe, position_de_la_vue) {
    EXPECT_EQ(position_vue({600, 600}, 1000, 800, 840), (point_pixel{200, 100}));
    EXPECT_EQ(position_vue({1200, 1200}, 1000, 800, 840), (point_pixel{0, 0}));
    EXPECT_EQ(position_vue({600, 790}, 1000, 800, 800), (point_pixel{200, 0}));
}

// The file path is kept exactly, accented letter included; the Piper and Stiff titles space out
// their letters.
TEST(passe, titres_des_fenetres) {
    const titres_fenetres t = titres_pour_fichier("C:\\eaux\\Vittel été.ond");
    EXPECT_EQ(t.piper, " P i p e r  (C:\\eaux\\Vittel été.ond)");
    EXPECT_EQ(t.schoeller, " Schoeller-Berkaloff  (C:\\eaux\\Vittel été.ond)");
    EXPECT_EQ(t.stiff, " S t i f f   (C:\\eaux\\Vittel été.ond)");
    EXPECT_EQ(t.xy, " Ondavia X Y (C:\\eaux\\Vittel été.ond)");
}

} // namespace
} // namespace ondavia
