// ondavia-cli end to end: golden files, exit codes, and no output on failure.
#include "cli/cli_commands.hpp"
#include "core/constants_files.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdlib>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Every case folder used below lives under this directory; each test picks its input by folder
// name.
const fs::path fixtures = fs::path(ONDAVIA_FIXTURES) / "cli";

// What one in-process run of the command line returned: the exit code, then everything written to
// standard output and to standard error.
struct execution {
    int code;
    std::string sortie, erreurs;
};

// Runs lance_ondavia_cli in this process with string streams in place of the standard streams, so
// a test can inspect both outputs without starting a process.
execution lance(std::vector<std::string> arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs);
    return {code, sortie.str(), erreurs.str()};
}

// Every case folder holding attendu.ond: convert entree.ond gives exactly attendu.ond, and
// converting the result again changes nothing.
TEST(cli, conversions_de_reference) {
    test::dossier_temporaire dossier;
    // Counts only the folders that hold attendu.ond; the final check needs at least two, so an
    // empty or wrong fixture directory cannot pass with zero cases.
    int cas = 0;
    for (const auto& e : fs::directory_iterator(fixtures)) {
        if (!fs::exists(e.path() / "attendu.ond")) continue;
        ++cas;
        // The output is named after its case folder, so every case writes a distinct file into the
        // one temporary folder.
        const auto sortie = dossier / (e.path().filename().string() + ".ond");
        // The first pass forces "," as the decimal separator; the result must then equal the
        // golden file byte for byte.
        const auto r = lance({"convert", (e.path() / "entree.ond").string(), "-o", sortie.string(), "--decimal", ","});
        ASSERT_EQ(r.code, 0) << e.path() << r.erreurs;
        EXPECT_EQ(test::lit_octets(sortie), test::lit_octets(e.path() / "attendu.ond")) << e.path();
        const auto bis = dossier / "bis.ond";
        // The second conversion gives no --decimal, so the default separator must also leave an
        // already converted file unchanged; bis.ond is overwritten by each case.
        ASSERT_EQ(lance({"convert", sortie.string(), "-o", bis.string()}).code, 0);
        EXPECT_EQ(test::lit_octets(bis), test::lit_octets(sortie)) << e.path();
    }
    EXPECT_GE(cas, 2);
}

TEST(cli, entrees_illisibles_sortie_intacte) {
    test::dossier_temporaire dossier;
    // The output is filled with known bytes first, so any truncation or partial write by a failing
    // run shows in the last check of the loop.
    const auto sortie = dossier.ecrit("sortie.ond", "ancien contenu");
    const struct {
        std::string entree;
        const char* message;
    } cas[] = {
        {(fixtures / "tronque" / "entree.ond").string(), "ligne 2 : section ~DONNEES tronquée"},
        {(fixtures / "entete_inconnue" / "entree.ond").string(), "semble ne pas avoir été créé avec Ondavia"},
        {(dossier / "absent.ond").string(), "absent.ond : "},
    };
    // The three inputs are a truncated section, a header from another program and a file that does
    // not exist; each must give code 1, its own message and the input's file name.
    for (const auto& c : cas) {
        const auto r = lance({"compute", c.entree, "-o", sortie.string()});
        EXPECT_EQ(r.code, 1) << c.entree;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_NE(r.erreurs.find(fs::path(c.entree).filename().string()), std::string::npos) << r.erreurs;
        // One line on standard error.
        EXPECT_EQ(r.erreurs.find('\n'), r.erreurs.size() - 1) << r.erreurs;
        EXPECT_EQ(test::lit_octets(sortie), "ancien contenu");
    }
}

TEST(cli, erreurs_d_usage) {
    // Each vector is a whole argument list, and each must end with code 2, distinct from the code
    // 1 that unreadable input gives in the previous test.
    const std::vector<std::vector<std::string>> cas = {
        {},
        {"inconnue", "a.ond"},
        {"convert", "a.ond"},                       // -o missing
        {"convert", "a.ond", "-o", "b.xyz"},        // unknown output kind
        {"compute", "a.ond", "--decimal", ";"},
        {"compute", "a.ond", "--approximation", "7"},
        {"compute", "a.ond", "--table-temperature", "chaud"},
        {"compute", "a.ond", "--inconnue"},
        {"compute", "a.ond", "b.ond"},
        {"phreeqc", "a.ond"},                       // -o missing
        {"phreeqc", "a.ond", "-o", "in.pqi", "--table", "t.ond"},          // --table without --run
        {"phreeqc", "a.ond", "-o", "in.pqi", "--run", "--table", "t.xyz"}, // unknown table kind
        {"draw", "Piper", "a.ond", "-o", "p.xyz"},  // unknown image kind
        {"draw", "Piper", "a.ond", "-o", "p.png", "--set", "Inconnu=1"},
        {"draw", "Piper", "a.ond", "-o", "p.png", "--set", "TDS x=beaucoup"},
        {"draw", "Piper", "a.ond", "-o", "p.png", "--view", "profil"},
        {"draw", "Piper", "a.ond", "-o", "p.png", "--size", "grand"},
        {"draw", "XY", "a.ond", "-o", "p.png", "--set", "unités=ppm"},
        {"draw", "Stiff", "a.ond", "-o", "p.png", "--set", "Max (meq)=0"},
    };
    for (const auto& arguments : cas) {
        const auto r = lance(arguments);
        // Only the command word is printed on failure; the empty list prints nothing.
        EXPECT_EQ(r.code, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_NE(r.erreurs.find("usage"), std::string::npos);
    }
    // --help alone is not a usage error.
    EXPECT_EQ(lance({"--help"}).code, 0);
}

TEST(cli, compute_vers_la_sortie_standard_et_en_texte) {
    const auto entree = (fixtures / "ancien_format" / "entree.ond").string();
    // The table temperature is written "12,5" to match the "," separator chosen in the same call.
    const auto r = lance({"compute", entree, "--decimal", ",", "--approximation", "2", "--sans-h",
                          "--table-temperature", "12,5", "--tds-sans-sio2"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    std::istringstream lignes(r.sortie);
    std::string entete, premiere;
    // Only the header and the first data row are read.
    std::getline(lignes, entete);
    std::getline(lignes, premiere);
    // rfind with position 0 succeeds only at the start, so equality with 0 is a starts-with check.
    EXPECT_EQ(entete.rfind("n\tNom\tLibellé\tDate\t", 0), 0u);
    EXPECT_EQ(premiere.rfind("1\tF1\tSource du Lison, Nans\t12/05/2024\t1\tCAL", 0), 0u);

    // The second run writes to a .txt file with default options, which selects the text table
    // rather than standard output.
    test::dossier_temporaire dossier;
    const auto texte = dossier / "tableau.txt";
    ASSERT_EQ(lance({"compute", entree, "-o", texte.string()}).code, 0);
    const std::string octets = test::lit_octets(texte);
    // In the file the header's é is the single byte 0xE9, and rows are separated by "\r\n".
    EXPECT_EQ(octets.rfind("n\tNom\tLibell\xE9\tDate", 0), 0u);
    EXPECT_NE(octets.find("\r\n1\tF1\t"), std::string::npos);
}

// The cells of one row of a tab-separated table, by column name.
std::map<std::string, std::string> ligne_tabulee(const std::string& texte, int ligne) {
    // Reads the header and then the ligne-th row after it, so row 1 is the first data row; asking
    // past the last row leaves the row text empty and returns an empty map.
    std::istringstream lignes(texte);
    std::string entete, l;
    std::getline(lignes, entete);
    for (int i = 0; i < ligne; ++i) std::getline(lignes, l);
    // Splits on tabs; two adjacent tabs give an empty cell, a trailing tab adds no final empty
    // cell, and the Ryznar catalogue entry becomes four separate headings.
    const auto coupe = [](const std::string& s) {
        std::vector<std::string> champs;
        std::string champ;
        std::istringstream flux(s);
        while (std::getline(flux, champ, '\t')) champs.push_back(champ);
        return champs;
    };
    const auto noms = coupe(entete);
    const auto cellules = coupe(l);
    std::map<std::string, std::string> r;
    // Names and cells are paired by position up to the shorter list; a repeated heading keeps the
    // cell of its last occurrence.
    for (std::size_t i = 0; i < noms.size() && i < cellules.size(); ++i) r[noms[i]] = cellules[i];
    return r;
}

TEST(cli, compute_dit_quelles_constantes_il_a_lues) {
    // A fresh install: nothing in the working or program folders, the shipped database in
    // the data folder.
    test::dossier_temporaire programme;
    // The data folder is the shipped one in the source tree, while the program folder is empty.
    const fs::path donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";
    std::ostringstream sortie, erreurs;
    const auto entree = (fixtures / "calcul" / "entree.ond").string();
    // This overload takes the program folder and the data folder explicitly, so the search ignores
    // the real installation.
    ASSERT_EQ(lance_ondavia_cli({"compute", entree}, sortie, erreurs, programme.chemin(), donnees), 0);
    // The exact line includes the full path and the trailing newline.
    EXPECT_NE(erreurs.str().find("ondavia-cli : constantes de " + (donnees / "wateq4f.dat").string() + "\n"),
              std::string::npos)
        << erreurs.str();
    // A saved table in the program's folder wins over the database.
    ASSERT_TRUE(sauve_constantes(programme / "wateq4f_comma.dat", table_constantes()));
    std::ostringstream sortie2, erreurs2;
    // Only standard error is checked here; the second run's exit code is not asserted.
    lance_ondavia_cli({"compute", entree}, sortie2, erreurs2, programme.chemin(), donnees);
    EXPECT_NE(erreurs2.str().find("wateq4f_comma.dat"), std::string::npos) << erreurs2.str();
}

TEST(cli, compute_lance_le_calcul_et_signale_les_ph_errones) {
    const auto entree = (fixtures / "calcul" / "entree.ond").string();
    const auto r = lance({"compute", entree, "--decimal", ".", "--sans-h"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    // Which constants were used, then one notice naming the file and the row.
    EXPECT_EQ(r.erreurs, "ondavia-cli : constantes par défaut (ni wateq4f_comma.dat ni wateq4f.dat trouvé)\n"
                         "ondavia-cli : " + entree + " : la ligne n° 2 contient un pH erroné de 15\n");
    // Row 1 is the karst water; Balance is a padded text cell, so the leading space is part of the
    // expected value.
    auto karst = ligne_tabulee(r.sortie, 1);
    EXPECT_EQ(karst["Balance"], " -2%");
    // Keeps the text before the first '|' and trims spaces at both ends; a cell of spaces only
    // gives an empty string.
    const auto premier_champ = [](const std::string& cellule) {
        const std::string c = cellule.substr(0, cellule.find('|'));
        const auto debut = c.find_first_not_of(' ');
        return debut == std::string::npos ? std::string() : c.substr(debut, c.find_last_not_of(' ') - debut + 1);
    };
    // With --sans-h the H3O+ cell's first field is zero.
    EXPECT_EQ(premier_champ(karst["H3O+"]), "0") << karst["H3O+"];
    EXPECT_NE(karst["TDS"].find("464"), std::string::npos) << karst["TDS"];
    EXPECT_FALSE(karst["IsCalcite"].empty());
    // Row 2 with --sans-h: only Ca and HCO3, 2 meq/L each.
    EXPECT_EQ(ligne_tabulee(r.sortie, 2)["Balance"], "+0%");

    // The options reach the pass: the activity model changes γ, the table temperature cCALC.
    const auto avec = lance({"compute", entree, "--decimal", ".", "--approximation", "1", "--table-temperature", "10"});
    // This run drops --sans-h and uses approximation 1 and a table temperature of 10, so the
    // differences below can only come from these options.
    ASSERT_EQ(avec.code, 0) << avec.erreurs;
    auto simple = ligne_tabulee(avec.sortie, 1);
    EXPECT_NE(simple["Ca"], karst["Ca"]);
    EXPECT_NE(simple["cCALC"], karst["cCALC"]);
    // Without --sans-h the H3O+ value is no longer zero.
    EXPECT_NE(premier_champ(simple["H3O+"]), "0");

    // convert never computes.
    test::dossier_temporaire dossier;
    const auto texte = dossier / "converti.txt";
    ASSERT_EQ(lance({"convert", entree, "-o", texte.string(), "--decimal", "."}).code, 0);
    // Computed cells carry '|'-separated fields, as premier_champ expects, so their absence shows
    // that convert wrote the values without running the pass.
    EXPECT_EQ(test::lit_octets(texte).find("| "), std::string::npos);
}

TEST(cli, compute_prend_les_reglages_du_repertoire_du_programme) {
    const auto entree = (fixtures / "calcul" / "entree.ond").string();
    // Runs compute with only the program folder changed and returns row 1's TDS cell. It uses
    // EXPECT because a gtest ASSERT cannot appear in a lambda that returns a value.
    const auto tds = [&](const std::filesystem::path& programme) {
        std::ostringstream sortie, erreurs;
        EXPECT_EQ(lance_ondavia_cli({"compute", entree, "--decimal", ".", "--sans-h"}, sortie, erreurs, programme), 0)
            << erreurs.str();
        return ligne_tabulee(sortie.str(), 1)["TDS"];
    };
    test::dossier_temporaire sans_silice, avec_silice;
    // The settings file starts with a comment line beginning with a quote and uses CRLF line ends.
    sans_silice.ecrit("~ondavia.~prm", "'commentaire\r\nTDS_sans_SiO2 = true\r\n");
    avec_silice.ecrit("~ondavia.~prm", "'commentaire\r\nTDS_sans_SiO2 = false\r\n");
    const std::string reglage_sans = tds(sans_silice.chemin()), reglage_avec = tds(avec_silice.chemin());
    // The karst water has 8 mg/L of SiO2: 464 with it, 456 without.
    EXPECT_EQ(reglage_avec.rfind("    464", 0), 0u) << reglage_avec;
    EXPECT_EQ(reglage_sans.rfind("    456", 0), 0u) << reglage_sans;
    // The settings file is read, never written.
    EXPECT_EQ(test::lit_octets(sans_silice / "~ondavia.~prm"), "'commentaire\r\nTDS_sans_SiO2 = true\r\n");
}

TEST(cli, executable_et_z_exe) {
    test::dossier_temporaire dossier;
    const auto sortie = dossier / "vide.ond";
    // ONDAVIA_HOME points the real executable at the empty temporary folder; single quotes protect
    // the paths in the POSIX shell.
    const std::string env = "ONDAVIA_HOME='" + dossier.chemin().string() + "' ";
    const std::string commande = env + ONDAVIA_CLI + " convert z_exe.ond -o '" + sortie.string() + "'";
    // Comparing the raw status of std::system with 0 succeeds only when the program exits with 0.
    EXPECT_EQ(std::system(commande.c_str()), 0);
    // No file read: an empty table with the column catalogue.
    EXPECT_EQ(test::lit_octets(sortie).rfind("~DONNEES\r\n1\r\nn,Nom,Libell\xE9", 0), 0u);
    // Convert with no file is a usage error; its message is sent to /dev/null.
    const std::string mauvaise = env + ONDAVIA_CLI + " convert 2>/dev/null";
    // WEXITSTATUS takes the exit code out of the wait status that std::system returns.
    EXPECT_EQ(WEXITSTATUS(std::system(mauvaise.c_str())), 2);
}

TEST(cli, colonnes_supplementaires_du_repertoire_du_programme) {
    test::dossier_temporaire programme;
    // The file adds a single column after a quoted comment line.
    programme.ecrit("colonnes_supplementaires.txt", "' ajoutées\r\nCond terrain\r\n");
    std::ostringstream sortie, erreurs;
    const auto entree = (fixtures / "sectionne_partiel" / "entree.ond").string();
    ASSERT_EQ(lance_ondavia_cli({"compute", entree}, sortie, erreurs, programme.chemin()), 0) << erreurs.str();
    // The file's header replaces the catalogue's names; the table keeps its width, one
    // more column than the catalogue: the pass created in the empty header cells the
    // catalogue columns the file lacks. Ryznar's heading and every row span four cells.
    std::istringstream lignes(sortie.str());
    std::string entete, ligne;
    std::getline(lignes, entete);
    // The table has 114 columns (113 from the catalogue plus one supplementary), and the Ryznar
    // heading spans four cells, adding 3 more: 117 cells need 116 tabs.
    EXPECT_EQ(std::count(entete.begin(), entete.end(), '\t'), 113 + 3);
    while (std::getline(lignes, ligne))
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\t'), 113 + 3) << ligne;
}

} // namespace
} // namespace ondavia
