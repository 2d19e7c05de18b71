// Saving the constants table and reading the database again, after the user's answer.
#include "core/constants_commands.hpp"

#include "core/questions.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// The space-separated fixture database; the rereading test copies it into a temporary program
// folder.
const fs::path base_espaces = fs::path(ONDAVIA_FIXTURES) / "constants" / "espaces" / "wateq4f.dat";

// Installs scripted answers for one test and puts the default back afterwards.
struct questions_scriptees {
    // Takes the answers in the order the questions will be asked. Each test here scripts exactly
    // one answer.
    explicit questions_scriptees(std::vector<char> reponses) : boite(std::move(reponses)) {
        // Makes this box the current question handler, so the commands under test take their
        // answers from it. The destructor sets the handler back to nullptr, so the object must
        // outlive every command call that asks.
        definit_questions_courantes(&boite);
    }
    ~questions_scriptees() { definit_questions_courantes(nullptr); }
    // Records each question asked, with its title, text and buttons, so a test can check how many
    // were asked and what they said.
    reponses_scriptees boite;
};

// Title and text given to every command call; the tests find the title again in the recorded
// question.
const textes_question question{"Enregistrer", "Enregistrer toute la table ?"};

// Both 'N' and 'E' count as a refusal. The old file keeps its exact bytes, and the table is still
// flagged as default values.
TEST(commandes_constantes, enregistre_seulement_apres_oui) {
    for (const char reponse : {'N', 'E'}) {
        test::dossier_temporaire d;
        const auto ancien = d.ecrit("wateq4f_comma.dat", "ancien contenu\r\n");
        constantes_chargees c{table_constantes_par_defaut(), source_constantes::valeurs_par_defaut, {}};
        questions_scriptees q({reponse});
        const auto bilan = enregistre_constantes_apres_question(c, d.chemin(), question);
        EXPECT_EQ(bilan.issue, issue_commande::refuse);
        EXPECT_EQ(test::lit_octets(ancien), "ancien contenu\r\n");
        ASSERT_EQ(q.boite.questions.size(), 1u);
        // The three buttons offered match the letters scripted as answers in these tests.
        EXPECT_EQ(q.boite.questions[0].boutons, "ONE");
        EXPECT_EQ(q.boite.questions[0].titre, "Enregistrer");
        EXPECT_EQ(c.source, source_constantes::valeurs_par_defaut);
    }

    test::dossier_temporaire d;
    constantes_chargees c{table_constantes_par_defaut(), source_constantes::valeurs_par_defaut, {}};
    // A changed cell holding a non-ASCII character, so the reread comparison also covers how the
    // save encodes text.
    c.table.ecrit(col_mineral, 4, "calcite é");
    questions_scriptees q({'O'});
    const auto bilan = enregistre_constantes_apres_question(c, d.chemin(), question);
    ASSERT_EQ(bilan.issue, issue_commande::fait) << bilan.message;
    // A table holding default values is saved as wateq4f_comma.dat in the folder given.
    EXPECT_EQ(bilan.fichier, d / "wateq4f_comma.dat");
    // Reading the written file back must give the same grid, cell for cell.
    const auto relu = lit_constantes(bilan.fichier);
    ASSERT_TRUE(relu) << relu.message();
    EXPECT_EQ(relu->grille(), c.table.grille());
    // The table now counts as read from the file just written.
    EXPECT_EQ(c.source, source_constantes::fichier_constantes);
    EXPECT_EQ(c.fichier, bilan.fichier);
}

// A table that came from a saved constants file is saved back onto that file. A table read from
// the database is saved in the program folder, not next to the database.
TEST(commandes_constantes, enregistre_sur_le_fichier_lu) {
    test::dossier_temporaire programme, travail;
    const auto lu = travail.ecrit("wateq4f_comma.dat", "");
    constantes_chargees c{table_constantes_par_defaut(), source_constantes::fichier_constantes, lu};
    EXPECT_EQ(fichier_enregistrement_constantes(c, programme.chemin()), lu);
    c.source = source_constantes::base_wateq4f;
    c.fichier = travail / "wateq4f.dat";
    EXPECT_EQ(fichier_enregistrement_constantes(c, programme.chemin()), programme / "wateq4f_comma.dat");
}

// Writing into a folder that does not exist fails with a message. The record keeps its default
// source and its empty file path.
TEST(commandes_constantes, echec_d_ecriture_garde_tout) {
    test::dossier_temporaire d;
    const auto absent = d / "pas_de_dossier";
    constantes_chargees c{table_constantes_par_defaut(), source_constantes::valeurs_par_defaut, {}};
    questions_scriptees q({'O'});
    const auto bilan = enregistre_constantes_apres_question(c, absent, question);
    EXPECT_EQ(bilan.issue, issue_commande::echec);
    EXPECT_FALSE(bilan.message.empty());
    EXPECT_EQ(c.source, source_constantes::valeurs_par_defaut);
    EXPECT_TRUE(c.fichier.empty());
}

// Rereading searches the listed folders for wateq4f.dat: `vide` has none, and `programme` holds
// the fixture copy.
TEST(commandes_constantes, relit_la_base) {
    test::dossier_temporaire vide, programme;
    fs::copy_file(base_espaces, programme / "wateq4f.dat");
    const auto origine = table_constantes_par_defaut();

    {   // No database anywhere: nothing is asked, nothing changes.
        constantes_chargees c{origine, source_constantes::valeurs_par_defaut, {}};
        questions_scriptees q({'O'});
        // The last argument is the temperature in °C at which the reread rows are evaluated.
        const auto bilan = relit_base_apres_question(c, {vide.chemin()}, question, 25);
        EXPECT_EQ(bilan.issue, issue_commande::introuvable);
        EXPECT_TRUE(q.boite.questions.empty());
        EXPECT_EQ(c.table.grille(), origine.grille());
    }
    {   // No: the table stays.
        constantes_chargees c{origine, source_constantes::valeurs_par_defaut, {}};
        questions_scriptees q({'N'});
        const auto bilan = relit_base_apres_question(c, {vide.chemin(), programme.chemin()}, question, 25);
        EXPECT_EQ(bilan.issue, issue_commande::refuse);
        ASSERT_EQ(q.boite.questions.size(), 1u);
        // The question names the database file that was found.
        EXPECT_NE(q.boite.questions[0].texte.find("wateq4f.dat"), std::string::npos);
        EXPECT_EQ(c.table.grille(), origine.grille());
    }
    {   // Yes: the carbonate rows, then the database's rows, evaluated at the temperature.
        constantes_chargees c{origine, source_constantes::valeurs_par_defaut, {}};
        questions_scriptees q({'O'});
        const auto bilan = relit_base_apres_question(c, {vide.chemin(), programme.chemin()}, question, 10);
        ASSERT_EQ(bilan.issue, issue_commande::fait) << bilan.message;
        EXPECT_EQ(c.source, source_constantes::base_wateq4f);
        EXPECT_EQ(c.fichier, programme / "wateq4f.dat");
        // K0 stays in row 1, because the carbonate rows come first and the database rows follow
        // them.
        EXPECT_EQ(c.table.ligne_code("K0"), 1);
        EXPECT_GT(c.table.nb_lignes(), 4);
        // Row 1's K(T) cell must differ from "x", which shows the rows were evaluated at 10 °C.
        EXPECT_NE(c.table.grille().cellule(col_k_t, 1), "x");
    }
    {   // A file that is no database: error, the table stays.
        test::dossier_temporaire faux;
        // A file with that name but no usable content: the error names the file and the grid is
        // unchanged.
        faux.ecrit("wateq4f.dat", "rien d'utile\r\n");
        constantes_chargees c{origine, source_constantes::valeurs_par_defaut, {}};
        questions_scriptees q({'O'});
        const auto bilan = relit_base_apres_question(c, {faux.chemin()}, question, 25);
        EXPECT_EQ(bilan.issue, issue_commande::echec);
        EXPECT_NE(bilan.message.find("wateq4f.dat"), std::string::npos);
        EXPECT_EQ(c.table.grille(), origine.grille());
    }
}

} // namespace
} // namespace ondavia
