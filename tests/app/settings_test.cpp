// The settings file: keys read at start in their order, keys written at exit, folder keys.
#include "app/settings.hpp"

#include "app/program_directory.hpp"
#include "core/cell_numbers.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using test::lignes;

// Returns the key of each line in file order, skipping comment lines that start with an
// apostrophe. A line without " = " yields the whole line, since find returns npos and substr(0,
// npos) keeps everything.
std::vector<std::string> cles_du_fichier(const std::filesystem::path& f) {
    std::vector<std::string> cles;
    for (const auto& l : lignes(f))
        if (!l.starts_with("'")) cles.push_back(l.substr(0, l.find(" = ")));
    return cles;
}

// Reading a missing file returns the defaults and creates the file: the comment line first, then
// the 22 keys in the order they are read at start.
TEST(reglages, fichier_neuf_liste_les_cles_dans_l_ordre_du_demarrage) {
    test::dossier_temporaire d;
    const auto f = d / fichier_reglages;
    const reglages_programme r = lit_reglages(f, d.chemin());
    EXPECT_EQ(r, reglages_par_defaut(d.chemin()));
    EXPECT_EQ(lignes(f).front(), ligne_commentaire_cles);
    EXPECT_EQ(cles_du_fichier(f), (std::vector<std::string>{"langage",
                                                            "options_minimum",
                                                            "tableur",
                                                            "coef_085_TDS_EC",
                                                            "limite_correction_TDS",
                                                            "balance_limite_correction",
                                                            "floutage_gaussien",
                                                            "floutage_balance",
                                                            "CO",
                                                            "d3H",
                                                            "T1/2",
                                                            "n_col_lointaine",
                                                            "Feuille1-Only",
                                                            "quit_direct",
                                                            "aide_flottante",
                                                            "ne_pas_vider_groupe",
                                                            "calcul_facteur_concentration",
                                                            "TDS_sans_SiO2",
                                                            "librairie",
                                                            "repertoire_presse_papier",
                                                            "f_mul",
                                                            "f_div"}));
    EXPECT_EQ(lignes(f)[1], "langage = Ondavia_lng.fr.txt");
    // Index 20 is key 20, since index 0 is the comment line. The clipboard folder defaults to the
    // program folder with no trailing separator.
    EXPECT_EQ(lignes(f)[20], "repertoire_presse_papier = " + texte_repertoire(d.chemin(), false));
}

// Each line of the file tests one edge case in reading: case-sensitive booleans, keys without "=",
// a decimal comma, a missing folder, a missing language file and an unknown spreadsheet.
TEST(reglages, valeurs_du_fichier_et_cas_limites) {
    test::dossier_temporaire d;
    const auto f =
        d.ecrit(fichier_reglages,
                "CO = 10\r\nquit_direct = true\r\nTDS_sans_SiO2 = TRUE\r\naide_flottante\r\n"
                "coef_085_TDS_EC = 0,9\r\nfloutage_balance\r\n"
                "repertoire_presse_papier = /nulle/part\r\nlangage = Ondavia_lng.xx.txt\r\n"
                "tableur = Aucun\r\n");
    const reglages_programme r = lit_reglages(f, d.chemin());
    // The value "10" is kept as text and converted with lire_nombre.
    EXPECT_EQ(lire_nombre(r.co), 10);
    EXPECT_TRUE(r.quit_direct);
    EXPECT_FALSE(r.tds_sans_sio2);  // only "true" is true
    EXPECT_FALSE(r.aide_flottante); // no "=": empty value, false
    // "0,9" is read with a decimal comma as 0.9.
    EXPECT_NEAR(static_cast<double>(lire_nombre(r.coef_085_TDS_EC)), 0.9, 1e-12);
    EXPECT_EQ(r.floutage_balance, ""); // a number then reads 0
    // A folder that does not exist falls back to the program folder.
    EXPECT_EQ(r.repertoire_presse_papier, texte_repertoire(d.chemin(), false));
    EXPECT_EQ(r.langage, "Ondavia_lng.fr.txt"); // the chosen file is missing
    // The spreadsheet value "Aucun" puts the program in text-only mode.
    EXPECT_TRUE(mode_texte_seul(r));
    // Text-only mode does not read the library key.
    const auto cles = cles_du_fichier(f);
    EXPECT_EQ(std::count(cles.begin(), cles.end(), "librairie"), 0);
}

// On exit, the program's own keys are overwritten in place, while comment lines and keys outside
// that set, such as CO, keep their text and position.
TEST(reglages, sortie_ecrit_ses_cles_dans_l_ordre_et_garde_les_autres) {
    test::dossier_temporaire d;
    const auto f =
        d.ecrit(fichier_reglages, "'mes notes\r\nCO = 10\r\nlangage = Ondavia_lng.fr.txt\r\n");
    reglages_programme r = lit_reglages(f, d.chemin());
    r.quit_direct = true;
    r.co = "99"; // never written back
    r.tableur = "Excel";
    r.librairie = "librairie Excel";
    r.coef_085_TDS_EC = "0,7";
    ASSERT_TRUE(ecrit_reglages_sortie(f, r));
    const auto l = lignes(f);
    EXPECT_EQ(l[0], "'mes notes");
    EXPECT_EQ(l[1], "CO = 10");
    auto valeur = [&](const std::string& cle) {
        for (const auto& x : l)
            if (x.starts_with(cle + " = ")) return x.substr(cle.size() + 3);
        return std::string("?");
    };
    EXPECT_EQ(valeur("quit_direct"), "true");
    EXPECT_EQ(valeur("tableur"), "Excel");
    EXPECT_EQ(valeur("librairie"), "librairie Excel");
    EXPECT_EQ(valeur("coef_085_TDS_EC"), "0,7");
    // Re-reading shows that the in-memory "99" never reached the file.
    EXPECT_EQ(lit_reglages(f, d.chemin()).co, "10");

    // Keys missing from the file are appended in the exit order.
    const auto g = d / "neuf.prm";
    // A new file gets only the 16 exit keys, in an order different from the start order. CO, d3H,
    // T1/2, n_col_lointaine, calcul_facteur_concentration and repertoire_presse_papier are not
    // among them.
    ASSERT_TRUE(ecrit_reglages_sortie(g, reglages_par_defaut(d.chemin())));
    EXPECT_EQ(cles_du_fichier(g),
              (std::vector<std::string>{
                  "langage", "options_minimum", "aide_flottante", "ne_pas_vider_groupe",
                  "librairie", "tableur", "Feuille1-Only", "quit_direct", "TDS_sans_SiO2", "f_mul",
                  "f_div", "coef_085_TDS_EC", "limite_correction_TDS", "floutage_gaussien",
                  "balance_limite_correction", "floutage_balance"}));
}

// On exit the spreadsheet and library pair is normalised. A known spreadsheet is kept, and a
// library that matches no known value becomes "librairie OpenLibreOffice". The unknown spreadsheet
// Gnumeric becomes Texte with "librairie texte".
TEST(reglages, tableur_et_librairie_ecrits_a_la_sortie) {
    struct cas {
        std::string tableur, librairie, tableur_ecrit, librairie_ecrite;
    };
    const cas table[] = {
        {"OpenLibreOffice", "librairie OpenLibreOffice", "OpenLibreOffice",
         "librairie OpenLibreOffice"},
        {"Excel", "librairie Excel", "Excel", "librairie Excel"},
        {"Excel", "n'importe quoi", "Excel", "librairie OpenLibreOffice"},
        {"Gnumeric", "librairie Excel", "Texte", "librairie texte"},
    };
    for (const auto& c : table) {
        // This overload writes into an in-memory key file, and cherche reads a value back from it
        // without touching disk.
        fichier_cles f;
        reglages_programme r;
        r.tableur = c.tableur;
        r.librairie = c.librairie;
        ecrit_reglages_sortie(f, r);
        EXPECT_EQ(f.cherche("tableur"), c.tableur_ecrit);
        EXPECT_EQ(f.cherche("librairie"), c.librairie_ecrite);
    }
}

// A folder key missing from the file reads as the given default folder with a trailing separator.
// After a write, it reads back as the written folder with a separator, and the new file has two
// lines.
TEST(reglages, cles_de_dossier) {
    test::dossier_temporaire d;
    const auto f = d / fichier_reglages;
    EXPECT_EQ(lit_repertoire(f, cle_rep_ond, d.chemin()), texte_repertoire(d.chemin(), true));
    ASSERT_TRUE(ecrit_repertoire(f, cle_rep_ond, d / "donnees"));
    EXPECT_EQ(lit_repertoire(f, cle_rep_ond, d.chemin()), texte_repertoire(d / "donnees", true));
    EXPECT_EQ(lignes(f).size(), 2u);
}

} // namespace
} // namespace ondavia
