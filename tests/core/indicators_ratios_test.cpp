// Hardness, ratios, residual alkalinity, Chadha and Durov coordinates of whole waters.
#include "core/cell_numbers.hpp"
#include "core/indicators_durov_chadha.hpp"
#include "core/indicators_hardness_ratios.hpp"
#include "indicators_waters.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ondavia {
namespace {

using test::eau_a;
using test::eau_b;

std::map<std::string, std::string> cellules(const valeurs_analyse& v) {
    std::map<std::string, std::string> m;
    for (auto& c : cellules_durete_rapports(v))
        m[std::string(c.colonne)] = c.texte;
    for (auto& c : cellules_durov_chadha(v))
        m[std::string(c.colonne)] = c.texte;
    return m;
}

class indicateurs_ioniques : public ::testing::Test {
  protected:
    void SetUp() override { definit_separateur_decimal('.'); }
    void TearDown() override { definit_separateur_decimal('.'); }
};

// Water A by hand (meq/L: Ca 2, Mg 2, Na 1, K 1; Cl 1, SO4 2, HCO3 2, CO3 0):
//   hardness (1 + 1) × 10 = 20; IEB 1 − 2/1 = −1; Cl/Cl+HCO3 1/3; Na+K/Na+K+Ca 2/4;
//   Mg/Ca = Ca/Mg = Na/K = Cl/Na = 1; Sr/Ca 0.01 × 1000 = 10; Ca+Mg 4; Na+K 2;
//   Br/Cl 0.79904 / 35.453 = 0.022538; Act.Rés.Ca 2 − 2 = 0; Act.Rés.Ca+Mg 2 − 2 − 2 = −2;
//   C = 6, d = 4 − 2 = 2, 33.33 %; A = 5, e = 2 − 1 − 2 = −1, −20 %;
//   Durov Y (1 − (1 + 1 + 1)/6) × 100 = 50; Durov X (1 − (0.5 + 2)/5) × 100 = 50.
TEST_F(indicateurs_ioniques, eau_melangee_calculee_a_la_main) {
    const std::map<std::string, std::string> attendu = {
        {"dureté[°THf]", "  20"},
        {"IEB", "-1.000"},
        {"Cl/Cl+HCO3", "0.3333"},
        {"Na+K/Na+K+Ca", "0.5000"},
        {"Mg/Ca", "1.000"},
        {"Sr/Ca", "10.00"},
        {"Ca/Mg", "1.000"},
        {"Na/K", "1.000"},
        {"Cl/Na", "1.000"},
        {"Ca+Mg", "4.000"},
        {"Na+K", "2.000"},
        {"Br/Cl", "0.02254"},
        {"Act.Rés.Ca", "0.00000"},
        {"Act.Rés.Ca+Mg", "-2.00000"},
        {"Ca+Mg-Na-K", "33.330 | 2.000"},
        {"HCO3+CO3-Cl-SO4", "-20.000 | -1.000"},
        {"Durov_Y_NaK_Ca", "50.000"},
        {"Durov_X_SO4_HCO3", "50.000"},
    };
    EXPECT_EQ(cellules(eau_a()), attendu);
}

// Water B by hand (meq/L: Mg 1, Na 2; HCO3 1, SO4 1; no Ca, K, Cl, Sr, Br):
//   hardness 0.5 × 10 = 5; every ratio over Ca, Cl, K or Na with Cl is empty; Ca+Mg 1;
//   Na+K 2; Act.Rés.Ca 1 − 0 = 1; Act.Rés.Ca+Mg 1 − 0 − 1 = 0;
//   C = 3, d = 1 − 2 = −1, −33.333 %; A = 2, e = 1 − 1 = 0;
//   Durov Y (1 − (0.5 + 2)/3) × 100 = 16.67; Durov X (1 − 1/2) × 100 = 50.
TEST_F(indicateurs_ioniques, eau_sodique_sans_calcium_ni_chlorure) {
    const std::map<std::string, std::string> attendu = {
        {"dureté[°THf]", "    5"},
        {"IEB", ""},
        {"Cl/Cl+HCO3", ""},
        {"Na+K/Na+K+Ca", ""},
        {"Mg/Ca", ""},
        {"Sr/Ca", ""},
        {"Ca/Mg", ""},
        {"Na/K", ""},
        {"Cl/Na", ""},
        {"Ca+Mg", "1.000"},
        {"Na+K", "2.000"},
        {"Br/Cl", ""},
        {"Act.Rés.Ca", "1.00000"},
        {"Act.Rés.Ca+Mg", "0.00000"},
        {"Ca+Mg-Na-K", "-33.333 | -1.000"},
        {"HCO3+CO3-Cl-SO4", "0.000 | 0.000"},
        {"Durov_Y_NaK_Ca", "16.670"},
        {"Durov_X_SO4_HCO3", "50.000"},
    };
    EXPECT_EQ(cellules(eau_b()), attendu);
}

TEST_F(indicateurs_ioniques, eau_vide_ne_garde_que_l_alcalinite_residuelle) {
    std::map<std::string, std::string> attendu;
    for (auto& [nom, texte] : cellules(valeurs_analyse{}))
        attendu[nom] = "";
    attendu["Act.Rés.Ca"] = "0.00000";
    attendu["Act.Rés.Ca+Mg"] = "0.00000";
    EXPECT_EQ(cellules(valeurs_analyse{}), attendu);
}

TEST_F(indicateurs_ioniques, durete_de_40_08_mg_de_ca_et_24_305_mg_de_mg) {
    valeurs_analyse v;
    v.ca = test::ca(40.08L);
    v.mg = test::mg(24.305L);
    ASSERT_TRUE(durete_francaise(v));
    EXPECT_NEAR(static_cast<double>(*durete_francaise(v)), 20.0, 1e-12);
}

TEST_F(indicateurs_ioniques, chaque_rapport_est_vide_quand_un_ion_diviseur_manque) {
    // Each ratio with the ion it needs removed from water A.
    struct cas {
        const char* colonne;
        quantite_ion valeurs_analyse::*ion;
    };
    const cas table[] = {
        {"IEB", &valeurs_analyse::cl},          {"Cl/Cl+HCO3", &valeurs_analyse::cl},
        {"Na+K/Na+K+Ca", &valeurs_analyse::ca}, {"Mg/Ca", &valeurs_analyse::ca},
        {"Mg/Ca", &valeurs_analyse::mg},        {"Sr/Ca", &valeurs_analyse::ca},
        {"Sr/Ca", &valeurs_analyse::sr},        {"Ca/Mg", &valeurs_analyse::mg},
        {"Ca/Mg", &valeurs_analyse::ca},        {"Na/K", &valeurs_analyse::k},
        {"Na/K", &valeurs_analyse::na},         {"Cl/Na", &valeurs_analyse::na},
        {"Cl/Na", &valeurs_analyse::cl},        {"Br/Cl", &valeurs_analyse::cl},
        {"Br/Cl", &valeurs_analyse::br},
    };
    for (const auto& c : table) {
        valeurs_analyse v = eau_a();
        ASSERT_FALSE(cellules(v)[c.colonne].empty()) << c.colonne;
        v.*c.ion = quantite_ion{};
        EXPECT_EQ(cellules(v)[c.colonne], "") << c.colonne;
    }
}

TEST_F(indicateurs_ioniques, un_resultat_non_fini_vide_la_cellule) {
    // A species table edited to give Cl no charge: mmol Cl > 0 but meq Cl = 0.
    valeurs_analyse v = eau_a();
    v.cl.meq = 0;
    v.na = v.k = quantite_ion{};
    auto m = cellules(v);
    EXPECT_EQ(m["IEB"], ""); // 1 − 0 / 0
    EXPECT_EQ(m["Cl/Cl+HCO3"], "0.0000");
    v.hco3 = quantite_ion{};
    EXPECT_EQ(cellules(v)["Cl/Cl+HCO3"], ""); // 0 / 0
}

TEST_F(indicateurs_ioniques, les_coordonnees_suivent_leur_total) {
    // Without cations the cation coordinates are empty and the anion ones stay.
    valeurs_analyse sans_cations = eau_a();
    sans_cations.ca = sans_cations.mg = sans_cations.na = sans_cations.k = quantite_ion{};
    auto m = cellules(sans_cations);
    EXPECT_EQ(m["Ca+Mg-Na-K"], "");
    EXPECT_EQ(m["Durov_Y_NaK_Ca"], "");
    EXPECT_EQ(m["HCO3+CO3-Cl-SO4"], "-20.000 | -1.000");
    EXPECT_EQ(m["Durov_X_SO4_HCO3"], "50.000");

    valeurs_analyse sans_anions = eau_a();
    sans_anions.cl = sans_anions.so4 = sans_anions.hco3 = sans_anions.co3 = quantite_ion{};
    m = cellules(sans_anions);
    EXPECT_EQ(m["HCO3+CO3-Cl-SO4"], "");
    EXPECT_EQ(m["Durov_X_SO4_HCO3"], "");
    EXPECT_EQ(m["Ca+Mg-Na-K"], "33.330 | 2.000");
}

TEST_F(indicateurs_ioniques, le_carbonate_compte_dans_l_alcalinite_et_chadha) {
    // Water A with 1 meq/L of CO3 (30.0046 mg/L): Act.Rés.Ca = 1 + 2 − 2 = 1,
    // Act.Rés.Ca+Mg = −1; A = 6, e = 3 − 1 − 2 = 0; Durov X (1 − 2.5/6) × 100 = 58.33.
    valeurs_analyse v = eau_a();
    v.co3 = test::co3(30.0046L);
    auto m = cellules(v);
    EXPECT_EQ(m["Act.Rés.Ca"], "1.00000");
    EXPECT_EQ(m["Act.Rés.Ca+Mg"], "-1.00000");
    EXPECT_EQ(m["HCO3+CO3-Cl-SO4"], "0.000 | 0.000");
    EXPECT_EQ(m["Durov_X_SO4_HCO3"], "58.330");
}

TEST_F(indicateurs_ioniques, les_cellules_suivent_le_separateur_decimal) {
    definit_separateur_decimal(',');
    auto m = cellules(eau_a());
    EXPECT_EQ(m["Cl/Cl+HCO3"], "0,3333");
    EXPECT_EQ(m["Ca+Mg-Na-K"], "33,330 | 2,000");
}

} // namespace
} // namespace ondavia
