// The equilibrium constant table: built-in rows, the three rules of log K, codes, all
// constants at one temperature.
#include "core/cell_numbers.hpp"
#include "core/constants_table.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

constexpr long double k25 = 298.15L;
constexpr long double k10 = 283.15L;

TEST(constantes, lignes_du_carbone) {
    for (const char sep : {'.', ','}) {
        definit_separateur_decimal(sep);
        const table_constantes t;
        ASSERT_EQ(t.nb_lignes(), 4);
        ASSERT_EQ(t.grille().nb_colonnes(), 13);
        for (int c = 0; c < 13; ++c) EXPECT_EQ(t.grille().cellule(c, 0), entete_constantes[c]);
        const char* attendus[] = {"-1.47", "-6.35", "-10.33"};
        for (int r = 1; r <= 3; ++r) {
            std::string attendu = attendus[r - 1];
            if (sep == ',') attendu[attendu.find('.')] = ',';
            EXPECT_EQ(t.grille().cellule(col_log_k_25, r), attendu);
            EXPECT_EQ(t.grille().cellule(col_log_k_t, r), "x");
            EXPECT_EQ(t.grille().cellule(col_k_t, r), "x");
        }
    }
    definit_separateur_decimal('.');
}

TEST(constantes, valeurs_par_defaut_aux_temperatures) {
    const table_constantes t = table_constantes_par_defaut();
    ASSERT_EQ(t.nb_lignes(), 9);
    // Expected values computed by hand from the coefficients of each row.
    const struct {
        const char* code;
        int ligne;
        long double t_kelvin;
        long double attendu;
    } cas[] = {
        {"K0", 1, k25, -1.46794L},  {"K1", 2, k25, -6.35185L},  {"K2", 3, k25, -10.32885L},
        {"Kc", 4, k25, -8.47983L},  {"Kr", 5, k25, -8.33606L},  {"Kd", 6, k25, -16.54L},
        {"Kg", 7, k25, -4.58091L},  {"Ka", 8, k25, -4.36081L},
        // Dolomite by van 't Hoff: -16.54 - (1/283.15 - 1/298.15) x (-11.09) x 4180 / (8.314 ln 10).
        {"Kd", 6, k10, -16.10975L}, {"Kc", 4, k10, -8.41048L},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(t.ligne_code(c.code), c.ligne) << c.code;
        EXPECT_NEAR(static_cast<double>(t.log_k_code(c.code, c.t_kelvin)), static_cast<double>(c.attendu), 1e-5)
            << c.code << " " << static_cast<double>(c.t_kelvin);
    }
    EXPECT_EQ(t.log_k_25_code("Kd"), "-16.54");
    EXPECT_EQ(t.log_k_25_code("k1"), "-6.35");
    EXPECT_EQ(t.log_k_25_code("Ki13"), "non trouvée ");
}

TEST(constantes, codes_sans_egard_a_la_casse) {
    table_constantes t = table_constantes_par_defaut();
    for (const char* code : {"kc", "KC", "Kc", "kC"}) EXPECT_EQ(t.ligne_code(code), 4) << code;
    for (const char* code : {"", "K", "Kc ", "Kcc", "Ki13", "x"}) {
        EXPECT_EQ(t.ligne_code(code), 0) << '<' << code << '>';
        EXPECT_EQ(t.log_k_code(code, k25), 0) << '<' << code << '>';
    }
    // The first row of a code answers; the index follows the edits of the code cells.
    t.ajoute_ligne({"9", "autre", "", "KC", "", "-1", "", "", "", "", "", "", ""});
    EXPECT_EQ(t.ligne_code("kc"), 4);
    t.ecrit(col_cste, 4, "Kz");
    EXPECT_EQ(t.ligne_code("kc"), 9);
    EXPECT_EQ(t.ligne_code("KZ"), 4);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.log_k_code("kc", k10)), -1);
}

TEST(constantes, trois_regles_dans_l_ordre) {
    table_constantes t;
    const struct {
        const char* log_k_25;
        const char* dh;
        const char* a;
        long double t_kelvin;
        long double attendu;
    } cas[] = {
        // Only log K(25): the same at every temperature.
        {"-3.5", "", "", k10, -3.5L},
        {"-3.5", "  ", " ", 373.15L, -3.5L},
        // A empty, dH set: van 't Hoff, whatever log K(25) holds ("x" reads 0).
        {"-3.5", "0", "", k10, -3.5L},
        {"x", "-11.09", "", k10, 0.43025L},
        // dH empty but A set, and log K(25) set: log K(25), the second rule comes first.
        {"-3.5", "", "10", k10, -3.5L},
        // Neither: the expression when A is not 0, else 0.
        {"", "", "10", k10, 10 + 283.15L},
        {"", "", "0", k10, 0},
        {"", "", "", k10, 0},
        {"", "", "x", k10, 0},
    };
    for (const auto& c : cas) {
        t.ecrit(col_log_k_25, 1, c.log_k_25);
        t.ecrit(col_dh, 1, c.dh);
        t.ecrit(col_a, 1, c.a);
        t.ecrit(col_b, 1, "1");
        t.ecrit(col_c, 1, "");
        t.ecrit(col_d, 1, "");
        t.ecrit(col_e, 1, "");
        EXPECT_NEAR(static_cast<double>(t.log_k(1, c.t_kelvin)), static_cast<double>(c.attendu), 1e-5)
            << c.log_k_25 << "|" << c.dh << "|" << c.a;
    }
    // Rows outside the table, and temperatures that are not positive (taken as 298.15 K).
    for (const int r : {-1, 0, 4, 100}) EXPECT_EQ(t.log_k(r, k25), 0) << r;
    EXPECT_NEAR(static_cast<double>(t.log_k(2, 0)), -6.35185, 1e-5);
    EXPECT_NEAR(static_cast<double>(t.log_k(2, -20)), -6.35185, 1e-5);
}

TEST(constantes, toutes_les_constantes_a_une_temperature) {
    table_constantes t = table_constantes_par_defaut();
    EXPECT_TRUE(t.calcule_tous_KT(25).empty());
    const auto& g = t.grille();
    EXPECT_EQ(g.cellule(col_log_k_t, 1), "-1.4679");
    EXPECT_EQ(g.cellule(col_k_t, 1), "0.0340455307");
    EXPECT_EQ(g.cellule(col_log_k_t, 6), "-16.54");
    EXPECT_EQ(g.cellule(col_k_t, 6), "0");
    EXPECT_EQ(g.cellule(col_log_k_t, 4), "-8.4798");
    // The header row is never written.
    EXPECT_EQ(g.cellule(col_log_k_t, 0), "Log(K(T))");

    t.calcule_tous_KT(10);
    EXPECT_EQ(g.cellule(col_log_k_t, 6), "-16.1097");
    // A temperature at or below absolute zero is taken as 25 °C.
    t.calcule_tous_KT(-300);
    EXPECT_EQ(g.cellule(col_log_k_t, 6), "-16.54");
}

TEST(constantes, log_k_au_dela_de_4000) {
    table_constantes t = table_constantes_par_defaut();
    t.ajoute_ligne({"9", "grand", "", "Kg1", "", "5000", "", "", "", "", "", "", ""});
    t.ajoute_ligne({"10", "petit", "", "Kg2", "", "-4500", "", "", "", "", "", "", ""});
    t.ajoute_ligne({"11", "limite", "", "Kg3", "", "4000", "", "", "", "", "", "", ""});
    EXPECT_EQ(t.calcule_tous_KT(25), (std::vector<int>{9, 10}));
    EXPECT_EQ(t.grille().cellule(col_log_k_t, 9), "4000");
    EXPECT_EQ(t.grille().cellule(col_k_t, 9), "1E4000");
    EXPECT_EQ(t.grille().cellule(col_log_k_t, 10), "-4000");
    EXPECT_EQ(t.grille().cellule(col_k_t, 10), "0");
    EXPECT_EQ(t.grille().cellule(col_log_k_t, 11), "4000");
    // The computations themselves get the row's own value.
    EXPECT_EQ(t.log_k_code("Kg1", k25), 5000);
}

TEST(constantes, grille_remplacee_et_lignes_de_toute_largeur) {
    table_constantes t(grille_texte::depuis_lignes({{"n°", "minéral_ions", "équilibre", "cste"},
                                                    {"1", "a", "", "Kq", "", "-2"}}));
    EXPECT_EQ(t.grille().nb_colonnes(), 13);
    EXPECT_EQ(t.log_k_code("kq", k10), -2);
    t.ajoute_ligne({"2", "b", "", "Kw", "", "-3", "", "", "", "", "", "", "", "de trop"});
    EXPECT_EQ(t.grille().nb_colonnes(), 13);
    EXPECT_EQ(t.log_k_code("kw", k10), -3);
    t.remplace_grille(table_constantes_par_defaut().grille());
    EXPECT_EQ(t.ligne_code("kq"), 0);
    EXPECT_EQ(t.ligne_code("kd"), 6);
}

} // namespace
} // namespace ondavia
