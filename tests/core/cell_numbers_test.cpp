// Number parsing and formatting of cells, with both decimal separators.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Both the decimal separator and the question handler are global, so SetUp installs them for each
// run and TearDown puts back '.' and no handler.
class nombres : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        definit_separateur_decimal(GetParam());
        definit_questions_courantes(&boite);
    }
    void TearDown() override {
        definit_separateur_decimal('.');
        definit_questions_courantes(nullptr);
    }
    reponses_scriptees boite;
};

// Both '.' and ',' are read as the decimal mark whatever the setting; a leading '<' is skipped,
// and text after the number, a bar or a unit is ignored. A lowercase e ends the number ("1.5e3"
// gives 1.5), while E starts an exponent.
TEST_P(nombres, lire_nombre_suit_les_regles_de_la_cellule) {
    const struct {
        const char* texte;
        long double attendu;
    } cas[] = {
        {"12,5", 12.5L},  {"12.5", 12.5L},     {"<0,5", 0.5L},       {"<0.05", 0.05L},
        {"12,5 | 0,5", 12.5L}, {"n.a.", 0},    {"1.5e3", 1.5L},      {"1.5E3", 1500},
        {"-", 0},         {"+", 0},            {"E", 0},             {".", 0},
        {",", 0},         {"", 0},             {"  -3,25  ", -3.25L}, {"1E-5", 1e-5L},
        {"42 mg/L", 42},  {"<", 0},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(static_cast<double>(lire_nombre(c.texte)),
                                               static_cast<double>(c.attendu)) << c.texte;
    // None of these readings may produce a message.
    EXPECT_TRUE(boite.messages.empty());
}

TEST_P(nombres, un_prefixe_mal_forme_est_signale_et_vaut_zero) {
    // Each malformed prefix gives 0 and exactly one message carrying the conversion-error marker.
    for (const char* texte : {"E5", "--1", "1-2", "1E"}) {
        boite.messages.clear();
        EXPECT_EQ(lire_nombre(texte), 0) << texte;
        ASSERT_EQ(boite.messages.size(), 1u) << texte;
        EXPECT_NE(boite.messages[0].find("EConvertError\n\r"), std::string::npos);
    }
}

TEST_P(nombres, est_nombre) {
    // A single '/' or '*' between numbers is accepted, but a date with two slashes and a number
    // followed by a unit are not.
    EXPECT_TRUE(est_nombre("1/2"));
    EXPECT_TRUE(est_nombre(" 12,5 "));
    EXPECT_TRUE(est_nombre("3.5E2"));
    EXPECT_TRUE(est_nombre("2*3"));
    EXPECT_FALSE(est_nombre("1/12/1960"));
    EXPECT_FALSE(est_nombre("12 mg"));
    EXPECT_FALSE(est_nombre(""));
    EXPECT_FALSE(est_nombre("-"));
    // Only the first "." is turned into the separator: with "," the other dots remain.
    EXPECT_EQ(est_nombre("1.2.3"), GetParam() == '.');
}

TEST_P(nombres, formate_nombre_arrondit_et_cadre) {
    const char s = GetParam();
    const auto sep = [s](std::string t) {
        for (char& c : t)
            if (c == '.') c = s;
        return t;
    };
    // The second argument acts as significant digits and the third as decimals: 123.456 with (5,
    // 5) rounds to 123.46 and is padded to 123.46000, and 0.000123456 gives 0.00012.
    EXPECT_EQ(formate_nombre(3.14159L, 5, 2), sep("  3.14"));
    EXPECT_EQ(formate_nombre(12, 4, 0), "    12");
    EXPECT_EQ(formate_nombre(123.456L, 5, 5), sep("123.46000"));
    EXPECT_EQ(formate_nombre(-1.5L, 3, 2), sep("-1.50"));
    EXPECT_EQ(formate_nombre(0.000123456L, 5, 5), sep("0.00012"));
    EXPECT_EQ(formate_nombre(2.5L, 5, -1), "3");
    EXPECT_EQ(formate_nombre(2.345L, 5, -3), sep("2.35"));
    EXPECT_EQ(formate_nombre(0, 5, 2), sep("  0.00"));
    // A negative value gets one more place, even when it rounds to zero.
    EXPECT_EQ(formate_nombre(-0.0001L, 5, 2), sep("    0.00"));
    EXPECT_EQ(formate_nombre(0.125L, 5, 2), sep("  0.13")); // halves round away from zero
    EXPECT_EQ(formate_nombre(-0.125L, 5, 2), sep("  -0.13"));
    EXPECT_EQ(formate_nombre(99.996L, 5, 2), sep("100.00"));
    EXPECT_EQ(formate_nombre(1234567.0L, 5, 2), sep("1.2346E6"));
    EXPECT_EQ(formate_nombre(0.6L, 1, 0), "1");
    EXPECT_EQ(formate_nombre(9.9996L, 5, 3), sep("10.000"));
    EXPECT_EQ(formate_nombre(0.00049L, 5, 3), sep("0.000"));
    EXPECT_EQ(formate_nombre(0.0005L, 5, 3), sep("0.001"));
    EXPECT_EQ(formate_nombre(-999.5L, 3, 0), "-1000");
    // Twenty significant digits take the extended path, which pads with 24 spaces here.
    EXPECT_EQ(formate_nombre(12345.678L, 20, 2), std::string(24, ' ') + sep("12345.68")); // extended path
    // Beyond the range of a double the extended value is still written.
    EXPECT_EQ(formate_nombre(1e400L, 5, 2), sep("1E400"));
    EXPECT_EQ(formate_nombre(1.5e-400L, 5, 2), sep("  0.00"));
}

// Exact halves round away from zero at the significant-digit step as at the decimals step,
// on the general path as on the fast one and in scientific notation.
TEST_P(nombres, formate_nombre_arrondit_les_moities_loin_de_zero) {
    const char s = GetParam();
    struct cas {
        long double x;
        int largeur, decimales;
        const char* attendu;
    };
    const cas table[] = {
        {2.5L, 1, 0, "3"},          {-2.5L, 1, 0, "-3"},         {0.125L, 2, 2, "0.13"},
        {-0.125L, 2, 2, "-0.13"},   {1656.5L, 4, 1, "1657.0"},   {0.15L, 1, 1, "0.2"},
        {12345.0L, 4, 0, "1.235E4"}, {99.95L, 3, 1, "100.0"},    {2.5L, 20, 0, "3"},
        {0.35L, 1, -3, "0.40"},      {0.149999L, 1, 1, "0.1"},    {1656.4L, 4, 1, "1656.0"},
    };
    for (const cas& c : table) {
        std::string attendu = c.attendu;
        for (char& ch : attendu)
            if (ch == '.') ch = s;
        // Padding is trimmed before the comparison, so only the rounded digits are checked.
        EXPECT_EQ(coupe_espaces(formate_nombre(c.x, c.largeur, c.decimales)), attendu)
            << static_cast<double>(c.x) << " " << c.largeur << " " << c.decimales;
    }
}

// Every TEST_P of the fixture runs once with '.' and once with ','.
INSTANTIATE_TEST_SUITE_P(separateurs, nombres, ::testing::Values('.', ','));

TEST(lire_entier, garde_les_chiffres) {
    // lire_entier keeps only the digits, so the sign is lost and a value too large is clamped to
    // 2147483647; lire_entier_signe keeps the minus.
    EXPECT_EQ(lire_entier("-12"), 12);
    EXPECT_EQ(lire_entier("Gr 7"), 7);
    EXPECT_EQ(lire_entier(""), 0);
    EXPECT_EQ(lire_entier("abc"), 0);
    EXPECT_EQ(lire_entier("99999999999999"), 2147483647);
    EXPECT_EQ(lire_entier_signe("-12"), -12);
    EXPECT_EQ(lire_entier_signe(" -1 "), -1);
    EXPECT_EQ(lire_entier_signe("-"), 0);
    EXPECT_EQ(lire_entier_signe("16777215"), 16777215);
}

} // namespace
} // namespace ondavia
