// Activities, saturation indices and carbonate equilibria of the computation pass.
#include "core/computation/activity_models.hpp"
#include "core/computation/computed_texts.hpp"

#include "tests/core/computation_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

TEST(calcul_activites, constantes_a_25_degres) {
    // The Debye-Hückel a and b constants at 298.15 K must match to within 5e-5.
    const auto dh = debye_huckel(298.15L);
    EXPECT_NEAR(dh.a, 0.4913L, 5e-5);
    EXPECT_NEAR(dh.b, 0.3251L, 5e-5);
}

TEST(calcul_activites, les_cinq_modeles) {
    const auto dh = debye_huckel(298.15L);
    // The ionic strength is i = 0.01 and r = 0.1 is its square root. The ion has charge 2 (z² =
    // 4), size 5 and an extra coefficient of 0.165.
    const long double i = 0.01L, r = 0.1L;
    const long double a = dh.a, b = dh.b;
    const struct {
        modele_activite modele;
        long double log_gamma;
    } cas[] = {
        {modele_activite::wateq_debye_huckel, -4 * a * r / (1 + 5 * b * r) + 0.165L * i},
        {modele_activite::debye_huckel_simple, -4 * a * r},
        {modele_activite::debye_huckel, -4 * a * r / (1 + 5 * b * r)},
        {modele_activite::guntelberg, -4 * a * r / (1 + r)},
        {modele_activite::davies, -4 * a * (r / (1 + r) - 0.3L * i)},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(coefficient_activite(c.modele, 2, 5, 0.165L, i, r, dh), c.log_gamma, 1e-15)
            << static_cast<int>(c.modele);
    // Ca at I = 0.01 with the WATEQ model: about 0.68.
    EXPECT_NEAR(std::pow(10.0L, cas[0].log_gamma), 0.68L, 0.005);
}

TEST(calcul_activites, le_modele_choisi_change_gamma) {
    test::separateur_point point;
    std::vector<long double> gammas;
    for (int m = 0; m <= 4; ++m) {
        auto b = test::banc({{{"Ca", "200"}, {"HCO3", "400"}, {"Cl", "100"}, {"T°C", "25"}}});
        // The five models are taken by index 0 to 4, in the order in which the enum declares them.
        b.options.modele = static_cast<modele_activite>(m);
        b.calcule();
        // Field 3 of the Ca cell holds the activity coefficient.
        gammas.push_back(b.nombre("Ca", 3));
    }
    for (int m = 1; m <= 4; ++m)
        EXPECT_NE(gammas[static_cast<std::size_t>(m)], gammas[0]) << m;
    // The simple law lowers γ most.
    EXPECT_LT(gammas[1], gammas[2]);
}

// Each class starts at its lower bound: 4 is already "Très incrustante" and 9 is "Très fortement
// corrosive", while 3.9 is outside the frame. Langelier counts 0 as incrusting and any negative
// value as aggressive.
TEST(calcul_indices, classes_de_ryznar_et_langelier) {
    const struct {
        long double ri;
        const char* classe;
    } cas[] = {{3.9L, "hors cadre"},
               {4, "Très incrustante"},
               {5.5L, "Faiblement incrustante"},
               {6, "Equilibre"},
               {7, "Légèrement corrosive"},
               {7.5L, "Fortement corrosive"},
               {8.99L, "Fortement corrosive"},
               {9, "Très fortement corrosive"}};
    for (const auto& c : cas)
        EXPECT_EQ(classe_ryznar(c.ri), c.classe) << static_cast<double>(c.ri);
    EXPECT_EQ(tendance_langelier(0), "eau incrustante");
    EXPECT_EQ(tendance_langelier(-0.01L), "eau agressive");
}

TEST(calcul_indices, sans_so4_calcite_sans_gypse) {
    test::separateur_point point;
    // The water has no SO4 and no Mg, so only the calcite and aragonite indices can be computed.
    auto b = test::banc({{{"pH", "7.5"}, {"T°C", "15"}, {"Ca", "80"}, {"HCO3", "250"}}});
    b.calcule();
    EXPECT_FALSE(b.cellule("IsCalcite").empty());
    EXPECT_FALSE(b.cellule("IsAragonite").empty());
    EXPECT_TRUE(b.cellule("IsGypse").empty());
    EXPECT_TRUE(b.cellule("IsAnhydrite").empty());
    // No Mg: no dolomite.
    EXPECT_TRUE(b.cellule("IsDolomite").empty());
    // pHs = pH - SI, and the saturation ratio 10^SI after the bar.
    const long double si = b.nombre("IsCalcite");
    // The 0.011 tolerance allows for the rounding of both printed cells.
    EXPECT_NEAR(b.nombre("pHs calcite"), 7.5L - si, 0.011);
    EXPECT_NEAR(b.nombre("IsCalcite", 2), std::pow(10.0L, si), 0.03 * std::pow(10.0L, si));
    // Aragonite is more soluble than calcite.
    EXPECT_LT(b.nombre("IsAragonite"), si);
    // The Ryznar cell: four items separated by two spaces and a tab.
    const std::string& ryznar = b.cellule("Ryznar\tR-tendance\tLangelier\tL-tendance");
    EXPECT_EQ(std::count(ryznar.begin(), ryznar.end(), '\t'), 3) << ryznar;
    EXPECT_NE(ryznar.find("  \t"), std::string::npos);
}

// All eighteen columns depend on HCO3. Erasing it and recomputing must clear each one, not leave
// the first pass's text.
TEST(calcul_indices, sans_hco3_tout_est_vide_meme_apres_un_calcul) {
    test::separateur_point point;
    auto b =
        test::banc({{{"pH", "7.5"}, {"Ca", "80"}, {"Mg", "20"}, {"SO4", "100"}, {"HCO3", "250"}}});
    b.calcule();
    const char* colonnes[] = {"IsCalcite",
                              "pHs calcite",
                              "IsAragonite",
                              "pHs aragonite",
                              "IsDolomite",
                              "pHs dolomite",
                              "IsGypse",
                              "IsAnhydrite",
                              "Ryznar\tR-tendance\tLangelier\tL-tendance",
                              "pCO2 éq.[atm]",
                              "H2CO3 éq.[mmol/L]",
                              "CO3calc",
                              "CMTD",
                              "_TAC",
                              "_H2CO3",
                              "_HCO3",
                              "_CO3",
                              "_pCO2"};
    for (const char* c : colonnes)
        EXPECT_FALSE(b.cellule(c).empty()) << c;
    b.table.ecrit(b.table.cherche_colonne("HCO3"), 1, "");
    b.calcule();
    for (const char* c : colonnes)
        EXPECT_TRUE(b.cellule(c).empty()) << c;
}

// HCO3 at 244.0684 mg/L is 4 x 61.0171, that is 4 mmol/L. An empty or zero TAC is replaced by that
// value, and a TAC of 4 agrees with it.
TEST(calcul_carbonates, tac_manquant_ct_depuis_hco3) {
    test::separateur_point point;
    for (const char* tac : {"", "0", "4"}) {
        auto b = test::banc(
            {{{"pH", "7"}, {"T°C", "25"}, {"Ca", "80"}, {"HCO3", "244.0684"}, {"TAC", tac}}});
        b.calcule();
        const long double attendu =
            std::string(tac) == "4" ? 4 : 4.0L; // 4 mmol/L of HCO3 either way
        EXPECT_NEAR(b.nombre("_TAC"), attendu, 1e-6) << tac;
        EXPECT_NEAR(b.nombre("_TAC", 2), 4, 1e-6);
        // CT = TAC / (2 α2 + α1), and the three fractions sum to 1.
        const long double a0 = b.nombre("_H2CO3", 2), a1 = b.nombre("_HCO3", 2),
                          a2 = b.nombre("_CO3", 2);
        // The three fractions come from rounded cells, so their sum is checked to within 0.002.
        EXPECT_NEAR(a0 + a1 + a2, 1, 0.002);
        EXPECT_NEAR(b.nombre("CMTD"), 4 / (2 * a2 + a1), 0.01);
    }
    // Another TAC: CT follows it.
    auto b = test::banc({{{"pH", "7"}, {"Ca", "80"}, {"HCO3", "244.0684"}, {"TAC", "2"}}});
    b.calcule();
    EXPECT_NEAR(b.nombre("_TAC"), 2, 1e-9);
}

TEST(calcul_carbonates, pco2_depuis_h2co3_et_k0) {
    test::separateur_point point;
    auto b = test::banc({{{"pH", "7"}, {"T°C", "25"}, {"Ca", "80"}, {"HCO3", "244"}}});
    b.calcule();
    const long double h2co3 = b.nombre("H2CO3 éq.[mmol/L]") / 1000;
    const long double log_k0 = b.constantes.log_k_code("K0", 298.15L);
    // Field 2 of the pCO2 cell is log10 of H2CO3 in mol/L minus log10 K0 at 25 °C.
    EXPECT_NEAR(b.nombre("pCO2 éq.[atm]", 2), std::log10(h2co3) - log_k0, 0.011);
    // mg/L of H2CO3 beside the mmol/L.
    EXPECT_NEAR(b.nombre("H2CO3 éq.[mmol/L]", 2), 62.025L * h2co3 * 1000,
                0.01 * 62.025L * h2co3 * 1000);
}

TEST(calcul_silice, speciation_sans_constantes_puis_avec) {
    test::separateur_point point;
    {
        // Without Ki13 and Ki14, K13 = L = 1: all the silica is taken as H2SiO4.
        auto b = test::banc({{{"pH", "7"}, {"SiO2", "60.0843"}}});
        b.calcule();
        EXPECT_EQ(b.champ_de("SiO2", 1), "60.0843");
        EXPECT_NEAR(b.nombre("SiO2", 2), 1, 1e-9);
        EXPECT_EQ(b.champ_de("SiO2", 3), "0.000");
        // 1 mmol/L counted as H2SiO4 weighs 94.0843 mg/L.
        EXPECT_NEAR(b.nombre("H2SiO4"), 94.0843L, 0.01);
        EXPECT_NEAR(b.nombre("H4SiO4"), 0, 1e-5);
        // The silica ions are not summed: their meq/L field reads 0.
        EXPECT_EQ(b.nombre("H4SiO4", 2), 0);
    }
    {
        auto b = test::banc({{{"pH", "9.8"}, {"SiO2", "60.0843"}}});
        // Each added row has thirteen text columns, and the log K sits in the sixth.
        b.constantes.ajoute_ligne({"9", "H4SiO4", "H4SiO4 = H3SiO4- + H+", "Ki13", "", "-9.83", "",
                                   "", "", "", "", "", ""});
        b.constantes.ajoute_ligne({"10", "H4SiO4", "H4SiO4 = H2SiO4-2 + 2H+", "Ki14", "", "-23", "",
                                   "", "", "", "", "", ""});
        b.calcule();
        // Near pKa1 H4SiO4 and H3SiO4 share the silica about equally.
        const long double n4 = b.nombre("H4SiO4") / 96.0843L, n3 = b.nombre("H3SiO4") / 95.0843L;
        // With pKa 9.83 at pH 9.8, the H4SiO4 share is 1 / (1 + 10^-0.03), about 0.52.
        EXPECT_NEAR(n4 / (n4 + n3), 1 / (1 + std::pow(10.0L, 9.8L - 9.83L)), 0.01);
        EXPECT_EQ(b.champ_de("SiO2", 3), "-9.830");
        // Field 4 is the second step: -23 - (-9.83) = -13.17.
        EXPECT_EQ(b.champ_de("SiO2", 4), "-13.170");
    }
}

} // namespace
} // namespace ondavia
