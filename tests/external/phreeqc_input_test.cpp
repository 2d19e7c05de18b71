// The PHREEQC input: the golden file of a small table, the choice of the analyses, the
// checks on the cells, and the input of the 40 shared waters.
#include "external/phreeqc/phreeqc_input.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "phreeqc_test_support.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace ondavia {
namespace {

namespace fs = std::filesystem;
using test::lit_octets;

int colonne(const table_analyses& t, const char* nom) {
    return t.cherche_colonne(nom);
}

TEST(entree_phreeqc, fichier_de_reference) {
    const fs::path dossier = test::fixtures_phreeqc() / "golden";
    const table_analyses table = test::table_de(dossier / "table.ond");
    options_entree_phreeqc o;
    o.elements = lit_elements_phreeqc(dossier);
    const entree_phreeqc e = prepare_entree_phreeqc(table, o);
    EXPECT_EQ(e.texte(), lit_octets(dossier / "in.pqi"));
    ASSERT_EQ(e.solutions.size(), 3u);
    EXPECT_EQ(e.solutions[0].ligne, 1);
    EXPECT_EQ(e.solutions[1].ligne, 3);
    EXPECT_EQ(e.solutions[2].ligne, 4);
    EXPECT_EQ(e.solutions[1].description, "Sourcen2");
    // The remarks name the row and the column of each cell left out, and the element list.
    const std::vector<std::string> attendus = {
        "L'élément « Ca » (phreeqc_elements.txt) est déjà envoyé : il n'est pas répété",
        "Ligne 3, colonne Mg : « n.d. » n'est pas un nombre ; PHREEQC reçoit la valeur manquante",
        "Ligne 4, ForageSOLUTION99 : pH = 0  impossible donc pH = 7 !",
        "Ligne 4, colonne Ca : « 12;Cl 5 » n'est pas un nombre ; PHREEQC reçoit la valeur "
        "manquante",
    };
    EXPECT_EQ(e.avis, attendus);
}

TEST(entree_phreeqc, analyses_choisies) {
    const table_analyses table = test::table_de(test::fixtures_phreeqc() / "golden" / "table.ond");
    struct cas {
        int premiere, derniere;
        bool toutes;
        std::vector<int> lignes;
    };
    const cas cas_[] = {
        {1, 0, false, {1, 3, 4}},                             // Phreeq not empty ("oui", "x")
        {2, 3, false, {3}},       {1, 0, true, {1, 2, 3, 4}}, // every analysis
        {2, 2, false, {2}}, // one analysis, whatever its Phreeq cell
        {9, 12, false, {}},
    };
    for (const auto& c : cas_) {
        options_entree_phreeqc o;
        o.premiere = c.premiere;
        o.derniere = c.derniere;
        o.toutes = c.toutes;
        const entree_phreeqc e = prepare_entree_phreeqc(table, o);
        std::vector<int> lignes;
        for (std::size_t i = 0; i < e.solutions.size(); ++i) {
            lignes.push_back(e.solutions[i].ligne);
            EXPECT_EQ(e.solutions[i].numero, static_cast<int>(i) + 1);
        }
        EXPECT_EQ(lignes, c.lignes) << c.premiere << ".." << c.derniere;
    }
    EXPECT_TRUE(prepare_entree_phreeqc(table_analyses(), {}).solutions.empty());
}

// The same n twice, or none: solutions are numbered by position, none is lost.
TEST(entree_phreeqc, numeros_dans_l_ordre_malgre_les_n) {
    table_analyses t;
    t.definit_nb_analyses(3);
    const int n = colonne(t, "n"), nom = colonne(t, "Nom"), phreeq = colonne(t, "Phreeq");
    t.ecrit(n, 1, "4");
    t.ecrit(n, 2, "4");
    t.ecrit(nom, 3, "sans numéro");
    for (int r = 1; r <= 3; ++r)
        t.ecrit(phreeq, r, "oui");
    const entree_phreeqc e = prepare_entree_phreeqc(t, {});
    const std::string texte = e.texte();
    EXPECT_NE(texte.find("SOLUTION      1  4\r\n"), std::string::npos);
    EXPECT_NE(texte.find("SOLUTION      2  4\r\n"), std::string::npos);
    EXPECT_NE(texte.find("SOLUTION      3  sansnumero\r\n"), std::string::npos);
    EXPECT_EQ(e.texte_depuis(2).find("SOLUTION      1"), std::string::npos);
    EXPECT_NE(e.texte_depuis(2).find("SOLUTION      3"), std::string::npos);
}

// Whatever the cells hold, the file holds the fixed lines and checked numbers only: one
// SOLUTION line per analysis, no ";" (which starts a new PHREEQC line), no line of a cell (the
// words of a name only as the description, after the solution's number).
TEST(entree_phreeqc, cellules_hostiles_jamais_dans_le_fichier) {
    table_analyses t;
    t.definit_nb_analyses(2);
    const std::vector<std::string> hostiles = {
        "1;END", "7\r\nSOLUTION 9", "SELECTED_OUTPUT", "2 ; EQUILIBRIUM_PHASES", "# 5", "-water 2"};
    for (int c = 0; c < t.nb_colonnes(); ++c)
        for (int r = 1; r <= 2; ++r)
            t.ecrit(c, r, hostiles[static_cast<std::size_t>(c + r) % hostiles.size()]);
    options_entree_phreeqc o;
    o.toutes = true;
    const entree_phreeqc e = prepare_entree_phreeqc(t, o);
    const std::string texte = e.texte();
    EXPECT_EQ(texte.find(';'), std::string::npos);
    const std::regex permise("(SOLUTION      [12]( +[A-Za-z0-9]+)*|    [A-Za-z()0-9+-]+ "
                             "+-?[0-9.e+-]+( as [A-Za-z0-9]+)?|    redox     pe|"
                             "    units     mg/l|    -water    1 # kg)");
    int solutions = 0;
    for (const auto& ligne : decoupe_lignes(texte)) {
        EXPECT_TRUE(std::regex_match(ligne, permise)) << ligne;
        if (ligne.rfind("SOLUTION", 0) == 0) ++solutions;
    }
    EXPECT_EQ(solutions, 2);
    EXPECT_FALSE(e.avis.empty());
}

TEST(entree_phreeqc, eh_en_pe_et_valeurs_par_defaut) {
    table_analyses t;
    t.definit_nb_analyses(1);
    t.ecrit(colonne(t, "eH"), 1, "200");
    options_entree_phreeqc o;
    o.temperature_table = 25;
    std::string texte = prepare_entree_phreeqc(t, o).texte();
    EXPECT_NE(texte.find("    temp      25\r\n    pH        7\r\n    pe        3.380679421919"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("    density   1\r\n    Alkalinity 0 as HCO3\r\n"), std::string::npos);
    t.ecrit(colonne(t, "eH"), 1, "");
    t.ecrit(colonne(t, "T°C"), 1, "n.a.");
    o.temperature_table = 18.5L;
    texte = prepare_entree_phreeqc(t, o).texte();
    EXPECT_NE(texte.find("    temp      18.5\r\n    pH        7\r\n    pe        4\r\n"),
              std::string::npos)
        << texte;
}

// Arsenic and iron as totals or by valence, never both (PHREEQC refuses "data entered twice").
TEST(entree_phreeqc, especes_par_valence_ou_totales) {
    table_analyses t;
    t.definit_ajout_automatique(true);
    t.definit_nb_analyses(3);
    const int as = t.indice_colonne("As"), as3 = t.indice_colonne("As(+3)"),
              as5 = t.indice_colonne("As(+5)");
    const int fer = colonne(t, "Fer"), fe2 = colonne(t, "Fe(II)"), fe3 = colonne(t, "Fe(III)");
    ASSERT_GE(fer, 0);
    ASSERT_GE(fe2, 0);
    ASSERT_GE(fe3, 0);
    t.ecrit(as, 1, "0.01");
    t.ecrit(fer, 1, "0.3");
    t.ecrit(as, 2, "0.01");
    t.ecrit(as3, 2, "0.004");
    t.ecrit(fe2, 2, "0.1");
    t.ecrit(fer, 2, "0.3");
    t.ecrit(as5, 3, "0.002");
    options_entree_phreeqc o;
    o.toutes = true;
    const auto e = prepare_entree_phreeqc(t, o);
    ASSERT_EQ(e.solutions.size(), 3u);
    const std::string& s1 = e.solutions[0].texte;
    const std::string& s2 = e.solutions[1].texte;
    const std::string& s3 = e.solutions[2].texte;
    EXPECT_NE(s1.find("    As        0.01\r\n"), std::string::npos);
    EXPECT_EQ(s1.find("As(+"), std::string::npos);
    EXPECT_NE(s1.find("    Fe     0.3\r\n"), std::string::npos);
    EXPECT_EQ(s1.find("Fe(+"), std::string::npos);
    EXPECT_EQ(s2.find("    As        "), std::string::npos);
    EXPECT_NE(s2.find("    As(+3)    0.004\r\n    As(+5)    0\r\n"), std::string::npos);
    EXPECT_NE(s2.find("    Fe(+2) 0.1\r\n    Fe(+3) 0\r\n"), std::string::npos);
    EXPECT_EQ(s2.find("    Fe     "), std::string::npos);
    EXPECT_NE(s3.find("    As(+3)    0\r\n    As(+5)    0.002\r\n"), std::string::npos);
}

TEST(entree_phreeqc, ecriture_entiere_ou_rien) {
    test::dossier_temporaire d;
    const fs::path chemin = d / "in.pqi";
    ASSERT_TRUE(ecrit_entree_phreeqc(chemin, "SOLUTION      1\r\n").ok());
    // A folder in the way of the temporary file: the write fails and the previous file stays.
    EXPECT_FALSE(ecrit_entree_phreeqc(d / "absent" / "in.pqi", "x").ok());
    EXPECT_EQ(lit_octets(chemin), "SOLUTION      1\r\n");
}

// The 40 shared waters give the shared input, but for the two lines that this writer mends:
// the description holds n and Nom, and Si is read as SiO2.
TEST(entree_phreeqc, quarante_eaux_partagees) {
    const fs::path dossier = test::donnees_phreeqc();
    if (!fs::exists(dossier / "waters40.ond")) GTEST_SKIP() << "no shared PHREEQC data";
    const table_analyses table = test::table_de(dossier / "waters40.ond");
    const entree_phreeqc e = prepare_entree_phreeqc(table, {});
    ASSERT_EQ(e.solutions.size(), 40u);
    std::string attendu;
    for (const auto& ligne : decoupe_lignes(lit_octets(dossier / "in.pqi"))) {
        std::smatch m;
        static const std::regex solution("SOLUTION      ([0-9]+)  (.*)");
        if (std::regex_match(ligne, m, solution))
            attendu +=
                "SOLUTION      " + m[1].str() + "  " + m[1].str() + "  " + m[2].str() + "\r\n";
        else if (ligne.rfind("    Si        ", 0) == 0)
            attendu += ligne + " as SiO2\r\n";
        else
            attendu += ligne + "\r\n";
    }
    EXPECT_EQ(e.texte(), attendu);
    EXPECT_TRUE(e.avis.empty());
}

} // namespace
} // namespace ondavia
