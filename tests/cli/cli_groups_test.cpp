// ondavia-cli groups --from-clusters: clusters matched to analyses by the unique index of
// the export for R; refused files leave no output. One run with Debian's R, when installed:
// export format a, the shipped script, the clusters read back.
#include "app/platform/program_start.hpp"
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"
#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Source-tree root for the example and the R script; the classification fixture is only read.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
const fs::path eaux = fs::path(ONDAVIA_FIXTURES) / "cli" / "classement" / "eaux.ond";

using execution = test::execution_cli;
using test::lance;

// EXPECT rather than ASSERT because gtest's ASSERT macros need a void function. The read's message
// is shown on failure.
document_ondavia lit(const fs::path& fichier) {
    document_ondavia doc;
    auto lu = lit_fichier_donnees(texte_chemin(fichier), true, doc);
    EXPECT_TRUE(lu) << lu.message();
    return doc;
}

// The cells of one column for analyses 1 to nb_analyses, in table order.
std::vector<std::string> colonne(const document_ondavia& doc, const char* nom) {
    std::vector<std::string> v;
    const int c = doc.table.cherche_colonne(nom);
    for (int r = 1; r <= doc.table.nb_analyses(); ++r)
        v.push_back(doc.table.cellule(c, r));
    return v;
}

TEST(cli_groups, clusters_par_index_et_anciens_groupes) {
    test::dossier_temporaire d;
    // Index "nom + libellé" as the export writes it: Nom, "_", Libellé.
    const auto clusters =
        d.ecrit("acp_res_clusters.txt", "index\tcluster\r\nS3_Sodique\t2\r\nK1_Karst\t1\r\n");
    const fs::path sortie = d / "groupes.ond";
    const auto r =
        lance({"groups", texte_chemin(eaux), "--from-clusters", texte_chemin(clusters), "--index",
               "nom+libellé", "--keep-old-groups", "-o", texte_chemin(sortie)});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("2 ré-affectations effectuées dans 2 Groupes = clusters..."),
              std::string::npos)
        << r.erreurs;
    const document_ondavia doc = lit(sortie);
    // K1_Karst puts analysis 1 in cluster 1 and S3_Sodique puts analysis 3 in cluster 2. The other
    // analyses are not in the file, so with --keep-old-groups they keep what they held, such as 7
    // on analysis 5.
    EXPECT_EQ(colonne(doc, "Groupe"), (std::vector<std::string>{"1", "", "2", "", "7"}));
    EXPECT_EQ(colonne(doc, "Libellé"), (std::vector<std::string>{"", "Mer", "", "Gypse", "Vide"}));
    // Each group filled from the file gets the legend "cluster k" in the legend table's first
    // column. Group 3 gets nothing.
    EXPECT_EQ(doc.legendes.cellule(1, 1), "cluster 1");
    EXPECT_EQ(doc.legendes.cellule(1, 2), "cluster 2");
    EXPECT_EQ(doc.legendes.cellule(1, 3), "");
}

TEST(cli_groups, fichiers_refuses_sans_sortie) {
    test::dossier_temporaire d;
    struct cas {
        const char* nom;
        // An empty content means the file is never written, which gives the "introuvable" case.
        std::string contenu; // empty: no file
        const char* message;
    };
    const std::vector<cas> tous = {
        {"manquant", "", "introuvable"},
        {"non entier", "index\tcluster\nK1\t1\nM2\t1\nS3\tx\n", "ligne 4, champ 2 : <x>"},
        {"index inconnu", "index\tcluster\nK1\t1\nK9\t1\n", "ligne 3 : l'index <K9>"},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        const fs::path fichier = d / (std::string(c.nom) + ".txt");
        if (!c.contenu.empty()) d.ecrit(fichier.filename().string(), c.contenu);
        const fs::path sortie = d / "sortie.ond";
        const auto r = lance({"groups", texte_chemin(eaux), "--from-clusters",
                              texte_chemin(fichier), "-o", texte_chemin(sortie)});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_FALSE(fs::exists(sortie));
    }
    // groups without --from-clusters is a usage error, exit 2.
    EXPECT_EQ(lance({"groups", texte_chemin(eaux), "-o", texte_chemin(d / "x.ond")}).code, 2);
}

// Debian's R with FactoMineR, or nothing.
bool r_avec_factominer() {
    // Succeeds only when Rscript starts and loading the package exits 0. A failed launch also
    // counts as absent.
    auto fin = execute_programme({"Rscript", {"-e", "library(FactoMineR)"}, {}});
    return fin && fin->code == 0;
}

TEST(cli_groups, de_bout_en_bout_avec_r) {
    if (!r_avec_factominer()) GTEST_SKIP() << "Rscript avec FactoMineR n'est pas installé";
    test::dossier_temporaire d;
    const fs::path exemple = source / "data" / "examples" / "exemple.ond";
    // Format a with --what 2 writes presse_papier.txt into the temporary directory, which is then
    // passed to the script.
    const auto e = lance({"export", texte_chemin(exemple), "-o",
                          texte_chemin(d / "presse_papier.txt"), "--what", "2", "--r", "a"});
    ASSERT_EQ(e.code, 0) << e.erreurs;
    // The script gets the directory as its argument and runs with it as the working directory. It
    // must leave acp_res_clusters.txt there.
    auto fin = execute_programme(
        {"Rscript",
         {texte_chemin(source / "data" / "ondavia_acp_hcpc.R"), texte_chemin(d.chemin())},
         d.chemin()});
    ASSERT_TRUE(fin) << fin.message();
    ASSERT_EQ(fin->code, 0) << fin->sortie;
    ASSERT_TRUE(fs::exists(d / "acp_res_clusters.txt")) << fin->sortie;
    const fs::path sortie = d / "clusters.ond";
    const auto g = lance({"groups", texte_chemin(exemple), "--from-clusters",
                          texte_chemin(d / "acp_res_clusters.txt"), "-o", texte_chemin(sortie)});
    ASSERT_EQ(g.code, 0) << g.erreurs;
    const document_ondavia doc = lit(sortie);
    std::set<std::string> groupes;
    for (const auto& c : colonne(doc, "Groupe"))
        groupes.insert(c);
    // Every analysis went to a cluster, and every cluster has its legend.
    EXPECT_GE(groupes.size(), 2u);
    for (const auto& c : groupes) {
        // An empty or non-numeric Groupe cell makes std::stoi throw, and the test fails. This is
        // how "every analysis went to a cluster" is enforced.
        const int k = std::stoi(c);
        ASSERT_GE(k, 1);
        EXPECT_EQ(doc.legendes.cellule(1, k), "cluster " + c);
    }
    // The summary on standard error must mention as many groups as were found in the output.
    EXPECT_EQ(g.erreurs.find("ré-affectations effectuées dans " + std::to_string(groupes.size())) ==
                  std::string::npos,
              false)
        << g.erreurs;
}

} // namespace
} // namespace ondavia
