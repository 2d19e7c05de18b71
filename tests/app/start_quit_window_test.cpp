// Starting and quitting the main window, offscreen: the recovery copy offered at a start
// without a file, a file named on the command line, and the questions of quitting.
#include "app/analysis_table_model.hpp"
#include "app/main_window.hpp"
#include "app/settings.hpp"
#include "io/data_file.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QApplication>

#include <filesystem>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

QApplication& application() {
    return test::application_qt();
}

void ecrit_copie_secours(const session_ondavia& s, int analyses) {
    ASSERT_TRUE(sauve_fichier_donnees(s.chemin_copie_secours(), test::document_exemple(analyses)));
}

TEST(demarrage_qt, copie_de_secours_proposee_sans_fichier) {
    application();
    {
        test::session_temporaire s;
        test::questions_scriptees q({'O'});
        ecrit_copie_secours(s.session, 2);
        fenetre_principale fenetre(s.session);
        fenetre.demarre("");
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(fenetre.modele().rowCount(), 2);
        EXPECT_TRUE(s.session.modifie); // the user is asked to save it before quitting
    }
    {
        test::session_temporaire s;
        test::questions_scriptees q({'N'});
        ecrit_copie_secours(s.session, 2);
        fenetre_principale fenetre(s.session);
        fenetre.demarre("");
        EXPECT_FALSE(fs::exists(s.session.chemin_copie_secours()));
        EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    }
    {
        // "z_exe.ond" opens nothing and offers no copy.
        test::session_temporaire s;
        test::questions_scriptees q;
        ecrit_copie_secours(s.session, 2);
        fenetre_principale fenetre(s.session);
        fenetre.demarre("z_exe.ond");
        EXPECT_TRUE(q.boite.questions.empty());
        EXPECT_TRUE(fs::exists(s.session.chemin_copie_secours()));
    }
}

TEST(demarrage_qt, fichier_de_la_ligne_de_commande_lu_et_calcule) {
    application();
    test::session_temporaire s;
    test::questions_scriptees q;
    const fs::path fichier = s.dossier.chemin() / "eaux.ond";
    ASSERT_TRUE(sauve_fichier_donnees(fichier, test::eaux(3)));
    fenetre_principale fenetre(s.session);
    fenetre.demarre(texte_chemin(fichier));
    auto& t = s.session.document.table;
    EXPECT_EQ(t.nb_analyses(), 3);
    EXPECT_FALSE(t.cellule(t.cherche_colonne("Balance"), 1).empty()); // computed at once
    EXPECT_FALSE(s.session.modifie);
    EXPECT_NE(fenetre.windowTitle().toStdString().find("eaux.ond"), std::string::npos);
}

TEST(sortie_qt, questions_de_la_sortie) {
    application();
    {
        // Modified table, "Quitter" (No) at the save question: ends without writing the
        // settings, and the recovery copy is deleted.
        test::session_temporaire s;
        test::questions_scriptees q({'N'});
        s.session.document = test::document_exemple(2);
        s.session.modifie = true;
        ecrit_copie_secours(s.session, 2);
        fenetre_principale fenetre(s.session);
        fenetre.show();
        EXPECT_TRUE(fenetre.close());
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_FALSE(fs::exists(s.session.chemin_copie_secours()));
        EXPECT_FALSE(fs::exists(s.session.chemin_reglages()));
    }
    {
        // Unmodified: the settings are written, then the final question; No keeps the
        // window open, Yes closes it.
        test::session_temporaire s;
        test::questions_scriptees q({'N', 'O'});
        fenetre_principale fenetre(s.session);
        fenetre.show();
        EXPECT_FALSE(fenetre.close());
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_TRUE(fs::exists(s.session.chemin_reglages()));
        EXPECT_TRUE(fenetre.close());
        EXPECT_EQ(q.boite.questions.size(), 2u);
    }
    {
        // Cancel at the save question: nothing is saved, the final question follows.
        test::session_temporaire s;
        test::questions_scriptees q({'E', 'N'});
        s.session.document = test::document_exemple(1);
        s.session.modifie = true;
        fenetre_principale fenetre(s.session);
        fenetre.show();
        EXPECT_FALSE(fenetre.close());
        EXPECT_EQ(q.boite.questions.size(), 2u);
        EXPECT_TRUE(s.session.modifie);
    }
}

} // namespace
} // namespace ondavia
