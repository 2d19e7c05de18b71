// Numbers of cells as the statistics read them.
#include "stats/cell_values.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Per the table, a leading "<" and spaces are skipped, a comma reads as a decimal point, only the
// number before the first "|" counts, and text after the number is dropped. A cell that does not
// start with a number gives no value: empty, blank, "n.a.", "-", "E5" and "|3" all give nullopt.
TEST(valeur_statistique, lit_le_nombre_en_tete_et_ignore_les_textes) {
    struct cas {
        const char* cellule;
        std::optional<double> attendu;
    };
    const cas table[] = {
        {"12.5", 12.5},
        {" 12,5 ", 12.5},
        {"<0,5", 0.5},
        {"< 0.5", 0.5},
        {"-2,5", -2.5},
        {"3|0.15|0.9|2", 3},
        {"1E3", 1000},
        {"7 mg/L", 7},
        {".5", 0.5},
        {"+4", 4},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"n.a.", std::nullopt},
        {"traces", std::nullopt},
        {"-", std::nullopt},
        {"E5", std::nullopt},
        {"|3", std::nullopt},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.cellule);
        EXPECT_EQ(valeur_statistique(c.cellule), c.attendu);
    }
}

// Rows 1 and 4 hold numbers, row 2 a text and row 3 nothing, so two are present. presents and
// valeurs are indexed by position in the requested row list, so valeurs[3] is row 4's "<2" read as
// 2.
TEST(valeur_statistique, colonne_lue_une_fois_avec_ses_absents) {
    table_analyses t;
    t.definit_nb_analyses(4);
    const int tds = t.cherche_colonne("TDS");
    t.ecrit(tds, 1, "10");
    t.ecrit(tds, 2, "n.a.");
    t.ecrit(tds, 4, "<2");
    const colonne_numerique c = lit_colonne_numerique(t, tds, {1, 2, 3, 4});
    EXPECT_EQ(c.nb_presents, 2);
    EXPECT_EQ(c.presents, (std::vector<unsigned char>{1, 0, 0, 1}));
    EXPECT_EQ(c.valeurs[3], 2.0);
}

} // namespace
} // namespace ondavia
