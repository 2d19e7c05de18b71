// Imports from the main window, offscreen: a workbook through the sheet chooser, a text
// table through the text-file panel when it names no unit.
#include "app/analysis_table_model.hpp"
#include "app/import_windows_qt.hpp"
#include "app/main_window.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/prn_panel.hpp"
#include "io/ui/sheet_chooser.hpp"
#include "io/ui/text_file_panel.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QCoreApplication>
#include <QTableView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

TEST(imports_fenetre, classeur_par_le_choix_de_feuille) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees q;
    fenetre_principale fenetre(s.session);
    auto& imports = fenetre.imports();
    imports.importe_classeurs({QString::fromStdString((fs::path(ONDAVIA_FIXTURES) / "workbooks" / "laboratoire.xlsx").string())});
    auto& choix = imports.choix_feuille();
    ASSERT_TRUE(choix.isVisible());
    EXPECT_EQ(choix.liste_feuilles().count(), 2);
    // The second sheet has no name column: the chooser says so and stays open.
    choix.liste_feuilles().setCurrentRow(1);
    choix.bouton_traiter().click();
    EXPECT_TRUE(choix.isVisible());
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    choix.liste_feuilles().setCurrentRow(0);
    choix.bouton_traiter().click();
    EXPECT_FALSE(choix.isVisible());
    EXPECT_EQ(fenetre.modele().rowCount(), 3);
    EXPECT_TRUE(s.session.modifie);
    // The button that opens the workbook in the spreadsheet program names it.
    EXPECT_EQ(choix.bouton_voir().text(), QStringLiteral("Tableur ( laboratoire.xlsx )"));
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        choix.show();
        ASSERT_TRUE(choix.grab().save(QString::fromUtf8(dossier) + QStringLiteral("/sheet_chooser.png")));
        ASSERT_TRUE(fenetre.grab().save(QString::fromUtf8(dossier) + QStringLiteral("/main_after_import.png")));
    }
}

TEST(imports_fenetre, echap_demande_puis_arrete_l_importation) {
    test::application_qt();
    // Escape, waiting in the queue, is read at the first line of the import: the question
    // asks whether to stop. No lets the import run to its end; Yes stops it and leaves the
    // table as it was, with a message saying so.
    const struct {
        char reponse;
        int analyses;
    } cas[] = {{'N', 3}, {'O', 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        test::session_temporaire s;
        s.session.document = test::document_exemple(2);
        test::questions_scriptees q({c.reponse});
        fenetre_principale fenetre(s.session);
        fenetre.show();
        const fs::path f = s.dossier.ecrit("eaux.txt", "#unit=mg/L\r\nNom\tCa\r\nP1\t2\r\nP2\t1\r\nP3\t4\r\n");
        QCoreApplication::postEvent(&fenetre.vue_table(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        fenetre.imports().importe_texte(QString::fromStdString(f.string()));
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(q.boite.questions[0].texte, texte_message(1026));
        const auto& t = s.session.document.table;
        EXPECT_EQ(t.nb_analyses(), c.analyses);
        EXPECT_EQ(fenetre.modele().rowCount(), c.analyses);
        if (c.reponse == 'O') {
            EXPECT_EQ(t.cellule(t.cherche_colonne("Nom"), 1), "S1");
            ASSERT_FALSE(q.boite.messages.empty());
            EXPECT_EQ(q.boite.messages.back(), texte_message(1015));
        }
    }
}

TEST(imports_fenetre, texte_sans_unite_par_le_panneau) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees q;
    fenetre_principale fenetre(s.session);
    const fs::path f = s.dossier.ecrit("eaux.txt", "Nom\tCa\r\nP1\t2\r\nP2\t1\r\n");
    fenetre.imports().importe_texte(QString::fromStdString(f.string()));
    auto& panneau = fenetre.imports().panneau_texte();
    ASSERT_TRUE(panneau.isVisible());
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    panneau.bouton_unite(unite_source::mmol_l).setChecked(true);
    panneau.bouton_traiter().click();
    ASSERT_EQ(fenetre.modele().rowCount(), 2);
    const auto& t = s.session.document.table;
    EXPECT_EQ(t.cellule(t.cherche_colonne("Ca"), 1).rfind("    80.160", 0), 0u) << t.cellule(t.cherche_colonne("Ca"), 1);
}

TEST(imports_fenetre, prn_et_presse_papier) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees q;
    fenetre_principale fenetre(s.session);
    const fs::path f = s.dossier.ecrit("cations.prn", "\"\",\"\",\"Ca\"\r\n\"1\",\"A\",\"S7 x20\",\"1.5\",\"mg/L\"\r\n");
    auto& panneau = fenetre.imports().panneau_prn_();
    // Without a file, "Traiter" says so and reads nothing.
    panneau.bouton_traiter().click();
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_EQ(q.boite.messages[0], "choisir un fichier PRN...");
    panneau.definit_fichier(QString::fromStdString(f.string()));
    panneau.champ_dilution().setText("2");
    panneau.bouton_traiter().click();
    const auto& t = s.session.document.table;
    ASSERT_EQ(t.nb_analyses(), 1);
    EXPECT_EQ(t.cellule(t.cherche_colonne("Nom"), 1), "S7");
    // presse_papier.txt holds the names and the element read.
    const auto lignes = test::lignes(s.session.repertoire / "presse_papier.txt");
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_NE(lignes[0].find("Nom"), std::string::npos);
    EXPECT_NE(lignes[0].find("Ca"), std::string::npos);
    EXPECT_NE(lignes[1].find("S7"), std::string::npos);
}

} // namespace
} // namespace ondavia
