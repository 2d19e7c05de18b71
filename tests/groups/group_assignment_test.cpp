// Assigning groups from the main window: toggle, whole column, cyclic assignment.
#include "groups/group_assignment.hpp"
#include "groups/group_tables.hpp"

#include "tests/groups/group_test_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using V = std::vector<std::string>;

// An empty or different group becomes the current group, and the same group is emptied. "04" and
// "4 " are not taken as group 4, so they are set to "4". Each case here changes the cell, so one
// modification is counted.
TEST(affectation, double_clic_bascule_le_groupe_courant) {
    struct cas {
        std::string avant;
        int courant;
        std::string apres;
    };
    for (const auto& c : std::vector<cas>{
             {"", 4, "4"}, {"4", 4, ""}, {"3", 4, "4"}, {"04", 4, "4"}, {"4 ", 4, "4"}}) {
        auto t = test::table_groupes({{"P1", "", c.avant}});
        const auto b = inverse_groupe(t, 1, c.courant);
        EXPECT_TRUE(b.reussi());
        EXPECT_EQ(test::groupes_de(t), V{c.apres}) << "'" << c.avant << "'";
        EXPECT_EQ(b.modifiees, c.avant == c.apres ? 0 : 1);
    }
}

// Row 2 is beyond the single analysis and row 0 is the heading row, so both toggles fail.
TEST(affectation, ligne_ou_colonne_absente_ne_change_rien) {
    auto t = test::table_groupes({{"P1", "", "2"}});
    EXPECT_FALSE(inverse_groupe(t, 2, 5).reussi());
    EXPECT_FALSE(inverse_groupe(t, 0, 5).reussi());
    EXPECT_EQ(test::groupes_de(t), V{"2"});

    auto sans = t;
    // Renaming the heading makes `colonne_groupe` find no column, and every operation must then
    // report an error without writing anything.
    sans.ecrit(colonne_groupe(sans), 0, "Autre");
    ASSERT_LT(colonne_groupe(sans), 0);
    const auto avant = sans;
    for (const auto& b : {groupe_pour_toutes(sans, 3), vide_tous_les_groupes(sans),
                          groupes_cycliques(sans, 1, 3), inverse_groupe(sans, 1, 3)})
        EXPECT_FALSE(b.erreur.empty());
    EXPECT_EQ(sans, avant);
}

TEST(affectation, colonne_entiere_meme_apres_un_nom_vide) {
    // An analysis without a name in the middle does not stop the fill.
    auto t = test::table_groupes({{"P1", "", ""}, {"", "", "7"}, {"P3", "", "2"}});
    EXPECT_EQ(groupe_pour_toutes(t, 5).modifiees, 3);
    EXPECT_EQ(test::groupes_de(t), (V{"5", "5", "5"}));
    EXPECT_EQ(vide_tous_les_groupes(t).modifiees, 3);
    EXPECT_EQ(test::groupes_de(t), (V{"", "", ""}));
}

TEST(affectation, groupes_cycliques) {
    struct cas {
        int depart, j;
        V attendu;
    };
    // `depart` is the first analysis and `j` the number of groups in the cycle, and rows before
    // `depart` keep "x". A `j` of 0 or below behaves as a single group. With {3, 2}, rows 3 to 7
    // get 1, 2, 1, 2, 1.
    const std::vector<cas> table{
        {1, 3, {"1", "2", "3", "1", "2", "3", "1"}},
        {3, 2, {"x", "x", "1", "2", "1", "2", "1"}},
        {1, 0, {"1", "1", "1", "1", "1", "1", "1"}},
        {1, -4, {"1", "1", "1", "1", "1", "1", "1"}},
        {7, 5, {"x", "x", "x", "x", "x", "x", "1"}},
    };
    for (const auto& c : table) {
        auto t = test::table_groupes(std::vector<test::analyse_exemple>(7, {"P", "", "x"}));
        groupes_cycliques(t, c.depart, c.j);
        EXPECT_EQ(test::groupes_de(t), c.attendu) << c.depart << " " << c.j;
    }
}

TEST(affectation, cycle_borne_aux_trente_groupes) {
    auto t = test::table_groupes(std::vector<test::analyse_exemple>(32, {"P", "", ""}));
    // A cycle of 40 is capped at 30: row 30 gets "30" and row 31 starts again at "1".
    groupes_cycliques(t, 1, 40);
    const auto g = test::groupes_de(t);
    EXPECT_EQ(g[29], "30");
    EXPECT_EQ(g[30], "1");
    EXPECT_EQ(g[31], "2");
}

TEST(affectation, legendes_remplies_et_chiffres) {
    auto l = table_legendes_par_defaut();
    EXPECT_EQ(nombre_legendes_remplies(l), 0);
    l.ecrit(leg_legende, 1, "A");
    l.ecrit(leg_legende, 9, "B");
    // A legend made only of spaces does not count as filled, so only "A" and "B" are counted.
    l.ecrit(leg_legende, 10, "   ");
    EXPECT_EQ(nombre_legendes_remplies(l), 2);
    EXPECT_EQ(chiffres_seulement("1a2 b"), "12");
    EXPECT_EQ(chiffres_seulement("abc"), "");
}

} // namespace
} // namespace ondavia
