// The Stiff and Stabler windows as the program opens them: from the main window's menu bar,
// the main window waiting, the recovery copy written; the example file's analyses drawn; their
// captions in English without French; pictures in both languages at 1280 × 720 when
// ONDAVIA_CAPTURES names a folder.
#include "app/file_commands.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/profiles/stiff_ui/stabler_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stabler_window.hpp"
#include "diagrams/profiles/stiff_ui/stiff_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// The catalogue of a language in force; the test program's empty catalogue afterwards.
struct en_langue {
    // Loads the named language's texts from the source tree's data folder, installs them as the
    // catalogue and reapplies the shown texts. The destructor installs an empty catalogue again,
    // so the language holds only for the scope of one object.
    explicit en_langue(const std::string& langue) {
        std::vector<std::string> textes;
        EXPECT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue, false, textes));
        definit_catalogue(std::move(textes));
        applique_textes();
    }
    ~en_langue() {
        definit_catalogue({});
        applique_textes();
    }
};

// Returns the first menu bar entry whose text equals catalogue message `numero`, or null when none
// matches.
QAction* entree_du_menu(fenetre_principale& f, int numero) {
    for (QAction* a : f.menuBar()->actions())
        if (a->text() == message_qt(numero)) return a;
    return nullptr;
}

// Saves a grab of the widget only when ONDAVIA_CAPTURES is set. Three rounds of `processEvents`
// let pending events run before the grab, and the file goes into that folder under `nom`.
void capture(QWidget& w, const std::string& nom) {
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dossier) + "/" + QString::fromStdString(nom));
    }
}

// Menu entries 1550 (Stiff) and 1551 (Stabler) must each show their window. While a window is
// open, the main window's central widget and menu bar must be disabled and the recovery copy must
// exist. Escape must hide the window and enable the main window again.
TEST(stiff_depuis_la_fenetre_principale, les_entrees_du_menu_ouvrent_attendent_et_rendent_la_main) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    s.session.document = test::eaux(4);
    const int c = s.session.document.table.cherche_colonne("Stiff");
    for (int r = 1; r <= 4; ++r) s.session.document.table.ecrit(c, r, std::to_string(r));
    fenetre_principale principale(s.session);
    for (const int numero : {1550, 1551}) {
        SCOPED_TRACE(numero);
        // Deleting the recovery copy first means the later existence check proves that opening the
        // window wrote it.
        fs::remove(s.session.chemin_copie_secours());
        QAction* entree = entree_du_menu(principale, numero);
        ASSERT_NE(entree, nullptr);
        entree->trigger();
        // Both windows are reached through their shared base `fenetre_dessin_stiff`, so one loop
        // body serves both.
        fenetre_dessin_stiff& f = numero == 1550 ? static_cast<fenetre_dessin_stiff&>(principale.stiff())
                                                 : static_cast<fenetre_dessin_stiff&>(principale.stabler());
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(principale.centralWidget()->isEnabled());
        EXPECT_FALSE(principale.menuBar()->isEnabled());
        EXPECT_TRUE(fs::exists(s.session.chemin_copie_secours()));
        EXPECT_GE(f.nombre_de_dessins(), 1);
        EXPECT_TRUE(questions.boite.messages.empty());
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(principale.centralWidget()->isEnabled());
        EXPECT_TRUE(principale.menuBar()->isEnabled());
    }
    // Four numbered analyses must give four used places.
    EXPECT_EQ(s.session.document.stiff.places_utilisees, 4);
    // A changed Stiff title marks the data modified.
    s.session.modifie = false;
    principale.montre_stiff();
    QTest::keyClicks(&principale.stiff().options().titre(), "!");
    EXPECT_TRUE(s.session.modifie);
}

// The example file with its first twelve analyses numbered, in French then in English: every
// numbered analysis is drawn, the English captions hold no French, and pictures are taken.
TEST(stiff_depuis_la_fenetre_principale, le_fichier_d_exemple_en_francais_et_en_anglais) {
    // Opens the example file, numbers its first twelve analyses and empties every other Stiff
    // cell, so exactly twelve places are expected.
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    ASSERT_TRUE(ouvre_fichier(s.session, ONDAVIA_SOURCE_DIR "/data/examples/exemple.ond", true));
    table_analyses& t = s.session.document.table;
    ASSERT_GE(t.nb_analyses(), 12);
    const int c = t.cherche_colonne("Stiff");
    for (int r = 1; r <= t.nb_analyses(); ++r) t.ecrit(c, r, r <= 12 ? std::to_string(r) : "");
    fenetre_principale principale(s.session);
    // `en_langue` lives for one pass, so French is in force on the first pass, English on the
    // second, and the empty catalogue once the loop ends.
    for (const std::string langue : {langue_francais, langue_anglais}) {
        SCOPED_TRACE(langue);
        en_langue textes(langue);
        const std::string code = langue == langue_francais ? "fr" : "en";
        principale.montre_stiff();
        fenetre_stiff& stiff = principale.stiff();
        EXPECT_EQ(s.session.document.stiff.places_utilisees, 12);
        EXPECT_GT(stiff.valeurs_lues(), 0);
        EXPECT_TRUE(questions.boite.messages.empty());
        capture(stiff, "stiff_window_" + code + ".png");
        // Each check box is clicked twice: once for its picture and once to restore the default,
        // so the next capture and the next language start from the same state.
        stiff.options().case_("compact").click();
        capture(stiff, "stiff_window_compact_" + code + ".png");
        stiff.options().case_("compact").click();
        stiff.options().case_("grilles").click();
        capture(stiff, "stiff_window_grilles_" + code + ".png");
        stiff.options().case_("grilles").click();
        if (langue == langue_anglais) {
            // Typed values, the title and the column list are data.
            const auto donnees = [](const QWidget* w) {
                return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
            };
            for (const auto& m : test::textes_montres(&stiff, donnees))
                EXPECT_EQ(test::francais_dans(m.texte), "") << m.ou << ": " << m.texte;
        }
        // Escape closes the Stiff window before the Stabler window is opened.
        QTest::keyClick(&stiff, Qt::Key_Escape);
        principale.montre_stabler();
        fenetre_stabler& stabler = principale.stabler();
        EXPECT_TRUE(questions.boite.messages.empty());
        capture(stabler, "stabler_window_" + code + ".png");
        if (langue == langue_anglais) {
            for (const auto& m : test::textes_montres(&stabler, [&stabler](const QWidget* w) {
                     // The alkalinity swatch shows the typed alkalinity text.
                     return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                            w == &stabler.options().pastille(seg_alcalinite);
                 }))
                EXPECT_EQ(test::francais_dans(m.texte), "") << m.ou << ": " << m.texte;
            // In English, the default alkalinity text must equal catalogue message 926.
            EXPECT_EQ(stabler.reglages().texte_alcalinite, texte_message(926));
        }
        QTest::keyClick(&stabler, Qt::Key_Escape);
    }
}

} // namespace
} // namespace ondavia
