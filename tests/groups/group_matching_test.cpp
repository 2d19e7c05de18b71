// The grouping panel: matching names to legends, undo and unassign all.
#include "groups/group_matching.hpp"
#include "groups/group_tables.hpp"

#include "tests/groups/group_test_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using V = std::vector<std::string>;

// Starts from the default legend table and writes each (group, text) pair into the legend column.
// Groups not listed keep their default text.
grille_texte legendes_avec(const std::vector<std::pair<int, std::string>>& textes) {
    auto l = table_legendes_par_defaut();
    for (const auto& [g, t] : textes) l.ecrit(leg_legende, g, t);
    return l;
}

TEST(regroupement, parties_de_legende) {
    // Parts are split on commas, trimmed and emptied parts dropped. A space inside a part is kept,
    // so "a b" stays one part.
    EXPECT_EQ(parties_legende("D, B,,A"), (V{"D", "B", "A"}));
    EXPECT_EQ(parties_legende(" ,x ,"), V{"x"});
    EXPECT_EQ(parties_legende(""), V{});
    EXPECT_EQ(parties_legende("a b"), V{"a b"});
}

TEST(regroupement, normalisation) {
    // The accented vowels become plain capitals while ç is left unchanged and in lower case.
    EXPECT_EQ(normalise_cle("é1"), "E1");
    EXPECT_EQ(normalise_cle("àâäùüèêëç"), "AAAUUEEEç");
    EXPECT_EQ(normalise_cle("Écluse"), "ECLUSE");
}

TEST(regroupement, comparaisons) {
    struct cas {
        std::string cle, partie;
        bool sans_casse;
        mode_comparaison mode;
        bool attendu;
    };
    using M = mode_comparaison;
    // sans_casse compares normalised forms, so "é1" equals "E1" only when it is set. debut needs
    // the key to start with the part, so a key shorter than the part fails. inclus accepts the
    // part anywhere, and an empty part is included in any key.
    const std::vector<cas> table{
        {"é1", "E1", true, M::egalite_complete, true},
        {"é1", "E1", false, M::egalite_complete, false},
        {"Puits 3", "puits", true, M::debut, true},
        {"Pu", "Puits", true, M::debut, false},
        {"Puits 3", "puits", false, M::debut, false},
        {"Le puits", "PUITS", true, M::inclus, true},
        {"Le puits", "PUITS", true, M::egalite_complete, false},
        {"abc", "", true, M::inclus, true},
    };
    for (const auto& c : table) {
        reglage_regroupement r;
        r.sans_casse = c.sans_casse;
        r.comparaison = c.mode;
        EXPECT_EQ(correspond(c.cle, c.partie, r), c.attendu) << c.cle << " / " << c.partie;
    }
}

TEST(regroupement, legende_a_virgules_quelle_que_soit_la_comparaison) {
    for (auto mode : {mode_comparaison::egalite_complete, mode_comparaison::debut, mode_comparaison::inclus}) {
        auto t = test::table_groupes({{"D", "", ""}, {"B", "", ""}, {"A", "", ""}, {"C", "", ""},
                                      {"", "", ""}, {"DB", "", ""}});
        memoire_groupes m;
        reglage_regroupement r;
        r.comparaison = mode;
        // Legend 4 "D, B,,A" gives the parts D, B and A, so rows D, B and A take group 4 in every
        // mode. The empty name takes none, and C matches no part. DB starts with D and contains D
        // and B, so only full equality leaves it out.
        const auto b = traite_regroupement(t, legendes_avec({{4, "D, B,,A"}}), r, false, m);
        ASSERT_TRUE(b.reussi());
        const V attendu = mode == mode_comparaison::egalite_complete
                              ? V{"4", "4", "4", "", "", ""}
                              : V{"4", "4", "4", "", "", "4"};
        EXPECT_EQ(test::groupes_de(t), attendu) << static_cast<int>(mode);
    }
}

TEST(regroupement, le_dernier_groupe_l_emporte_et_bilan) {
    auto t = test::table_groupes({{"Puits 1", "", "9"}, {"Puits 2", "", ""}, {"Source", "", "3"}});
    memoire_groupes m;
    reglage_regroupement r;
    r.comparaison = mode_comparaison::debut;
    // "Puits 2" matches both "puits" (group 2) and "Puits 2" (group 5), and the later group 5 is
    // written. Matches count per row and legend pair: 1 + 2 + 0 = 3. Only rows 1 (9 to 2) and 2
    // (empty to 5) change. m keeps the groups as they were before.
    const auto b = traite_regroupement(t, legendes_avec({{2, "puits"}, {5, "Puits 2"}}), r, false, m);
    EXPECT_EQ(test::groupes_de(t), (V{"2", "5", "3"}));
    EXPECT_EQ(b.correspondances, 3);
    EXPECT_EQ(b.modifiees, 2);
    ASSERT_TRUE(m.groupes);
    EXPECT_EQ(*m.groupes, (V{"9", "", "3"}));
}

TEST(regroupement, vider_d_abord) {
    auto t = test::table_groupes({{"A", "", "9"}, {"B", "", "3"}});
    memoire_groupes m;
    // Clearing first empties B's 3 even though B matches nothing. A then takes group 1.
    traite_regroupement(t, legendes_avec({{1, "A"}}), {}, true, m);
    EXPECT_EQ(test::groupes_de(t), (V{"1", ""}));
}

TEST(regroupement, cible_sans_groupe) {
    auto t = test::table_groupes({{"A", "", "9"}, {"A", "", ""}, {"A", "", "07"}, {"A", "", "0"}});
    memoire_groupes m;
    reglage_regroupement r;
    r.cible = cible_regroupement::sans_groupe;
    // Only rows whose group cell resolves to no group are reassigned, and "07" and "0" count as
    // such, as "" does. Under the default settings legend 2 "a" matches "A", so those rows take
    // the later group 2.
    traite_regroupement(t, legendes_avec({{1, "A"}, {2, "a"}}), r, false, m);
    // Analyses in group 9 keep it; those naming no group get the last matching group.
    EXPECT_EQ(test::groupes_de(t), (V{"9", "2", "2", "2"}));
}

TEST(regroupement, par_libelle) {
    auto t = test::table_groupes({{"x", "Nappe", ""}, {"Nappe", "y", ""}});
    memoire_groupes m;
    reglage_regroupement r;
    r.cle = colonne_cle::libelles;
    // With the label column as key, row 1's label "Nappe" matches legend 6 "nappe" whatever the
    // case. Row 2's name "Nappe" is ignored.
    traite_regroupement(t, legendes_avec({{6, "nappe"}}), r, false, m);
    EXPECT_EQ(test::groupes_de(t), (V{"6", ""}));
}

TEST(regroupement, annuler_restaure_groupes_et_legendes_seulement_si_gardees) {
    auto t = test::table_groupes({{"A", "", "1"}, {"B", "", ""}});
    auto l = legendes_avec({{1, "B"}, {2, "garde"}});
    memoire_groupes m;
    // Clearing first: legend 1 "B" gives B group 1, and A loses its 1.
    traite_regroupement(t, l, {}, true, m);
    EXPECT_EQ(test::groupes_de(t), (V{"", "1"}));
    // Nothing saved the legends: undo keeps them.
    const auto b = annule_derniere_modification(t, l, m);
    EXPECT_TRUE(b.reussi());
    // Both rows are restored, so two modified rows are counted.
    EXPECT_EQ(b.modifiees, 2);
    EXPECT_EQ(test::groupes_de(t), (V{"1", ""}));
    EXPECT_EQ(l.cellule(leg_legende, 2), "garde");

    // Once memorise_legendes has saved the legends, the undo also rewrites both later edits,
    // including legend 7, back to the saved state.
    memorise_legendes(l, m);
    l.ecrit(leg_legende, 1, "nouveau");
    l.ecrit(leg_legende, 7, "autre");
    annule_derniere_modification(t, l, m);
    EXPECT_EQ(l, legendes_avec({{1, "B"}, {2, "garde"}}));
}

TEST(regroupement, annuler_sans_rien_garde_et_table_raccourcie) {
    auto t = test::table_groupes({{"A", "", "1"}});
    auto l = table_legendes_par_defaut();
    // An empty memory holds nothing to undo, so the undo fails.
    EXPECT_FALSE(annule_derniere_modification(t, l, {}).reussi());
    memoire_groupes m;
    m.groupes = V{"5", "6", "7"}; // the table lost rows since
    // Only as many saved groups as the table has rows are written back. Here the single row takes
    // "5", and "6" and "7" are dropped.
    annule_derniere_modification(t, l, m);
    EXPECT_EQ(test::groupes_de(t), V{"5"});
}

TEST(regroupement, desaffecter_tout) {
    auto t = test::table_groupes({{"A", "", "1"}, {"B", "", "30"}});
    memoire_groupes m;
    // Both rows are emptied and counted. Their old groups 1 and 30 are saved in m, which lets the
    // undo below restore them.
    const auto b = desaffecte_tout(t, m);
    EXPECT_EQ(b.modifiees, 2);
    EXPECT_EQ(test::groupes_de(t), (V{"", ""}));
    auto l = table_legendes_par_defaut();
    annule_derniere_modification(t, l, m);
    EXPECT_EQ(test::groupes_de(t), (V{"1", "30"}));
}

} // namespace
} // namespace ondavia
