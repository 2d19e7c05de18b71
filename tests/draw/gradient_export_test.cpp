// The gradient painter and the sizes, keys and file formats of exports.
#include "draw/export_size.hpp"
#include "draw/gradient.hpp"
#include "draw/recording_canvas.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// mul_div rounds the exact quotient to the nearest integer with halves going away from zero: 1 × 1
// / 2 = 0.5 gives 1, −0.5 gives −1, and 128 × −112 / 255 = −56.2 gives −56. A divisor of 0 yields
// 0.
TEST(degrade, mul_div_arrondi) {
    EXPECT_EQ(mul_div(1, 1, 2), 1);
    EXPECT_EQ(mul_div(-1, 1, 2), -1);
    EXPECT_EQ(mul_div(128, -112, 255), -56); // −56.2
    EXPECT_EQ(mul_div(5, 5, 0), 0);
}

TEST(degrade, bandes) {
    // With 512 rows the gradient is cut into 256 bands of two rows each. The first band, rows 0 to
    // 2, carries the top colour, and the last band, rows 510 to 512, carries the bottom colour.
    const auto b = bandes_degrade(degrade_export_haut, degrade_export_bas, 512);
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(b.front(), (bande_degrade{0, 2, rgb(133, 242, 248)}));
    EXPECT_EQ(b.back(), (bande_degrade{510, 512, rgb(21, 95, 185)}));
    // Band k moves each channel by mul_div(k, bottom − top, 255). For k = 128, red is 133 +
    // mul_div(128, −112, 255) = 133 − 56, green is 242 − 73.8 → 242 − 74, and blue is 248 − 31.6 →
    // 248 − 32.
    EXPECT_EQ(b[128].teinte, rgb(133 - 56, 242 - 74, 248 - 32));
    // Fewer rows than bands: empty bands are left out, the rows are all covered once.
    const auto petit = bandes_degrade(rgb(0, 0, 0), rgb(255, 255, 255), 10);
    ASSERT_EQ(petit.size(), 10u);
    for (std::size_t i = 0; i < petit.size(); ++i)
        EXPECT_EQ(petit[i].haut, static_cast<int>(i));
    // Zero rows give no bands at all, whatever the colours.
    EXPECT_TRUE(bandes_degrade(0, 0, 0).empty());

    // Painting a 256-row canvas records one fill per band. The last fill spans the full 300-pixel
    // width on row 255 and uses the bottom colour.
    canevas_enregistreur c(300, 256);
    peint_degrade(c, rgb(0, 0, 0), rgb(255, 0, 0));
    ASSERT_EQ(c.appels().size(), 256u);
    EXPECT_EQ(c.appels()[255].rect, (rectangle_pixel{0, 255, 300, 256}));
    EXPECT_EQ(c.appels()[255].pinceau_actif.teinte, rgb(255, 0, 0));
}

// The side is the percentage of 1502, with the result kept between 150 and 3004, and the key does
// not change a square result. So 40 % gives 600 (600.8 truncated), 0 % and −5 % rise to 150, and
// 500 % stops at 3004.
TEST(export, tailles) {
    struct cas {
        const char* cle;
        int pourcentage;
        taille_dessin attendu;
    };
    for (const cas& k :
         {cas{"Piper", 100, {1502, 1502}}, cas{"Piper", 10, {150, 150}},
          cas{"xy", 200, {3004, 3004}}, cas{"Korj", 0, {150, 150}}, cas{"Piper", -5, {150, 150}},
          cas{"Piper", 40, {600, 600}}, cas{"Riverside", 500, {3004, 3004}}})
        EXPECT_EQ(taille_export(k.cle, k.pourcentage), k.attendu) << k.cle << " " << k.pourcentage;
    // Stiff keeps its proportions: a = (39720 div 600) × 900 = 59400.
    EXPECT_EQ(taille_export("Stiff", 100, taille_dessin{900, 600}), (taille_dessin{2247, 1502}));
    // At 10 % the height is 150, and the width keeps the 900 × 600 ratio through the integer
    // steps. That gives 224, one below the exact 225.
    EXPECT_EQ(taille_export("Stadler", 10, taille_dessin{900, 600}), (taille_dessin{224, 150}));
    // Without a previous pass, or with a height of 0, it exports square instead of dividing by 0.
    EXPECT_EQ(taille_export("Stiff", 100), (taille_dessin{1502, 1502}));
    EXPECT_EQ(taille_export("Stiff", 100, taille_dessin{900, 0}), (taille_dessin{1502, 1502}));
    // A previous size of 2500 × 1 would scale the width far beyond any limit, so it is held at
    // largeur_export_maximum.
    EXPECT_EQ(taille_export("Stiff", 200, taille_dessin{2500, 1}).largeur, largeur_export_maximum);
}

// Key lookup ignores case and returns the key's own spelling, including a mixed-case one such as
// "pH".
TEST(export, cles) {
    EXPECT_EQ(*cle_export("piper"), "Piper");
    EXPECT_EQ(*cle_export("STADLER"), "Stadler");
    EXPECT_EQ(*cle_export("Ph"), "pH");
    // An unknown key yields a failed result whose message quotes the name as given, in angle
    // brackets.
    const auto r = cle_export("Durov");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message(), "La fiche <Durov> n'existe pas !");
}

// The format comes only from the last extension of the file-name part, compared without case. A
// dot inside a directory name, a missing extension or an unknown one all give no format.
TEST(export, formats_et_extensions) {
    using f = format_image;
    struct cas {
        const char* nom;
        std::optional<f> format;
    };
    for (const cas& k :
         {cas{"a.emf", f::emf}, cas{"a.WMF", f::wmf}, cas{"a.bmp", f::bmp}, cas{"a.jpg", f::jpeg},
          cas{"a.JPEG", f::jpeg}, cas{"a.png", f::png}, cas{"a.svg", f::svg}, cas{"a.pdf", f::pdf},
          cas{"plan.emf.bmp", f::bmp}, cas{"dossier.emf/plan", std::nullopt},
          cas{"plan", std::nullopt}, cas{"plan.txt", std::nullopt}})
        EXPECT_EQ(format_depuis_nom(k.nom), k.format) << k.nom;
    // avec_extension replaces an existing extension, or appends one when there is none.
    EXPECT_EQ(avec_extension("piper.png", ".emf"), "piper.emf");
    EXPECT_EQ(avec_extension("piper", ".emf"), "piper.emf");
    // The dot in the directory name is not taken as an extension, so the new one is appended to
    // the file name.
    EXPECT_EQ(avec_extension("mes.dessins/piper", ".jpg"), "mes.dessins/piper.jpg");
}

} // namespace
} // namespace ondavia
