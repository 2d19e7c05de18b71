// The computation pass: sums, balance, TDS, computed conductivity, hints and options.
#include "core/computation/computation_pass.hpp"
#include "core/computation/computed_texts.hpp"
#include "core/correction_factors.hpp"

#include "tests/core/computation_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

// Ca at 40.08 mg/L is 1 mmol/L, so 2 meq/L for a divalent ion, and HCO3 at 122.0342 mg/L is 2
// mmol/L, so 2 meq/L. The two sides match and the balance reads +0%. TDS field 1 is the rounded
// sum 40.08 + 122.03 = 162. With avec_h off, the H3O+ and OH- cells are written as 0 rather than
// derived from a pH.
TEST(calcul_balance, calcium_bicarbonate_sans_h) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "122.0342"}}});
    b.options.avec_h = false;
    const auto bilan = b.calcule();
    EXPECT_EQ(b.cellule("Balance"), "+0%");
    EXPECT_EQ(b.champ_de("TDS", 1), "162");
    EXPECT_NEAR(b.nombre("Cations[meq]"), 2, 1e-9);
    EXPECT_NEAR(b.nombre("Anions[meq]"), 2, 1e-9);
    EXPECT_EQ(b.champ_de("H3O+", 1), "0");
    EXPECT_EQ(b.champ_de("OH-", 1), "0");
    // Dry residue: HCO3 loses 31 mg per meq.
    EXPECT_EQ(b.champ_de("TDS", 2), "100");
    // bilan.balance collects one balance value per computed analysis, so one analysis gives a
    // count of 1 there and in nb_calculees.
    EXPECT_EQ(bilan.balance.nombre, 1);
    EXPECT_EQ(bilan.nb_calculees, 1);
}

// Rounding is half away from zero: -0.5 gives -1% and 12.5 gives +13%. A result that rounds to
// zero, such as -0.4, takes the plus sign. texte_balance puts a leading space before a minus sign,
// and texte_ecart_conductivite does not.
TEST(calcul_balance, textes_de_balance_et_d_ecart) {
    const struct {
        long double x;
        const char* balance;
        const char* ecart;
    } cas[] = {
        {-0.4L, "+0%", "+0%"},   {-0.6L, " -1%", "-1%"},    {0, "+0%", "+0%"},
        {12.5L, "+13%", "+13%"}, {-12.4L, " -12%", "-12%"}, {-0.5L, " -1%", "-1%"},
        {7.49L, "+7%", "+7%"},
    };
    for (const auto& c : cas) {
        // The streamed double only labels a failing case with its input.
        EXPECT_EQ(texte_balance(c.x), c.balance) << static_cast<double>(c.x);
        EXPECT_EQ(texte_ecart_conductivite(c.x), c.ecart) << static_cast<double>(c.x);
    }
}

// Silica at 20 mg/L adds to field 1 of TDS unless tds_sans_sio2 is set: 162 + 20 = 182 against
// 162.
TEST(calcul_balance, tds_avec_et_sans_silice) {
    test::separateur_point point;
    for (const bool sans : {false, true}) {
        auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "122.0342"}, {"SiO2", "20"}}});
        b.options.avec_h = false;
        b.options.tds_sans_sio2 = sans;
        b.calcule();
        EXPECT_EQ(b.champ_de("TDS", 1), sans ? "162" : "182") << sans;
        // The speciation of silica is written either way.
        EXPECT_NEAR(b.nombre("SiO2", 2), 20 / 60.0843L, 1e-4) << b.cellule("SiO2");
    }
}

// No pH and no T°C are given, so the pass must fall back on defaults, and the table temperature of
// 12 stands in for the water's.
TEST(calcul_balance, temperature_et_ph_manquants) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "122.0342"}, {"c25°C", "200"}}});
    b.options.temperature_table = 12;
    b.calcule();
    // pH 7: H3O+ near 10^-7 mol/L, a little more through its activity coefficient.
    const long double h3o = b.nombre("H3O+") / 19.02322L / 1000;
    EXPECT_GT(h3o, 1E-7L);
    EXPECT_LT(h3o, 1.1E-7L);
    // The table temperature is the water's: it shows in CMTD.
    EXPECT_NE(b.cellule("CMTD").find(" T=12.00"), std::string::npos) << b.cellule("CMTD");
    // cCALC is referred to the table temperature.
    EXPECT_FALSE(est_vide(b.cellule("cCALC")));
}

// A first pass writes the conductivity deviation and the hints. After c25°C is erased, the second
// pass must clear them instead of leaving stale text. cCALC needs no measurement, so it is still
// written.
TEST(calcul_balance, sans_c25_ecart_et_refaire_vides_meme_apres_un_calcul) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "122.0342"}, {"c25°C", "230"}}});
    b.calcule();
    EXPECT_FALSE(est_vide(b.cellule("cC±%")));
    EXPECT_FALSE(est_vide(b.cellule("refaire")));
    // Writing an empty text in row 1 of the measured conductivity column removes the measurement.
    b.table.ecrit(b.table.cherche_colonne("c25°C"), 1, "");
    b.calcule();
    EXPECT_TRUE(b.cellule("cC±%").empty());
    EXPECT_TRUE(b.cellule("refaire").empty());
    EXPECT_FALSE(est_vide(b.cellule("cCALC")));
}

// The factor 2 doubles the Ca contribution, so cations are 4 meq/L against 2 meq/L of anions. The
// balance is (4 - 2) / (4 + 2) = 33%, and TDS is 2 x 40.08 + 122.03 = 202.19, shown as 202.
TEST(calcul_balance, facteur_correctif_deux_sous_ca) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "122.0342"}}});
    b.options.avec_h = false;
    b.options.facteurs_correctifs = true;
    b.options.facteurs = construit_facteurs_correctifs(b.table);
    // The grid comes from construit_facteurs_correctifs(b.table). This test takes the cell at
    // index 0, row 1 of that grid as the Ca factor.
    b.options.facteurs.ecrit(0, 1, "2");
    b.calcule();
    EXPECT_NEAR(b.nombre("Cations[meq]"), 4, 1e-9);
    EXPECT_EQ(b.champ_de("TDS", 1), "202");
    EXPECT_NEAR(b.nombre("Ca", 2), 4, 1e-9); // meq/L of the four-field cell
    EXPECT_EQ(b.champ_de("Ca", 1), "40.08"); // the value itself is unchanged
    EXPECT_EQ(b.cellule("Balance"), "+33%");
}

// The pass reads field 1 of the cells it has already formatted. A second pass over its own output
// must therefore reproduce every cell in rows 1 to 3. The rows cover comma decimals ("7,3"), a
// second sparse row and a row holding only a name.
TEST(calcul_balance, deux_passes_memes_cellules) {
    test::separateur_point point;
    auto b = test::banc({
        {{"T°C", "11"},
         {"pH", "7,3"},
         {"c25°C", "520"},
         {"Ca", "95"},
         {"Mg", "6"},
         {"Na", "7"},
         {"K", "1,2"},
         {"HCO3", "305"},
         {"Cl", "12"},
         {"SO4", "20"},
         {"NO3", "60"},
         {"SiO2", "9"},
         {"TAC", "5"}},
        {{"pH", "8"}, {"Na", "200"}, {"Cl", "300"}},
        {{"Nom", "vide"}},
    });
    b.calcule();
    // The table is copied before the second pass, so it can be compared afterwards.
    const table_analyses premiere = b.table;
    b.calcule();
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < b.table.nb_colonnes(); ++c)
            EXPECT_EQ(b.table.cellule(c, r), premiere.cellule(c, r))
                << b.table.nom_colonne(c) << " row " << r;
    // The input field: decimal-aligned at 4, padded to 10.
    for (const char* nom : {"Ca", "K", "Mg", "H3O+"}) {
        // The expected prefix is the value aligned and padded exactly as the pass writes it,
        // followed by the separator. rfind(..., 0) == 0 tests only that prefix.
        const std::string attendu =
            cadre_droite(aligne_decimale(champ(b.cellule(nom), 1), 4), 10) + " | ";
        EXPECT_EQ(b.cellule(nom).rfind(attendu, 0), 0u) << nom << b.cellule(nom);
    }
    // Every species column holds four fields, the missing ones too.
    const std::string& k = b.cellule("K", 3);
    // Three bars means four fields, written even for the absent K of row 3.
    EXPECT_EQ(std::count(k.begin(), k.end(), '|'), 3) << k;
    EXPECT_TRUE(est_vide(champ(k, 1)));
}

// Ca at 200 mg/L is about 10 meq/L against 2 meq/L of HCO3, so the balance is far above 7%. The
// conductivity (10 or 100000) decides which hint comes first. The last two waters exercise the
// Na/K and NO3 hints and the F with low Ca hint.
TEST(calcul_balance, indices_de_refaire) {
    test::separateur_point point;
    const struct {
        test::analyse eau;
        const char* debut;
    } cas[] = {
        // Bal > 7 with cC > 0: cations.
        {{{"Ca", "200"}, {"HCO3", "122"}, {"c25°C", "10"}}, "+ cations"},
        // Bal > 7 with cC < 0: anions.
        {{{"Ca", "200"}, {"HCO3", "122"}, {"c25°C", "100000"}}, "- anions"},
        {{{"Na", "10"}, {"K", "40"}, {"NO3", "60"}, {"Cl", "25"}, {"HCO3", "61"}, {"c25°C", "300"}},
         "? Na <=> K ? (H)NO3 >50"},
        {{{"Ca", "1"}, {"F", "5"}, {"Na", "30"}, {"Cl", "45"}, {"c25°C", "200"}}, "? F et Ca  "},
    };
    for (const auto& c : cas) {
        auto b = test::banc({c.eau});
        b.calcule();
        // Only the start of the hint text is checked, because further hints may follow it.
        EXPECT_EQ(b.cellule("refaire").rfind(c.debut, 0), 0u)
            << b.cellule("refaire") << " | " << b.cellule("Balance");
    }
}

// pH 15 and pH -1 are both reported with their row and raw text. All three rows are still
// computed, including the valid pH 7 of row 3.
TEST(calcul_balance, ph_hors_limites_signale_et_calcul_continue) {
    test::separateur_point point;
    auto b = test::banc({{{"pH", "15"}, {"Ca", "40.08"}, {"HCO3", "122.0342"}},
                         {{"pH", "-1"}, {"Ca", "40"}},
                         {{"pH", "7"}, {"Ca", "40"}}});
    const auto bilan = b.calcule();
    ASSERT_EQ(bilan.ph_errones.size(), 2u);
    EXPECT_EQ(bilan.ph_errones[0].ligne, 1);
    EXPECT_EQ(bilan.ph_errones[0].valeur, "15");
    EXPECT_EQ(bilan.ph_errones[1].ligne, 2);
    EXPECT_EQ(bilan.nb_calculees, 3);
    // Absurd values perhaps, but never a cell reading NAN or INF.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < b.table.nb_colonnes(); ++c) {
            EXPECT_EQ(b.table.cellule(c, r).find("NAN"), std::string::npos)
                << b.table.nom_colonne(c);
            EXPECT_EQ(b.table.cellule(c, r).find("INF"), std::string::npos)
                << b.table.nom_colonne(c);
        }
    // pH <= 0: H3O+ and OH- are both 10^-7 mol/L.
    EXPECT_NEAR(b.nombre("H3O+", 1, 2), 19.02322e-4L, 1e-12);
    EXPECT_NEAR(b.nombre("OH-", 1, 2), 17.00734e-4L, 1e-12);
    // The same data gives no report once signalling is turned off.
    b.options.signale_ph_errone = false;
    EXPECT_TRUE(b.calcule().ph_errones.empty());
}

// This records every (done, total) progress call. cancel_requested counts its own calls and
// answers yes only on the call numbered arret_apres. The count starts at 1, so the default -1 lets
// the pass run to the end here.
struct suivi_enregistre : suivi_calcul {
    std::vector<std::pair<int, int>> etapes;
    int arret_apres = -1;
    int demandes = 0;
    void update(int fait, int total) override { etapes.emplace_back(fait, total); }
    bool cancel_requested() override { return ++demandes == arret_apres; }
};

TEST(calcul_balance, progression_et_arret_par_echap) {
    test::separateur_point point;
    // There are 45 identical analyses, so that progress is reported more than once.
    std::vector<test::analyse> eaux(45, test::analyse{{"Ca", "40"}, {"HCO3", "122"}});
    auto b = test::banc(eaux);
    suivi_enregistre suivi;
    auto bilan = b.calcule(&suivi);
    EXPECT_FALSE(bilan.arrete);
    // Progress is reported on the first analysis, on every twentieth one and on the last: 1, 20,
    // 40 and 45.
    const std::vector<std::pair<int, int>> attendu = {{1, 45}, {20, 45}, {40, 45}, {45, 45}};
    EXPECT_EQ(suivi.etapes, attendu);
    // Stopped after the third analysis: the others keep their previous cells.
    auto c = test::banc(eaux);
    suivi_enregistre arret;
    // When the third request is answered yes, three analyses are counted. Row 3 has its balance
    // and row 4 keeps its empty cell.
    arret.arret_apres = 3;
    bilan = c.calcule(&arret);
    EXPECT_TRUE(bilan.arrete);
    EXPECT_EQ(bilan.nb_calculees, 3);
    EXPECT_FALSE(c.cellule("Balance", 3).empty());
    EXPECT_TRUE(c.cellule("Balance", 4).empty());
}

// Ca 40.08 mg/L is 2 meq/L of cations. Cl 35.453 mg/L is 1 meq/L of anions. CO2 44 mg/L is 1
// mmol/L. The pH of 6 gives about 10^-3 mmol/L of H3O+.
TEST(calcul_balance, choix_hco3) {
    test::separateur_point point;
    const test::analyse eau = {
        {"pH", "6"}, {"Ca", "40.08"}, {"HCO3", "100"}, {"Cl", "35.453"}, {"CO2", "44"}};
    {
        auto b = test::banc({eau});
        // With egal_h, HCO3 in mmol/L equals the H3O+ mmol/L, and its mg/L uses the molar mass
        // 61.0171.
        b.options.choix_hco3 = calcul_hco3::egal_h;
        b.calcule();
        // HCO3 = M(HCO3) x mmol H3O+, about 61 x 10^-3 mg/L at pH 6.
        EXPECT_NEAR(b.nombre("HCO3"), 61.0171L * b.nombre("H3O+") / 19.02322L, 1e-9);
    }
    {
        auto b = test::banc({eau});
        // With zero, there is no bicarbonate, and the indices that need it are left empty.
        b.options.choix_hco3 = calcul_hco3::zero;
        b.calcule();
        EXPECT_EQ(b.champ_de("HCO3", 1), "0");
        // No bicarbonate: the carbonate and index cells are empty.
        EXPECT_TRUE(b.cellule("IsCalcite").empty());
        EXPECT_TRUE(b.cellule("CMTD").empty());
    }
    {
        auto b = test::banc({eau});
        b.options.choix_hco3 = calcul_hco3::depuis_co2;
        b.calcule();
        // K1 x [CO2] / [H+] with K1 at 25 °C: 1 mmol/L CO2 at pH 6 gives about 0.45 mmol/L.
        const long double k1 = std::pow(10.0L, b.constantes.log_k_code("K1", 298.15L));
        const long double h = b.nombre("H3O+") / 19.02322L;
        // With CO2 at 1e-3 mol/L and h = 1000 [H+], K1 x 1e-3 / (h / 1000) mol/L equals 1000 K1 /
        // h mmol/L. Multiplying by 61.0171 gives mg/L.
        EXPECT_NEAR(b.nombre("HCO3"), 61.0171L * k1 * 1000 / h, 1e-6);
    }
    {
        // Balance 0: the pass runs twice and the balance comes out at 0 %.
        auto b = test::banc({eau});
        // A zero balance needs 2 - 1 = 1 meq/L more anions, that is 61.0171 mg/L of HCO3. The
        // small H3O+ term on the cation side stays within the 1 mg/L tolerance.
        b.options.choix_hco3 = calcul_hco3::balance_nulle;
        const auto bilan = b.calcule();
        EXPECT_EQ(bilan.passes, 2);
        EXPECT_EQ(b.cellule("Balance"), "+0%");
        EXPECT_NEAR(b.nombre("HCO3"), 61.0171L, 1.0);
        // Without H3O+ the choice does nothing.
        auto s = test::banc({eau});
        // Without H3O+, balance_nulle runs a single pass and the entered 100 mg/L is kept.
        s.options.avec_h = false;
        s.options.choix_hco3 = calcul_hco3::balance_nulle;
        EXPECT_EQ(s.calcule().passes, 1);
        EXPECT_EQ(s.champ_de("HCO3", 1), "100");
    }
}

TEST(calcul_balance, choix_al) {
    test::separateur_point point;
    const struct {
        calcul_al choix;
        long double facteur; // of M(Al) x mmol H3O+; negative: unchanged
    } cas[] = {{calcul_al::egal_h, 1},
               {calcul_al::quatre_h, 4},
               {calcul_al::zero, 0},
               {calcul_al::ne_pas_modifier, -1}};
    for (const auto& c : cas) {
        // At pH 4 the H3O+ is near 0.1 mmol/L, so egal_h gives about 0.1 x 26.9815 = 2.7 mg/L of
        // Al, and quatre_h gives four times that.
        auto b = test::banc({{{"pH", "4"}, {"Al", "2"}, {"SO4", "10"}}});
        b.options.calcul_al_actif = true;
        b.options.choix_al = c.choix;
        b.calcule();
        // A negative factor marks ne_pas_modifier: the entered 2 mg/L must come back unchanged.
        const long double attendu =
            c.facteur < 0 ? 2 : 26.9815L * c.facteur * b.nombre("H3O+") / 19.02322L;
        EXPECT_NEAR(b.nombre("Al"), attendu, 1e-9) << static_cast<int>(c.choix);
    }
}

TEST(calcul_balance, valeurs_qui_annulent_la_balance) {
    test::separateur_point point;
    // Ca gives 2 meq/L and HCO3 gives 1 meq/L, so each suggested cell shows the value or factor
    // that would equalise the two sides.
    auto b = test::banc({{{"Ca", "40.08"}, {"HCO3", "61.0171"}, {"c25°C", "200"}}});
    b.options.avec_h = false;
    b.calcule();
    // HCO3 for a zero balance: 2 meq/L, 122 mg/L; the present 61.0 after the bar.
    EXPECT_EQ(b.champ_de("Bal=0% si HCO3=", 1), "122");
    EXPECT_EQ(b.champ_de("Bal=0% si HCO3=", 2), "61.0");
    // Ca: factor 0.5, 20.04 mg/L.
    EXPECT_EQ(b.champ_de("Bal=0% si Ca=", 1), "0.5");
    EXPECT_EQ(b.champ_de("Bal=0% si Ca=", 3), "20.04") << b.cellule("Bal=0% si Ca=");
}

// A factor of -1 makes the ionic strength of row 1 negative. The pass then stops on that row:
// nothing is counted and row 2 is never written.
TEST(calcul_balance, force_ionique_negative_arrete) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40"}}, {{"Ca", "40"}}});
    b.options.facteurs_correctifs = true;
    b.options.facteurs = construit_facteurs_correctifs(b.table);
    // The factor of -1 goes into the same grid cell as in the factor-of-2 test.
    b.options.facteurs.ecrit(0, 1, "-1");
    const auto bilan = b.calcule();
    EXPECT_EQ(bilan.ligne_force_negative, 1);
    EXPECT_EQ(bilan.nb_calculees, 0);
    EXPECT_TRUE(b.cellule("Balance", 2).empty());
}

// Row 2 has 120.24 = 3 x 40.08 mg/L of Ca, so its field 5 reads 3.00 against 1.00 for row 1.
TEST(calcul_balance, facteur_de_concentration) {
    test::separateur_point point;
    auto b = test::banc({{{"Ca", "40.08"}, {"Cl", "10"}}, {{"Ca", "120.24"}}});
    b.options.facteur_concentration = true;
    b.calcule();
    EXPECT_EQ(b.champ_de("Ca", 5, 1), "1.00");
    EXPECT_EQ(b.champ_de("Ca", 5, 2), "3.00");
    // A cell without value: no factor, so that a second pass gives the same cells.
    EXPECT_TRUE(b.cellule("SiO2").empty());
    const table_analyses avant = b.table;
    b.calcule();
    // Giving no factor to an empty cell keeps the table unchanged by a second pass.
    EXPECT_EQ(b.table, avant);
}

TEST(calcul_balance, les_indicateurs_sont_ecrits_par_la_passe) {
    test::separateur_point point;
    // Ca and Mg at 1 mmol/L each make 2 mmol/L of hardness, which is 20 °f. The 6.76 in field 2 of
    // eH equals 400 mV divided by 59.16 mV, the value of 2.303RT/F at 25 °C.
    auto b = test::banc({{{"T°C", "25"},
                          {"pH", "7.5"},
                          {"Ca", "40.08"},
                          {"Mg", "24.305"},
                          {"HCO3", "244"},
                          {"Cl", "10"},
                          {"eH", "400"}}});
    b.calcule();
    EXPECT_EQ(vue_sans_espaces(b.cellule("dureté[°THf]")), "20");
    EXPECT_NEAR(b.nombre("eH", 2), 6.76L, 0.01) << b.cellule("eH");
    EXPECT_FALSE(b.cellule("Durov_X_SO4_HCO3").empty());
    // FI: the ionic strength in mmol/L, first field.
    EXPECT_GT(b.nombre("FI"), 0);
}

// An empty table gives no analyses and runs no pass at all.
TEST(calcul_balance, table_vide) {
    auto b = test::banc({});
    const auto bilan = b.calcule();
    EXPECT_EQ(bilan.nb_analyses, 0);
    EXPECT_EQ(bilan.passes, 0);
}

} // namespace
} // namespace ondavia
