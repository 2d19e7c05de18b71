// Group tables: defaults, resolution of a group cell, styles and colours.
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(groupes, resolution_textuelle) {
    const auto style = table_style_par_defaut();
    // Spaces around the digits are ignored. Only 1 to 30, written without a leading zero or
    // letters, resolve to a group, so "07", "0" and "31" name none.
    EXPECT_EQ(resout_groupe("7 ", style), 7);
    EXPECT_EQ(resout_groupe(" 30", style), 30);
    for (const char* aucun : {"07", "G7", "0", "31", "", "  "})
        EXPECT_FALSE(resout_groupe(aucun, style).has_value()) << aucun;
    // The table painting reads the digits: '07' is painted as group 7.
    EXPECT_EQ(entree_couleur_groupe("07"), 7);
    // Outside 1 to 30, or with no digits at all, the colour entry falls back to 0.
    EXPECT_EQ(entree_couleur_groupe("31"), 0);
    EXPECT_EQ(entree_couleur_groupe("abc"), 0);
}

TEST(groupes, styles_par_defaut) {
    const auto t = table_style_par_defaut();
    // The default style has 31 rows and 10 columns. The polygon column reads 3 for group 1 and 14
    // for group 12. Groups 13 to 15 are circles, and group 16 returns to a 3-sided polygon.
    ASSERT_EQ(t.nb_lignes(), 31);
    ASSERT_EQ(t.nb_colonnes(), 10);
    EXPECT_EQ(t.cellule(sty_polygone, 1), "3");
    EXPECT_EQ(t.cellule(sty_polygone, 12), "14");
    EXPECT_TRUE(lit_style_groupe(t, 13).est_cercle());
    // A size typed far beyond any drawing is held, not an overflowing conversion.
    {
        grille_texte u = t;
        u.ecrit(sty_taille, 1, "1E30");
        u.ecrit(sty_epaisseur, 1, "-1E30");
        // The clamping is symmetric: 1E30 is read as 1,000,000 and -1E30 as -1,000,000.
        EXPECT_EQ(lit_style_groupe(u, 1).taille, 1'000'000);
        EXPECT_EQ(lit_style_groupe(u, 1).epaisseur, -1'000'000);
    }
    EXPECT_TRUE(lit_style_groupe(t, 14).est_cercle());
    EXPECT_TRUE(lit_style_groupe(t, 15).est_cercle());
    EXPECT_EQ(lit_style_groupe(t, 16).polygone, 3);
    const auto s = lit_style_groupe(t, 1);
    EXPECT_TRUE(s.affiche);
    EXPECT_TRUE(s.plein);
    EXPECT_EQ(s.taille, 9);
    EXPECT_EQ(s.epaisseur, 2);
    EXPECT_FALSE(s.penche);
    EXPECT_FALSE(s.croix);
    // A polygon value of 2 or 50 reads as a circle, while 49 stays a polygon.
    auto u = t;
    u.ecrit(sty_polygone, 1, "50");
    u.ecrit(sty_polygone, 2, "49");
    u.ecrit(sty_polygone, 3, "2");
    EXPECT_TRUE(lit_style_groupe(u, 1).est_cercle());
    EXPECT_FALSE(lit_style_groupe(u, 2).est_cercle());
    EXPECT_TRUE(lit_style_groupe(u, 3).est_cercle());
}

TEST(groupes, legendes_et_entrees_de_legende) {
    auto legendes = table_legendes_par_defaut();
    // The first row holds the column titles, and the group column holds each group's own number,
    // 30 on the last row.
    EXPECT_EQ(legendes.cellule(0, 0), "Groupe");
    EXPECT_EQ(legendes.cellule(1, 0), "Légende");
    EXPECT_EQ(legendes.cellule(0, 30), "30");
    legendes.ecrit(leg_legende, 2, "Karst");
    legendes.ecrit(leg_legende, 5, "Granite");
    auto style = table_style_par_defaut();
    copie_legendes_vers_style(legendes, style);
    // A single space in the display column hides group 5. entrees_legende then lists only group 2,
    // the one group with a legend that is still shown.
    style.ecrit(sty_affiche, 5, " ");
    EXPECT_EQ(entrees_legende(style), std::vector<int>{2});
    style.ecrit(sty_legende, 7, "Marais");
    copie_style_vers_legendes(style, legendes);
    EXPECT_EQ(legendes.cellule(leg_legende, 7), "Marais");
    // Empty names of a style table are completed from the legend table, none overwritten.
    auto autre = table_style_par_defaut();
    autre.ecrit(sty_legende, 2, "Source");
    complete_legendes_du_style(legendes, autre);
    EXPECT_EQ(autre.cellule(sty_legende, 2), "Source");
    EXPECT_EQ(autre.cellule(sty_legende, 5), "Granite");
    EXPECT_EQ(autre.cellule(sty_legende, 7), "Marais");
}

TEST(groupes, couleurs) {
    const auto c = couleurs_groupes_par_defaut();
    EXPECT_EQ(c[0].fond, rgb(255, 255, 255));
    EXPECT_EQ(c[0].bord, rgb(0, 0, 128));
    EXPECT_EQ(c[16].fond, rgb(1, 231, 101));
    EXPECT_EQ(c[30].bord, rgb(13, 130, 115));
    // rgb puts red in the low byte: 1 + 2 × 256 + 3 × 65536.
    EXPECT_EQ(rgb(1, 2, 3), 3 * 65536 + 2 * 256 + 1);
    const couleurs_groupe g{rgb(255, 115, 50), rgb(112, 50, 3)};
    // Colour mode returns the pair unchanged. Black and white gives a white fill. Grey gives a
    // fill of 140 on each channel with a black border.
    EXPECT_EQ(couleurs_pour_mode(g, mode_couleur::couleur), g);
    EXPECT_EQ(couleurs_pour_mode(g, mode_couleur::noir_et_blanc).fond, rgb(255, 255, 255));
    EXPECT_EQ(couleurs_pour_mode(g, mode_couleur::gris).fond, rgb(140, 140, 140));
    EXPECT_EQ(couleurs_pour_mode(g, mode_couleur::gris).bord, rgb(0, 0, 0));
    // Text is black on white and white on navy, so the choice follows the brightness of the
    // background.
    EXPECT_EQ(couleur_texte_sur(rgb(255, 255, 255)), rgb(0, 0, 0));
    EXPECT_EQ(couleur_texte_sur(rgb(0, 0, 128)), rgb(255, 255, 255));
    // Brightness exactly 130 still takes black text.
    EXPECT_EQ(couleur_texte_sur(rgb(0, 156, 0)), rgb(0, 0, 0)); // round(sqrt(.691)*156) = 130
}

} // namespace
} // namespace ondavia
