// The spectrometer's .prn files: both variants, dilution factors, calibration lines,
// "OVER" readings and the list of factors at the end of the file.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "io/import/prn_import.hpp"
#include "io/message_catalogue.hpp"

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

// A calibration line whose label begins with an accented letter ("ÉTALON 2", "étalon"), from
// a file in either encoding: skipped with the samples only, so that the list of dilutions at
// the end of the file stays with the samples; read with its marker when standards are read.
TEST_F(prn, etalon_accentue_en_utf8_et_en_windows_1252) {
    const struct {
        const char* encodage;
        std::string etiquette; // the label's bytes as the file holds them
        const char* marque;    // its Groupe when standards are read: second word + 1
    } cas[] = {
        {"UTF-8", "\xC3\x89TALON 2", "3"},
        {"UTF-8", "\xC3\xA9talon", "1"},
        {"Windows-1252", "\xC9TALON 2", "3"},
        {"Windows-1252", "\xE9talon", "1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.encodage) + " " + c.etiquette);
        const std::string octets = "\"\",\"\",\"Ca\"\r\n"
                                   "\"1\",\"A\",\"P1\",\"1,0\",\"mg/L\"\r\n"
                                   "\"2\",\"A\",\"" + c.etiquette + "\",\"4,0\",\"mg/L\"\r\n"
                                   "\"3\",\"A\",\"P2\",\"2,0\",\"mg/L\"\r\n"
                                   "dilutions\r\n5\r\n10\r\n";
        const auto lignes = decoupe_lignes(decode_octets(octets));
        reglages_prn r;
        r.dilutions_en_fin = true;
        auto lu = importe_prn(lignes, r);
        ASSERT_TRUE(lu) << lu.message();
        ASSERT_EQ(lu->table.nb_analyses(), 2);
        EXPECT_EQ(cell(lu->table, "Nom", 2), "P2");
        EXPECT_EQ(cell(lu->table, "Ca", 1), formate_nombre(5, 4, 3));  // 1,0 × the first factor
        EXPECT_EQ(cell(lu->table, "Ca", 2), formate_nombre(20, 4, 3)); // 2,0 × the second

        r = {};
        r.avec_etalons = true;
        r.calcul = 1;
        auto tout = importe_prn(lignes, r);
        ASSERT_TRUE(tout) << tout.message();
        ASSERT_EQ(tout->table.nb_analyses(), 3);
        EXPECT_EQ(cell(tout->table, "Groupe", 2), c.marque);
        EXPECT_EQ(cell(tout->table, "Groupe", 1), ""); // a sample
    }
}

// Tab variant: a line that begins with a tab opens its first field there, as the cell routines
// split, so the name and the value stay in fields 3 and 4.
TEST_F(prn, tabulation_en_debut_de_ligne) {
    const std::vector<std::string> lignes = {
        "\tRapport\tCations",
        "\tCa",
        "\t1\t10:32\tP1\t12.5",
        "\t2\t10:35\t\tP2\t3.5", // a run of tabs counts as one
    };
    auto lu = importe_prn(lignes, {});
    ASSERT_TRUE(lu) << lu.message();
    const table_analyses& t = lu->table;
    ASSERT_EQ(t.nb_analyses(), 2);
    EXPECT_EQ(cell(t, "Nom", 1), "P1");
    EXPECT_EQ(cell(t, "Ca", 1), "12,5");
    EXPECT_EQ(cell(t, "Nom", 2), "P2");
    EXPECT_EQ(cell(t, "Ca", 2), "3,5");
}

// The block of an element the import does not read (Al, Si) ends the block before it instead
// of feeding its readings to that element, and the notice names it; in both variants.
TEST_F(prn, bloc_d_un_element_non_lu) {
    const std::vector<std::string> virgules = {
        R"("","","Ca")",
        R"("1","A","P1","40","mg/L")",
        R"("","","Al")",
        R"("1","A","P1","0,7","mg/L")",
        R"("","","Si")",
        R"("1","A","P1","5","mg/L")",
    };
    const std::vector<std::string> tabulations = {
        "Rapport\tCations", "Ca", "1\tA\tP1\t40", "Al", "1\tA\tP1\t0.7", "Si", "1\tA\tP1\t5",
    };
    for (const auto* lignes : {&virgules, &tabulations}) {
        reglages_prn r;
        r.calcul = 1;
        auto lu = importe_prn(*lignes, r);
        ASSERT_TRUE(lu) << lu.message();
        ASSERT_EQ(lu->table.nb_analyses(), 1);
        EXPECT_EQ(coupe_espaces(cell(lu->table, "Ca", 1)), "40");
        EXPECT_EQ(lu->non_lus, (std::vector<std::string>{"Al", "Si"}));
        const std::string avis = texte_message(1145) + " Al, Si";
        EXPECT_NE(std::find(lu->messages.begin(), lu->messages.end(), avis), lu->messages.end());
    }
}

} // namespace
} // namespace ondavia
