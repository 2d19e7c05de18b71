// ondavia-cli phreeqc: the input of the marked analyses, the batch run through the stand-in
// program of the PHREEQC tests, the failed solutions named with exit status 1, the table with
// its SI columns.
#include "app/platform/program_run.hpp"
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"
#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Root of the source tree: it gives data/wateq4f.dat for --database, and its parent folder holds
// the "shared" tools and waters used by the forty-water run.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
// Reference data file for these runs: written without --all, its analysis 3 is sent and analysis 4
// is not; after a run, row 1 gets indices and row 2 does not.
const fs::path table_reference = fs::path(ONDAVIA_FIXTURES) / "phreeqc" / "golden" / "table.ond";

using execution = test::execution_cli;
using test::lance;

// Without --all only marked analyses become SOLUTION blocks; with --all analysis 4 appears as
// well. A Mg cell holding "n.d." is reported on standard error by table row and column, and the
// input is still written.
TEST(cli_phreeqc, entree_des_analyses_marquees_ou_de_toutes) {
    test::dossier_temporaire d;
    const fs::path pqi = d / "in.pqi";
    auto r = lance({"phreeqc", table_reference.string(), "-o", pqi.string()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    std::string texte = test::lit_octets(pqi);
    // Compared text by text, with the CRLF line end, so any change in the block heading's spacing
    // or line ending breaks the test.
    EXPECT_NE(texte.find("SOLUTION      3  9  ForageSOLUTION99\r\n"), std::string::npos);
    EXPECT_EQ(texte.find("SOLUTION      4"), std::string::npos);
    EXPECT_NE(r.erreurs.find("Ligne 3, colonne Mg : « n.d. »"), std::string::npos) << r.erreurs;
    // Without --run no program is launched, so no out.pqo appears beside the input.
    EXPECT_FALSE(fs::exists(d / "out.pqo"));
    r = lance({"phreeqc", table_reference.string(), "-o", pqi.string(), "--all"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(test::lit_octets(pqi).find("SOLUTION      4  9  ForageSOLUTION99\r\n"),
              std::string::npos);
}

// Both rows have an empty Phreeq cell, so nothing is marked: the command exits 1 with the reason
// and must not create the .pqi file.
TEST(cli_phreeqc, aucune_analyse_marquee) {
    test::dossier_temporaire d;
    const fs::path entree = d.ecrit("vide.ond", "n,Nom,Libellé,Phreeq\r\n1,a,,\r\n2,b,,\r\n~\r\n");
    const auto r = lance({"phreeqc", entree.string(), "-o", (d / "in.pqi").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("Aucune analyse"), std::string::npos) << r.erreurs;
    EXPECT_FALSE(fs::exists(d / "in.pqi"));
}

// With --run and --table, all three marked solutions come back, and the indices are joined to the
// table as "SI <mineral>" columns.
TEST(cli_phreeqc, lancement_et_table_des_indices) {
    test::dossier_temporaire d;
    const fs::path pqi = d / "in.pqi";
    const fs::path table = d / "indices.ond";
    const auto r = lance({"phreeqc", table_reference.string(), "-o", pqi.string(), "--run",
                          "--phreeqc", ONDAVIA_PHREEQC_STAND_IN, "--table", table.string()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("PHREEQC : 3 solutions calculées sur 3"), std::string::npos)
        << r.erreurs;
    // These files are looked for in d, the folder that holds in.pqi.
    for (const char* f : {"out.pqo", "resume.pq", "indices.txt"})
        EXPECT_TRUE(fs::exists(d / f)) << f;
    document_ondavia doc;
    ASSERT_TRUE(lit_fichier_donnees(table.string(), true, doc).ok());
    const int calcite = doc.table.cherche_colonne("SI Calcite");
    ASSERT_GE(calcite, 0);
    EXPECT_FALSE(doc.table.cellule(calcite, 1).empty());
    // Row 2 of the reference table is not marked, so it gets no index and its SI cell stays empty.
    EXPECT_TRUE(doc.table.cellule(calcite, 2).empty()); // not sent
    EXPECT_GE(doc.table.cherche_colonne("SI Mirabilite"), 0);
}

// Three marked solutions; the expected messages pair solution 2, named "diverge", with a
// convergence error. The count drops to 2 of 3, and the failure names the solution number, its n
// and name, its table row and PHREEQC's own error line.
TEST(cli_phreeqc, solution_en_echec_nommee_et_code_1) {
    test::dossier_temporaire d;
    const fs::path entree = d.ecrit("eaux.ond", "n,Nom,Libellé,Phreeq,pH\r\n1,bonne,,oui,7\r\n2,"
                                                "diverge,,oui,8\r\n3,suivante,,oui,7\r\n~\r\n");
    const auto r =
        lance({"phreeqc", entree.string(), "-o", (d / "in.pqi").string(), "--run", "--phreeqc",
               ONDAVIA_PHREEQC_STAND_IN, "--database", (source / "data" / "wateq4f.dat").string()});
    // One failed solution is enough for exit status 1, even though the other two were computed.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("PHREEQC : 2 solutions calculées sur 3"), std::string::npos)
        << r.erreurs;
    EXPECT_NE(r.erreurs.find(
                  "Solution 2 (2 diverge, ligne 2 du tableau) : ERROR: Model failed to converge"),
              std::string::npos)
        << r.erreurs;
}

// PHREEQC ending with an error status is an error of the run, even with every solution back.
TEST(cli_phreeqc, statut_de_sortie_de_phreeqc) {
    // The single solution is computed (1 of 1), yet the expected message reports PHREEQC's exit
    // code 3 and the command returns 1.
    test::dossier_temporaire d;
    const fs::path entree =
        d.ecrit("eaux.ond", "n,Nom,Libellé,Phreeq,pH\r\n1,statut,,oui,7\r\n~\r\n");
    const auto r = lance({"phreeqc", entree.string(), "-o", (d / "in.pqi").string(), "--run",
                          "--phreeqc", ONDAVIA_PHREEQC_STAND_IN});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("PHREEQC : 1 solutions calculées sur 1"), std::string::npos)
        << r.erreurs;
    EXPECT_NE(r.erreurs.find("PHREEQC s'est arrêté avec le code 3"), std::string::npos)
        << r.erreurs;
}

// A program path that does not exist and a database that does not exist both end with exit 1
// before any input is written. The check after the second run covers both runs, because they share
// the same .pqi path.
TEST(cli_phreeqc, programme_ou_base_introuvable) {
    test::dossier_temporaire d;
    auto r = lance({"phreeqc", table_reference.string(), "-o", (d / "in.pqi").string(), "--run",
                    "--phreeqc", (d / "absent").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("PHREEQC est introuvable"), std::string::npos) << r.erreurs;
    r = lance({"phreeqc", table_reference.string(), "-o", (d / "in.pqi").string(), "--run",
               "--phreeqc", ONDAVIA_PHREEQC_STAND_IN, "--database", (d / "aucune.dat").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("aucune.dat"), std::string::npos) << r.erreurs;
    EXPECT_FALSE(fs::exists(d / "in.pqi"));
}

// The whole round trip with a real PHREEQC (on the PATH, else the shared copy), skipped when
// there is none: the 40 shared waters all computed, their indices in the saved table.
TEST(cli_phreeqc, quarante_eaux_avec_un_vrai_phreeqc) {
    // The shared folder sits beside the source tree, not inside it.
    const fs::path partage = source.parent_path() / "shared";
    // The program on the PATH is tried first, then the copy under the shared tools; the result is
    // tested with ! and read through ->.
    auto phreeqc = cherche_programme("phreeqc");
    if (!phreeqc) phreeqc = cherche_programme((partage / "tools" / "phreeqc" / "phreeqc").string());
    const fs::path eaux = partage / "data" / "phreeqc" / "waters40.ond";
    // Both the program and the forty-water table must exist; otherwise the test is skipped rather
    // than failed.
    if (!phreeqc || !fs::exists(eaux))
        GTEST_SKIP() << "no PHREEQC on the PATH nor in the shared tools";
    test::dossier_temporaire d;
    const fs::path table = d / "eaux.txt";
    const auto r = lance({"phreeqc", eaux.string(), "-o", (d / "in.pqi").string(), "--run",
                          "--phreeqc", phreeqc->string(), "--table", table.string()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("PHREEQC : 40 solutions calculées sur 40"), std::string::npos)
        << r.erreurs;
    // indices.txt is written next to in.pqi, not next to the --table file. At least 41 lines are
    // needed: the header plus one line per water.
    const auto lignes = decoupe_lignes(test::lit_octets(d / "indices.txt"));
    ASSERT_GE(lignes.size(), 41u);
    // Row 1 is the first water: its n and name, then tab-separated indices with two decimals.
    EXPECT_EQ(lignes[1].rfind("1  karstspringjura\t-2.68\t-0.02\t0.13\t", 0), 0u) << lignes[1];
    // A --table path ending in .txt still receives the SI columns.
    EXPECT_NE(test::lit_octets(table).find("SI Calcite"), std::string::npos);
}

} // namespace
} // namespace ondavia
