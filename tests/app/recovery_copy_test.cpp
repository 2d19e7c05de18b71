// The recovery copy in its three modes, with scripted answers.
#include "app/recovery_copy.hpp"

#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Each test starts from a fresh temporary session, and copie() gives the recovery copy's path
// inside the session folder.
struct secours_fixture : ::testing::Test {
    test::session_temporaire s;
    fs::path copie() const { return s.session.chemin_copie_secours(); }
};

// In "sauvegarde" mode, an empty document writes no copy. A document with 3 analyses writes a data
// file that reads back with the same rows.
TEST_F(secours_fixture, sauvegarde_seulement_avec_des_analyses) {
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    EXPECT_FALSE(fs::exists(copie()));
    s.session.document = test::document_exemple(3);
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    document_ondavia relu;
    ASSERT_TRUE(lit_fichier_donnees(texte_chemin(copie()), true, relu));
    EXPECT_EQ(relu.table.nb_analyses(), 3);
    // Row 2 of the Nom column holds "S2" in the sample document.
    EXPECT_EQ(relu.table.cellule(relu.table.cherche_colonne("Nom"), 2), "S2");
}

// At "entrée" with a copy present, one yes/no question is asked. 'O' loads the copy, marks the
// session modified and shows the copy's path, but leaves fichier_courant empty, and the copy stays
// on disk.
TEST_F(secours_fixture, entree_oui_relit_et_marque_modifie) {
    s.session.document = test::document_exemple(2);
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    s.session.document = document_ondavia();
    test::questions_scriptees q({'O'});
    ASSERT_TRUE(copie_secours(s.session, "entrée"));
    ASSERT_EQ(q.boite.questions.size(), 1u);
    EXPECT_EQ(q.boite.questions[0].boutons, "ON");
    // Question layout: message 864, two spaces, the copy's path, a blank line, message 865, then a
    // newline.
    EXPECT_EQ(q.boite.questions[0].texte, texte_message(864) + "  " + texte_chemin(copie()) +
                                              "\n\n" + texte_message(865) + "\n");
    EXPECT_EQ(s.session.document.table.nb_analyses(), 2);
    EXPECT_TRUE(s.session.modifie);
    EXPECT_EQ(s.session.chemin_affiche, texte_chemin(copie()));
    EXPECT_EQ(s.session.fichier_courant, ""); // saves never go to the copy itself
    EXPECT_TRUE(fs::exists(copie()));
}

// 'N' deletes the copy and leaves the empty document unmodified.
TEST_F(secours_fixture, entree_non_supprime_la_copie) {
    s.session.document = test::document_exemple(2);
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    s.session.document = document_ondavia();
    test::questions_scriptees q({'N'});
    ASSERT_TRUE(copie_secours(s.session, "entrée"));
    EXPECT_FALSE(fs::exists(copie()));
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    EXPECT_FALSE(s.session.modifie);
}

// Escape loads nothing but keeps the copy for the next start.
TEST_F(secours_fixture, entree_echap_garde_la_copie) {
    s.session.document = test::document_exemple(2);
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    s.session.document = document_ondavia();
    test::questions_scriptees q({'E'});
    ASSERT_TRUE(copie_secours(s.session, "entrée"));
    EXPECT_TRUE(fs::exists(copie()));
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
}

// With no copy on disk, no question is asked and the call succeeds. An unreadable copy gives an
// error, is kept on disk and leaves the session unmodified.
TEST_F(secours_fixture, entree_sans_copie_ne_demande_rien_et_copie_illisible_gardee) {
    test::questions_scriptees q({'O'});
    ASSERT_TRUE(copie_secours(s.session, "entrée"));
    EXPECT_TRUE(q.boite.questions.empty());

    s.dossier.ecrit(fichier_copie_secours, "pas un fichier Ondavia\r\n");
    const auto lu = copie_secours(s.session, "entrée");
    EXPECT_FALSE(lu);
    // The error quotes the column header a data file is expected to have.
    EXPECT_NE(lu.message().find("n,Nom,Libellé"), std::string::npos);
    EXPECT_TRUE(fs::exists(copie()));
    EXPECT_FALSE(s.session.modifie);
}

// "sortie" deletes the copy without any message. A deletion that fails still returns success but
// shows one message.
TEST_F(secours_fixture, sortie_supprime_et_signale_un_echec) {
    s.session.document = test::document_exemple(1);
    ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
    test::questions_scriptees q;
    ASSERT_TRUE(copie_secours(s.session, "sortie"));
    EXPECT_FALSE(fs::exists(copie()));
    EXPECT_TRUE(q.boite.messages.empty());

    // A copy that cannot be deleted (here a non-empty folder in its place) is reported.
    fs::create_directories(copie() / "x");
    ASSERT_TRUE(copie_secours(s.session, "sortie"));
    ASSERT_EQ(q.boite.messages.size(), 1u);
    // Message format: text 866, the path in parentheses, then "res=0".
    EXPECT_EQ(q.boite.messages[0], texte_message(866) + " (" + texte_chemin(copie()) + ") res=0");
}

TEST_F(secours_fixture, mode_inconnu) {
    // Mode names are matched exactly, so the unaccented "entree" is unknown and fails.
    EXPECT_FALSE(copie_secours(s.session, "entree"));
}

// The copy is named ~ondavia.ond in the session folder, and a path spelled with a "." segment
// still matches it.
TEST_F(secours_fixture, reconnait_son_chemin) {
    EXPECT_TRUE(est_copie_secours(s.session, s.dossier / "~ondavia.ond"));
    EXPECT_TRUE(est_copie_secours(s.session, s.dossier / "." / "~ondavia.ond"));
    EXPECT_FALSE(est_copie_secours(s.session, s.dossier / "autre.ond"));
}

} // namespace
} // namespace ondavia
