// The open, add, save and reopen commands without their dialogs.
#include "app/file_commands.hpp"

#include "app/recovery_copy.hpp"
#include "app/session.hpp"
#include "app/settings.hpp"
#include "app/program_directory.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Fixture with two data files: a.ond holds 2 analyses in the session folder, and sous/b.ond holds
// 3 in a subfolder. The subfolder is created first so that b can be written there.
struct commandes : ::testing::Test {
    test::session_temporaire s;
    fs::path a = s.dossier / "a.ond";
    fs::path b = s.dossier / "sous" / "b.ond";
    void SetUp() override {
        fs::create_directories(b.parent_path());
        ASSERT_TRUE(sauve_fichier_donnees(a, test::document_exemple(2)));
        ASSERT_TRUE(sauve_fichier_donnees(b, test::document_exemple(3)));
    }
    int analyses() const { return s.session.document.table.nb_analyses(); }
};

// Reading into the empty table asks nothing and replaces it. It sets the current file and the
// window title (program title followed by the path), and stores the file's folder under both the
// rep_ond and rep_xls keys.
TEST_F(commandes, table_vide_lue_sans_question) {
    test::questions_scriptees q;
    auto lu = ouvre_fichier(s.session, texte_chemin(a), true);
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, issue_lecture::remplace);
    EXPECT_TRUE(q.boite.questions.empty());
    EXPECT_EQ(analyses(), 2);
    EXPECT_EQ(s.session.fichier_courant, texte_chemin(a));
    EXPECT_EQ(titre_fenetre_principale(s.session), std::string(titre_programme) + texte_chemin(a));
    EXPECT_EQ(lit_cle(s.session.chemin_reglages(), "rep_ond", "?"),
              texte_repertoire(s.dossier.chemin(), true));
    EXPECT_EQ(lit_cle(s.session.chemin_reglages(), "rep_xls", "?"),
              texte_repertoire(s.dossier.chemin(), true));
}

TEST_F(commandes, chaque_lecture_calcule_les_analyses) {
    test::questions_scriptees q;
    document_ondavia d = test::document_exemple(1);
    auto& t = d.table;
    t.ecrit(t.cherche_colonne("Ca"), 1, "40.08");
    t.ecrit(t.cherche_colonne("HCO3"), 1, "122.0342");
    const auto c = s.dossier / "c.ond";
    // Only raw values are saved here, so the filled Balance and species cells come from the read
    // itself.
    ASSERT_TRUE(sauve_fichier_donnees(c, d));
    ASSERT_TRUE(ouvre_fichier(s.session, texte_chemin(c), true));
    const auto& lu = s.session.document.table;
    // Computed columns are filled: the balance of a 2 meq/L calcium bicarbonate water, and
    // the four fields of a species cell.
    EXPECT_EQ(lu.cellule(lu.cherche_colonne("Balance"), 1), "+0%");
    EXPECT_EQ(std::count(lu.cellule(lu.cherche_colonne("Ca"), 1).begin(),
                         lu.cellule(lu.cherche_colonne("Ca"), 1).end(), '|'), 3);
}

// One round per answer to the replace question. 'O' replaces with b's 3 analyses and leaves the
// session unmodified. 'N' appends for 2 + 3 = 5 and marks the session modified. 'E' cancels and
// keeps a's 2. Every round asks once, with buttons "ONE", and the current file stays a only on
// cancel.
TEST_F(commandes, remplacer_ajouter_ou_annuler) {
    struct cas {
        char reponse;
        issue_lecture issue;
        int analyses;
        bool modifie;
    };
    const cas table[] = {
        {'O', issue_lecture::remplace, 3, false},
        {'N', issue_lecture::ajoute, 5, true},
        {'E', issue_lecture::rien, 2, false},
    };
    for (const auto& c : table) {
        // The document is emptied each round, so a is read without a question before b prompts.
        s.session.document = document_ondavia();
        ASSERT_TRUE(ouvre_fichier(s.session, texte_chemin(a), true));
        test::questions_scriptees q({c.reponse});
        auto lu = ouvre_fichier(s.session, texte_chemin(b), true);
        ASSERT_TRUE(lu);
        EXPECT_EQ(*lu, c.issue);
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(q.boite.questions[0].titre, texte_message(180));
        EXPECT_EQ(q.boite.questions[0].boutons, "ONE");
        EXPECT_EQ(analyses(), c.analyses);
        EXPECT_EQ(s.session.modifie, c.modifie);
        EXPECT_EQ(s.session.fichier_courant, texte_chemin(c.issue == issue_lecture::rien ? a : b));
    }
}

// With either answer, a missing file and a file of other content both fail, and the document and
// current file stay as they were.
TEST_F(commandes, echec_de_lecture_garde_la_table) {
    ASSERT_TRUE(ouvre_fichier(s.session, texte_chemin(a), true));
    const auto avant = s.session.document;
    for (char reponse : {'O', 'N'}) {
        test::questions_scriptees q({reponse});
        EXPECT_FALSE(ouvre_fichier(s.session, texte_chemin(s.dossier / "absent.ond"), true));
        EXPECT_FALSE(
            ouvre_fichier(s.session, texte_chemin(s.dossier.ecrit("x.ond", "autre chose")), true));
        EXPECT_EQ(s.session.document, avant);
        EXPECT_EQ(s.session.fichier_courant, texte_chemin(a));
    }
    // Text files belong to the text import, not built yet: a clear message, nothing read.
    const auto texte = ouvre_fichier(s.session, texte_chemin(s.dossier / "t.txt"), true);
    EXPECT_FALSE(texte);
    EXPECT_NE(texte.message().find("t.txt"), std::string::npos);
    EXPECT_EQ(s.session.document, avant);
    // "z_exe.ond" reads nothing.
    EXPECT_EQ(*ouvre_fichier(s.session, "z_exe.ond", true), issue_lecture::rien);
}

// A fresh session fails the save check with message 177. Saving a modified 4-analysis table clears
// the modified flag, makes the target the current file and the first recent file, proposes
// "sortie" without its extension, and reads back with 4 analyses.
TEST_F(commandes, enregistrer) {
    test::questions_scriptees q;
    EXPECT_FALSE(verifie_enregistrement(s.session));
    EXPECT_EQ(q.boite.messages, (std::vector<std::string>{texte_message(177)}));

    s.session.document = test::document_exemple(4);
    s.session.modifie = true;
    EXPECT_TRUE(verifie_enregistrement(s.session));
    const std::string cible = texte_chemin(s.dossier / "sortie.ond");
    ASSERT_TRUE(enregistre_tableau(s.session, cible));
    EXPECT_FALSE(s.session.modifie);
    EXPECT_EQ(s.session.fichier_courant, cible);
    EXPECT_EQ(s.session.recents.front(), cible);
    EXPECT_EQ(nom_propose_enregistrement(s.session), "sortie");
    document_ondavia relu;
    ASSERT_TRUE(lit_fichier_donnees(cible, true, relu));
    EXPECT_EQ(relu.table.nb_analyses(), 4);

    // The recovery copy's own path is refused: the program deletes it at exit.
    s.session.modifie = true;
    EXPECT_FALSE(enregistre_tableau(s.session, texte_chemin(s.session.chemin_copie_secours())));
    EXPECT_TRUE(s.session.modifie);
    // A failed write keeps the previous file and the modified state.
    EXPECT_FALSE(enregistre_tableau(s.session, texte_chemin(s.dossier / "absent" / "x.ond")));
    EXPECT_TRUE(s.session.modifie);
    EXPECT_EQ(s.session.fichier_courant, cible);
}

// The extension is added when missing, even under a folder whose name has a dot. The save name
// keeps ".ond" in any letter case, but ".txt" gets ".ond" appended.
TEST(noms_de_dialogue, extensions) {
    EXPECT_EQ(complete_nom_ouverture("/d.x/puits"), "/d.x/puits.ond");
    EXPECT_EQ(complete_nom_ouverture("/d/puits.ond"), "/d/puits.ond");
    EXPECT_EQ(complete_nom_enregistrement("/d/puits"), "/d/puits.ond");
    EXPECT_EQ(complete_nom_enregistrement("/d/puits.OnD"), "/d/puits.OnD");
    EXPECT_EQ(complete_nom_enregistrement("/d/puits.txt"), "/d/puits.txt.ond");
}

// Opening a and then b puts b first in the recent list, so index 1 reopens a; answering 'O'
// replaces the table. Index 7, past the two entries, reads nothing.
TEST_F(commandes, rouvrir) {
    ASSERT_TRUE(ouvre_fichier(s.session, texte_chemin(a), true));
    ASSERT_TRUE(ouvre_fichier(s.session, texte_chemin(b), true));
    EXPECT_EQ(s.session.recents, (std::vector<std::string>{texte_chemin(b), texte_chemin(a)}));
    test::questions_scriptees q({'O'});
    auto lu = rouvre_recent(s.session, 1);
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, issue_lecture::remplace);
    EXPECT_EQ(analyses(), 2);
    EXPECT_EQ(s.session.fichier_courant, texte_chemin(a));
    EXPECT_EQ(*rouvre_recent(s.session, 7), issue_lecture::rien);

    // Imports that are not built yet are reported, the table stays.
    for (const char* nom : {"m.PRN", "t.TXT", "c.xlsx"}) {
        s.session.recents = {texte_chemin(s.dossier.ecrit(nom, "x"))};
        EXPECT_FALSE(rouvre_recent(s.session, 0)) << nom;
        EXPECT_EQ(analyses(), 2);
    }

    // Text-only mode: replace or cancel.
    s.session.reglages.tableur = "Texte";
    s.session.recents = {texte_chemin(b)};
    test::questions_scriptees q2({'E'});
    EXPECT_EQ(*rouvre_recent(s.session, 0), issue_lecture::rien);
    ASSERT_EQ(q2.boite.questions.size(), 1u);
    EXPECT_EQ(q2.boite.questions[0].boutons, "OE");
    EXPECT_EQ(q2.boite.questions[0].titre, texte_message(103) + texte_chemin(b) + ">");
}

} // namespace
} // namespace ondavia
