// Cell values as PHREEQC receives them.
#include "external/phreeqc/phreeqc_values.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using sorte = valeur_phreeqc::sorte;

// Each case gives a raw cell, the kind valeur_pour_phreeqc must report and the text it must pass
// on. Missing and unreadable cells both carry an empty text, so only the kind tells them apart.
TEST(valeur_pour_phreeqc, nombres_reecrits_avec_un_point_et_textes_refuses) {
    struct cas {
        const char* cellule;
        sorte etat;
        const char* texte;
    };
    const cas cas_[] = {
        {"7,25", sorte::nombre, "7.25"},   // PHREEQC read "7,25" as 7
        {" 7.10 ", sorte::nombre, "7.10"}, // kept as written
        {"<0,5", sorte::nombre, "0.5"},    // detection limit
        {"< 5", sorte::nombre, "5"},
        {",5", sorte::nombre, "0.5"},
        {"+3", sorte::nombre, "3"},
        {"-150", sorte::nombre, "-150"},
        {"1,5E-3", sorte::nombre, "1.5e-3"},
        {"2e+1", sorte::nombre, "2e+1"},
        {"12.5|0.6|0.9|0.5", sorte::nombre, "12.5"}, // the first bar field
        {"", sorte::manquante, ""},
        {"   ", sorte::manquante, ""},
        {"n.a.", sorte::manquante, ""},
        {"n,a,", sorte::manquante, ""},
        {".", sorte::manquante, ""},
        {"<", sorte::manquante, ""},
        {"n.d.", sorte::illisible, ""},
        {"12 mg", sorte::illisible, ""},
        {"3;SOLUTION 99", sorte::illisible, ""}, // ";" starts a new PHREEQC line
        {"5\nEND", sorte::illisible, ""},
        {"1e", sorte::illisible, ""},
        {"--1", sorte::illisible, ""},
        {"1.2.3", sorte::illisible, ""},
        {"e5", sorte::illisible, ""},
    };
    // Streaming the cell into each failure message names the failing case, since every case shares
    // this one test.
    for (const auto& c : cas_) {
        const valeur_phreeqc v = valeur_pour_phreeqc(c.cellule);
        EXPECT_EQ(v.etat, c.etat) << c.cellule;
        EXPECT_EQ(v.texte, c.texte) << c.cellule;
    }
}

// The expected results keep letters and digits, turn accented letters into plain ones, and drop
// spaces, punctuation, line breaks and ";". Everything from "|" on is dropped as well, so "   7 |
// ancien" becomes "7".
TEST(nom_nettoye, accents_ramenes_et_tout_le_reste_ote) {
    EXPECT_EQ(nom_nettoye("Eau de Vals-les-Bains"), "EaudeValslesBains");
    EXPECT_EQ(nom_nettoye("Source n° 2"), "Sourcen2");
    EXPECT_EQ(nom_nettoye("Fontaine à Hélène ; çà"), "FontaineaHeleneca");
    EXPECT_EQ(nom_nettoye("   7 | ancien"), "7");
    EXPECT_EQ(nom_nettoye("amd_coal_pH3.8"), "amdcoalpH38");
    EXPECT_EQ(nom_nettoye("x\r\nSOLUTION 2;END"), "xSOLUTION2END");
}

// Accepted names keep their case as written and may carry a charge in parentheses. A lower-case
// name, the empty string, or any trailing space, tab or ";" is refused.
TEST(nom_element_phreeqc, noms_de_la_liste) {
    for (const char* bon : {"Zn", "Li", "N(-3)", "Fe(+2)", "Doc"})
        EXPECT_TRUE(nom_element_phreeqc(bon)) << bon;
    for (const char* mauvais : {"", "zn", "Li+;", "NH4 ", "Cu\t", "Ba;END"})
        EXPECT_FALSE(nom_element_phreeqc(mauvais)) << mauvais;
}

// 0.1L + 0.2L is not exactly 0.3 in binary, so "0.3" shows the value rounded to fifteen
// significant digits. 1.0L / 3 gives fifteen 3s after the point, and 25 comes out with no point or
// trailing zeros.
TEST(nombre_phreeqc, quinze_chiffres_significatifs_et_un_point) {
    EXPECT_EQ(nombre_phreeqc(25), "25");
    EXPECT_EQ(nombre_phreeqc(0.1L + 0.2L), "0.3");
    EXPECT_EQ(nombre_phreeqc(1.0L / 3), "0.333333333333333");
}

} // namespace
} // namespace ondavia
