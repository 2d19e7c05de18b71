// The element table: the built-in elements and atomes.txt.
#include "core/element_table.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// The 118 built-in elements sit in order of atomic number, so index k holds Z = k + 1: index 19 is
// calcium and index 42 is technetium.
TEST(table_elements, elements_integres_dans_l_ordre) {
    const auto& e = elements_chimiques();
    ASSERT_EQ(e.size(), 118u);
    for (std::size_t k = 0; k < e.size(); ++k) EXPECT_EQ(e[k].numero, static_cast<int>(k + 1));
    EXPECT_EQ(e[19].symbole, "Ca");
    EXPECT_EQ(e[19].masse, "40.078");
    EXPECT_EQ(e[42].masse, "[98]"); // technetium has no stable isotope
}

TEST(table_elements, periode_et_groupe) {
    struct cas { int z; int periode; int groupe; };
    // Z 58, 71 and 92 have group 0, and Z 0 and 119, outside the table, give period 0 and group 0.
    const cas table[] = {
        {1, 1, 1}, {2, 1, 18}, {3, 2, 1}, {5, 2, 13}, {10, 2, 18}, {11, 3, 1}, {13, 3, 13},
        {17, 3, 17}, {19, 4, 1}, {21, 4, 3}, {26, 4, 8}, {36, 4, 18}, {47, 5, 11}, {54, 5, 18},
        {56, 6, 2}, {57, 6, 3}, {58, 6, 0}, {71, 6, 0}, {72, 6, 4}, {86, 6, 18}, {89, 7, 3},
        {92, 7, 0}, {104, 7, 4}, {118, 7, 18}, {0, 0, 0}, {119, 0, 0},
    };
    for (const auto& c : table) {
        EXPECT_EQ(periode_element(c.z), c.periode) << c.z;
        EXPECT_EQ(groupe_element(c.z), c.groupe) << c.z;
    }
}

TEST(table_elements, grille_integree) {
    const auto g = grille_elements_integree({"Z", "Symbole", "Masse", "Période", "Groupe"});
    // The header passed in is row 0 and each element follows on its own row, so row index equals
    // Z: 1 + 118 = 119 rows.
    ASSERT_EQ(g.nb_lignes(), 119);
    EXPECT_EQ(g.nb_colonnes(), 5);
    EXPECT_EQ(g.cellule(3, 0), "Période");
    EXPECT_EQ(g.ligne(26), (std::vector<std::string>{"26", "Fe", "55.845", "4", "8"}));
    // A group of 0 is written as an empty cell, not "0".
    EXPECT_EQ(g.cellule(4, 92), ""); // uranium: f block, no group
}

TEST(table_elements, fichier_atomes) {
    test::dossier_temporaire d;
    // Windows-1252 with CR LF, an empty line and a short row, as users keep it.
    const auto p = d.ecrit("atomes.txt", "Z\tSymbole\t\xC9l\xE9ment\tMasse\r\n1\tH\tHydrog\xE8ne\t1.008\r\n\r\n2\tHe\r\n");
    const auto g = lit_table_atomes(p);
    ASSERT_TRUE(g) << g.message();
    // The blank line is dropped, giving the header plus two rows; the short "2\tHe" row is padded
    // to the widest row's four columns.
    ASSERT_EQ(g->nb_lignes(), 3);
    EXPECT_EQ(g->nb_colonnes(), 4);
    EXPECT_EQ(g->cellule(2, 0), "Élément");
    EXPECT_EQ(g->cellule(2, 1), "Hydrogène");
    EXPECT_EQ(g->cellule(3, 2), "");

    // A folder without atomes.txt is skipped, and the path found is returned; if no folder holds
    // it, the result is an empty path.
    EXPECT_EQ(cherche_table_atomes({d / "ailleurs", d.chemin()}), p);
    EXPECT_TRUE(cherche_table_atomes({d / "ailleurs"}).empty());

    // A file of blank lines only is an error, and so is a missing file, whose message names it.
    EXPECT_FALSE(lit_table_atomes(d.ecrit("vide.txt", "\r\n  \r\n")));
    const auto absent = lit_table_atomes(d / "absent.txt");
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.message().find("absent.txt"), std::string::npos);
}

} // namespace
} // namespace ondavia
