// Summary tables (extrait.txt) and the group-by-group extraction (extrait2.txt).
#include "stats/group_statistics.hpp"

#include "groups/group_tables.hpp"
#include "tests/stats/stats_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

using test::table_de;

// Each case gives the input values and the expected count, extremes, mean and standard deviation.
// The deviation divides by n, not n - 1: for "classique" the mean is 40/8 = 5, the squared
// deviations sum to 32, and 32/8 = 4 gives 2.
TEST(resume_valeurs, moyenne_ecart_type_et_extremes) {
    struct cas {
        const char* nom;
        std::vector<double> valeurs;
        int n;
        // The extremes are values taken straight from the input, so they are compared exactly. The
        // mean and deviation are compared to within 1e-12.
        long double minimum, maximum, moyenne, ecart_type;
    };
    const cas table[] = {
        {"classique", {2, 4, 4, 4, 5, 5, 7, 9}, 8, 2, 9, 5, 2},
        {"tout négatif (δ18O)", {-7.5, -6.5, -8.5}, 3, -8.5, -6.5, -7.5, std::sqrt(2.0L / 3)},
        {"moyenne nulle", {-1, 1}, 2, -1, 1, 0, 1},
        {"décalage de 1E9", {1e9 + 1, 1e9 + 3}, 2, 1e9 + 1, 1e9 + 3, 1e9 + 2, 1},
        {"vide", {}, 0, 0, 0, 0, 0},
    };
    for (const auto& c : table) {
        // Puts the case's name in any failure message, since every case runs in the same loop.
        SCOPED_TRACE(c.nom);
        const resume_colonne s = resume_valeurs(c.valeurs);
        EXPECT_EQ(s.n, c.n);
        EXPECT_EQ(s.minimum, c.minimum);
        EXPECT_EQ(s.maximum, c.maximum);
        EXPECT_NEAR(static_cast<double>(s.moyenne), static_cast<double>(c.moyenne), 1e-12);
        EXPECT_NEAR(static_cast<double>(s.ecart_type), static_cast<double>(c.ecart_type), 1e-12);
    }
}

// Groups 1 and 3 legended, group 2 without legend, one analysis outside any group.
struct donnees_groupes {
    // Several Ca and pH cells are not plain numbers: a decimal comma, "a|b" pairs, "n.a.", "<2",
    // "traces" and an empty cell. They check which cells count, and which part of a pair is read.
    // The sixth analysis has no group.
    table_analyses table = table_de({
        {{"Groupe", "1"}, {"TDS", "2"}, {"pH", "-7,5"}, {"Ca", "10|0.5"}},
        {{"Groupe", "1"}, {"TDS", "4"}, {"pH", "-6.5"}, {"Ca", "n.a."}},
        {{"Groupe", "2"}, {"TDS", "4"}, {"pH", "-8.5"}, {"Ca", "<2"}},
        {{"Groupe", "3"}, {"TDS", "-1"}, {"pH", "traces"}, {"Ca", "30|1.5"}},
        {{"Groupe", "3"}, {"TDS", "1"}, {"pH", ""}, {"Ca", "40|2"}},
        {{"Groupe", ""}, {"TDS", "9"}, {"pH", "-1"}, {"Ca", "5"}},
    });
    // Only groups 1 and 3 get a legend. Group 2 keeps the default and is written as "Groupe-2" in
    // the per-group rows.
    grille_texte legendes = table_legendes_par_defaut();
    donnees_groupes() {
        legendes.ecrit(leg_legende, 1, "Source");
        legendes.ecrit(leg_legende, 3, "Forage");
    }
    // The order of these indices is the order of the summary's columns: TDS, then pH.
    std::vector<int> colonnes() const {
        return {table.cherche_colonne("TDS"), table.cherche_colonne("pH")};
    }
};

// Over the whole table, the analysis without a group counts too, which gives "6 échantillons".
// Without precision, the extremes are written as read ("-1", "9").
TEST(lignes_statistiques, toutes_les_analyses) {
    const donnees_groupes d;
    reglages_extraction r;
    r.par_groupe = false;
    r.sorte = sorte_statistique::mini_maxi;
    r.precision = false;
    EXPECT_EQ(
        lignes_statistiques(d.table, d.legendes, d.colonnes(), r, "essai.ond"),
        (std::vector<std::string>{"   MIN-MAX pour l'ensemble des échantillons de essai.ond", "",
                                  "6\téchantillons", "\tTDS\t\t\tpH", "\t-1\t-\t9\t-8.5\t-\t-1"}));
    // The deviation is again over n: for TDS the mean is 19/6 = 3.17 and the deviation is
    // sqrt(58.83/6) = 3.13. The pH "-7,5" counts as -7.5, so its mean is -23.5/4 = -5.875.
    r.sorte = sorte_statistique::moyenne_ecart_type;
    r.precision = true;
    const auto lignes = lignes_statistiques(d.table, d.legendes, d.colonnes(), r, "essai.ond");
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], "   Moyenne-écart type pour l'ensemble des échantillons de  essai.ond");
    // TDS: mean 19/6; pH: the mean of -7.5, -6.5, -8.5, -1 (two cells are not numbers).
    EXPECT_EQ(lignes[4], "\t  3.17\t-\t  3.13\t  -5.88\t-\t  2.90");
}

// With the default settings there is one row per group: number, legend, count, then the min and
// max of each column. The analysis outside any group appears in no row.
TEST(lignes_statistiques, par_groupe) {
    const donnees_groupes d;
    reglages_extraction r;
    r.sorte = sorte_statistique::mini_maxi;
    const auto lignes = lignes_statistiques(d.table, d.legendes, d.colonnes(), r, "essai.ond");
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          "   MIN-MAX type par Groupe     essai.ond",
                          "   n°\tGroupe       \tnb\tTDS\t\t\tpH",
                          "1     \tSource\t2\t  2.00\t-\t  4.00 \t  -7.50\t-\t  -6.50 ",
                          "2     \tGroupe-2\t1\t  4.00\t-\t  4.00 \t  -8.50\t-\t  -8.50 ",
                          // The mean of -1 and 1 is 0 and is written; pH holds no number.
                          "3     \tForage\t2\t  -1.00\t-\t  1.00 \t_\t-\t_ ",
                      }));
    // For group 3, TDS is -1 and 1, so the mean is 0 and the deviation is sqrt(2/2) = 1. pH has no
    // number, so it stays "_".
    r.sorte = sorte_statistique::moyenne_ecart_type;
    const auto moyennes = lignes_statistiques(d.table, d.legendes, d.colonnes(), r, "essai.ond");
    EXPECT_EQ(moyennes[4], "3     \tForage\t2\t  0.00\t-\t  1.00 \t_\t-\t_ ");
}

// There is one column per group with a legend: 1 and 3. Group 2 has none, so it is left out. By
// default the part before "|" is read, so "10|0.5" gives 10.00, and "n.a." and "<2" give nothing.
TEST(lignes_extraction, une_colonne_par_groupe_legende) {
    donnees_groupes d;
    reglages_extraction r;
    const int ca = d.table.cherche_colonne("Ca");
    EXPECT_EQ(*lignes_extraction(d.table, d.legendes, ca, r),
              (std::vector<std::string>{"1      \t3     ", "Source \tForage", "10.00 \t30.00",
                                        "  \t40.00", " \t", " \t", " \t"}));
    // Character 2 takes the part after "|". Without precision the values are written as read: 0.5,
    // 1.5, 2.
    r.caractere = 2;
    r.precision = false;
    EXPECT_EQ(*lignes_extraction(d.table, d.legendes, ca, r),
              (std::vector<std::string>{"1      \t3     ", "Source \tForage", "0.5 \t1.5", " \t2",
                                        " \t", " \t", " \t"}));
    // When no group has a legend there is no column to write. The call is then refused with a
    // message instead of returning lines.
    grille_texte sans = table_legendes_par_defaut();
    const auto refus = lignes_extraction(d.table, sans, ca, r);
    ASSERT_FALSE(refus);
    EXPECT_NE(refus.message().find("Aucun résultat"), std::string::npos);
}

} // namespace
} // namespace ondavia
