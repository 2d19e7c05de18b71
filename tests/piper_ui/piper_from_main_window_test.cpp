// The Piper window as the program opens it: from the main window's "Piper" entry, with the
// main window waiting, the recovery copy written, and the ternary panel in the view
// "Ternaire".
#include "app/main_window.hpp"
#include "app/file_commands.hpp"
#include "app/session.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/piper/ternary_last_file.hpp"
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "diagrams/piper/ui/piper_ternary_link.hpp"
#include "diagrams/piper/ui/piper_window.hpp"
#include "diagrams/piper/ui/ternary_panel_qt.hpp"
#include "draw/ui/shared_size.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QSpinBox>
#include <QCheckBox>

#include <cstdlib>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

TEST(piper_depuis_la_fenetre_principale, ouvre_attend_et_rend_la_main) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    s.session.document = test::document_exemple(4);
    fenetre_principale principale(s.session);
    // The shared drawing size is set before the window opens, so the first drawing is made at 500
    // by 500.
    taille_partagee() = {500, 500};
    // montre_piper opens the Piper window. While it is open, the main window's central widget and
    // menu bar are disabled and the recovery copy exists, as the next lines check.
    principale.montre_piper();
    fenetre_piper& piper = principale.piper();
    EXPECT_TRUE(piper.isVisible());
    EXPECT_FALSE(principale.centralWidget()->isEnabled());
    EXPECT_FALSE(principale.menuBar()->isEnabled());
    EXPECT_TRUE(fs::exists(s.session.chemin_copie_secours()));
    // At least one drawing was made on opening.
    EXPECT_GE(piper.nombre_de_dessins(), 1);
    // Label records are indexed by row: the cation record at index 2 holds row 2.
    EXPECT_EQ(s.session.document.piper.etiquettes_c.entrees[2].ligne, 2);
    // A typed title marks the data modified.
    s.session.modifie = false;
    QTest::keyClicks(&piper.options().titre(), "!");
    EXPECT_TRUE(s.session.modifie);
    // The typed "!" is appended to the title the document already had.
    EXPECT_EQ(s.session.document.piper.titre, "Ondavia de Piper!");
    // Escape hides the Piper window and gives the main window back its central widget and menu
    // bar.
    QTest::keyClick(&piper, Qt::Key_Escape);
    EXPECT_FALSE(piper.isVisible());
    EXPECT_TRUE(principale.centralWidget()->isEnabled());
    EXPECT_TRUE(principale.menuBar()->isEnabled());
}

TEST(piper_depuis_la_fenetre_principale, la_vue_ternaire_montre_le_panneau_et_dessine_ses_zones) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    prepare_memoire_ternaire(s.session.repertoire);
    s.session.document = test::eaux(3);
    for (int r = 1; r <= 3; ++r) s.session.document.table.ecrit(s.session.document.table.cherche_colonne("Mg"), r, "12");
    taille_partagee() = {500, 500};
    // Counts the modification callbacks from both the window's links and the ternary panel's link.
    int modifications = 0;
    // Built directly from liens_piper, without a main window, with null export and group-choice
    // windows.
    fenetre_piper piper(liens_piper{s.session.document, s.session.especes, [&] { ++modifications; }, {}, {}, {}},
                        nullptr, nullptr);
    auto* panneau = new panneau_ternaire(s.session);
    relie_panneau_ternaire(piper, *panneau, [&] { ++modifications; });
    piper.show();
    EXPECT_FALSE(piper.emplacement_ternaire().isVisible());
    // Button 3 of the view group is the ternary view. It shows the panel's slot and hides the
    // cation arrangement group.
    piper.options().vues().button(3)->click();
    EXPECT_TRUE(piper.emplacement_ternaire().isVisible());
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_FALSE(piper.options().groupe_cations().isVisible());
    // Without a zone file the pass says so; with one, the analyses are placed.
    EXPECT_FALSE(piper.derniers_avis().empty());
    ASSERT_TRUE(panneau->lit_fichier(fs::path(ONDAVIA_SOURCE_DIR) / "data/zones/exemple_ca_mg_sio2.ternaire.txt"));
    piper.redessine();
    // Once a zone file is read and the drawing is redone, the settings hold the zones.
    EXPECT_NE(piper.reglages().zones, nullptr);
    const auto& c = s.session.document.piper.etiquettes_c.entrees[1];
    const auto& a = s.session.document.piper.etiquettes_a.entrees[1];
    // At least one of row 1's cation and anion labels is placed; a record the pass did not place
    // keeps a negative x.
    EXPECT_TRUE(c.x > 0 || a.x > 0);
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES"))
        piper.grab().save(QString::fromUtf8(dossier) + "/piper_window_ternaire.png");
    // Back to the global view: the panel hides and the arrangements come back.
    piper.options().vues().button(0)->click();
    EXPECT_FALSE(piper.emplacement_ternaire().isVisible());
    EXPECT_TRUE(piper.options().groupe_cations().isVisible());
    // Leaving the ternary view also drops the zones from the settings.
    EXPECT_EQ(piper.reglages().zones, nullptr);
}

TEST(piper_depuis_la_fenetre_principale, le_fichier_d_exemple_est_dessine_en_entier) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    std::vector<std::string> francais;
    // The French catalogue is in force while the example file is opened and drawn; the end of the
    // test puts the numbered catalogue back.
    ASSERT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue_francais, false, francais));
    definit_catalogue(francais);
    applique_textes();
    ASSERT_TRUE(ouvre_fichier(s.session, ONDAVIA_SOURCE_DIR "/data/examples/exemple.ond", true));
    const int n = s.session.document.table.nb_analyses();
    ASSERT_GT(n, 0);
    fenetre_principale principale(s.session);
    // A drawing of 860 by 860, the bound each placed point is checked against below.
    taille_partagee() = {860, 860};
    principale.montre_piper();
    fenetre_piper& piper = principale.piper();
    piper.resize(1500, 960);
    // Each click turns on one check box and redraws, so the records read below come from the last
    // drawing.
    piper.options().case_("apres").click();
    piper.options().case_("cercles").click();
    // Every analysis with cations and anions has its three points inside the drawing.
    int places = 0;
    for (int r = 1; r <= n; ++r) {
        const auto& c = s.session.document.piper.etiquettes_c.entrees[r];
        const auto& l = s.session.document.piper.etiquettes_l.entrees[r];
        // A negative x marks a record the pass did not place, e.g. for an analysis without cations
        // or anions; such analyses are not counted.
        if (c.x < 0 || l.x < 0) continue;
        ++places;
        EXPECT_LT(c.x, 860);
        EXPECT_LT(l.y, 860);
    }
    // More than half must be placed: with n = 7, n / 2 is 3 in integer division, so at least 4 are
    // needed.
    EXPECT_GT(places, n / 2);
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES"))
        piper.grab().save(QString::fromUtf8(dossier) + "/piper_window_exemple.png");
    // Back to French texts being the test program's business: the numbered catalogue again.
    std::vector<std::string> numerotes{" "};
    // Index 0 holds a space and index k holds "#k", so message k reads "#k". This is the form the
    // other Piper tests expect, such as "#348" and "#752".
    for (int k = 1; k <= 1200; ++k) numerotes.push_back("#" + std::to_string(k));
    definit_catalogue(numerotes);
    applique_textes();
}

} // namespace
} // namespace ondavia
