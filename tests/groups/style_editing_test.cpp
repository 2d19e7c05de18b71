// Editing the group style table: flags, copy down, colours, mirroring.
#include "groups/group_tables.hpp"
#include "groups/style_editing.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(edition_style, double_clic_bascule_les_drapeaux) {
    auto s = table_style_par_defaut();
    struct cas {
        int colonne;
        bool bascule;
    };
    // Only the display, slant, fill and cross columns toggle on a double click, between empty and
    // "x". Size, legend and group reject it and keep their text.
    for (const auto& c : std::vector<cas>{{sty_affiche, true}, {sty_penche, true}, {sty_plein, true},
                                          {sty_croix, true}, {sty_taille, false}, {sty_legende, false},
                                          {sty_groupe, false}}) {
        const std::string avant = s.cellule(c.colonne, 4);
        EXPECT_EQ(bascule_drapeau(s, c.colonne, 4), c.bascule) << c.colonne;
        if (c.bascule)
            EXPECT_EQ(s.cellule(c.colonne, 4), avant.empty() ? "x" : "");
        else
            EXPECT_EQ(s.cellule(c.colonne, 4), avant);
    }
    // A cell of spaces counts as empty and toggles to "x". Rows 0 and 31 lie outside groups 1 to
    // 30 and are refused.
    s.ecrit(sty_croix, 5, "  ");
    bascule_drapeau(s, sty_croix, 5);
    EXPECT_EQ(s.cellule(sty_croix, 5), "x");
    EXPECT_FALSE(bascule_drapeau(s, sty_croix, 0));
    EXPECT_FALSE(bascule_drapeau(s, sty_croix, 31));
}

TEST(edition_style, recopie_vers_le_bas) {
    auto s = table_style_par_defaut();
    s.ecrit(sty_taille, 27, "14");
    // Size 14 is copied from row 27 to rows 28 to 30, 3 rows, while row 26 keeps its default 9.
    // The group column is never copied, so it returns 0.
    EXPECT_EQ(recopie_style_vers_le_bas(s, sty_taille, 27), 3);
    EXPECT_EQ(s.cellule(sty_taille, 30), "14");
    EXPECT_EQ(s.cellule(sty_taille, 26), "9");
    EXPECT_EQ(recopie_style_vers_le_bas(s, sty_groupe, 27), 0);
    EXPECT_EQ(s.cellule(sty_groupe, 30), "30");
}

TEST(edition_style, recopie_des_couleurs) {
    auto c = couleurs_groupes_par_defaut();
    const auto origine = c;
    // true copies only the border, from entry 29 into 30, leaving 30's fill. false copies fills
    // from 28 into 29 and 30. Entry 27 above stays untouched, and starting from entry 0 copies
    // nothing.
    EXPECT_EQ(recopie_couleur_vers_le_bas(c, 29, true), 1);
    EXPECT_EQ(c[30].bord, origine[29].bord);
    EXPECT_EQ(c[30].fond, origine[30].fond);
    EXPECT_EQ(recopie_couleur_vers_le_bas(c, 28, false), 2);
    EXPECT_EQ(c[29].fond, origine[28].fond);
    EXPECT_EQ(c[27], origine[27]);
    EXPECT_EQ(recopie_couleur_vers_le_bas(c, 0, false), 0);
}

TEST(edition_style, recopie_entre_copies) {
    auto piper = table_style_par_defaut();
    auto xy = table_style_par_defaut();
    piper.ecrit(sty_legende, 2, "Karst");
    piper.ecrit(sty_polygone, 30, "49");
    // The whole table is copied, so the two compare equal. The Piper legend then reaches the
    // legend table through xy.
    recopie_style(piper, xy);
    EXPECT_EQ(xy, piper);
    auto legendes = table_legendes_par_defaut();
    copie_style_vers_legendes(xy, legendes);
    EXPECT_EQ(legendes.cellule(leg_legende, 2), "Karst");
}

} // namespace
} // namespace ondavia
