// Legends from names and from samples, and the editing of legends.
#include "groups/legend_editing.hpp"
#include "groups/legend_generation.hpp"
#include "groups/group_tables.hpp"

#include "tests/groups/group_test_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using V = std::vector<std::string>;

// Returns the legend texts of groups de to a inclusive, all 30 groups by default.
V legendes_de(const grille_texte& l, int de = 1, int a = 30) {
    V v;
    for (int g = de; g <= a; ++g) v.push_back(l.cellule(leg_legende, g));
    return v;
}

// Starts from the default legends and writes each (group, text) pair into the legend column.
grille_texte legendes_avec(const std::vector<std::pair<int, std::string>>& textes) {
    auto l = table_legendes_par_defaut();
    for (const auto& [g, t] : textes) l.ecrit(leg_legende, g, t);
    return l;
}

TEST(legendes, noms_et_libelles_vers_legendes) {
    auto t = test::table_groupes({{" Puits ", "L1", "9"}, {"Source", "L2", ""}});
    auto l = legendes_avec({{3, "garde"}});
    // Names are trimmed, and each analysis takes the group of its new legend, so row 1's 9 becomes
    // 1. With two analyses, legend 3 "garde" is kept.
    const auto b = noms_vers_legendes(t, l, colonne_cle::noms);
    ASSERT_TRUE(b.reussi());
    EXPECT_EQ(legendes_de(l, 1, 3), (V{"Puits", "Source", "garde"}));
    EXPECT_EQ(test::groupes_de(t), (V{"1", "2"}));
    EXPECT_EQ(b.analyses_modifiees, 2);
    // The label column overwrites legends 1 and 2 with L1 and L2.
    noms_vers_legendes(t, l, colonne_cle::libelles);
    EXPECT_EQ(legendes_de(l, 1, 2), (V{"L1", "L2"}));
}

TEST(legendes, noms_vers_legendes_au_plus_trente) {
    std::vector<test::analyse_exemple> a;
    for (int i = 1; i <= 35; ++i) a.push_back({"P" + std::to_string(i), "", ""});
    auto t = test::table_groupes(a);
    auto l = table_legendes_par_defaut();
    // Only 30 legends exist: P30 fills the last one, and analysis 31, at index 30, gets no group.
    noms_vers_legendes(t, l, colonne_cle::noms);
    EXPECT_EQ(l.cellule(leg_legende, 30), "P30");
    EXPECT_EQ(test::groupes_de(t)[30], "");
}

TEST(legendes, echantillons_vers_legendes) {
    struct cas {
        V noms;
        int minimum, caracteres, courant;
        V attendu; // legends of groups 1..4
    };
    // minimum is the count of analyses a key needs, caracteres the length of prefix kept (0 keeps
    // the whole trimmed name) and courant the first group written. Every legend from the current
    // group to 30 is cleared, "fin" included, and keys fill it in order of first appearance, so B
    // comes before A.
    const std::vector<cas> table{
        {{"P1a", "P1b", "P2a"}, 2, 2, 1, {"P1", "", "", ""}},
        {{"P1a", "P1b", "P2a"}, 1, 2, 1, {"P1", "P2", "", ""}},
        {{"B", "A", "B", "A", "C"}, 2, 0, 1, {"B", "A", "", ""}},
        {{" é1", "é1 ", "x"}, 2, 0, 1, {"é1", "", "", ""}},
        // Multi-byte characters count as one character each.
        {{"éta", "étb"}, 2, 2, 1, {"ét", "", "", ""}},
        // From the current group on; the legends above it are kept.
        {{"A", "A", "B", "B"}, 2, 0, 3, {"un", "deux", "A", "B"}},
        // Analyses without a name make no legend.
        {{"", "", "Z", "Z"}, 2, 0, 1, {"Z", "", "", ""}},
    };
    for (const auto& c : table) {
        std::vector<test::analyse_exemple> a;
        for (const auto& n : c.noms) a.push_back({n, "", ""});
        const auto t = test::table_groupes(a);
        auto l = legendes_avec({{1, "un"}, {2, "deux"}, {3, "trois"}, {4, "quatre"}, {30, "fin"}});
        reglage_echantillons r;
        r.minimum = c.minimum;
        r.caracteres = c.caracteres;
        r.groupe_courant = c.courant;
        const auto b = echantillons_vers_legendes(t, l, r);
        ASSERT_TRUE(b.reussi());
        EXPECT_EQ(legendes_de(l, 1, 4), c.attendu) << c.noms.front();
        EXPECT_EQ(l.cellule(leg_legende, 30), "");
        EXPECT_FALSE(b.message.empty());
    }
}

TEST(legendes, echantillons_compte_aussi_les_cles_apres_la_trentieme) {
    // 31 single names first, then a name found twice: it still becomes a legend.
    std::vector<test::analyse_exemple> a;
    // Only Puits is found more than once, so it is the one legend written under the default
    // settings, although 31 other keys came first.
    for (int i = 1; i <= 31; ++i) a.push_back({"S" + std::to_string(i), "", ""});
    a.push_back({"Puits", "", ""});
    a.push_back({"Puits", "", ""});
    auto l = table_legendes_par_defaut();
    reglage_echantillons r;
    const auto b = echantillons_vers_legendes(test::table_groupes(a), l, r);
    EXPECT_EQ(b.legendes_ecrites, 1);
    EXPECT_EQ(l.cellule(leg_legende, 1), "Puits");
}

TEST(legendes, echantillons_au_dela_des_groupes_restants) {
    std::vector<test::analyse_exemple> a;
    for (int i = 1; i <= 12; ++i) a.push_back({"K" + std::to_string(i), "", ""});
    auto l = table_legendes_par_defaut();
    reglage_echantillons r;
    // From group 25 only groups 25 to 30 remain. Of the 12 keys that qualify with minimum 1, K1 to
    // K6 are written, K6 at group 30. The message still reports 12.
    r.minimum = 1;
    r.groupe_courant = 25;
    const auto b = echantillons_vers_legendes(test::table_groupes(a), l, r);
    EXPECT_EQ(b.legendes_ecrites, 6);
    EXPECT_EQ(l.cellule(leg_legende, 30), "K6");
    EXPECT_NE(b.message.find("12"), std::string::npos); // how many keys qualified
}

TEST(legendes, colonne_de_cle_absente) {
    auto t = test::table_groupes({{"P1", "", ""}});
    // Renaming the label column's title means no column titled "Libellé" is found. Both commands
    // then fail and change neither legends nor groups.
    t.ecrit(t.cherche_colonne("Libellé"), 0, "Etiquette");
    auto l = legendes_avec({{1, "garde"}});
    EXPECT_FALSE(noms_vers_legendes(t, l, colonne_cle::libelles).reussi());
    reglage_echantillons r;
    r.cle = colonne_cle::libelles;
    EXPECT_FALSE(echantillons_vers_legendes(t, l, r).reussi());
    EXPECT_EQ(l.cellule(leg_legende, 1), "garde");
    EXPECT_EQ(test::groupes_de(t), V{""});
}

TEST(legendes, chiffres_des_champs) {
    // Only digits count: "" gives 0, "-3" gives 3, and a value past the int range is held at
    // 2147483647.
    EXPECT_EQ(entier_des_chiffres(""), 0);
    EXPECT_EQ(entier_des_chiffres(" 2 "), 2);
    EXPECT_EQ(entier_des_chiffres("-3"), 3);
    EXPECT_EQ(entier_des_chiffres("99999999999999"), 2147483647);
}

TEST(edition_legendes, effacer_a_partir_du_groupe_courant) {
    auto l = legendes_avec({{1, "a"}, {5, "b"}, {30, "c"}});
    // Groups 5 to 30 are cleared. The return counts the 2 legends that held text, b and c, while
    // group 1 keeps "a".
    EXPECT_EQ(efface_legendes(l, 5), 2);
    EXPECT_EQ(legendes_de(l, 1, 1), V{"a"});
    EXPECT_EQ(l.cellule(leg_legende, 5), "");
    EXPECT_EQ(l.cellule(leg_legende, 30), "");
}

TEST(edition_legendes, trier_laisse_les_groupes_au_dessus) {
    auto l = legendes_avec({{1, "z"}, {4, "y"}, {5, "delta"}, {6, " Alpha "}, {7, ""}, {8, "charlie"},
                            {9, "Bravo"}});
    // From group 5 on, legends are trimmed and ordered without regard to case, with empty ones
    // after them. Groups 1 to 4 stay put. Sorting an already sorted range returns false.
    EXPECT_TRUE(trie_legendes(l, 5));
    EXPECT_EQ(legendes_de(l, 1, 10), (V{"z", "", "", "y", "Alpha", "Bravo", "charlie", "delta", "", ""}));
    EXPECT_FALSE(trie_legendes(l, 5));
}

TEST(edition_legendes, recopie_vers_le_bas) {
    auto l = legendes_avec({{2, "keep"}, {28, "Nappe"}, {29, "x"}});
    // "Nappe" is copied into 29 and 30, overwriting "x", so 2 is returned. Groups above 28 are
    // untouched.
    EXPECT_EQ(recopie_legende_vers_le_bas(l, 28), 2);
    EXPECT_EQ(legendes_de(l, 27, 30), (V{"", "Nappe", "Nappe", "Nappe"}));
    EXPECT_EQ(l.cellule(leg_legende, 2), "keep");
}

TEST(edition_legendes, copier_jusqu_a_la_derniere_legende) {
    struct cas {
        std::vector<std::pair<int, std::string>> legendes;
        std::string texte;
    };
    // Legends 1 up to the last non-empty one are joined with newlines, gaps included and no final
    // newline. An empty table gives "", and a legend in 30 alone gives 29 newlines before it.
    const std::vector<cas> table{
        {{{1, "a"}, {2, "b"}, {4, "d"}}, "a\nb\n\nd"},
        {{{1, "a"}, {4, "d"}}, "a\n\n\nd"},
        {{}, ""},
        {{{30, "fin"}}, std::string(29, '\n') + "fin"},
    };
    for (const auto& c : table) EXPECT_EQ(texte_des_legendes(legendes_avec(c.legendes)), c.texte);
}

TEST(edition_legendes, coller_depuis_le_groupe_courant) {
    auto l = legendes_avec({{1, "garde"}, {4, "ancien"}});
    // Lines split on CRLF and are trimmed, and the final CRLF adds no line. The blank line still
    // counts as written and empties group 5. Groups below 3 keep their text, and group 7 lies past
    // the pasted lines.
    const auto b = colle_legendes(l, 3, " A \r\nB\r\n\r\nD\r\n");
    EXPECT_EQ(b.ecrites, 4);
    EXPECT_EQ(b.ignorees, 0);
    EXPECT_EQ(legendes_de(l, 1, 7), (V{"garde", "", "A", "B", "", "D", ""}));

    auto m = table_legendes_par_defaut();
    // From group 29 only two lines fit; the other 2 are ignored and counted.
    const auto c = colle_legendes(m, 29, "x\ny\nz\nw");
    EXPECT_EQ(c.ecrites, 2);
    EXPECT_EQ(c.ignorees, 2);
    EXPECT_EQ(legendes_de(m, 29, 30), (V{"x", "y"}));
}

TEST(edition_legendes, copier_puis_coller_restaure) {
    const auto origine = legendes_avec({{1, "a"}, {3, "c"}, {12, "l"}});
    auto l = legendes_avec({{2, "x"}, {13, "y"}});
    efface_legendes(l, 1);
    // Copying then pasting from group 1 into a cleared table gives back the same table, empty
    // groups between legends included.
    colle_legendes(l, 1, texte_des_legendes(origine));
    EXPECT_EQ(l, origine);
}

} // namespace
} // namespace ondavia
