// ondavia-cli stats and cluster: the correlation matrix, the summary tables, the extraction
// by group and the clustering written to Groupe; usage errors and unreadable lists.
#include "app/column_lists.hpp"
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

// Root of the source tree, used for the example data file in the unmarked-table test.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);

using execution = test::execution_cli;
using test::lance;

// Six analyses marked in Stat: two fresh waters (group 1, "Source"), two saline ones
// (group 2, "Forage"), one of group 3 without legend, one of no group.
struct dossier_stats {
    // d must be declared before eaux and liste: members are built in declaration order, and both
    // paths are made from d.
    test::dossier_temporaire d;
    fs::path eaux = d / "eaux.ond";
    fs::path liste = d / "liste.dls";
    // Each test builds its own copy in a fresh temporary folder, so a test that rewrites the files
    // cannot affect another.
    dossier_stats() {
        document_ondavia doc;
        table_analyses& t = doc.table;
        // Cells are given in the order of noms; F's empty Groupe leaves that analysis in no group.
        const std::vector<std::vector<std::string>> lignes = {
            // Nom, Groupe, T°C, pH, Ca, Mg, Na, K, HCO3, Cl, SO4
            {"A", "1", "12", "7.2", "80", "10", "8", "1", "250", "15", "20"},
            {"B", "1", "13", "7.4", "90", "12", "9", "1.5", "280", "18", "25"},
            {"C", "2", "15", "7.8", "120", "60", "400", "15", "200", "650", "180"},
            {"D", "2", "16", "7.9", "130", "70", "460", "18", "210", "760", "200"},
            {"E", "3", "10", "6.9", "20", "5", "10", "2", "60", "20", "15"},
            {"F", "", "11", "7.0", "40", "8", "12", "2", "120", "25", "30"},
        };
        const std::vector<std::string> noms = {"Nom", "Groupe", "T°C",  "pH", "Ca", "Mg",
                                               "Na",  "K",      "HCO3", "Cl", "SO4"};
        // The row count is set before any cell is written; rows are numbered from 1, hence l + 1.
        t.definit_nb_analyses(static_cast<int>(lignes.size()));
        for (std::size_t l = 0; l < lignes.size(); ++l) {
            // Every row is marked "oui" in Stat, which is why the correlation run reports "6 sur
            // 6".
            t.ecrit(t.cherche_colonne("Stat"), static_cast<int>(l) + 1, "oui");
            for (std::size_t c = 0; c < noms.size(); ++c)
                t.ecrit(t.cherche_colonne(noms[c]), static_cast<int>(l) + 1, lignes[l][c]);
        }
        // Legends are set for groups 1 and 2 only, so group 3 appears in the tables as "Groupe-3".
        doc.legendes.ecrit(1, 1, "Source");
        doc.legendes.ecrit(1, 2, "Forage");
        // A failed save is recorded as a test failure, but construction goes on.
        EXPECT_TRUE(sauve_fichier_donnees(eaux, doc));
        liste_colonnes l;
        // Four columns, all checked. Nom does not appear as a value column in the tables, which
        // show pH, Ca and Cl.
        l.noms = {"Nom", "pH", "Ca", "Cl"};
        l.coches = {"x", "x", "x", "x"};
        EXPECT_TRUE(ecrit_liste_colonnes(liste, l));
    }
    // On a read failure this records the message and returns no lines, so the caller's size checks
    // fail instead of reading past the end.
    std::vector<std::string> lignes(const fs::path& fichier) const {
        auto lu = lit_lignes_texte(fichier);
        EXPECT_TRUE(lu) << lu.message();
        return lu ? lu->lignes : std::vector<std::string>{};
    }
};

TEST(cli_stats, matrice_de_correlation_et_filtres) {
    dossier_stats s;
    const fs::path sortie = s.d / "matrice.txt";
    auto r = lance({"stats", texte_chemin(s.eaux), "--correlation", "-o", texte_chemin(sortie),
                    "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("6 sur 6 (6 analyses)"), std::string::npos) << r.erreurs;
    auto lignes = s.lignes(sortie);
    ASSERT_GT(lignes.size(), 3u);
    // 13 bytes because "°" takes two bytes in UTF-8: 1+3+1+4+1+2+1. The first heading cell is
    // empty and TDS comes first.
    EXPECT_EQ(lignes[0].substr(0, 13), "\tTDS\tT°C\tpH\t");
    EXPECT_EQ(lignes[1].substr(0, 6), "TDS\t1\t");
    // Ca against Cl among the six waters: strongly correlated.
    r = lance({"stats", texte_chemin(s.eaux), "--correlation", "--group", "2", "--r2", "--coef-min",
               "0.5", "--triangular", "-o", texte_chemin(sortie), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    // --group 2 keeps the two analyses of group 2 out of the six in the table.
    EXPECT_NE(r.erreurs.find("2 sur 6 (6 analyses)"), std::string::npos) << r.erreurs;
    lignes = s.lignes(sortie);
    // Triangular: the row of T°C holds nothing right of its diagonal.
    EXPECT_EQ(lignes[2].substr(0, 16), "T°C\t1.00\t   1\t\t");
}

// The --groups table has five lines: title, heading, and groups 1, 2 and 3. The ungrouped F gets
// no line. Each column shows min - max, for example pH 7.20 - 7.40 and Ca 80.00 - 90.00 for A and
// B.
TEST(cli_stats, tableaux_de_statistiques_et_extraction) {
    dossier_stats s;
    const fs::path extrait = s.d / "extrait.txt";
    auto r = lance({"stats", texte_chemin(s.eaux), "--groups", "--columns", texte_chemin(s.liste),
                    "--minmax", "-o", texte_chemin(extrait), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    auto lignes = s.lignes(extrait);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], "   MIN-MAX type par Groupe     eaux.ond");
    EXPECT_EQ(lignes[1], "   n°\tGroupe       \tnb\tpH\t\t\tCa\t\t\tCl");
    EXPECT_EQ(lignes[2].substr(0, 46), "1     \tSource\t2\t  7.20\t-\t  7.40 \t80.00\t-\t90.00");
    EXPECT_EQ(lignes[4].substr(0, 25), "3     \tGroupe-3\t1\t  6.90\t");

    // --all --full describes the six analyses together instead of group by group.
    r = lance({"stats", texte_chemin(s.eaux), "--all", "--columns", texte_chemin(s.liste), "--full",
               "-o", texte_chemin(extrait), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    lignes = s.lignes(extrait);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[2], "6\téchantillons");
    EXPECT_EQ(lignes[3], "\tpH\t\t\tCa\t\t\tCl");

    const fs::path extrait2 = s.d / "extrait2.txt";
    // --extract lays the Na values out in one column per group: group numbers, then legends, then
    // values. The first values are A's 8 and C's 400. The expected heading holds groups 1 and 2
    // only.
    r = lance({"stats", texte_chemin(s.eaux), "--extract", "Na", "-o", texte_chemin(extrait2),
               "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    lignes = s.lignes(extrait2);
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "1      \t2     ");
    EXPECT_EQ(lignes[1], "Source \tForage");
    EXPECT_EQ(lignes[2], "  8.00 \t400.00");
}

// A table without any analysis marked in Stat is said in the language asked for.
TEST(cli_stats, aucune_analyse_cochee_dans_la_langue_demandee) {
    // The example file is expected to have no analysis marked in Stat. This is a notice, not a
    // failure: exit 0, in English, with no French "coch…" text left in it.
    test::dossier_temporaire d;
    const auto r = lance({"stats", texte_chemin(source / "data" / "examples" / "exemple.ond"), "--correlation",
                          "-o", texte_chemin(d / "c.txt"), "--lang", "en"});
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("no analysis is marked in the Stat column"), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.erreurs.find("coch"), std::string::npos) << r.erreurs;
}

// Each usage error must exit 2 and each unreadable input must exit 1, and the output file, seeded
// with "précédent", must be left exactly as it was.
TEST(cli_stats, erreurs_d_usage_et_fichiers_illisibles) {
    dossier_stats s;
    const fs::path sortie = s.d / "extrait.txt";
    ASSERT_TRUE(ecrit_lignes_texte(sortie, {"précédent"}));
    struct cas {
        std::vector<std::string> arguments;
        int code;
    };
    const std::string eaux = texte_chemin(s.eaux), liste = texte_chemin(s.liste),
                      o = texte_chemin(sortie);
    const cas table[] = {
        {{"stats", eaux, "-o", o}, 2},
        {{"stats", eaux, "--groups", "-o", o}, 2},
        {{"stats", eaux, "--correlation", "--groups", "-o", o}, 2},
        {{"stats", eaux, "--correlation", "--columns", liste, "-o", o}, 2},
        {{"stats", eaux, "--all", "--columns", liste, "--r2", "-o", o}, 2},
        {{"stats", eaux, "--correlation", "--coef-min", "abc", "-o", o}, 2},
        {{"stats", eaux, "--correlation"}, 2},
        {{"cluster", eaux, "--columns", liste, "-o", texte_chemin(s.d / "c.ond")}, 2},
        {{"cluster", eaux, "--threshold", "25", "-o", texte_chemin(s.d / "c.ond")}, 2},
        {{"stats", eaux, "--groups", "--columns", texte_chemin(s.d / "absente.dls"), "-o", o}, 1},
        {{"stats", eaux, "--extract", "Inconnue", "-o", o}, 1},
    };
    for (const auto& c : table) {
        // arguments[2] is the first option. Several cases share it, so a failure names its case
        // only partly.
        SCOPED_TRACE(c.arguments[2]);
        EXPECT_EQ(lance(c.arguments).code, c.code);
        EXPECT_EQ(s.lignes(sortie), std::vector<std::string>{"précédent"});
    }
}

// With threshold 50 over pH, Ca and Cl, the six waters fall into two classes. The classes
// overwrite Groupe, the legends become gr1 and gr2, and both a journal and a JSON image are
// written.
TEST(cli_cluster, classes_dans_groupe_journal_et_image) {
    dossier_stats s;
    const fs::path sortie = s.d / "classees.ond", journal = s.d / "chd.txt",
                   image = s.d / "dendro.json";
    const auto r = lance({"cluster", texte_chemin(s.eaux), "--columns", texte_chemin(s.liste),
                          "--threshold", "50", "--log", texte_chemin(journal), "--image",
                          texte_chemin(image), "-o", texte_chemin(sortie), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("2 classe(s)"), std::string::npos) << r.erreurs;
    document_ondavia doc;
    auto lu = lit_fichier_donnees(texte_chemin(sortie), true, doc);
    ASSERT_TRUE(lu) << lu.message();
    std::vector<std::string> groupes;
    for (int l = 1; l <= doc.table.nb_analyses(); ++l)
        groupes.push_back(doc.table.cellule(doc.table.cherche_colonne("Groupe"), l));
    // The fresh waters together, the two saline ones apart (root ids in alphabetical order).
    EXPECT_EQ(groupes, (std::vector<std::string>{"2", "2", "1", "1", "2", "2"}));
    // The former "Source" and "Forage" legends are replaced, and slot 3 is left empty.
    EXPECT_EQ(doc.legendes.cellule(1, 1), "gr1");
    EXPECT_EQ(doc.legendes.cellule(1, 2), "gr2");
    EXPECT_EQ(doc.legendes.cellule(1, 3), "");
    // The journal's first line carries the number of analyses clustered, here 6.
    EXPECT_EQ(s.lignes(journal).front(), "--initialisation Data N =6");
    // The image file is read as decoded text and must mention "Groupe 2".
    auto json = lit_texte_decode(image);
    ASSERT_TRUE(json);
    EXPECT_NE(json->find("Groupe 2"), std::string::npos);
}

} // namespace
} // namespace ondavia
