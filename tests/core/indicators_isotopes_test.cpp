// pe from eH, carbon sampling volumes, δ13C models, tritium ages and the ionic strength cell.
#include "core/cell_numbers.hpp"
#include "core/indicators_carbon.hpp"
#include "core/indicators_carbon13.hpp"
#include "core/indicators_ionic_strength.hpp"
#include "core/indicators_redox.hpp"
#include "core/indicators_tritium.hpp"
#include "indicators_waters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ondavia {
namespace {

using test::eau_c;

class indicateurs_isotopes : public ::testing::Test {
  protected:
    void SetUp() override { definit_separateur_decimal('.'); }
    void TearDown() override { definit_separateur_decimal('.'); }
};

// pe = eH / 1000 × F / (ln 10 × R × T): 400 mV at 298.15 K is 0.4 × 96485.30929 /
// (2.302585 × 8.3145107 × 298.15) = 6.76136, written 6.76140 at five significant digits;
// −150 mV at 283.15 K is −2.66983 (one more digit for the sign).
TEST_F(indicateurs_isotopes, pe_depuis_eh) {
    struct cas {
        const char* cellule;
        long double kelvin;
        const char* attendu;
    } table[] = {
        {"400", 298.15L, "400 | 6.76140"},
        {" 400 |  1.00000", 298.15L, "400 | 6.76140"}, // the previous pe is replaced
        {"-150", 283.15L, "-150 | -2.66983"},
        {"0", 298.15L, "0 | 0.00000"},
    };
    for (const auto& c : table) {
        const auto texte = texte_eh(c.cellule, c.kelvin);
        ASSERT_TRUE(texte) << c.cellule;
        EXPECT_EQ(*texte, c.attendu) << c.cellule;
    }
    EXPECT_NEAR(static_cast<double>(*pe_depuis_eh(400, 298.15L)), 6.76, 0.005);
}

TEST_F(indicateurs_isotopes, eh_sans_mesure_reste_tel_quel) {
    EXPECT_FALSE(texte_eh("", 298.15L));
    EXPECT_FALSE(texte_eh("   ", 298.15L));
    // A cell that starts with a bar holds no measurement, whatever follows.
    EXPECT_FALSE(texte_eh(" | 6.76136", 298.15L));
    EXPECT_FALSE(texte_eh("| 6.76136", 298.15L));
}

TEST_F(indicateurs_isotopes, eh_sans_temperature_garde_la_mesure) {
    EXPECT_FALSE(pe_depuis_eh(400, 0));
    EXPECT_EQ(texte_eh("400 | 6.76140", 0), "400");
}

// Water C: X = 5 × 12 + 10^-3 × 12 × 1000 + 6 × 12 / 60 = 60 + 12 + 1.2 = 73.2 mg C/L and
// Y = 60. C14calc: 3000 / 73.2 = 40.98 L, 3000 / 60 = 50 L, 1 × 50 / 1000 × 208.3 = 10.415 g.
// C13calc: 12 / 73.2 × 1000 = 163.9 mL, 12 / 60 × 1000 = 200 mL.
TEST_F(indicateurs_isotopes, volumes_de_prelevement_d_une_eau_bicarbonatee) {
    const auto c = carbone_inorganique(eau_c());
    EXPECT_NEAR(static_cast<double>(c.total), 73.2, 1e-12);
    EXPECT_NEAR(static_cast<double>(c.bicarbonate), 60.0, 1e-12);
    EXPECT_EQ(texte_c14(volumes_c14(eau_c())),
              "  41.0 L d eau pour 3g de C ( HCO3 seul =>   50.0 L ) BaSO4 <=   10.4g BaCl2");
    EXPECT_EQ(texte_c13(volumes_c13(eau_c())),
              "  164 mL d eau pour 1 mmole de C ( HCO3 seul =>   200 mL )");
}

TEST_F(indicateurs_isotopes, sans_equilibres_carbonates_ni_acide_carbonique_ni_carbonate) {
    // The carbonate step was not done: whatever the carbonate members hold (such as the
    // values of another analysis), only the bicarbonate carbon counts.
    valeurs_analyse v = eau_c();
    v.carbonates.calcules = false;
    const auto c = carbone_inorganique(v);
    EXPECT_EQ(c.total, c.bicarbonate);
    EXPECT_EQ(texte_c14(volumes_c14(v)),
              "  50.0 L d eau pour 3g de C ( HCO3 seul =>   50.0 L ) BaSO4 <=   10.4g BaCl2");
    EXPECT_EQ(texte_c13(volumes_c13(v)),
              "  200 mL d eau pour 1 mmole de C ( HCO3 seul =>   200 mL )");
}

TEST_F(indicateurs_isotopes, sans_carbone_les_volumes_sont_nuls) {
    const valeurs_analyse v;
    EXPECT_EQ(texte_c14(volumes_c14(v)),
              "    0.0 L d eau pour 3g de C ( HCO3 seul =>     0.0 L ) BaSO4 <=     0.0g BaCl2");
    EXPECT_EQ(texte_c13(volumes_c13(v)),
              "      0 mL d eau pour 1 mmole de C ( HCO3 seul =>       0 mL )");
}

// Water C at 298.15 K: ε1 = −373/T + 0.19 = −1.06105, ε2 = −9552/T + 24.1 = −7.93756,
// ε3 = 9037/T − 22.73 = 7.58025, ε4 = ε3 − 2988000/T² + 7666.3/T − 2.4612 = −2.78134,
// ε5 = −4232/T + 15.1 = 0.90580. With α0 = 0.2, α1 = 0.8, α2 = 0, CT = 5, δ = −12:
//   open:   δo = 0.2 (ε1 − 21) + 0.8 (−21 − ε2) = −4.41221 − 10.44995 = −14.86216
//           go = −12 − (0.2 ε1 − 0.8 ε2) = −12 − 6.13784 = −18.13784
//   closed: C0 = 1, C1 = 4, C2 = 0; δf = 0.6 (−21 + ε1) + 0.4 ε4 = −13.23663 − 1.11254 = −14.34917
//           gf = (−12 × 5 − 2 ε4) / 3 − ε1 = −18.14577 + 1.06105 = −17.08472
TEST_F(indicateurs_isotopes, delta13c_d_une_eau_bicarbonatee) {
    const auto ouvert = c13_systeme_ouvert(eau_c(), -12.0L);
    const auto ferme = c13_systeme_ferme(eau_c(), -12.0L);
    ASSERT_TRUE(ouvert);
    ASSERT_TRUE(ferme);
    EXPECT_NEAR(static_cast<double>(ouvert->delta), -14.86216, 1e-5);
    EXPECT_NEAR(static_cast<double>(*ouvert->gaz), -18.13784, 1e-5);
    EXPECT_NEAR(static_cast<double>(ferme->delta), -14.34917, 1e-5);
    EXPECT_NEAR(static_cast<double>(*ferme->gaz), -17.08472, 1e-5);
    EXPECT_EQ(texte_c13_ouvert(ouvert),
              "-14.862 | -18.138 | -1.061 | -7.938 | 7.580 | -2.781 | 0.906");
    EXPECT_EQ(texte_c13_ferme(ferme), "-14.349 | -17.085 | 1.000 | 4.000 | 0.000 | 5.000");
    EXPECT_EQ(texte_c13_gaz(ouvert->gaz), "-18.138");
    EXPECT_EQ(texte_c13_gaz(ferme->gaz), "-17.085");
}

// With some carbonate (α0 = 0.1, α1 = 0.85, α2 = 0.05, CT = 4, δ = −12):
//   δo = 0.1 (ε1 − 21) + 0.85 (−21 − ε2) + 0.05 (ε4 − 21) = −2.20610 − 11.10307 − 1.18907 =
//   −14.49824 go = −12 − (0.1 ε1 − 0.85 ε2 + 0.05 ε3) = −12 − 7.01984 = −19.01984 C0 = 0.4, C1
//   = 3.4, C2 = 0.2; δf = 0.55 (ε1 − 21) + 0.45 ε4 = −12.13358 − 1.25160 = −13.38518 gf = (−48
//   − 1.8 ε4) / 2.2 − ε1 = −19.54254 + 1.06105 = −18.48149
TEST_F(indicateurs_isotopes, delta13c_avec_du_carbonate) {
    valeurs_analyse v = eau_c();
    v.carbonates.alpha0 = 0.1L;
    v.carbonates.alpha1 = 0.85L;
    v.carbonates.alpha2 = 0.05L;
    v.carbonates.carbone_total = 4;
    const auto ouvert = c13_systeme_ouvert(v, -12.0L);
    const auto ferme = c13_systeme_ferme(v, -12.0L);
    ASSERT_TRUE(ouvert && ferme);
    EXPECT_NEAR(static_cast<double>(ouvert->delta), -14.49824, 1e-5);
    EXPECT_NEAR(static_cast<double>(*ouvert->gaz), -19.01984, 1e-5);
    EXPECT_NEAR(static_cast<double>(ferme->delta), -13.38518, 1e-5);
    EXPECT_NEAR(static_cast<double>(*ferme->gaz), -18.48149, 1e-5);
    EXPECT_EQ(texte_c13_ferme(ferme), "-13.385 | -18.481 | 0.400 | 3.400 | 0.200 | 4.000");
}

TEST_F(indicateurs_isotopes, delta13c_vide_sans_carbone_total) {
    valeurs_analyse v = eau_c();
    for (long double ct : {0.0L, -1.0L}) {
        v.carbonates.carbone_total = ct;
        EXPECT_FALSE(c13_systeme_ouvert(v, -12.0L));
        EXPECT_FALSE(c13_systeme_ferme(v, -12.0L));
        EXPECT_EQ(texte_c13_ouvert(c13_systeme_ouvert(v, -12.0L)), "");
        EXPECT_EQ(texte_c13_ferme(c13_systeme_ferme(v, -12.0L)), "");
    }
    // Carbonate equilibria not computed: no carbon, whatever CT held before.
    v = eau_c();
    v.carbonates.calcules = false;
    EXPECT_FALSE(c13_systeme_ouvert(v, -12.0L));
    EXPECT_FALSE(c13_systeme_ferme(v, -12.0L));
}

TEST_F(indicateurs_isotopes, delta13c_sans_mesure_laisse_le_gaz_vide) {
    const auto ouvert = c13_systeme_ouvert(eau_c(), std::nullopt);
    const auto ferme = c13_systeme_ferme(eau_c(), std::nullopt);
    ASSERT_TRUE(ouvert && ferme);
    EXPECT_FALSE(ouvert->gaz);
    EXPECT_FALSE(ferme->gaz);
    EXPECT_EQ(texte_c13_ouvert(ouvert), "-14.862 |  | -1.061 | -7.938 | 7.580 | -2.781 | 0.906");
    EXPECT_EQ(texte_c13_ferme(ferme), "-14.349 |  | 1.000 | 4.000 | 0.000 | 5.000");
    EXPECT_EQ(texte_c13_gaz(ouvert->gaz), "");
    // A measured 0 ‰ is a measurement.
    EXPECT_TRUE(c13_systeme_ouvert(eau_c(), 0.0L)->gaz);
}

// T½ / ln 2 = 12.32 / 0.693147 = 17.77400 years. Ct = 4.05 (C0 / 2): piston 12.32, exp. 17.77;
// Ct = 2: piston 17.774 × ln 4.05 = 24.86, exp. 17.774 × 6.1 / 2 = 54.21;
// Ct = 16.2 (2 C0): piston −12.32, exp. 17.774 × (−8.1 / 16.2) = −8.887.
TEST_F(indicateurs_isotopes, ages_tritium) {
    const reglages_indicateurs r; // C0 = 8.1, T1/2 = 12.32
    struct cas {
        long double tritium;
        const char* attendu;
    } table[] = {
        {8.1L, "    0.0 \t     0.0"},
        {4.05L, "  12.3 \t   17.8"},
        {2.0L, "  24.9 \t   54.2"},
        {16.2L, "  -12.3 \t     -8.9"},
        {0.0L, ""},
        {-1.0L, ""},
    };
    for (const auto& c : table)
        EXPECT_EQ(texte_age_tritium(ages_tritium_de(c.tritium, r)), c.attendu)
            << static_cast<double>(c.tritium);
    const auto a = ages_tritium_de(2.0L, r);
    ASSERT_TRUE(a);
    EXPECT_NEAR(static_cast<double>(a->piston), 24.86080, 1e-5);
    EXPECT_NEAR(static_cast<double>(a->exponentiel), 54.21071, 1e-5);
}

TEST_F(indicateurs_isotopes, ages_tritium_avec_d_autres_reglages) {
    // C0 = 20, T1/2 = 12.43: 5 TU are two half-lives in the piston model (24.86 years) and
    // 3 × 12.43 / ln 2 = 53.80 years in the exponential model.
    const reglages_indicateurs r{20, 12.43L};
    EXPECT_EQ(texte_age_tritium(ages_tritium_de(5, r)), "  24.9 \t   53.8");
    EXPECT_FALSE(ages_tritium_de(5, reglages_indicateurs{0, 12.32L}));
}

// FI: I = 0.01 mol/L is 10 mmol/L; 616.1 µS/cm × 0.016230838593327322 = 9.99982 mmol/L.
TEST_F(indicateurs_isotopes, force_ionique) {
    EXPECT_EQ(texte_force_ionique(0.01L, 616.1L), "10.00000  |  9.99980");
    EXPECT_EQ(texte_force_ionique(0, 0), "0.00000  |  0.00000");
    EXPECT_EQ(texte_force_ionique(std::numeric_limits<long double>::quiet_NaN(), 1), "");
}

} // namespace
} // namespace ondavia
