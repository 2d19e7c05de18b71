// The calcium-bicarbonate correction, its normal random numbers and the pass summary texts.
#include "core/computation/computation_summary.hpp"
#include "core/computation/normal_random.hpp"

#include "tests/core/computation_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace ondavia {
namespace {

// A uniform source repeating the given numbers.
std::function<long double()> sequence(std::vector<long double> valeurs) {
    // The position sits in a shared_ptr, so every copy of the returned function advances one
    // counter. The modulo repeats the list endlessly; an empty list is never passed here.
    auto i = std::make_shared<std::size_t>(0);
    return [valeurs, i] { return valeurs[(*i)++ % valeurs.size()]; };
}

// The uniforms are mapped to 2x - 1, so 0.75 and 0.625 become u = 0.5 and v = 0.25, with s =
// 0.3125. The second tire returns v x f without drawing again. A fresh draw would have given 0.5 x
// f once more.
TEST(normale_polaire, couple_de_la_methode_polaire) {
    // u = 0.5, v = 0.25: s = 0.3125, both numbers of the pair.
    generateur_normal g(sequence({0.75L, 0.625L}));
    const long double s = 0.3125L, f = std::sqrt(-2 * std::log(s) / s);
    EXPECT_NEAR(g.tire(), 0.5L * f, 1e-15);
    EXPECT_NEAR(g.tire(), 0.25L * f, 1e-15);
    // A point outside the disc is drawn again.
    generateur_normal h(sequence({1.0L, 1.0L, 0.75L, 0.625L}));
    EXPECT_NEAR(h.tire(), 0.5L * f, 1e-15);
}

// Seed 42 makes the run repeatable. Over 20000 draws, the mean and the root mean square lie within
// 0.03 of 0 and 1.
TEST(normale_polaire, moyenne_et_ecart_type) {
    auto moteur = std::make_shared<std::mt19937_64>(42);
    generateur_normal g([moteur] { return std::generate_canonical<long double, 64>(*moteur); });
    long double somme = 0, carres = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const long double x = g.tire();
        somme += x;
        carres += x * x;
    }
    EXPECT_NEAR(somme / n, 0, 0.03);
    EXPECT_NEAR(std::sqrt(carres / n), 1, 0.03);
}

// All nine waters run with the regrouping option on, so each one gets its group written. The three
// legend rows checked are the same whatever the water.
TEST(correction_bca, cas_et_groupes) {
    test::separateur_point point;
    const struct {
        test::analyse eau;
        const char* groupe;
    } cas[] = {
        {{{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "490"}}, "1"},
        {{{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "800"}}, "2"},
        {{{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "200"}}, "3"},
        {{{"Ca", "100"}, {"HCO3", "300"}, {"c25Lab", "500"}}, "4"},
        {{{"Ca", "100"}, {"Mg", "5"}, {"Na", "5"}, {"HCO3", "300"}}, "5"},
        {{{"Ca", "100"}, {"HCO3", "300"}}, "6"},
        {{{"Ca", "100"}, {"Cl", "177"}, {"c25°C", "800"}}, "7"},
        {{{"Na", "115"}, {"HCO3", "305"}, {"c25°C", "800"}}, "8"},
        {{{"Na", "115"}, {"Cl", "177"}, {"c25°C", "800"}}, "9"},
    };
    for (const auto& c : cas) {
        auto b = test::banc({c.eau});
        // The pass writes the legend texts into column 1, rows 1 to 9, of this 4 x 31 grid.
        grille_texte legendes(4, 31);
        b.options.correction_bca = true;
        b.options.reaffecter_groupes = true;
        b.options.legendes = &legendes;
        generateur_normal alea(sequence({0.75L, 0.625L}));
        b.calcule(nullptr, &alea);
        EXPECT_EQ(b.cellule("Groupe"), c.groupe) << b.cellule("TDS");
        EXPECT_EQ(legendes.cellule(1, 1), "1-ca bic cter : TDS = .8 x cter => g1=OK");
        EXPECT_EQ(legendes.cellule(1, 2), "2-ca bic cter : TDS < de 20  BCa_..");
        EXPECT_EQ(legendes.cellule(1, 9), "9-Bic et Ca vides");
    }
}

// Row 1 has a TDS near 410 mg/L, below 0.85 x 800 = 680 by more than 20, so it falls in case 2.
// Row 2 sits within 20 of 0.85 x 490 = 416.5, so it falls in case 1.
TEST(correction_bca, valeurs_corrigees_reproductibles) {
    test::separateur_point point;
    const test::analyse eau = {{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "800"}};
    auto b = test::banc({eau, {{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "490"}}});
    b.options.correction_bca = true;
    generateur_normal alea(sequence({0.75L, 0.625L}));
    b.calcule(nullptr, &alea);
    // Case 2 (TDS below 0.85 x c25 by more than 20): e2 = N x 20 / 3 with N the first draw.
    const long double s = 0.3125L, n = 0.5L * std::sqrt(-2 * std::log(s) / s);
    // The target TDS is 680 shifted by the first normal draw times 20 / 3.
    const long double t = 800 * 0.85L + n * 20 / 3;
    const long double tds = b.nombre("TDS"); // within half a unit of the exact TDS
    const long double p = tds - t;
    // The excess p is removed as Ca(HCO3)2, whose mass of 162.1142 = 40.08 + 2 x 61.0171 is split
    // between Ca and bicarbonate. The tolerance allows for TDS being read back rounded to a unit.
    EXPECT_NEAR(b.nombre("BCa_ca"), 100 - p / 162.1142L * 40.08L, 0.5 * 40.08L / 162.1142L + 0.01);
    EXPECT_NEAR(b.nombre("BCa_bic"), 300 - p / 162.1142L * 2 * 61.0171L,
                0.5 * 122.0342L / 162.1142L + 0.01);
    EXPECT_NEAR(b.nombre("BCa_tds"), t, 0.01);
    // Case 1: the measured values themselves.
    EXPECT_EQ(b.cellule("BCa_ca", 2), "100");
    EXPECT_EQ(b.cellule("BCa_bic", 2), "300");
    EXPECT_EQ(b.cellule("BCa_tds", 2), b.champ_de("TDS", 1, 2));
    // The same generator gives the same cells.
    auto c = test::banc({eau, {{"Ca", "100"}, {"HCO3", "300"}, {"Cl", "10"}, {"c25°C", "490"}}});
    c.options.correction_bca = true;
    // A new generator over the same sequence must give the same cells as the first run.
    generateur_normal meme(sequence({0.75L, 0.625L}));
    c.calcule(nullptr, &meme);
    EXPECT_EQ(c.table, b.table);
}

TEST(correction_bca, eau_non_bicarbonatee) {
    test::separateur_point point;
    // Na and Cl dominate this water. BCa_tds gets only the configured text after its bar, and the
    // summary flag is raised.
    auto b = test::banc(
        {{{"Ca", "10"}, {"HCO3", "50"}, {"Na", "500"}, {"Cl", "800"}, {"c25°C", "3000"}}});
    b.options.correction_bca = true;
    b.options.texte_eau_non_bicarbonatee = "pas Ca-HCO3";
    generateur_normal alea(sequence({0.75L, 0.625L}));
    const auto bilan = b.calcule(nullptr, &alea);
    EXPECT_EQ(b.cellule("BCa_tds"), " | pas Ca-HCO3");
    EXPECT_TRUE(bilan.bca_eau_non_bicarbonatee);
    EXPECT_EQ(b.cellule("Groupe"), ""); // groups are kept without "Réaffecter tous les Groupes"
}

// Messages are identified by number, so the texts show mN. The balances -4, 2 and 5 have a mean of
// 1 and a range of 9. With no conductivity deviation, both conductivity texts show "-".
TEST(bilan_du_calcul, textes_par_numero) {
    test::separateur_point point;
    bilan_calcul bilan;
    bilan.nb_analyses = 12;
    bilan.balance.ajoute(-4);
    bilan.balance.ajoute(2);
    bilan.balance.ajoute(5);
    bilan.duree_calcul_s = 0.25;
    const auto message = [](int n) { return "m" + std::to_string(n); };
    auto t = textes_du_bilan(bilan, message);
    EXPECT_EQ(t.statut, (std::vector<std::string>{"m968", "m966"}));
    EXPECT_EQ(t.balance, " Bal% = 1 % ");
    EXPECT_EQ(t.etendue_balance, " m1380 9 % ");
    EXPECT_EQ(t.etendue_conductivite, " m1380 - % ");
    EXPECT_EQ(t.conductivite, "  cC% = - % ");
    EXPECT_EQ(t.nombre, "12 m97");
    EXPECT_EQ(t.temps, "OK     m971 : 0.2 s");
    EXPECT_EQ(t.total, "TOTAL   00:00:00");
    EXPECT_TRUE(t.alerte.empty());
    // An extra 40 s adds to the total time and produces an alert text made of the three messages.
    t = textes_du_bilan(bilan, message, 40.0);
    EXPECT_EQ(t.temps, "OK =>  m972 : 40.0 s      m971 : 0.2 s");
    EXPECT_EQ(t.total, "TOTAL   00:00:40");
    EXPECT_EQ(t.alerte, "m973\nm972 : 40.0 s\nm971 : 0.2 s");
}

} // namespace
} // namespace ondavia
