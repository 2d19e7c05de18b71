// The batch run through a stand-in program that writes PHREEQC's output layout: the files,
// the second run after a solution that fails, the failures told, and the indices in the table.
#include "external/phreeqc/phreeqc_run.hpp"

#include "app/platform/program_run.hpp"
#include "core/cell_numbers.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_indices.hpp"
#include "phreeqc_test_support.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;
using test::lit_octets;

// A table whose analyses have these names and pH 7.5, 8, 8.5, ..., all marked in Phreeq.
table_analyses table_nommee(const std::vector<std::string>& noms) {
    // Row r gets pH 7 + r × 0.5 cut to three characters: r = 1 gives "7.5", and r = 2 gives "8.0"
    // from "8.000000". The cut keeps one decimal while the value stays below 10.
    table_analyses t;
    t.definit_nb_analyses(static_cast<int>(noms.size()));
    for (int r = 1; r <= t.nb_analyses(); ++r) {
        t.ecrit(t.cherche_colonne("Nom"), r, noms[static_cast<std::size_t>(r - 1)]);
        t.ecrit(t.cherche_colonne("pH"), r, std::to_string(7 + r * 0.5).substr(0, 3));
        t.ecrit(t.cherche_colonne("Phreeq"), r, "oui");
    }
    return t;
}

// The stand-in as PHREEQC, through the system's program launcher.
struct lot : ::testing::Test {
    test::dossier_temporaire d;
    lanceur_du_systeme lanceur;
    demande_lot_phreeqc demande;
    void SetUp() override {
        demande.dossier = d.chemin();
        demande.programme = ONDAVIA_PHREEQC_STAND_IN;
        demande.base = d.ecrit("wateq4f.dat", "SOLUTION_MASTER_SPECIES\n");
        demande.mineraux = {"Calcite", "Gypsum", "Halite"};
    }
    // Keeps the table and the prepared input as members, so tests can compare in.pqi with
    // entree.texte() and write the indices back into the same table.
    resultat<bilan_lot_phreeqc> lance(const std::vector<std::string>& noms) {
        table = table_nommee(noms);
        entree = prepare_entree_phreeqc(table, {});
        return lance_lot_phreeqc(entree, demande, lanceur);
    }
    std::vector<std::string> appels() const { return decoupe_lignes(lit_octets(d / "appels.txt")); }
    table_analyses table;
    entree_phreeqc entree;
};

TEST_F(lot, toutes_les_solutions_et_les_trois_fichiers) {
    // The decimal separator is a global setting: set to a comma here, it shapes indices.txt and
    // the clipboard text, and it is put back to a point at the end for later tests.
    definit_separateur_decimal(',');
    auto bilan = lance({"un", "deux"});
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->envoyees, 2);
    EXPECT_EQ(bilan->calculees, 2);
    EXPECT_TRUE(bilan->echecs.empty());
    EXPECT_EQ(bilan->compte_rendu(),
              std::vector<std::string>{"PHREEQC : 2 solutions calculées sur 2"});
    EXPECT_EQ(lit_octets(d / "in.pqi"), entree.texte());
    // Absolute paths for input, output and database, PHREEQC started in the folder.
    const auto a = appels();
    ASSERT_EQ(a.size(), 1u);
    // PHREEQC writes to ~phreeqc_sortie.pqo first; after the run that file is gone and its content
    // is found in out.pqo.
    EXPECT_EQ(a[0], (d / "in.pqi").string() + "\t" + (d / "~phreeqc_sortie.pqo").string() + "\t" +
                        (d / "wateq4f.dat").string() + "\t" + d.chemin().string());
    EXPECT_NE(lit_octets(d / "out.pqo").find("Initial solution 2.\tdeux"), std::string::npos);
    EXPECT_NE(lit_octets(d / "resume.pq").find(" 2.\tdeux-----"), std::string::npos);
    EXPECT_EQ(lit_octets(d / "indices.txt"), "nom\tCalcite\tGypsum\tHalite\t\r\n"
                                             "un\t0,50\t-1,01\t\t\r\n"
                                             "deux\t1,00\t-1,02\t\t\r\n");
    EXPECT_FALSE(fs::exists(d / "~phreeqc_sortie.pqo"));
    // The clipboard text has the same cells but LF line ends and no final line break.
    EXPECT_EQ(texte_presse_papier_indices(bilan->indices),
              "nom\tCalcite\tGypsum\tHalite\t\nun\t0,50\t-1,01\t\t\ndeux\t1,00\t-1,02\t\t");
    definit_separateur_decimal('.');
}

// PHREEQC stops at the first solution that fails: the solutions after it get a second run,
// and the failed one is named with PHREEQC's ERROR line.
TEST_F(lot, relance_apres_une_solution_qui_ne_converge_pas) {
    // Solutions 2 and 4 diverge: run 1 computes 1 and stops at 2, run 2 starts at 3 and stops at
    // 4, and run 3 computes 5, giving three runs and three solutions.
    auto bilan = lance({"un", "diverge", "trois", "diverge", "cinq"});
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->executions, 3);
    EXPECT_EQ(bilan->calculees, 3);
    ASSERT_EQ(bilan->echecs.size(), 2u);
    EXPECT_EQ(bilan->echecs[0].numero, 2);
    EXPECT_EQ(bilan->echecs[0].ligne_table, 2);
    EXPECT_EQ(bilan->echecs[0].raison, "ERROR: Model failed to converge for initial solution  2.");
    EXPECT_EQ(bilan->echecs[1].numero, 4);
    const auto r = bilan->compte_rendu();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "PHREEQC : 3 solutions calculées sur 5");
    EXPECT_EQ(r[1], "Solution 2 (diverge, ligne 2 du tableau) : ERROR: Model failed to converge "
                    "for initial solution  2.");
    const auto a = appels();
    ASSERT_EQ(a.size(), 3u);
    // Reruns read their input from ~phreeqc_reprise.pqi, which no longer exists once the batch is
    // over.
    EXPECT_EQ(a[1].substr(0, a[1].find('\t')), (d / "~phreeqc_reprise.pqi").string());
    // out.pqo gathers the output of every run, since solutions 3 and 5 were only computed by the
    // second and third runs.
    const std::string sortie = lit_octets(d / "out.pqo");
    EXPECT_NE(sortie.find("Initial solution 3.\ttrois"), std::string::npos);
    EXPECT_NE(sortie.find("Initial solution 5.\tcinq"), std::string::npos);
    // A failed solution keeps its row with every index empty, so rows stay aligned with the table;
    // "trois" at pH 8.5 gives 1.50 and -1.03.
    EXPECT_EQ(lit_octets(d / "indices.txt"), "nom\tCalcite\tGypsum\tHalite\t\r\n"
                                             "un\t0.50\t-1.01\t\t\r\n"
                                             "diverge\t\t\t\t\r\n"
                                             "trois\t1.50\t-1.03\t\t\r\n"
                                             "diverge\t\t\t\t\r\n"
                                             "cinq\t2.50\t-1.05\t\t\r\n");
    EXPECT_FALSE(fs::exists(d / "~phreeqc_reprise.pqi"));
    // The indices go to the table, a failed solution's cells emptied.
    table.ecrit(table.cherche_colonne("Nom"), 2, "diverge");
    // The first write adds the three SI columns and returns that count, leaving the cells of
    // failed row 2 empty; a second write finds the columns already there and adds none.
    EXPECT_EQ(ecrit_indices_table(table, bilan->indices), 3);
    const int calcite = table.cherche_colonne("SI Calcite");
    ASSERT_GE(calcite, 0);
    EXPECT_EQ(table.cellule(calcite, 1), "0.50");
    EXPECT_EQ(table.cellule(calcite, 2), "");
    EXPECT_EQ(table.cellule(table.cherche_colonne("SI Halite"), 5), "");
    EXPECT_FALSE(table.ajout_automatique());
    EXPECT_EQ(ecrit_indices_table(table, bilan->indices), 0); // the columns are reused
}

TEST_F(lot, erreur_de_donnees_toutes_les_solutions_perdues) {
    auto bilan = lance({"un", "refuse"});
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->executions, 1);
    EXPECT_EQ(bilan->calculees, 0);
    ASSERT_EQ(bilan->echecs.size(), 2u);
    EXPECT_EQ(bilan->echecs[0].raison, "ERROR: Concentration data error for ca in solution input.");
    EXPECT_EQ(lit_octets(d / "indices.txt"),
              "nom\tCalcite\tGypsum\tHalite\t\r\nun\t\t\t\t\r\nrefuse\t\t\t\t\r\n");
}

TEST_F(lot, solution_absente_de_la_sortie) {
    // With mineraux_du_fichier set, the names header carries the database file name in brackets.
    demande.mineraux_du_fichier = true;
    auto bilan = lance({"un", "absente"});
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->calculees, 1);
    ASSERT_EQ(bilan->echecs.size(), 1u);
    // A solution missing from the output, while the run ends with status 0, is reported as absent
    // instead of getting an ERROR line.
    EXPECT_EQ(bilan->echecs[0].raison, "absente de la sortie de PHREEQC");
    EXPECT_EQ(bilan->indices.entete_noms, "nom[wateq4f.dat]");
}

// PHREEQC's exit status is told even when every solution came back.
TEST_F(lot, statut_de_sortie_sans_erreur) {
    auto bilan = lance({"un", "statut"});
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->calculees, 2);
    EXPECT_EQ(bilan->compte_rendu(),
              (std::vector<std::string>{"PHREEQC : 2 solutions calculées sur 2",
                                        "PHREEQC s'est arrêté avec le code 3"}));
}

TEST_F(lot, sans_programme_sans_base_ou_sans_analyse_rien_ne_change) {
    d.ecrit("in.pqi", "ancien");
    demande.programme = (d / "phreeqc_absent").string();
    auto bilan = lance({"un"});
    ASSERT_FALSE(bilan.ok());
    EXPECT_NE(bilan.message().find("phreeqc_absent"), std::string::npos);
    demande.programme = ONDAVIA_PHREEQC_STAND_IN;
    demande.base = d / "absente.dat";
    bilan = lance({"un"});
    ASSERT_FALSE(bilan.ok());
    EXPECT_NE(bilan.message().find("absente.dat"), std::string::npos);
    bilan = lance({});
    ASSERT_FALSE(bilan.ok());
    EXPECT_EQ(lit_octets(d / "in.pqi"), "ancien");
    EXPECT_FALSE(fs::exists(d / "appels.txt"));
}

// An executable file the system cannot start: the message names the command line.
TEST_F(lot, programme_qui_ne_demarre_pas) {
    // owner_all gives the owner read, write and execute, so the text file looks runnable. The
    // message must begin with the program followed by the input path, and no out.pqo may appear.
    const fs::path faux = d.ecrit("faux_phreeqc", "pas un programme\n");
    fs::permissions(faux, fs::perms::owner_all);
    demande.programme = faux.string();
    auto bilan = lance({"un"});
    ASSERT_FALSE(bilan.ok());
    EXPECT_EQ(bilan.message().rfind(faux.string() + " " + (d / "in.pqi").string(), 0), 0u)
        << bilan.message();
    EXPECT_NE(bilan.message().find("n'a pas pu être lancé"), std::string::npos);
    EXPECT_FALSE(fs::exists(d / "out.pqo"));
}

// The real launcher: true exits 0, false starts and exits 1, an unknown name is not found, a
// missing path is not launched, and demarre reports whether the start succeeded.
TEST(lanceur_du_systeme, statut_de_sortie_et_recherche_sur_le_chemin) {
    lanceur_du_systeme l;
    const auto vrai = l.trouve("true");
    const auto faux = l.trouve("false");
    if (!vrai || !faux) GTEST_SKIP() << "no true/false on the PATH";
    EXPECT_EQ(l.execute(*vrai, {}, {}).statut, 0);
    const fin_programme f = l.execute(*faux, {}, {});
    EXPECT_TRUE(f.lance);
    EXPECT_EQ(f.statut, 1);
    EXPECT_FALSE(l.trouve("ondavia_programme_qui_n_existe_pas"));
    EXPECT_FALSE(l.execute("/ondavia/absent", {}, {}).lance);
    EXPECT_TRUE(l.demarre(*vrai, {}, {}));
    EXPECT_FALSE(l.demarre("/ondavia/absent", {}, {}));
}

} // namespace
} // namespace ondavia
