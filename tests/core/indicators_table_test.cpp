// Writing the indicators into the analysis table, and the concentration factor.
#include "core/analysis_table.hpp"
#include "core/cell_numbers.hpp"
#include "core/indicators.hpp"
#include "core/indicators_concentration_factor.hpp"
#include "indicators_waters.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ondavia {
namespace {

class ecriture_indicateurs : public ::testing::Test {
  protected:
    void SetUp() override {
        definit_separateur_decimal('.');
        table.definit_nb_analyses(2);
    }
    void TearDown() override { definit_separateur_decimal('.'); }

    std::string lit(std::string_view nom, int ligne) const {
        const int c = table.cherche_colonne(nom);
        EXPECT_GE(c, 0) << nom;
        return c < 0 ? std::string("<absente>") : table.cellule(c, ligne);
    }
    void met(std::string_view nom, int ligne, std::string texte) {
        table.ecrit(table.cherche_colonne(nom), ligne, std::move(texte));
    }
    void retire_colonne(std::string_view nom) {
        table.ecrit(table.cherche_colonne(nom), 0, "ancienne");
    }

    // Water A with the carbonate equilibria of water C, measured at 25 °C.
    static valeurs_analyse eau_complete() {
        valeurs_analyse v = test::eau_a();
        v.carbonates = test::eau_c().carbonates;
        v.temperature_kelvin = 298.15L;
        v.force_ionique = 0.01L;
        v.conductivite_calculee = 616.1L;
        return v;
    }

    table_analyses table;
    const reglages_indicateurs reglages;
};

// Row 1: water A with the carbonates of water C (HCO3 2 meq, SO4 2 meq): X = 24 + 12 + 1.2 =
// 37.2 mg C/L, Y = 24; C14calc 3000 / 37.2 = 80.6 L, 3000 / 24 = 125 L, 2 × 125 / 1000 × 208.3
// = 52.1 g; C13calc 12 / 37.2 × 1000 = 323 mL, 500 mL. The δ13C models depend only on T, the
// fractions, CT and the measured −12 ‰ (see the isotope tests); pe, ages and FI likewise.
TEST_F(ecriture_indicateurs, une_analyse_complete) {
    met("eH", 1, "400");
    met("3H", 1, "2");
    met("13C", 1, "-12");
    ecrit_indicateurs(table, 1, eau_complete(), reglages);

    const std::map<std::string, std::string> attendu = {
        {"dureté[°THf]", "  20"},
        {"IEB", "-1.000"},
        {"Br/Cl", "0.02254"},
        {"Act.Rés.Ca+Mg", "-2.00000"},
        {"Ca+Mg-Na-K", "33.330 | 2.000"},
        {"Durov_X_SO4_HCO3", "50.000"},
        {"eH", "400 | 6.76140"},
        {"3H", "2"},
        {"age3H", "  24.9 \t   54.2"},
        {"C14calc", "  80.6 L d eau pour 3g de C ( HCO3 seul => 125.0 L ) BaSO4 <=   52.1g BaCl2"},
        {"C13calc", "  323 mL d eau pour 1 mmole de C ( HCO3 seul =>   500 mL )"},
        {"C13Ouvert", "-14.862 | -18.138 | -1.061 | -7.938 | 7.580 | -2.781 | 0.906"},
        {"C13Fermé", "-14.349 | -17.085 | 1.000 | 4.000 | 0.000 | 5.000"},
        {"C13gazOuvert", "-18.138"},
        {"C13gazFermé", "-17.085"},
        {"FI", "10.00000  |  9.99980"},
    };
    for (const auto& [nom, texte] : attendu)
        EXPECT_EQ(lit(nom, 1), texte) << nom;
    // The second analysis is not touched.
    for (const auto& [nom, texte] : attendu)
        EXPECT_EQ(lit(nom, 2), "") << nom;
}

TEST_F(ecriture_indicateurs, une_nouvelle_passe_vide_ce_qui_ne_se_calcule_plus) {
    // Cells filled by an earlier pass, for an analysis that now lacks Ca, Cl, carbonate
    // equilibria, tritium and a δ13C measurement.
    for (const char* nom :
         {"IEB", "Mg/Ca", "age3H", "C13Ouvert", "C13Fermé", "C13gazOuvert", "C13gazFermé", "Br/Cl"})
        met(nom, 2, "ancien");
    met("eH", 2, "");
    met("13C", 2, "-8");
    valeurs_analyse v = test::eau_b();
    v.carbonates = test::eau_c().carbonates;
    v.carbonates.calcules = false; // no HCO3 activity: the members are leftovers
    ecrit_indicateurs(table, 2, v, reglages);
    for (const char* nom : {"IEB", "Mg/Ca", "age3H", "C13Ouvert", "C13Fermé", "C13gazOuvert",
                            "C13gazFermé", "Br/Cl", "eH"})
        EXPECT_EQ(lit(nom, 2), "") << nom;
    EXPECT_EQ(lit("dureté[°THf]", 2), "    5");
    // Bicarbonate carbon alone: 1 meq/L is 12 mg C/L, 250 L and 1000 mL.
    EXPECT_EQ(lit("C14calc", 2),
              "250.0 L d eau pour 3g de C ( HCO3 seul => 250.0 L ) BaSO4 <=   52.1g BaCl2");
    EXPECT_EQ(lit("C13calc", 2), "1000 mL d eau pour 1 mmole de C ( HCO3 seul => 1000 mL )");
}

TEST_F(ecriture_indicateurs, tritium_sous_la_limite_de_detection) {
    // "<4.05" reads 4.05 TU (C0 / 2): piston 12.32 years, exponential 17.77 years.
    met("3H", 1, "<4.05");
    ecrit_indicateurs(table, 1, eau_complete(), reglages);
    EXPECT_EQ(lit("age3H", 1), "  12.3 \t   17.8");
    EXPECT_EQ(lit("3H", 1), "<4.05");
}

TEST_F(ecriture_indicateurs, un_13c_vide_laisse_les_gaz_vides) {
    met("13C", 1, " ");
    ecrit_indicateurs(table, 1, eau_complete(), reglages);
    EXPECT_EQ(lit("C13Ouvert", 1), "-14.862 |  | -1.061 | -7.938 | 7.580 | -2.781 | 0.906");
    EXPECT_EQ(lit("C13gazOuvert", 1), "");
    EXPECT_EQ(lit("C13gazFermé", 1), "");
}

TEST_F(ecriture_indicateurs, une_colonne_absente_est_sautee_sans_etre_creee) {
    for (const char* nom : {"C14calc", "Mg/Ca", "FI", "Durov_Y_NaK_Ca"})
        retire_colonne(nom);
    table.definit_ajout_automatique(true);
    const int colonnes = table.nb_colonnes();
    const table_analyses avant = table;
    ecrit_indicateurs(table, 1, eau_complete(), reglages);
    EXPECT_EQ(table.nb_colonnes(), colonnes);
    for (const char* nom : {"C14calc", "Mg/Ca", "FI", "Durov_Y_NaK_Ca"})
        EXPECT_EQ(table.cherche_colonne(nom), -1) << nom;
    EXPECT_EQ(lit("dureté[°THf]", 1), "  20");
    EXPECT_EQ(lit("C13calc", 1), "  323 mL d eau pour 1 mmole de C ( HCO3 seul =>   500 mL )");
    // Only row 1 changed.
    for (int c = 0; c < table.nb_colonnes(); ++c)
        EXPECT_EQ(table.cellule(c, 2), avant.cellule(c, 2));
}

TEST_F(ecriture_indicateurs, age_et_delta13c_suivent_leurs_colonnes_maitresses) {
    // Without 3H the age is left as it is; without C13Ouvert the other δ13C cells too.
    met("age3H", 1, "garde");
    met("C13Fermé", 1, "garde");
    met("C13gazFermé", 1, "garde");
    retire_colonne("3H");
    retire_colonne("C13Ouvert");
    ecrit_indicateurs(table, 1, eau_complete(), reglages);
    EXPECT_EQ(lit("age3H", 1), "garde");
    EXPECT_EQ(lit("C13Fermé", 1), "garde");
    EXPECT_EQ(lit("C13gazFermé", 1), "garde");
}

TEST_F(ecriture_indicateurs, les_deux_etapes_de_la_passe) {
    met("eH", 1, "400");
    const colonnes_indicateurs colonnes(table);
    ecrit_durete_et_rapports(table, colonnes, 1, eau_complete());
    EXPECT_EQ(lit("dureté[°THf]", 1), "  20");
    EXPECT_EQ(lit("eH", 1), "400");
    EXPECT_EQ(lit("FI", 1), "");
    ecrit_redox_carbone_tritium(table, colonnes, 1, eau_complete(), reglages);
    EXPECT_EQ(lit("eH", 1), "400 | 6.76140");
    EXPECT_EQ(lit("FI", 1), "10.00000  |  9.99980");
    EXPECT_EQ(colonnes.indice("Nom"), -1); // not a column of the indicators
}

class facteur_concentration : public ::testing::Test {
  protected:
    void SetUp() override {
        definit_separateur_decimal('.');
        table.definit_nb_analyses(3);
    }
    void TearDown() override { definit_separateur_decimal('.'); }
    void met(std::string_view nom, int ligne, std::string texte) {
        table.ecrit(table.cherche_colonne(nom), ligne, std::move(texte));
    }
    std::string lit(std::string_view nom, int ligne) const {
        return table.cellule(table.cherche_colonne(nom), ligne);
    }
    static long double masse(std::string_view nom) {
        if (nom == "Ca") return 40.08L;
        if (nom == "Mg") return 24.305L;
        if (nom == "SiO2") return 60.0843L;
        return 0;
    }
    table_analyses table;
};

TEST_F(facteur_concentration, chaque_cellule_recoit_son_rapport_au_plus_petit) {
    // Ca: 1, 2.5 and 4 mmol/L, smallest 1; Mg: 0.5 mmol/L and 0, smallest 0.5; SiO2 empty.
    met("Ca", 1, "40.08 | 2.00000  | 0.70000  | 0.70000");
    met("Ca", 2, "100.2");
    met("Ca", 3, "160.32");
    met("Mg", 1, "12.1525");
    met("Mg", 2, "0");
    met("Na", 1, "23"); // not a species for this test: untouched
    ASSERT_TRUE(ajoute_facteur_concentration(table, masse));
    EXPECT_EQ(lit("Ca", 1), "40.08 | 2.00000  | 0.70000  | 0.70000 | 1.00");
    EXPECT_EQ(lit("Ca", 2), "100.2 | 2.50");
    EXPECT_EQ(lit("Ca", 3), "160.32 | 4.00");
    EXPECT_EQ(lit("Mg", 1), "12.1525 | 1.00");
    EXPECT_EQ(lit("Mg", 2), "0 | 0.00");
    EXPECT_EQ(lit("Mg", 3), "");
    EXPECT_EQ(lit("Na", 1), "23");
    EXPECT_EQ(lit("SiO2", 1), "");
}

TEST_F(facteur_concentration, une_cellule_vide_ne_grandit_pas_d_une_passe_a_l_autre) {
    met("SiO2", 1, "6.00843");
    for (int passe = 0; passe < 3; ++passe) {
        met("SiO2", 1, "6.00843"); // the pass rewrites the cells that hold a value
        ASSERT_TRUE(ajoute_facteur_concentration(table, masse));
    }
    EXPECT_EQ(lit("SiO2", 1), "6.00843 | 1.00");
    EXPECT_EQ(lit("SiO2", 2), "");
    EXPECT_EQ(lit("SiO2", 3), "");
}

TEST_F(facteur_concentration, progression_et_arret) {
    // Three species columns (Ca, Mg, SiO2) and 3 analyses: 18 steps, no call before 20.
    std::vector<std::pair<int, int>> appels;
    const auto suivi = [&](int fait, int total) {
        appels.emplace_back(fait, total);
        return true;
    };
    ASSERT_TRUE(ajoute_facteur_concentration(table, masse, suivi));
    EXPECT_TRUE(appels.empty());

    table.definit_nb_analyses(10); // 60 steps: calls at 20, 40 and 60
    appels.clear();
    ASSERT_TRUE(ajoute_facteur_concentration(table, masse, suivi));
    EXPECT_EQ(appels, (std::vector<std::pair<int, int>>{{20, 60}, {40, 60}, {60, 60}}));

    // Escape at the first report: step 20 writes the last Ca cell; Mg is not reached.
    table_analyses vierge;
    vierge.definit_nb_analyses(10);
    for (int ligne = 1; ligne <= 10; ++ligne) {
        vierge.ecrit(vierge.cherche_colonne("Ca"), ligne, "40.08");
        vierge.ecrit(vierge.cherche_colonne("Mg"), ligne, "24.305");
    }
    EXPECT_FALSE(ajoute_facteur_concentration(vierge, masse, [](int, int) { return false; }));
    EXPECT_EQ(vierge.cellule(vierge.cherche_colonne("Ca"), 10), "40.08 | 1.00");
    EXPECT_EQ(vierge.cellule(vierge.cherche_colonne("Mg"), 1), "24.305");
}

TEST_F(facteur_concentration, sans_colonne_ca_rien_ne_change) {
    met("Mg", 1, "24.305");
    table.ecrit(table.cherche_colonne("Ca"), 0, "Calcium");
    const table_analyses avant = table;
    EXPECT_TRUE(ajoute_facteur_concentration(table, masse));
    EXPECT_EQ(table, avant);
}

} // namespace
} // namespace ondavia
