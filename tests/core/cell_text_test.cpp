// Trimming, padding and bar fields of cells.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(texte_cellule, coupe_espaces_ne_retire_que_les_espaces) {
    EXPECT_EQ(coupe_espaces("  a b  "), "a b");
    EXPECT_EQ(coupe_espaces("\ta\t"), "\ta\t");
    EXPECT_EQ(coupe_espaces("   "), "");
    EXPECT_TRUE(est_vide(" "));
    EXPECT_FALSE(est_vide(" x "));
}

TEST(texte_cellule, cadrage_par_deux_espaces_par_caractere) {
    EXPECT_EQ(cadre_gauche("ab", 4), "    ab");
    EXPECT_EQ(cadre_droite("ab", 4), "ab    ");
    EXPECT_EQ(cadre_gauche("abcd", 3), "abcd");
    EXPECT_EQ(cadre_gauche("é", 2), "  é"); // characters, not bytes
    definit_separateur_decimal('.');
    EXPECT_EQ(aligne_decimale("12.5", 4), "    12.5");   // p = 3: (4 - 3 + 1) x two spaces
    EXPECT_EQ(aligne_decimale("12345.5", 4), "12345.5"); // separator beyond the width
    EXPECT_EQ(aligne_decimale("12", 4), "    12");       // no separator: cadre_gauche
    definit_separateur_decimal(',');
    EXPECT_EQ(aligne_decimale("1,5", 4), "      1,5");
    definit_separateur_decimal('.');
}

TEST(texte_cellule, extrait_et_champs) {
    EXPECT_EQ(extrait("a==b", 2, "="), "b");
    EXPECT_EQ(extrait("", 1, "|"), "_extraitUTIL<>");
    EXPECT_EQ(extrait("=a=", 1, "="), "a");
    EXPECT_EQ(extrait("a", 2, "="), "");
    EXPECT_EQ(champ("12,5 | 0,5 | 1", 2), "0,5");
    EXPECT_EQ(champ("", 1), "");
    EXPECT_EQ(champ("oui", 1), "oui");
    EXPECT_EQ(champ("oui", 2), "");
}

TEST(texte_cellule, remplace_champ) {
    EXPECT_EQ(remplace_champ("a | b | c", 2, "x"), "a|x|c");
    EXPECT_EQ(remplace_champ("oui", 1, "     "), "     ");          // no bar: whole cell
    EXPECT_EQ(remplace_champ("a|b", 4, "x"), "x");                 // fewer than k-1 bars
    EXPECT_EQ(remplace_champ("a|b", 3, "x"), "x");                 // one bar, k - 1 = 2
    EXPECT_EQ(remplace_champ("a|b|", 3, "x"), "a|b|x");            // exactly k-1 bars
    EXPECT_EQ(remplace_champ("oui|2|3", 1, "     "), "     |2|3");
}

} // namespace
} // namespace ondavia
