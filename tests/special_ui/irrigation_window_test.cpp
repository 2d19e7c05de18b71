// The Riverside / Wilcox window as the program opens it: from the main window's menu bar,
// drawing the example on Wilcox; the diagram choice setting the index and hiding the quality
// table; a right click picking an analysis; Escape back to the table; and the window in
// English, without a French caption, within 1280 × 720.
#include "app/file_commands.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "diagrams/special/ui/irrigation_options_qt.hpp"
#include "diagrams/special/ui/irrigation_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

struct banc {
    test::session_temporaire s;
    test::questions_scriptees questions;
    std::unique_ptr<fenetre_principale> principale;
    banc() {
        test::application_qt();
        EXPECT_TRUE(ouvre_fichier(s.session, (dossier_donnees / "examples/exemple.ond").string(), true));
        principale = std::make_unique<fenetre_principale>(s.session);
        taille_partagee() = {600, 600};
    }
    fenetre_irrigation& fenetre() { return principale->irrigation(); }
    // The menu bar's command, found by its caption.
    void ouvre_par_le_menu() {
        const QString legende = message_qt(2051);
        for (QAction* a : principale->menuBar()->actions())
            if (a->text() == legende) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no menu bar command " << legende.toStdString();
    }
};

// The window as an image into the folder of ONDAVIA_CAPTURES, when set (to look at it).
void capture(QWidget& w, const char* nom) {
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    }
}

TEST(fenetre_irrigation, ouverte_depuis_la_barre_de_menus) {
    banc b;
    b.ouvre_par_le_menu();
    fenetre_irrigation& f = b.fenetre();
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(b.principale->menuBar()->isEnabled());
    EXPECT_EQ(f.reglages().diagramme, diagramme_irrigation::wilcox);
    EXPECT_EQ(f.reglages().indice, indice_sodium::na_pourcent);
    EXPECT_GE(f.nombre_de_dessins(), 1);
    EXPECT_FALSE(f.points().empty());
    // The example's coastal waters lie beyond 3500 µS/cm: the notice shows in the status.
    EXPECT_FALSE(f.statut().text().isEmpty());
    EXPECT_TRUE(f.options().table_qualites().isVisibleTo(&f));
    EXPECT_LE(f.minimumSizeHint().width(), 1280);
    EXPECT_LE(f.minimumSizeHint().height(), 720);
    f.resize(1280, 720);
    capture(f, "irrigation_fr.png");

    // Diagram 0 takes SAR and hides the quality table; SAR on Wilcox becomes Na%.
    const int avant = f.nombre_de_dessins();
    f.options().diagrammes().button(0)->click();
    EXPECT_EQ(f.reglages().diagramme, diagramme_irrigation::riverside);
    EXPECT_EQ(f.reglages().indice, indice_sodium::sar);
    EXPECT_FALSE(f.options().table_qualites().isVisibleTo(&f));
    EXPECT_GT(f.nombre_de_dessins(), avant);
    f.options().diagrammes().button(2)->click();
    EXPECT_EQ(f.reglages().indice, indice_sodium::na_pourcent);
    f.options().indices().button(0)->click();
    EXPECT_EQ(f.options().indices().checkedId(), 1);
    EXPECT_EQ(f.reglages().indice, indice_sodium::na_pourcent);

    // A right click on a point shows its analysis.
    const point_xy p = f.points().front();
    const int W = taille_partagee().largeur;
    QTest::mouseClick(&f.vue().image(), Qt::RightButton, Qt::NoModifier, QPoint(vers_pixels(p.x, W), vers_pixels(p.y, W)));
    EXPECT_TRUE(f.vue().panneau_analyse().isVisibleTo(&f));
    EXPECT_EQ(f.vue().panneau_analyse().text().toStdString().rfind(std::to_string(p.ligne) + " : ", 0), 0u)
        << f.vue().panneau_analyse().text().toStdString();

    // "Déplacement de la légende": the legend goes to the release point, in drawing units.
    f.choisit_outil(outil_irrigation::legende);
    QTest::mousePress(&f.vue().image(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 300));
    QTest::mouseRelease(&f.vue().image(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 300));
    EXPECT_EQ(f.reglages().legende_x, vers_unites(120, W));
    EXPECT_EQ(f.reglages().legende_y, vers_unites(300, W));

    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(b.principale->menuBar()->isEnabled());
}

TEST(fenetre_irrigation, en_anglais_sans_francais) {
    banc b;
    std::vector<std::string> anglais;
    ASSERT_TRUE(charge_langue(dossier_donnees, langue_anglais, false, anglais));
    definit_catalogue(std::move(anglais));
    definit_aide_flottante(true);
    applique_textes();
    b.ouvre_par_le_menu();
    fenetre_irrigation& f = b.fenetre();
    ASSERT_TRUE(f.isVisible());
    std::set<std::string> noms;
    for (int c = 0; c < b.s.session.document.table.nb_colonnes(); ++c) noms.insert(b.s.session.document.table.nom_colonne(c));
    std::string trouves;
    const auto donnees = [](const QWidget* w) {
        return w->inherits("ondavia::tableau_styles") || w->objectName() == QLatin1String("panneau_analyse");
    };
    for (const auto& t : test::textes_montres(&f, donnees)) {
        if (noms.count(t.texte)) continue;
        if (const std::string fr = test::francais_dans(t.texte); !fr.empty()) trouves += t.ou + ": " + t.texte + "\n";
    }
    EXPECT_TRUE(trouves.empty()) << trouves;
    EXPECT_EQ(f.reglages().texte_titre, "Place");
    EXPECT_EQ(f.reglages().qualites.front().qualificatif, "Excellent");
    // The window fits a 1280 × 720 screen.
    EXPECT_LE(f.minimumSizeHint().width(), 1280);
    EXPECT_LE(f.minimumSizeHint().height(), 720);
    f.resize(1280, 720);
    capture(f, "irrigation_en.png");
    definit_aide_flottante(false);
    definit_catalogue({});
    applique_textes();
}

} // namespace
} // namespace ondavia
