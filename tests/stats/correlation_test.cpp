// The correlation matrix: the statistic, the selection of analyses, the texts of the cells,
// the diagonal of the ion block and the export of presse_papier.txt.
#include "stats/correlation_matrix.hpp"

#include "tests/stats/stats_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

using test::table_de;

// y is always fully present and n receives the number of pairs used. For "r connu" the deviations
// give Σdxdy = 6, Σdx² = 10 and Σdy² = 6, so r = 6 ÷ √60 and R² = 36 ÷ 60 = 0.6.
TEST(statistique_correlation, donnees_connues_et_series_difficiles) {
    struct cas {
        const char* nom;
        std::vector<double> x, y;
        std::vector<unsigned char> presents_x; // empty: all present
        type_correlation type;
        long double attendu;
        int n;
    };
    // Both series sit near 1E9 and 2E9 yet are exactly linear, so r must still come out 1.
    const double o = 1e9;
    const cas table[] = {
        {"r connu",
         {1, 2, 3, 4, 5},
         {2, 4, 5, 4, 5},
         {},
         type_correlation::coefficient,
         6 / std::sqrt(60.0L),
         5},
        {"R² connu", {1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, {}, type_correlation::r2, 0.6L, 5},
        {"x constant", {3, 3, 3, 3}, {1, 2, 3, 5}, {}, type_correlation::coefficient, 0, 4},
        {"constant inexact", {0.1, 0.1, 0.1}, {1, 2, 4}, {}, type_correlation::coefficient, 0, 3},
        {"deux constantes", {2, 2}, {7, 7}, {}, type_correlation::coefficient, 0, 2},
        {"décalage de 1E9",
         {o + 1, o + 2, o + 3, o + 4, o + 5},
         {2 * o + 2, 2 * o + 4, 2 * o + 6, 2 * o + 8, 2 * o + 10},
         {},
         type_correlation::coefficient,
         1,
         5},
        {"anti-corrélées", {1, 2, 3}, {3, 2, 1}, {}, type_correlation::coefficient, -1, 3},
        {"une absente",
         {1, 2, 3, 4},
         {2, 4, 6, 100},
         {1, 1, 1, 0},
         type_correlation::coefficient,
         1,
         3},
        {"aucune paire", {1}, {2}, {0}, type_correlation::coefficient, 0, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        const std::vector<unsigned char> px =
            c.presents_x.empty() ? std::vector<unsigned char>(c.x.size(), 1) : c.presents_x;
        const std::vector<unsigned char> py(c.y.size(), 1);
        int n = -1;
        const long double s = statistique_correlation(c.x, px, c.y, py, c.type, &n);
        EXPECT_NEAR(static_cast<double>(s), static_cast<double>(c.attendu), 1e-12);
        // A zero expectation must be exactly 0.0. Constant series, even the inexact 0.1, must give
        // 0 rather than a rounding residue.
        if (c.attendu == 0) {
            EXPECT_EQ(s, 0.0L);
        }
        EXPECT_EQ(n, c.n);
    }
}

// Eight analyses: five of group 3 with small imbalances, one unmarked, one at 6 %, one of group 33.
table_analyses table_filtres() {
    // Any non-blank Stat marks a row, so only row 6 is unmarked and seven are marked. Row 4 has no
    // Balance, and row 5 has "<5" and a padded " 3 " group.
    return table_de({
        {{"Stat", "oui"},
         {"TDS", "1"},
         {"T°C", "20"},
         {"pH", "2"},
         {"Groupe", "3"},
         {"Balance", "1"}},
        {{"Stat", "oui"},
         {"TDS", "2"},
         {"T°C", "20"},
         {"pH", "4"},
         {"Groupe", "3"},
         {"Balance", "-2"}},
        {{"Stat", "oui"},
         {"TDS", "3"},
         {"T°C", "20"},
         {"pH", "5"},
         {"Groupe", "3"},
         {"Balance", "0"}},
        {{"Stat", "oui"}, {"TDS", "4"}, {"T°C", "20"}, {"pH", "4"}, {"Groupe", "3"}},
        {{"Stat", "x"},
         {"TDS", "5"},
         {"T°C", "20"},
         {"pH", "5"},
         {"Groupe", " 3 "},
         {"Balance", "<5"}},
        {{"Stat", " "}, {"TDS", "100"}, {"T°C", "20"}, {"pH", "-50"}, {"Groupe", "3"}},
        {{"Stat", "oui"},
         {"TDS", "6"},
         {"T°C", "20"},
         {"pH", "0"},
         {"Groupe", "3"},
         {"Balance", "-6"}},
        {{"Stat", "oui"},
         {"TDS", "7"},
         {"T°C", "20"},
         {"pH", "70"},
         {"Groupe", "33"},
         {"Balance", "0"}},
    });
}

// Group 3 with a balance of at most 5 drops row 6 (unmarked), row 7 (|−6| > 5) and row 8 (group
// 33). Row 5's " 3 " and "<5" pass, and row 4 without a balance stays. On rows 1–5, TDS 1…5
// against pH 2, 4, 5, 4, 5 gives r = 6 ÷ √60 ≈ 0.77.
TEST(calcule_matrice, selection_des_analyses_et_textes_des_cellules) {
    const table_analyses t = table_filtres();
    const table_especes especes;
    struct cas {
        const char* nom;
        reglages_correlation r;
        std::vector<int> lignes;
        const char* tds_ph;
    };
    reglages_correlation groupe3;
    groupe3.groupe = "3";
    groupe3.balance_maxi = 5;
    reglages_correlation r2 = groupe3;
    r2.type = type_correlation::r2;
    reglages_correlation forte = groupe3;
    forte.coef_minimum = 0.8L;
    reglages_correlation balance = {};
    balance.balance_maxi = 5;
    const cas table[] = {
        {"groupe 3, balance 5", groupe3, {1, 2, 3, 4, 5}, "0.77"},
        {"R²", r2, {1, 2, 3, 4, 5}, "0.60"},
        {"coef minimum 0,8", forte, {1, 2, 3, 4, 5}, "_"},
        {"balance 5 seule", balance, {1, 2, 3, 4, 5, 8}, nullptr},
        {"tout", reglages_correlation{}, {1, 2, 3, 4, 5, 7, 8}, nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(analyses_selectionnees(t, c.r), c.lignes);
        const matrice_correlation m = calcule_matrice(t, especes, c.r);
        // Row 0 and column 0 hold the variable names, so index 1 is TDS, 2 is T°C and 3 is pH, and
        // the matrix is filled symmetrically.
        ASSERT_EQ(m.cellules.cellule(1, 0), "TDS");
        ASSERT_EQ(m.cellules.cellule(0, 3), "pH");
        EXPECT_EQ(m.n_marquees, 7);
        EXPECT_EQ(m.n_analyses, 8);
        EXPECT_EQ(m.n_utilisees, static_cast<int>(c.lignes.size()));
        if (c.tds_ph) {
            EXPECT_EQ(m.cellules.cellule(1, 3), c.tds_ph);
            EXPECT_EQ(m.cellules.cellule(3, 1), c.tds_ph);
        }
        // A constant column against another gives "  0", or "_" when a minimum hides it.
        EXPECT_EQ(m.cellules.cellule(1, 2), c.r.coef_minimum > 0 ? "_" : "  0");
        EXPECT_EQ(m.cellules.cellule(1, 1), "   1");
    }
}

// With triangulaire only one of the two mirrored cells is filled. The counters read used of
// marked, then all analyses. After this masque_coefficients call both 0.77 and the diagonal show
// "_" until diagonale_a_un writes "1" back.
TEST(calcule_matrice, triangulaire_masque_et_diagonale_a_un) {
    const table_analyses t = table_filtres();
    const table_especes especes;
    reglages_correlation r;
    r.groupe = "3";
    r.balance_maxi = 5;
    r.triangulaire = true;
    matrice_correlation m = calcule_matrice(t, especes, r);
    EXPECT_EQ(m.cellules.cellule(1, 3), "0.77");
    EXPECT_EQ(m.cellules.cellule(3, 1), "");
    EXPECT_EQ(texte_compteurs(m), "5 sur 7 (8 analyses)");
    masque_coefficients(m, 2, true);
    EXPECT_EQ(m.cellules.cellule(1, 3), "_");
    EXPECT_EQ(m.cellules.cellule(1, 1), "_");
    diagonale_a_un(m);
    EXPECT_EQ(m.cellules.cellule(3, 3), "1");
}

TEST(calcule_matrice, diagonale_du_bloc_des_ions) {
    // Ca: 40.08 and 80.16 mg/L, a mean of 3 meq/L among 5 meq/L of cations: 60 %.
    const table_analyses t = table_de({
        {{"Stat", "oui"}, {"Cations[meq]", "4"}, {"Ca", "40.08|2|0.8|1.6"}, {"HCO3", "61.0171"}},
        {{"Stat", "oui"}, {"Cations[meq]", "6"}, {"Ca", "80.16|4|0.8|3.2"}, {"HCO3", "n.a."}},
    });
    const table_especes especes;
    const matrice_correlation m = calcule_matrice(t, especes, {});
    const auto diagonale = [&](const char* nom) {
        const int i = indice_colonne(m.cellules, nom);
        return m.cellules.cellule(i, i);
    };
    // The total's diagonal shows its mean, (4 + 6) ÷ 2 = 5.00. An ion's diagonal shows its share
    // of that mean, a bare "%" when the ion or its total has no value, and a column outside the
    // ion block keeps "   1".
    EXPECT_EQ(diagonale("Cations[meq]"), "    5.00");
    EXPECT_EQ(diagonale("Ca"), "60.0%");
    EXPECT_EQ(diagonale("Mg"), "%");   // no value
    EXPECT_EQ(diagonale("HCO3"), "%"); // no anion total
    EXPECT_EQ(diagonale("Anions[meq]"), "");
    EXPECT_EQ(diagonale("pH"), "   1");
    // Both analyses count, although the first pair of columns (TDS, T°C) holds no number.
    EXPECT_EQ(m.n_utilisees, 2);
}

// With no flags every variable is exported: a header starting with a tab, then each row holding
// its name and the lower triangle up to the diagonal, the rest as empty fields. coches is indexed
// like the cells, 0 being the name column, so flags 1 and 3 keep TDS and pH only.
TEST(lignes_export_correlation, tout_ou_les_variables_cochees) {
    const table_analyses t = table_filtres();
    const table_especes especes;
    reglages_correlation r;
    r.groupe = "3";
    r.balance_maxi = 5;
    const matrice_correlation m = calcule_matrice(t, especes, r);
    const int v = m.cellules.nb_colonnes() - 1;
    const auto toutes = lignes_export_correlation(m, {});
    ASSERT_EQ(static_cast<int>(toutes.size()), v + 1);
    EXPECT_EQ(toutes[0].substr(0, 13), "\tTDS\tT°C\tpH\t");
    EXPECT_EQ(toutes[1], "TDS\t1\t" + std::string(static_cast<std::size_t>(v - 1), '\t'));
    EXPECT_EQ(toutes[3].substr(0, 17), "pH\t0.77\t  0\t   1\t");
    std::vector<bool> coches(static_cast<std::size_t>(v) + 1, false);
    coches[1] = coches[3] = true;
    EXPECT_EQ(lignes_export_correlation(m, coches),
              (std::vector<std::string>{"\tTDS\tpH\t", "TDS\t1\t\t", "pH\t0.77\t   1\t"}));
}

} // namespace
} // namespace ondavia
