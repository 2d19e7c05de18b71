// The constants table on disk: saving, reading back, and the order of the sources.
#include "core/constants_files.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// The fixture database, copied to wherever a case places one.
const fs::path base_espaces = fs::path(ONDAVIA_FIXTURES) / "constants" / "espaces" / "wateq4f.dat";

TEST(fichier_constantes, aller_retour) {
    test::dossier_temporaire d;
    table_constantes t = table_constantes_par_defaut();
    // Fills the K(T) columns at 12.5 °C, so computed cells also go through the save and the read.
    t.calcule_tous_KT(12.5);
    // A comma and double quotes inside a cell must survive the comma-separated format.
    t.ecrit(col_equilibre, 4, "CaCO3 = Ca+2, \"calcite\"");
    t.ecrit(col_mineral, 5, "aragonite é");
    // An emptied cell must read back empty, not as 0.
    t.ecrit(col_e, 8, "");
    const fs::path p = d / "wateq4f_comma.dat";
    ASSERT_TRUE(sauve_constantes(p, t));

    // One comma text line per row, header first, Windows-1252 and CR LF.
    const std::string octets = test::lit_octets(p);
    // The header is compared byte for byte; \xB0 and \xE9 are the Windows-1252 bytes for ° and é.
    EXPECT_EQ(octets.substr(0, octets.find("\r\n")),
              "n\xB0,min\xE9ral_ions,\xE9quilibre,cste,Log(K(T)),Log(K(25)),K(T),dH[kcal/Mol],A,B,C,D,E");

    const auto lu = lit_constantes(p);
    ASSERT_TRUE(lu) << lu.message();
    EXPECT_EQ(lu->grille(), t.grille());
    // Lookups by code ignore case: "kd" finds the dolomite row, row 6.
    EXPECT_EQ(lu->ligne_code("kd"), 6);
    // Exact equality: the values read back give the same log K at 10 °C down to the last bit.
    EXPECT_EQ(lu->log_k_code("kc", 283.15L), t.log_k_code("kc", 283.15L));
}

TEST(fichier_constantes, fichiers_refuses) {
    test::dossier_temporaire d;
    // An empty file, or one with only blank lines, is refused as empty. A header with four
    // columns, or a data line in first place, is not the header. A row of 15 cells, two more than
    // the header's 13, is refused.
    const struct {
        const char* contenu;
        const char* message;
    } cas[] = {
        {"", "est vide"},
        {"\r\n\r\n", "est vide"},
        {"n°,minéral_ions,équilibre,cste\r\n", "ligne 1 : ce n'est pas l'en-tête"},
        {"1,Carbone,x,K0\r\n", "ligne 1 : ce n'est pas l'en-tête"},
        {"n\xB0,min\xE9ral_ions,\xE9quilibre,cste,Log(K(T)),Log(K(25)),K(T),dH[kcal/Mol],A,B,C,D,E\r\n"
         "1,a,b,K0,,,,,,,,,,,x\r\n",
         "ligne 2 : 15 cellules"},
    };
    for (const auto& c : cas) {
        // The same file name is rewritten for each case.
        const fs::path p = d.ecrit("wateq4f_comma.dat", c.contenu);
        const auto lu = lit_constantes(p);
        ASSERT_FALSE(lu) << c.contenu;
        EXPECT_NE(lu.message().find(p.string()), std::string::npos) << lu.message();
        EXPECT_NE(lu.message().find(c.message), std::string::npos) << lu.message();
    }
    // Short rows are padded; empty lines are skipped.
    const fs::path p = d.ecrit("wateq4f_comma.dat",
                               "n\xB0,min\xE9ral_ions,\xE9quilibre,cste,Log(K(T)),Log(K(25)),K(T),dH[kcal/Mol],A,B,C,D,E\r\n"
                               "\r\n1,seul,,Kq,,-2\r\n");
    const auto lu = lit_constantes(p);
    ASSERT_TRUE(lu) << lu.message();
    // The blank line is dropped, leaving the header and one row.
    EXPECT_EQ(lu->nb_lignes(), 2);
    // The short row is padded with empty cells; with no other term, its log K at 300 K is the -2
    // given at 25 °C.
    EXPECT_EQ(lu->log_k_code("KQ", 300), -2);
}

// What a case writes into a folder: the database or a saved constants table.
enum class fichier { constantes, base, base_cassee, constantes_cassees };

TEST(fichier_constantes, ordre_des_sources) {
    // Folders: 0 working directory, 1 program's directory, 2 installed data folder.
    const struct {
        // Pairs of folder index and file kind.
        std::vector<std::pair<int, fichier>> fichiers;
        source_constantes source;
        int dossier; // -1: none
    } cas[] = {
        {{}, source_constantes::valeurs_par_defaut, -1},
        {{{2, fichier::base}}, source_constantes::base_wateq4f, 2},
        {{{2, fichier::base}, {1, fichier::base}}, source_constantes::base_wateq4f, 1},
        {{{1, fichier::base}, {0, fichier::base}}, source_constantes::base_wateq4f, 0},
        {{{0, fichier::base}, {2, fichier::constantes}}, source_constantes::fichier_constantes, 2},
        {{{2, fichier::constantes}, {1, fichier::constantes}, {0, fichier::base}},
         source_constantes::fichier_constantes, 1},
        {{{1, fichier::constantes}, {0, fichier::constantes}}, source_constantes::fichier_constantes, 0},
    };
    // The saved table differs from the defaults in Kd's log K(25), in row 6, so the three sources
    // can be told apart.
    table_constantes saisie = table_constantes_par_defaut();
    saisie.ecrit(col_log_k_25, 6, "-17.5");
    // A saved constants table in any folder wins over a database in any folder. Among files of one
    // kind, the lower index wins: working directory, then program folder, then data folder.
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const auto& c = cas[i];
        // Fresh folders for each case, so no file left by an earlier case can be found.
        test::dossier_temporaire racine;
        std::vector<fs::path> dossiers;
        for (const char* nom : {"travail", "programme", "donnees"}) {
            dossiers.push_back(racine / nom);
            fs::create_directories(dossiers.back());
        }
        for (const auto& [dossier, quoi] : c.fichiers) {
            if (quoi == fichier::base) fs::copy_file(base_espaces, dossiers[dossier] / "wateq4f.dat");
            else ASSERT_TRUE(sauve_constantes(dossiers[dossier] / "wateq4f_comma.dat", saisie));
        }
        const auto charge = charge_constantes(dossiers);
        ASSERT_TRUE(charge) << i << " " << charge.message();
        EXPECT_EQ(charge->source, c.source) << i;
        const char* nom = c.source == source_constantes::fichier_constantes ? "wateq4f_comma.dat" : "wateq4f.dat";
        EXPECT_EQ(charge->fichier, c.dossier < 0 ? fs::path() : dossiers[c.dossier] / nom) << i;
        // Each source gives its own table.
        const auto& t = charge->table;
        switch (c.source) {
        case source_constantes::valeurs_par_defaut:
            // The defaults have 9 rows, header included, with Kd at -16.54. The fixture database
            // gives 13 rows, the four leading rows plus its 9 entries, with Kd at -17.09.
            EXPECT_EQ(t.nb_lignes(), 9);
            EXPECT_EQ(t.log_k_25_code("Kd"), "-16.54");
            break;
        case source_constantes::base_wateq4f:
            EXPECT_EQ(t.nb_lignes(), 13);
            EXPECT_EQ(t.log_k_25_code("Kd"), "-17.09");
            break;
        case source_constantes::fichier_constantes:
            EXPECT_EQ(t.grille(), saisie.grille());
            break;
        }
    }
}

// A file that is present but cannot be read ends the search with an error, with no fallback to a
// later folder.
TEST(fichier_constantes, un_fichier_present_mais_illisible_arrete_la_recherche) {
    test::dossier_temporaire racine;
    const fs::path travail = racine / "travail", programme = racine / "programme";
    fs::create_directories(travail);
    fs::create_directories(programme);
    fs::copy_file(base_espaces, programme / "wateq4f.dat");
    std::ofstream(travail / "wateq4f.dat", std::ios::binary) << "SOLUTION_SPECIES\nCalcite 12\n  log_k moins\n";
    auto charge = charge_constantes({travail, programme});
    ASSERT_FALSE(charge);
    EXPECT_NE(charge.message().find((travail / "wateq4f.dat").string() + ">, ligne 3"), std::string::npos)
        << charge.message();

    // A saved table that is not one stops the search too, before any database.
    std::ofstream(programme / "wateq4f_comma.dat", std::ios::binary) << "autre chose\r\n";
    // Saved tables are looked for in every folder before any database, so the program folder's bad
    // file is reported ahead of the working folder's database.
    charge = charge_constantes({travail, programme});
    ASSERT_FALSE(charge);
    EXPECT_NE(charge.message().find((programme / "wateq4f_comma.dat").string() + ">, ligne 1"), std::string::npos)
        << charge.message();
    // A folder of that name is no file either.
    fs::remove(programme / "wateq4f_comma.dat");
    // A directory bearing the saved table's name is also reported as an error, not skipped.
    fs::create_directories(travail / "wateq4f_comma.dat");
    charge = charge_constantes({travail, programme});
    ASSERT_FALSE(charge);
    EXPECT_NE(charge.message().find("dossier"), std::string::npos) << charge.message();
}

} // namespace
} // namespace ondavia
