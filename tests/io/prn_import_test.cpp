// The spectrometer's .prn files: both variants, dilution factors, calibration lines,
// "OVER" readings and the list of factors at the end of the file.
#include "core/cell_numbers.hpp"
#include "io/import/prn_import.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

struct prn : ::testing::Test {
    void SetUp() override { definit_separateur_decimal(','); }
    void TearDown() override { definit_separateur_decimal('.'); }
    static std::string cell(const table_analyses& t, const char* col, int k) { return t.cellule(t.cherche_colonne(col), k); }
};

TEST_F(prn, variante_virgules_et_dilutions) {
    const std::vector<std::string> lignes = {
        R"("","","Ca")",
        R"("1","A","S7 x20","1,5","mg/L","0,01","0,123","x","5")",
        R"("2","A","P3","OVER","mg/L","0,01","0,2","x","1")",
        R"("3","A","ETALON 2","4,0","mg/L","0,01","0,3","x","1")",
        R"("4","A","P4 x10","-0,2","mg/L","0,01","0,05","x","1")",
        R"("",""," K")",
        R"("1","A","S7 x20","0,5","mg/L","0,02","0,1","x","5")",
        R"("short","line")",
        "dilutions",
    };
    reglages_prn r;
    r.dilution_globale = "2";
    auto lu = importe_prn(lignes, r);
    ASSERT_TRUE(lu) << lu.message();
    const table_analyses& t = lu->table;
    ASSERT_EQ(t.nb_analyses(), 3); // S7, P3, P4: the calibration line is skipped
    EXPECT_EQ(cell(t, "Nom", 1), "S7");
    EXPECT_EQ(cell(t, "Ca", 1), formate_nombre(60, 4, 3)); // 1,5 × 20 × 2
    EXPECT_EQ(cell(t, "K", 1), formate_nombre(20, 4, 3));  // the same sample, another element
    EXPECT_EQ(cell(t, "Ca", 2), "");                       // OVER
    EXPECT_EQ(cell(t, "Ca", 3), "0");                      // a negative reading of a sample
    EXPECT_EQ(cell(t, "Groupe", 1), "1");
    EXPECT_EQ(cell(t, "XY", 2), "oui");
    EXPECT_EQ(lu->elements, (std::vector<std::string>{"Ca", "K"}));
    // The factor goes to the column twelve places right of the element's.
    bool facteur = false;
    for (int c = 0; c < t.nb_colonnes(); ++c)
        facteur = facteur || t.cellule(c, 1) == "40";
    EXPECT_TRUE(facteur);

    // Calibration lines read too, each a new analysis with its marker; raw values.
    r.avec_etalons = true;
    r.calcul = 1;
    auto tout = importe_prn(lignes, r);
    ASSERT_TRUE(tout);
    ASSERT_EQ(tout->table.nb_analyses(), 5);
    EXPECT_EQ(cell(tout->table, "Nom", 3), "ETALON 2");
    EXPECT_EQ(cell(tout->table, "Groupe", 3), "3"); // its second word + 1
    EXPECT_EQ(cell(tout->table, "Ca", 1), "1,5");

    // Factors listed at the end, one per analysis.
    reglages_prn fin;
    fin.dilutions_en_fin = true;
    std::vector<std::string> avec_liste = lignes;
    avec_liste.insert(avec_liste.end(), {"5", "", "3"});
    auto liste = importe_prn(avec_liste, fin);
    ASSERT_TRUE(liste);
    EXPECT_EQ(cell(liste->table, "Ca", 1), formate_nombre(7.5, 4, 3)); // 1,5 × 5
    EXPECT_NE(std::find(liste->messages.begin(), liste->messages.end(), "2 dilutions de récupérées "), liste->messages.end());
    auto sans = importe_prn(lignes, fin);
    ASSERT_TRUE(sans);
    EXPECT_FALSE(sans->messages.empty()); // no "dilutions" line: said, label factors used
}

TEST_F(prn, variante_tabulations) {
    const std::vector<std::string> lignes = {
        "Rapport\tCations",
        "Ca",
        "1\tA\tP1\t12.5",
        "2\tA\tCAL ZERO\t0",
        "3\tA\tP2\tOVER",
        "Mg",
        "1\tA\tP1\t3.1",
        "2\tA\tautre\t9",
    };
    auto lu = importe_prn(lignes, {});
    ASSERT_TRUE(lu) << lu.message();
    const table_analyses& t = lu->table;
    ASSERT_EQ(t.nb_analyses(), 2);
    EXPECT_EQ(cell(t, "Ca", 1), "12,5");
    EXPECT_EQ(cell(t, "Mg", 1), "3,1");
    EXPECT_EQ(cell(t, "Ca", 2), "");  // OVER
    EXPECT_EQ(cell(t, "Mg", 2), "");  // "autre" is not the sample of row 2
    EXPECT_EQ(lu->messages.front(), "le séparateur est tabulation et non #9");
    EXPECT_FALSE(importe_prn({"rien"}, {}));
}

} // namespace
} // namespace ondavia
