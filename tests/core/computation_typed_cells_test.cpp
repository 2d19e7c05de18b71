// Typed cells, concentration accessors, imported units and the copy of conductivities.
#include "core/computation/concentrations.hpp"
#include "core/computation/typed_cells.hpp"

#include "tests/core/computation_support.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Products bind tighter than sums (2*3+1 = 7), a comma reads as a decimal point and exponents are
// accepted. A division by zero, a trailing operator or letters give no value.
TEST(saisie, arithmetique) {
    const struct {
        const char* texte;
        std::optional<long double> valeur;
    } cas[] = {
        {"2*3+1", 7},          {"10/4", 2.5L},       {"1,5*2", 3},
        {"-1-4", -5},          {"2.5", 2.5L},        {"1E-3*2", 0.002L},
        {"8/0", std::nullopt}, {"2*", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& c : cas) {
        const auto v = evalue_arithmetique(c.texte);
        ASSERT_EQ(v.has_value(), c.valeur.has_value()) << c.texte;
        if (v) {
            EXPECT_NEAR(*v, *c.valeur, 1e-15) << c.texte;
        }
    }
}

// "1,5m" is 1.5 x 40.08 = 60.12 mg/L and "2M" is 2 x 40.08 = 80.16, so both suffixes are read as
// mmol of Ca here. A plain word passes unchanged with no message. "xm" and "5/0" are kept with a
// message.
TEST(saisie, evaluation_d_une_cellule) {
    test::separateur_point point;
    table_analyses t;
    table_especes e;
    const int ca = t.cherche_colonne("Ca");
    const int nom = t.cherche_colonne("Nom");
    const struct {
        int colonne;
        const char* texte;
        const char* attendu;
        bool message;
    } cas[] = {
        {ca, "1,5m", "60.12", false}, {ca, "2M", "80.16", false},  {ca, "2*3+1", "7", false},
        {ca, "10/4", "2.5", false},   {ca, "bleu", "bleu", false}, {ca, "xm", "xm", true},
        {ca, "5/0", "5/0", true},     {nom, "2*3", "2*3", false}, // before position 8 nothing is
                                                                  // evaluated
    };
    for (const auto& c : cas) {
        const auto r = evalue_saisie(c.texte, c.colonne, t, e);
        EXPECT_EQ(r.texte, c.attendu) << c.texte;
        EXPECT_EQ(!r.message.empty(), c.message) << c.texte << " " << r.message;
    }
}

TEST(concentrations, accesseurs) {
    test::separateur_point point;
    table_analyses t =
        test::table_de({{{"Ca", "80.16 | 4 | 0.6 | 2"}, {"SiO2", "60.0843"}, {"T°C", "12"}}});
    table_especes e;
    EXPECT_NEAR(mg_colonne(t, e, "Ca", 1), 80.16L, 1e-12);
    EXPECT_NEAR(mmol_colonne(t, e, "Ca", 1), 2, 1e-12);
    EXPECT_NEAR(meq_colonne(t, e, "Ca", 1), 4, 1e-12);
    // mg_depuis_mmol multiplies field 1 by the Ca molar mass of 40.08.
    EXPECT_NEAR(mg_depuis_mmol(t, e, "Ca", 1), 80.16L * 40.08L, 1e-9);
    // A neutral species: meq/L is its mmol/L.
    EXPECT_NEAR(meq_colonne(t, e, "SiO2", 1), 1, 1e-12);
    // Not a species: the cell's number in all of them.
    for (const auto f : {mg_colonne, mmol_colonne, meq_colonne, mg_depuis_mmol}) {
        EXPECT_NEAR(f(t, e, "T°C", 1), 12, 1e-12);
        EXPECT_EQ(f(t, e, "absente", 1), 0);
    }
    // Read for many analyses with the lookups done once: the very same numbers, rows out of
    // the table included.
    for (const char* nom : {"Ca", "SiO2", "T°C", "absente"}) {
        // colonne_meq does its lookups once. For rows 0 and 2, which lie outside the one-row
        // table, it must still return what meq_colonne returns.
        const colonne_meq c(t, e, nom);
        for (int ligne : {0, 1, 2})
            EXPECT_EQ(c.meq(ligne), meq_colonne(t, e, nom, ligne)) << nom << " " << ligne;
    }
}

TEST(concentrations, import_en_mg) {
    test::separateur_point point;
    table_especes e;
    const espece* ca = e.espece_d_indice(e.indice_espece("Ca"));
    const espece* sio2 = e.espece_d_indice(e.indice_espece("SiO2"));
    // 2 meq/L of divalent Ca is 1 mmol/L, which is 40.080 mg/L. 2 mmol/L is 80.160 mg/L. A zero
    // amount gives an empty text rather than "0".
    EXPECT_EQ(vue_sans_espaces(en_mg(2, ca, unite_import::meq)), "40.080");
    EXPECT_EQ(vue_sans_espaces(en_mg(2, ca, unite_import::mmol)), "80.160");
    EXPECT_EQ(vue_sans_espaces(en_mg(1, sio2, unite_import::meq)), "60.080");
    EXPECT_EQ(en_mg(0, ca, unite_import::meq), "");
}

TEST(copie, conductivites) {
    table_analyses t = test::table_de(
        {{{"cCALC", " 512"}, {"c25Lab", "498"}}, {{"cCALC", "300"}}, {{"c25°C", "700"}}});
    table_analyses u = t;
    // With the "only if empty" flag, row 1 keeps its 498 and only row 2 receives 300, so one cell
    // is counted.
    EXPECT_EQ(copie_conductivites(t, copie_conductivite::ccalc_vers_c25lab, true), 1);
    EXPECT_EQ(t.cellule(t.cherche_colonne("c25Lab"), 1), "498");
    EXPECT_EQ(t.cellule(t.cherche_colonne("c25Lab"), 2), "300");
    // Without the flag, rows 1 and 2 are overwritten. The leading space of " 512" is dropped.
    EXPECT_EQ(copie_conductivites(u, copie_conductivite::ccalc_vers_c25, false), 2);
    EXPECT_EQ(u.cellule(u.cherche_colonne("c25°C"), 1), "512");
    // An empty source never erases a measurement.
    EXPECT_EQ(u.cellule(u.cherche_colonne("c25°C"), 3), "700");
    // Only row 1 has a c25Lab value, so only one cell is copied.
    EXPECT_EQ(copie_conductivites(u, copie_conductivite::c25lab_vers_c25, false), 1);
    EXPECT_EQ(u.cellule(u.cherche_colonne("c25°C"), 1), "498");

    // Message numbers stand in for their texts, as in the summary test.
    const auto message = [](int n) { return "m" + std::to_string(n); };
    EXPECT_EQ(question_copie_conductivites(message, "cCALC => c25Lab", "que si vide"),
              "m1036 cCALC => c25Lab que si vide  ?");
    EXPECT_EQ(bilan_copie_conductivites(message, 2, 3), "2 m1037 3 m647");
}

} // namespace
} // namespace ondavia
