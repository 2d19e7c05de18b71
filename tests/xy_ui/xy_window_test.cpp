// The XY window as the program opens it: from the main window's menu bar, drawing the example
// with Ca against HCO3 framed by zoom all; the column choices, the isotope preset, the
// regression, the sorted profile, the frequencies, the mouse moving a label; and the window
// in English without a French caption.
#include "app/file_commands.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "core/cell_numbers.hpp"
#include "diagrams/xy/ui/xy_grid_table_qt.hpp"
#include "diagrams/xy/ui/xy_options_qt.hpp"
#include "diagrams/xy/ui/xy_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// ONDAVIA_SOURCE_DIR must be defined when the tests are built; the example file and the language
// files are read straight from the source tree's data folder.
const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

// Each test builds its own bench: a session in temporary storage, scripted answers to the
// program's questions, and the main window on that session. principale is declared after s, so it
// is destroyed before the session it was built from.
struct banc {
    test::session_temporaire s;
    test::questions_scriptees questions;
    std::unique_ptr<fenetre_principale> principale;
    banc() {
        // The QApplication must exist before any widget is made, so it is created or fetched
        // before the window.
        test::application_qt();
        // The third argument is passed as true, and a failed open is only recorded, so the test
        // still goes on.
        EXPECT_TRUE(ouvre_fichier(s.session, (dossier_donnees / "examples/exemple.ond").string(), true));
        // With no X column chosen, opening the window picks the columns itself; the first test
        // expects that choice to be Ca against HCO3.
        s.session.document.xy.choix_x = -1; // as a new file: nothing chosen yet
        principale = std::make_unique<fenetre_principale>(s.session);
        // Assigning through the returned reference fixes the drawing size at 600 by 600, so the
        // pixel positions in the mouse test come from a known width.
        taille_partagee() = {600, 600};
    }
    fenetre_xy& xy() { return principale->xy(); }
    document_ondavia& doc() { return s.session.document; }
};

// The window as an image into the folder of ONDAVIA_CAPTURES, when set (to look at it).
void capture(QWidget& w, const char* nom) {
    // Nothing happens unless the variable is set; processing pending events first lets queued
    // paints run, so the saved image matches the window.
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    }
}

TEST(fenetre_xy, ouverte_depuis_la_fenetre_principale) {
    banc b;
    b.principale->montre_xy();
    fenetre_xy& xy = b.xy();
    EXPECT_TRUE(xy.isVisible());
    // While the XY window is open the main menu bar stays disabled; Escape closes the window and
    // enables the menu bar again.
    EXPECT_FALSE(b.principale->menuBar()->isEnabled());
    EXPECT_EQ(texte_choix_xy(b.doc().table, b.doc().xy.choix_x), "Ca");
    EXPECT_EQ(texte_choix_xy(b.doc().table, b.doc().xy.choix_y), "HCO3");
    EXPECT_EQ(xy.reglages().sigle, sigle_xy::rien);
    EXPECT_GE(xy.nombre_de_dessins(), 1);
    // Every analysis of the table gives exactly one point.
    EXPECT_EQ(xy.points().size(), static_cast<std::size_t>(b.doc().table.nb_analyses()));
    // Zoom all framed the values read.
    EXPECT_EQ(b.doc().xy.axes.cellule(axe_mini, 1), "0");
    EXPECT_FALSE(b.doc().xy.axes.cellule(axe_max_lu, 1).empty());
    EXPECT_NE(xy.statut().text().toStdString().find("points"), std::string::npos);
    // A label kind while no analysis has its XY flag: message 741.
    for (int r = 1; r <= b.doc().table.nb_analyses(); ++r) b.doc().table.ecrit(b.doc().table.cherche_colonne("XY"), r, "");
    // Counting first makes the assertion prove that a new message was added, not an older one
    // found.
    const std::size_t avant = b.questions.boite.messages.size();
    // Emitting activated(3) stands in for the user choosing the fourth entry of the label list.
    emit xy.options().sigle().activated(3);
    ASSERT_GT(b.questions.boite.messages.size(), avant);
    EXPECT_EQ(b.questions.boite.messages.back(), texte_message(741));
    QTest::keyClick(&xy, Qt::Key_Escape);
    EXPECT_FALSE(xy.isVisible());
    EXPECT_TRUE(b.principale->menuBar()->isEnabled());
}

TEST(fenetre_xy, choix_prereglage_regression_profil_et_frequences) {
    banc b;
    b.principale->montre_xy();
    fenetre_xy& xy = b.xy();
    document_ondavia& doc = b.doc();
    // A column picked in the X list: its title, the diagram's title.
    const int cl = *position_colonne_xy(doc.table, "Cl");
    emit xy.options().choix_colonne(true).activated(cl);
    EXPECT_EQ(doc.xy.titre_x, "Cl");
    EXPECT_EQ(xy.reglages().texte_titre, "HCO3=f(Cl)");
    // The isotope preset with its meteoric line.
    xy.options().isotopes().button(1)->click();
    EXPECT_EQ(doc.xy.axes.cellule(axe_mini, 1), "-15");
    EXPECT_TRUE(droite_visible(doc.xy.droites, droite_reference));
    EXPECT_EQ(doc.xy.droites.cellule(dro_x1, droite_reference), "-13.75");
    // The regression of all groups: line 5 and its texts.
    xy.options().panneau("regression").setChecked(true);
    xy.options().bouton("regression").click();
    EXPECT_TRUE(droite_visible(doc.xy.droites, droite_regression));
    EXPECT_EQ(xy.options().etiquette("reg_noms").text(), QStringLiteral("18O / 2H"));
    EXPECT_TRUE(xy.options().etiquette("reg_n").text().startsWith(QStringLiteral("n = ")));
    // "Y/n": n against 2H, the table sorted by 2H.
    xy.options().isotopes().button(0)->click();
    const int c_nom = doc.table.cherche_colonne("Nom");
    const std::string premier = doc.table.cellule(c_nom, 1);
    // Gives row 1's Piper label an entry whose deplacee flag the check below expects to stay with
    // the row whose name was first.
    doc.piper.etiquettes_c.entrees[1] = {5, 6, 1, 7, 8, 'C', true};
    xy.options().bouton("y_n").click();
    // The moved Piper label went with its row.
    for (int r = 1; r <= doc.table.nb_analyses(); ++r)
        EXPECT_EQ(doc.piper.etiquettes_c.entrees[static_cast<std::size_t>(r)].deplacee, doc.table.cellule(c_nom, r) == premier)
            << r;
    EXPECT_EQ(texte_choix_xy(doc.table, doc.xy.choix_x), "n");
    const int h2 = doc.table.cherche_colonne("2H");
    // Starting far below any value lets row 1 pass; the check allows equal values, so the order
    // need only be non-decreasing.
    long double precedent = -1e9L;
    for (int r = 1; r <= doc.table.nb_analyses(); ++r) {
        const long double v = lire_nombre(doc.table.cellule(h2, r));
        EXPECT_GE(v, precedent) << r;
        precedent = v;
    }
    // The frequencies of the X column.
    xy.options().bouton("y_x").click();
    xy.options().panneau("frequences").setChecked(true);
    xy.options().bouton("calcul").click();
    EXPECT_TRUE(xy.options().etiquette("freq_resultat").text().contains(QStringLiteral("classes")));
}

TEST(fenetre_xy, la_souris_deplace_une_etiquette) {
    banc b;
    // Setting the XY flag of row 1 before the window opens puts a label on the first drawing.
    b.doc().table.ecrit(b.doc().table.cherche_colonne("XY"), 1, "oui");
    b.principale->montre_xy();
    fenetre_xy& xy = b.xy();
    xy.choisit_outil(outil_xy::etiquette);
    ASSERT_FALSE(xy.points().empty());
    const point_xy p = xy.points().front();
    const int W = taille_partagee().largeur;
    QWidget& image = xy.vue().image();
    // The point's units are turned into pixels of the image widget, with width W used for both
    // coordinates.
    const QPoint depart(vers_pixels(p.x, W), vers_pixels(p.y, W));
    const QPoint arrivee = depart + QPoint(60, -40);
    QTest::mousePress(&image, Qt::LeftButton, {}, depart);
    // A move event built by hand reports the left button as held, as during a real drag between
    // press and release.
    QMouseEvent deplace(QEvent::MouseMove, arrivee, image.mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&image, &deplace);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, arrivee);
    const etiquette_point* e = etiquette_deplacee(b.doc().xy.etiquettes, p.ligne);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->etiquette_x, vers_unites(arrivee.x(), W));
    // The stored label sits at the release point in units, with y four units less than the
    // converted pixel.
    EXPECT_EQ(e->etiquette_y, vers_unites(arrivee.y(), W) - 4);
}

TEST(fenetre_xy, en_anglais_sans_francais) {
    banc b;
    std::vector<std::string> anglais;
    // The English texts must load from the data folder, or the rest of the test would check
    // nothing.
    ASSERT_TRUE(charge_langue(dossier_donnees, langue_anglais, false, anglais));
    definit_catalogue(std::move(anglais));
    definit_aide_flottante(true);
    applique_textes();
    b.principale->montre_xy();
    fenetre_xy& xy = b.xy();
    // Every panel is opened, so the texts that each panel shows when open are drawn before they
    // are gathered.
    for (const char* panneau : {"droites", "reference", "regression", "frequences"})
        xy.options().panneau(panneau).setChecked(true);
    xy.redessine();
    std::set<std::string> noms;
    for (int c = 0; c < b.doc().table.nb_colonnes(); ++c) noms.insert(b.doc().table.nom_colonne(c));
    std::string trouves;
    // Combo boxes, the styles table and the analysis panel show data, so they are skipped together
    // with their children.
    const auto donnees = [](const QWidget* w) {
        return w->inherits("QComboBox") || w->inherits("ondavia::tableau_styles") ||
               w->objectName() == QLatin1String("panneau_analyse");
    };
    for (const auto& t : test::textes_montres(&xy, donnees)) {
        // Column names come from the data file and may be French words, so texts equal to one of
        // them are not counted.
        if (noms.count(t.texte)) continue;
        if (const std::string f = test::francais_dans(t.texte); !f.empty()) trouves += t.ou + ": " + t.texte + "\n";
    }
    EXPECT_TRUE(trouves.empty()) << trouves;
    xy.resize(1400, 900);
    capture(xy, "xy_en.png");
    // The diagram's default title must be English as well.
    EXPECT_EQ(xy.reglages().texte_titre.find("Diagramme"), std::string::npos) << xy.reglages().texte_titre;
    // The catalogue and the floating help are shared by the whole program, so they are reset for
    // the tests that follow.
    definit_aide_flottante(false);
    definit_catalogue({});
    applique_textes();
}

} // namespace
} // namespace ondavia
