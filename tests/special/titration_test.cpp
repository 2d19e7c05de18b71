// The titration simulation: pH of a diprotic acid computed by hand, species shares, the volume
// offset, the solution's volume with an added acid, the Gran curve, the turning points and
// the checks that keep hostile inputs from looping or reaching the canvas.
#include "diagrams/special/titration.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ondavia {
namespace {

// pKa 4 and 9, C0 0.01 mol/L, V0 50 mL, titrated by 0.1 mol/L base: equivalences at 5 and 10 mL.
reglages_titration diacide() {
    reglages_titration r;
    r.pka = {4, 9, 13};
    r.pka_coche = {true, true, false};
    r.c0 = 0.01L;
    r.v0 = 50;
    r.cr = 0.1L;
    r.reactif_acide = false;
    r.ph_initial_coche = false;
    r.mini_v = 0;
    r.maxi_v = 15;
    r.pas_v = 1;
    r.resolution = 1500;
    return r;
}

TEST(titration, diacide_calcule_a_la_main) {
    const auto k = constantes_de_titration(diacide());
    EXPECT_EQ(k.n_a, 2);
    EXPECT_EQ(k.v_off, 0);
    struct cas {
        long double vd, ph, tolerance;
    };
    // 0 mL: h² + K1·h − K1·C0 = 0; 2.5 mL: pKa1 + log(B/A) with B = Na + h; 5 mL: the
    // amphoteric √(K1K2C/(K1 + C)); 7.5 mL: pKa2 + log(C/B) with B + 2C = Na − [OH−].
    const cas table[] = {{0, 3.0217L, 0.0005L}, {2.5L, 4.0175L, 0.001L}, {5, 6.5024L, 0.002L}, {7.5L, 8.998L, 0.002L}};
    for (const auto& c : table)
        EXPECT_NEAR(static_cast<double>(ph_a(k, c.vd)), static_cast<double>(c.ph), static_cast<double>(c.tolerance))
            << static_cast<double>(c.vd);
}

TEST(titration, deux_points_d_equivalence_sans_artefact) {
    const auto c = calcule_titration(diacide());
    ASSERT_EQ(c.equivalences.size(), 2u);
    EXPECT_NEAR(static_cast<double>(c.equivalences[0].vd), 5, 0.05);
    EXPECT_NEAR(static_cast<double>(c.equivalences[1].vd), 10, 0.05);
    EXPECT_NEAR(static_cast<double>(c.equivalences[0].ph), 6.5, 0.3);
    // A finer step finds the same points (the inflection of the weak second acidity lies a
    // little before its equivalence).
    auto fin = diacide();
    fin.resolution = 6000;
    const auto c2 = calcule_titration(fin);
    ASSERT_EQ(c2.equivalences.size(), 2u);
    EXPECT_NEAR(static_cast<double>(c2.equivalences[0].vd), 5, 0.05);
    EXPECT_NEAR(static_cast<double>(c2.equivalences[1].vd), 10, 0.05);
}

TEST(titration, parts_des_especes) {
    auto r = diacide();
    r.pka_coche = {true, true, true};
    r.pka = {4, 9, 12};
    const auto k = constantes_de_titration(r);
    for (long double ph = 0; ph <= 14; ph += 0.5L) {
        const auto p = parts_especes(k, ph);
        EXPECT_NEAR(static_cast<double>(p[0] + p[1] + p[2] + p[3]), 100, 1e-9) << static_cast<double>(ph);
    }
    // Each pair crosses at its pKa.
    const struct {
        long double ph;
        int a, b;
    } croisements[] = {{4, 0, 1}, {9, 1, 2}, {12, 2, 3}};
    for (const auto& c : croisements) {
        const auto p = parts_especes(k, c.ph);
        EXPECT_NEAR(static_cast<double>(p[c.a]), static_cast<double>(p[c.b]), 1e-6);
    }
}

TEST(titration, emplacements_des_acidites) {
    reglages_titration r;
    r.pka_coche = {false, true, true};
    const auto k = constantes_de_titration(r);
    EXPECT_EQ(k.n_a, 2);
    EXPECT_EQ(k.pka_prime, (std::array<long double, 3>{10.35L, 13, 20}));
}

TEST(titration, decalage_du_ph_initial) {
    // Defaults: pH 7.85 is first reached at 16.25 mL of basic reagent, the offset one step beyond.
    reglages_titration r;
    const auto k = constantes_de_titration(r);
    EXPECT_NEAR(static_cast<double>(k.v_off), 16.30, 1e-9);
    const auto c = calcule_titration(r);
    ASSERT_FALSE(c.pas.empty());
    EXPECT_EQ(c.pas.front().vd, 0);
    EXPECT_NEAR(static_cast<double>(c.pas.front().ph), 7.93, 0.01);
    // Unchecked, with the base: the fully protonated system (pH ≈ (pKa1 − log C0) ÷ 2).
    r.ph_initial_coche = false;
    r.reactif_acide = false;
    EXPECT_NEAR(static_cast<double>(calcule_titration(r).pas.front().ph), 3.18, 0.01);
    // A pH_init below the protonated pH gives one step; 0 or below none.
    auto k2 = constantes_de_titration(reglages_titration{});
    EXPECT_NEAR(static_cast<double>(decalage_volume(k2, true, 1)), static_cast<double>(k2.dv), 1e-12);
    EXPECT_EQ(decalage_volume(k2, true, 0), 0);
    EXPECT_EQ(decalage_volume(k2, true, -3), 0);
}

TEST(titration, volume_de_la_solution_avec_un_acide) {
    // No acid system: the pH is that of the strong reagent diluted in V0 + the added volume.
    reglages_titration r;
    r.pka_coche = {false, false, false};
    r.ph_initial_coche = false;
    r.cr = 0.1L;
    r.v0 = 50;
    r.c0 = 1;
    auto k = constantes_de_titration(r);
    EXPECT_NEAR(static_cast<double>(ph_a(k, 50)), -std::log10(0.05), 1e-6);
    EXPECT_NEAR(static_cast<double>(ph_a(k, 10)), -std::log10(0.1 * 10 / 60), 1e-6);
    k.reactif_acide = false;
    EXPECT_NEAR(static_cast<double>(ph_a(k, 50)), 14 + std::log10(0.05), 1e-6);
    // The Gran curve follows the H+ in the solution: 20 × [H+] × Vtot ÷ (V0 × C0).
    r.mini_v = 0;
    r.maxi_v = 50;
    r.resolution = 10;
    const auto c = calcule_titration(r);
    ASSERT_EQ(c.pas.back().vd, 50);
    EXPECT_NEAR(static_cast<double>(c.pas.back().gran), 20 * 0.05 * 100 / 50, 1e-6);
}

TEST(titration, entrees_hostiles) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct cas {
        void (*change)(reglages_titration&);
        std::size_t problemes;
    };
    const cas table[] = {
        {[](reglages_titration&) {}, 0},
        {[](reglages_titration& r) { r.c0 = 0; }, 1},
        {[](reglages_titration& r) { r.v0 = -5; r.cr = 0; }, 2},
        {[](reglages_titration& r) { r.activite = true; r.gamma[2] = 0; }, 1},
        {[](reglages_titration& r) { r.resolution = 0; }, 1},
        {[](reglages_titration& r) { r.resolution = 1e12L; }, 1},
        {[](reglages_titration& r) { r.maxi_v = r.mini_v; }, 1},
        {[](reglages_titration& r) { r.mini_ph = 14; r.maxi_ph = 0; }, 1},
        {[](reglages_titration& r) { r.pas_v = 1e-9L; }, 1},
        {[](reglages_titration& r) { r.pas_v = 0; r.pas_ph = -1; }, 0}, // steps of 0 or below replaced
        {[](reglages_titration& r) { r.pka[0] = std::numeric_limits<long double>::infinity(); }, 1},
    };
    for (std::size_t i = 0; i < std::size(table); ++i) {
        reglages_titration r;
        table[i].change(r);
        EXPECT_EQ(verifie_titration(r, 100000).size(), table[i].problemes) << i;
        EXPECT_GT(r.pas_v, 0) << i;
    }
    // A NaN balance (a NaN pKa the check refuses) still ends with a finite pH.
    reglages_titration r;
    r.pka[0] = nan;
    r.ph_initial_coche = false;
    const auto k = constantes_de_titration(r);
    const long double ph = ph_a(k, 1);
    EXPECT_TRUE(ph >= 0 && ph <= 14);
    // Every value of a pass is finite.
    for (const auto& p : calcule_titration(reglages_titration{}).pas) {
        ASSERT_TRUE(std::isfinite(static_cast<double>(p.ph + p.derivee + p.derivee_seconde + p.gran)));
        for (long double e : p.especes)
            ASSERT_TRUE(std::isfinite(static_cast<double>(e)));
    }
}

} // namespace
} // namespace ondavia
