// "run R": the setup file, the command built from it, and the questions before the start,
// with stand-ins for the processes, the start and the text editor.
#include "external/r/r_launch.hpp"
#include "core/questions.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Seven placeholder lines come before the values, matching the file layout in which the directory,
// executable and scripts start on the eighth line.
std::vector<std::string> lignes_reglage(std::vector<std::string> suite) {
    std::vector<std::string> l(7, "' libre");
    l.insert(l.end(), suite.begin(), suite.end());
    return l;
}

// A missing line takes the value of the last line present. With only "/opt/R", every field becomes
// "/opt/R". Values are trimmed (" a.R "), and no lines at all give empty fields.
TEST(reglage_r, lignes_manquantes_donnent_la_derniere) {
    struct cas {
        std::vector<std::string> lignes;
        reglage_r attendu;
    };
    const std::vector<cas> tous = {
        {lignes_reglage({"/usr/bin", "Rscript", "a.R", "b.R", "c.R"}),
         {"/usr/bin", "Rscript", {"a.R", "b.R", "c.R"}}},
        {lignes_reglage({"/usr/bin", "Rscript", " a.R "}),
         {"/usr/bin", "Rscript", {"a.R", "a.R", "a.R"}}},
        {lignes_reglage({"/opt/R"}), {"/opt/R", "/opt/R", {"/opt/R", "/opt/R", "/opt/R"}}},
        {{}, {"", "", {"", "", ""}}},
    };
    for (const auto& c : tous) {
        const reglage_r r = reglage_r_depuis_lignes(c.lignes);
        EXPECT_EQ(r.repertoire, c.attendu.repertoire);
        EXPECT_EQ(r.executable, c.attendu.executable);
        EXPECT_EQ(r.scripts, c.attendu.scripts);
    }
}

TEST(reglage_r, commande_sans_interpreteur_avec_rscript) {
    const fs::path prog = "/prog", exp = "/export";
    struct cas {
        reglage_r reglage;
        // The format picks the script: 0 the first, 1 the second, 2 the third.
        int format;
        std::string programme, script, nom;
    };
    const std::vector<cas> tous = {
        {{"/usr/bin", "Rscript", {"a.R", "b.R", "c.R"}},
         1,
         "/usr/bin/Rscript",
         "/prog/b.R",
         "Rscript"},
        // Plain R needs a terminal: Rscript of the same folder runs the script instead.
        {{"/usr/bin", "R", {"a.R", "b.R", "c.R"}}, 0, "/usr/bin/Rscript", "/prog/a.R", "Rscript"},
        {{"C:/R/bin", "R.exe", {"/s/a.R", "b.R", "c.R"}},
         0,
         "C:/R/bin/Rscript.exe",
         "/s/a.R",
         "Rscript"},
        {{"", "rstudio", {"a.R", "b.R", "c.R"}}, 2, "rstudio", "/prog/c.R", "rstudio"},
    };
    for (const auto& c : tous) {
        auto r = commande_script_r(c.reglage, c.format, prog, exp);
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(r->programme, c.programme);
        EXPECT_EQ(r->arguments, (std::vector<std::string>{c.script, "/export"}));
        EXPECT_EQ(r->repertoire, exp);
        EXPECT_EQ(r->nom_processus, c.nom);
    }
    // An empty executable cannot make a command, so the result is a failure.
    EXPECT_FALSE(commande_script_r({"/usr/bin", "", {"a", "b", "c"}}, 0, prog, exp));
}

// Records what `lance_r` asks of its services: how many sessions it counts, which commands it
// starts and which files it opens for editing.
struct banc_lancement {
    int sessions = 0;
    int sessions_apres_question = -1; // sessions found by the second count, when set
    statut resultat_lancement = statut::succes();
    int comptes = 0;
    std::vector<commande_r> lances;
    std::vector<fs::path> edites;

    // The three callbacks count the running processes of a name, start a command and open a file
    // in the editor.
    services_r services() {
        return {[this](const std::string& nom) {
                    EXPECT_EQ(nom, "Rscript");
                    // The first count returns `sessions`. Any later count returns
                    // `sessions_apres_question` when it is set, modelling a session that appeared
                    // while the question was on screen.
                    return ++comptes > 1 && sessions_apres_question >= 0 ? sessions_apres_question
                                                                         : sessions;
                },
                [this](const commande_r& c) {
                    lances.push_back(c);
                    return resultat_lancement;
                },
                [this](const fs::path& p) { edites.push_back(p); }};
    }
};

TEST(lancement_r, questions_et_issues) {
    struct cas {
        const char* nom;
        bool reglage;
        std::vector<char> reponses;
        int sessions, sessions_apres;
        bool echec_lancement;
        issue_lancement_r issue;
        int lances, edites;
    };
    // 'O' launches, 'N' opens the setup file for editing and 'E' abandons. Running sessions stop
    // the launch before any question. After a failed launch, a second question chooses whether to
    // edit the setup file.
    const std::vector<cas> tous = {
        {"lancer", true, {'O'}, 0, -1, false, issue_lancement_r::lance, 1, 0},
        {"éditer", true, {'N'}, 0, -1, false, issue_lancement_r::edition, 0, 1},
        {"annuler", true, {'E'}, 0, -1, false, issue_lancement_r::abandon, 0, 0},
        {"session en cours", true, {}, 2, -1, false, issue_lancement_r::deja_en_cours, 0, 0},
        {"session apparue pendant la question",
         true,
         {'O'},
         0,
         1,
         false,
         issue_lancement_r::deja_en_cours,
         0,
         0},
        {"échec puis édition", true, {'O', 'O'}, 0, -1, true, issue_lancement_r::echec, 1, 1},
        {"échec sans édition", true, {'O', 'N'}, 0, -1, true, issue_lancement_r::echec, 1, 0},
        {"sans fichier de réglage", false, {}, 0, -1, false, issue_lancement_r::sans_reglage, 0, 0},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        test::dossier_temporaire prog;
        // Lines "0" through "6" fill the seven lines before the values, and the CRLF endings must
        // be handled when they are read.
        if (c.reglage)
            prog.ecrit(
                "rep_nom_R_script.txt",
                "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n/usr/bin\r\nRscript\r\na.R\r\nb.R\r\nc.R\r\n");
        banc_lancement banc;
        banc.sessions = c.sessions;
        banc.sessions_apres_question = c.sessions_apres;
        if (c.echec_lancement)
            banc.resultat_lancement = statut::echec("<Rscript> : No such file or directory");
        reponses_scriptees boite(c.reponses);
        definit_questions_courantes(&boite);
        // Format 0 selects the first script, a.R, which the checks below expect joined to the
        // program directory.
        const auto issue = lance_r(prog.chemin(), 0, "/export", banc.services());
        definit_questions_courantes(nullptr);
        EXPECT_EQ(issue, c.issue);
        EXPECT_EQ(static_cast<int>(banc.lances.size()), c.lances);
        EXPECT_EQ(static_cast<int>(banc.edites.size()), c.edites);
        for (const auto& e : banc.edites)
            EXPECT_EQ(e, prog / "rep_nom_R_script.txt");
        if (!banc.lances.empty()) {
            EXPECT_EQ(banc.lances[0].programme, "/usr/bin/Rscript");
            EXPECT_EQ(banc.lances[0].arguments[0], (prog / "a.R").string());
        }
        if (c.issue == issue_lancement_r::deja_en_cours) {
            ASSERT_FALSE(boite.messages.empty());
            EXPECT_NE(boite.messages.back().find("session(s) déjà en cours de Rscript"),
                      std::string::npos);
        }
        if (c.issue == issue_lancement_r::sans_reglage) {
            ASSERT_EQ(boite.messages.size(), 1u);
            EXPECT_NE(boite.messages[0].find("rep_nom_R_script.txt"), std::string::npos);
        }
        if (c.echec_lancement) {
            // The second question must quote the error text returned by the failed launch.
            ASSERT_EQ(boite.questions.size(), 2u);
            EXPECT_NE(boite.questions[1].texte.find("No such file or directory"),
                      std::string::npos);
        }
    }
}

} // namespace
} // namespace ondavia
