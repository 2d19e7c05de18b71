// "1- utiliser ce Formatage" without its window: Heure and Minute, a workbook that cannot be
// found, the template copied under a name of its own, and the reading.
#include "external/bdh/bdh_workbook_choice.hpp"
#include "core/questions.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path modele = fs::path(ONDAVIA_SOURCE_DIR) / "data" / fs::u8path(classeur_modele_bdh);

// Builds a table with a single analysis. When `heures` is true, automatic column addition is
// switched on before `indice_colonne` is asked for Heure and Minute, so the table carries both
// columns. When it is false they are absent, and the "sans Heure" cases below expect a question
// about them.
table_analyses table_avec_heures(bool heures) {
    table_analyses t;
    t.definit_nb_analyses(1);
    if (heures) {
        t.definit_ajout_automatique(true);
        t.indice_colonne("Heure");
        t.indice_colonne("Minute");
    }
    return t;
}

TEST(formatage_bdh_choisi, verifications_avant_lecture) {
    struct cas {
        const char* nom;
        bool heures;
        // A name of "perdu.xlsx" with `classeur_present` false stands for a workbook the settings
        // point to but that is not on disk.
        const char* classeur; // in the program's directory, copied from the template
        bool classeur_present;
        // The scripted answers are used up in order by the questions `prepare_formatage_bdh` asks;
        // an empty list means no question is expected.
        std::vector<char> reponses;
        bool dialogue_ouvre; // the open dialog gives the template copy "autre.xlsx"
        bool copie_choisie;  // the save dialog gives "formatage 2024.xlsx"
        issue_formatage issue;
        const char* classeur_apres;
    };
    // Without Heure, 'O' ends with `panneau_ferme` and 'N' goes on to the reading. With the
    // template itself as the workbook, 'O' leads to the save dialog and the copy, while 'N' keeps
    // the template and reads it.
    const std::vector<cas> tous = {
        {"tout est là",
         true,
         "formatage 2024.xlsx",
         true,
         {},
         false,
         false,
         issue_formatage::lu,
         "formatage 2024.xlsx"},
        {"sans Heure : on ajoute les colonnes",
         false,
         "formatage 2024.xlsx",
         true,
         {'O'},
         false,
         false,
         issue_formatage::panneau_ferme,
         "formatage 2024.xlsx"},
        {"sans Heure : on continue",
         false,
         "formatage 2024.xlsx",
         true,
         {'N'},
         false,
         false,
         issue_formatage::lu,
         "formatage 2024.xlsx"},
        {"classeur introuvable, un autre choisi",
         true,
         "perdu.xlsx",
         false,
         {},
         true,
         false,
         issue_formatage::lu,
         "autre.xlsx"},
        {"classeur introuvable, dialogue annulé",
         true,
         "perdu.xlsx",
         false,
         {},
         false,
         false,
         issue_formatage::annule,
         "perdu.xlsx"},
        {"modèle copié sous un autre nom",
         true,
         classeur_modele_bdh,
         true,
         {'O'},
         false,
         true,
         issue_formatage::panneau_ferme,
         "formatage 2024.xlsx"},
        {"modèle gardé",
         true,
         classeur_modele_bdh,
         true,
         {'N'},
         false,
         false,
         issue_formatage::lu,
         classeur_modele_bdh},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        // Each case gets its own directory, so a workbook copied for one case is never found by
        // the next.
        test::dossier_temporaire prog;
        if (c.classeur_present) fs::copy_file(modele, prog / c.classeur);
        if (c.dialogue_ouvre) fs::copy_file(modele, prog / "autre.xlsx");
        // `r` is passed by reference and checked afterwards, because choosing another workbook or
        // a copy rewrites its `classeur`.
        reglage_bdh r{c.classeur, "P", "", "", "", "S"};
        // The first lambda answers the open dialog and the second the save dialog. An empty path
        // is how each reports a cancelled dialog, which leads to `annule` when the workbook is
        // lost.
        dialogues_formatage dialogues{
            [&]() -> fs::path { return c.dialogue_ouvre ? prog / "autre.xlsx" : fs::path(); },
            [&]() -> fs::path {
                return c.copie_choisie ? prog / "formatage 2024.xlsx" : fs::path();
            }};
        reponses_scriptees boite(c.reponses);
        // The scripted box is installed only around the call and removed at once after it, so no
        // later code reaches a box that has gone out of scope.
        definit_questions_courantes(&boite);
        const formatage_prepare p =
            prepare_formatage_bdh(table_avec_heures(c.heures), r, prog.chemin(), dialogues);
        definit_questions_courantes(nullptr);
        EXPECT_EQ(p.issue, c.issue);
        EXPECT_EQ(r.classeur, c.classeur_apres);
        // The content is only checked after a reading; "ZZ-CA" at cell (4, 1) is what the template
        // copy holds.
        if (p.issue == issue_formatage::lu) {
            EXPECT_TRUE(p.formatage.tableau_trouve);
            EXPECT_EQ(p.formatage.cellule(4, 1), "ZZ-CA");
        }
        if (c.copie_choisie) {
            EXPECT_TRUE(fs::exists(prog / "formatage 2024.xlsx"));
            // Choosing a copy must also rewrite the setting file in the program's directory, so
            // the copy's name is kept for the next run.
            auto ini = lit_reglage_bdh(prog / fichier_ini_bdh);
            ASSERT_TRUE(ini);
            EXPECT_EQ(ini->classeur, "formatage 2024.xlsx");
        }
    }
}

// A file that exists but is not a workbook ends in `annule`, with exactly one message naming it
// and no question.
TEST(formatage_bdh_choisi, classeur_illisible_signale) {
    test::dossier_temporaire prog;
    prog.ecrit("vide.xlsx", "pas un classeur");
    reglage_bdh r{"vide.xlsx", "P", "", "", "", "S"};
    reponses_scriptees boite;
    definit_questions_courantes(&boite);
    const formatage_prepare p =
        prepare_formatage_bdh(table_avec_heures(true), r, prog.chemin(), {});
    definit_questions_courantes(nullptr);
    EXPECT_EQ(p.issue, issue_formatage::annule);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].find("vide.xlsx"), std::string::npos);
}

} // namespace
} // namespace ondavia
