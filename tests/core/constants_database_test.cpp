// Reading WATEQ4F databases: the shipped file, both forms, broken files.
#include "core/cell_numbers.hpp"
#include "core/constants_database.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Fixture folders, one wateq4f.dat in each: the space and tab forms, and the broken files.
const fs::path fixtures = fs::path(ONDAVIA_FIXTURES) / "constants";

// 25 °C and 10 °C in kelvin, as passed to log_k_code.
constexpr long double k25 = 298.15L;
constexpr long double k10 = 283.15L;

TEST(base_wateq4f, fichier_livre) {
    table_constantes t;
    // Reads into a table that already holds its leading rows; on success the species and phases
    // are appended after them.
    const auto s = ajoute_base_wateq4f(fs::path(ONDAVIA_SOURCE_DIR) / "data" / "wateq4f.dat", t);
    ASSERT_TRUE(s) << s.message();
    // The shipped file is space-separated: 693 species and phases after the three carbonate rows.
    EXPECT_EQ(t.nb_lignes(), 697);
    // Row 4 is the first appended row, and its n° is the row index.
    EXPECT_EQ(t.grille().cellule(col_numero, 4), "4");
    EXPECT_EQ(t.grille().cellule(col_mineral, 4), "H+");

    // Checked by hand against the log_k, delta_h and -analytical lines of the file: log K(25)
    // is the expression at 298.15 K when the entry has one (formatted "0.##"), otherwise the
    // log_k line; Kd is the ordered dolomite ("Dolomite 401"), by van 't Hoff.
    const struct {
        // Each case gives the code, the mineral cell, the stored log K(25) text, and the values
        // log_k_code must return at 298.15 K and 283.15 K, within 1e-5.
        const char* code;
        const char* mineral;
        const char* log_k_25;
        long double a_25, a_10;
    } cas[] = {
        {"K0", "Carbone", "-1.47", -1.46794L, -1.26938L},
        {"K1", "Carbone", "-6.35", -6.35185L, -6.46333L},
        {"K2", "Carbone", "-10.33", -10.32885L, -10.48788L},
        {"Kc", "Calcite", "-8.48", -8.47983L, -8.41048L},
        {"Kr", "Aragonite", "-8.34", -8.33606L, -8.25534L},
        {"Kd", "Dolomite", "-17.09", -17.09L, -16.72392L},
        {"Kg", "Gypsum", "-4.58", -4.58091L, -4.59145L},
        {"Ka", "Anhydrite", "-4.36", -4.36081L, -4.33568L},
        {"Ki13", "H3SiO4-", "-9.83", -9.83136L, -10.08186L},
        {"Ki14", "H2SiO4-2", "-23", -22.99870L, -23.71331L},
        {"Kp11", "Dolomite(d)", "-16.54", -16.54L, -16.10975L},
    };
    // For Kd and Kp11, a_25 is the log_k value itself, as for entries read without an analytical
    // expression.
    for (const auto& c : cas) {
        // ligne_code returns 0 for an unknown code, hence the ASSERT_GT.
        const int r = t.ligne_code(c.code);
        ASSERT_GT(r, 0) << c.code;
        EXPECT_EQ(t.grille().cellule(col_mineral, r), c.mineral) << c.code;
        EXPECT_EQ(t.log_k_25_code(c.code), c.log_k_25) << c.code;
        EXPECT_NEAR(static_cast<double>(t.log_k_code(c.code, k25)), static_cast<double>(c.a_25), 1e-5) << c.code;
        EXPECT_NEAR(static_cast<double>(t.log_k_code(c.code, k10)), static_cast<double>(c.a_10), 1e-5) << c.code;
    }
    // The silicate row keeps, as written in the file, its reaction, its delta_h and the E term of
    // its expression.
    const int si = t.ligne_code("Ki13");
    EXPECT_EQ(t.grille().cellule(col_equilibre, si), "H4SiO4 = H3SiO4- + H+");
    EXPECT_EQ(t.grille().cellule(col_dh, si), "6.12");
    EXPECT_EQ(t.grille().cellule(col_e, si), "-1119669");
}

// One expected row: the cells that matter.
struct rangee_attendue {
    // Cells are compared as exact text, so the table's number formatting is checked as well.
    const char* numero;
    const char* mineral;
    const char* equilibre;
    const char* cste;
    const char* log_k_25;
    const char* dh;
    const char* a;
    const char* e;
};

// Checks that the table holds exactly the four leading rows plus the expected ones from row 4 on.
// Reading a database leaves Log(K(T)) empty.
void verifie(const table_constantes& t, const std::vector<rangee_attendue>& attendues) {
    // With the nine expected rows of the space form, this is 13 rows in all.
    ASSERT_EQ(t.nb_lignes(), 4 + static_cast<int>(attendues.size()));
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        const int r = 4 + static_cast<int>(i);
        const auto& a = attendues[i];
        const auto& g = t.grille();
        EXPECT_EQ(g.cellule(col_numero, r), a.numero) << r;
        EXPECT_EQ(g.cellule(col_mineral, r), a.mineral) << r;
        EXPECT_EQ(g.cellule(col_equilibre, r), a.equilibre) << r;
        EXPECT_EQ(g.cellule(col_cste, r), a.cste) << r;
        EXPECT_EQ(g.cellule(col_log_k_25, r), a.log_k_25) << r;
        EXPECT_EQ(g.cellule(col_dh, r), a.dh) << r;
        EXPECT_EQ(g.cellule(col_a, r), a.a) << r;
        EXPECT_EQ(g.cellule(col_e, r), a.e) << r;
        EXPECT_EQ(g.cellule(col_log_k_t, r), "") << r;
    }
}

// Entries come out in file order, with n° equal to their row.
TEST(base_wateq4f, forme_separee_par_des_espaces) {
    table_constantes t;
    const auto s = ajoute_base_wateq4f(fixtures / "espaces" / "wateq4f.dat", t);
    ASSERT_TRUE(s) << s.message();
    verifie(t, {
        {"4", "Ca+2", "Ca+2 = Ca+2", "KCa+", "0", "", "", ""},
        {"5", "H3SiO4-", "H4SiO4 = H3SiO4- + H+", "Ki13", "-9.83", "6.12", "-302.3724", "-1119669"},
        // A commented entry is read: its lines lose their "#".
        {"6", "H2CO3", "HCO3- + H+ = H2CO3", "Ki35", "6.351", "-2.247", "", ""},
        // 27.54 kJ in kcal.
        {"7", "H2AsO3-", "H3AsO3 = H2AsO3- + H+", "Ki478", "-9.15", "6.582218", "", ""},
        {"8", "Calcite", "CaCO3 = Ca+2 + CO3-2", "Kc", "-8.48", "-2.297", "-171.9065", "0"},
        {"9", "Dolomite(d)", "CaMg(CO3)2 = Ca+2 + Mg+2 + 2 CO3-2", "Kp11", "-16.54", "-11.09", "", ""},
        {"10", "Gypsum", "CaSO4:2H2O = Ca+2 + SO4-2 + 2 H2O", "Kg", "-4.58", "-0.109", "68.2401", "0"},
        // Lower-case exponents become upper-case, as the cells are read.
        {"11", "O2(g)", "O2 = O2", "KO2(", "-2.89", "", "-7.5001E+0", "2.0027E+5"},
        {"12", "Dolomite", "CaMg(CO3)2 = Ca+2 + Mg+2 + 2 CO3-2", "Kd", "-17.09", "-9.436", "", ""},
    });
    // O2(g) has only A and E terms; at 25 °C they give a value within 0.005 of its stored -2.89.
    EXPECT_NEAR(static_cast<double>(t.log_k_code("KO2(", k25)), -2.89, 0.005);
    // Calcite sits at row 8 as listed, so looking up a code returns the row where the entry was
    // placed.
    EXPECT_EQ(t.ligne_code("Kc"), 8);
}

// The tab form keeps numbers as they are written, such as "0.0", where the space form gives "0".
TEST(base_wateq4f, forme_separee_par_des_tabulations) {
    table_constantes t;
    const auto s = ajoute_base_wateq4f(fixtures / "tabulations" / "wateq4f.dat", t);
    ASSERT_TRUE(s) << s.message();
    // In this form "n°" is one more than the row.
    verifie(t, {
        {"5", "Ca+2", "Ca+2 = Ca+2", "KCa+", "0.0", "", "", ""},
        {"6", "H3SiO4-", "H4SiO4 = H3SiO4- + H+", "Ki13", "-9.83", "6.12", "-302.3724", "-1119669"},
        {"7", "Calcite", "CaCO3 = Ca+2 + CO3-2", "Kc", "-8.48", "-2.297", "-171.9065", "0.0"},
        {"8", "Dolomite", "CaMg(CO3)2 = Ca+2 + Mg+2 + 2 CO3-2", "Kd", "-17.09", "-9.436", "", ""},
    });
    // Codes match whatever their case: "ki13" finds Ki13, and at 10 °C it gives the same value as
    // the shipped file.
    EXPECT_NEAR(static_cast<double>(t.log_k_code("ki13", k10)), -10.08186, 1e-5);
}

TEST(base_wateq4f, separateur_decimal_de_la_table) {
    // The separator is global state, so it is set back to '.' before any assertion; a failure then
    // cannot leave ',' behind for later tests.
    definit_separateur_decimal(',');
    table_constantes t;
    const auto s = ajoute_base_wateq4f(fixtures / "espaces" / "wateq4f.dat", t);
    definit_separateur_decimal('.');
    ASSERT_TRUE(s) << s.message();
    // Numbers written into the table use the comma, and log_k_code still reads them back.
    EXPECT_EQ(t.log_k_25_code("Kd"), "-17,09");
    EXPECT_EQ(t.grille().cellule(col_dh, t.ligne_code("Ki478")), "6,582218");
    EXPECT_EQ(t.grille().cellule(col_a, t.ligne_code("Kc")), "-171,9065");
    EXPECT_NEAR(static_cast<double>(t.log_k_code("Kd", k10)), -16.72392, 1e-5);
}

// Each broken fixture must fail with a message that holds both the file's path and the cause.
TEST(base_wateq4f, fichiers_illisibles) {
    const struct {
        const char* dossier;
        const char* message;
    } cas[] = {
        {"sans_solution_species", "aucune ligne SOLUTION_SPECIES"},
        {"log_k_illisible", "ligne 5 : log_k sans nombre"},
        {"unite_inconnue", "ligne 7 : unité de delta_h inconnue <kWh>"},
        {"absent", "ne peut pas être lu"},
    };
    for (const auto& c : cas) {
        table_constantes t;
        const fs::path p = fixtures / c.dossier / "wateq4f.dat";
        const auto s = ajoute_base_wateq4f(p, t);
        // ASSERT ends the whole test at the first fixture that loads unexpectedly.
        ASSERT_FALSE(s) << c.dossier;
        EXPECT_NE(s.message().find(p.string()), std::string::npos) << s.message();
        EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message();
        // The table is left as it was.
        EXPECT_EQ(t.nb_lignes(), 4);
    }
    // A database without any species or phase.
    test::dossier_temporaire d;
    table_constantes t;
    // A SOLUTION_SPECIES block followed at once by another block yields no entry. This gives a
    // different error from a file with no such block.
    const auto s = ajoute_base_wateq4f(d.ecrit("wateq4f.dat", "SOLUTION_SPECIES\n\nEXCHANGE_MASTER_SPECIES\nX 1\n"), t);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("aucune espèce ni phase"), std::string::npos) << s.message();
}

} // namespace
} // namespace ondavia
