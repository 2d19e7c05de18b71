// The sheet chooser and the text-file panel, offscreen: the sheets of a workbook, the settings it hands to the
// import, and "Traiter" from the button or from Enter in "au n°".
#include "io/ui/sheet_chooser.hpp"
#include "io/ui/text_file_panel.hpp"

#include "tests/support/qt_application.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(choix_feuille, reglages_et_traiter) {
    // The Qt application object has to exist before any widget below is built.
    test::application_qt();
    fenetre_choix_feuille f;
    f.montre_classeur("laboratoire.xlsx", {"Résultats", "Notes"});
    EXPECT_EQ(f.liste_feuilles().count(), 2);
    EXPECT_EQ(f.feuille(), 1);
    EXPECT_EQ(f.unite(), unite_source::mg_l);
    // List rows count from zero while feuille() counts from one, so row 1 reads back as sheet 2.
    f.liste_feuilles().setCurrentRow(1);
    f.champ_filtre().setText("-FV");
    f.champ_du().setText("3");
    f.bouton_unite(unite_source::meq_l).setChecked(true);
    EXPECT_EQ(f.feuille(), 2);
    EXPECT_EQ(f.filtre(), "-FV");
    EXPECT_EQ(f.du(), "3");
    EXPECT_EQ(f.au(), "");
    EXPECT_EQ(f.unite(), unite_source::meq_l);

    // The spy must be attached before the click and the key press, or their emissions go
    // uncounted.
    QSignalSpy traiter(&f, &fenetre_choix_feuille::traitement_demande);
    f.bouton_traiter().click();
    // Return is sent straight to the "au n°" field, so one click plus one Enter make the expected
    // count of 2.
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&f.champ_au(), &entree);
    EXPECT_EQ(traiter.count(), 2);
}

TEST(panneau_texte, unite_choisie_puis_traiter) {
    test::application_qt();
    panneau_fichier_texte p;
    p.montre_fichier("/labo/eaux.csv");
    EXPECT_EQ(p.fichier(), "/labo/eaux.csv");
    EXPECT_EQ(p.unite(), unite_source::mg_l);
    // The unit is set before the click so that the later check shows it holds after the request.
    p.bouton_unite(unite_source::mmol_l).setChecked(true);
    QSignalSpy traiter(&p, &panneau_fichier_texte::traitement_demande);
    p.bouton_traiter().click();
    EXPECT_EQ(traiter.count(), 1);
    EXPECT_EQ(p.unite(), unite_source::mmol_l);
    // The click also accepts the panel as a dialog, so result() reads Accepted.
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

} // namespace
} // namespace ondavia
