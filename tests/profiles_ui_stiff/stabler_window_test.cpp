// The Stabler window on its own: the bars of the numbered analyses, the segment swatches
// (left click fill, right click text), the alkalinity column list, a refused typed value and
// the export key "Stadler".
#include "diagrams/profiles/stiff_ui/stabler_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stabler_window.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/offscreen_windows.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Counts the pixels whose red, green and blue equal `teinte`. Both sides are masked to the low 24
// bits, so the alpha byte of `QImage::pixel` never stops a match.
int pixels_de(const QImage& image, couleur teinte) {
    int n = 0;
    const QRgb voulu = qRgb(rouge(teinte), vert(teinte), bleu(teinte)) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == voulu;
    return n;
}

// Each test gets offscreen windows, a shared drawing size of 500 × 500 and three water analyses.
// Every analysis is numbered in the Stiff column and holds Mg 12.15 and SO4 48, so the Mg and SO4
// segments have values to draw.
struct fenetre_stabler_test : test::fenetres_hors_ecran {
    void SetUp() override {
        test::fenetres_hors_ecran::SetUp();
        taille_partagee() = {500, 500};
        doc = test::eaux(3);
        const int c = doc.table.cherche_colonne("Stiff");
        // Row r gets the number r, so all three analyses are selected for drawing.
        for (int r = 1; r <= 3; ++r) {
            doc.table.ecrit(c, r, std::to_string(r));
            doc.table.ecrit(doc.table.cherche_colonne("Mg"), r, "12.15");
            doc.table.ecrit(doc.table.cherche_colonne("SO4"), r, "48");
        }
    }
    document_ondavia doc;
    table_especes especes;
};

// Opens the window with no export window and checks that four segment fills cover more than 100
// pixels each. The Na fill must be absent, and the title must be a space followed by catalogue
// message 1551.
TEST_F(fenetre_stabler_test, dessine_les_barres_des_analyses_numerotees) {
    fenetre_stabler f(liens_stabler{doc, especes, {}}, nullptr);
    f.montre();
    EXPECT_TRUE(reponses_.messages.empty());
    const QImage& image = f.vue().image().image();
    const auto segments = couleurs_stabler_par_defaut();
    EXPECT_GT(pixels_de(image, segments[seg_ca].fond), 100);
    EXPECT_GT(pixels_de(image, segments[seg_mg].fond), 100);
    EXPECT_GT(pixels_de(image, segments[seg_alcalinite].fond), 100);
    EXPECT_GT(pixels_de(image, segments[seg_so4].fond), 100);
    EXPECT_EQ(pixels_de(image, segments[seg_na].fond), 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" ") + message_qt(1551));
}

// Emptying every Stiff number leaves nothing to draw, so exactly one message is expected and it
// must be message 816.
TEST_F(fenetre_stabler_test, sans_analyse_numerotee_le_message_816) {
    const int c = doc.table.cherche_colonne("Stiff");
    for (int r = 1; r <= 3; ++r) doc.table.ecrit(c, r, "");
    fenetre_stabler f(liens_stabler{doc, especes, {}}, nullptr);
    f.montre();
    ASSERT_EQ(reponses_.messages.size(), 1u);
    EXPECT_EQ(reponses_.messages[0], texte_message(816));
}

TEST_F(fenetre_stabler_test, clic_gauche_couleur_du_fond_clic_droit_couleur_du_texte) {
    fenetre_stabler f(liens_stabler{doc, especes, {}}, nullptr);
    // The colour chooser is replaced by a function that returns a fixed colour, so clicking a
    // swatch opens no dialog and the chosen value is known.
    f.options().definit_choix_couleur([](QColor) { return QColor(1, 2, 3); });
    f.montre();
    pastille_couleur& ca = f.options().pastille(seg_ca);
    // A left click sets the segment's fill colour, and the redraw must show it on more than 100
    // pixels.
    QTest::mouseClick(&ca, Qt::LeftButton);
    EXPECT_EQ(f.reglages().segments[seg_ca].fond, rgb(1, 2, 3));
    EXPECT_GT(pixels_de(f.vue().image().image(), rgb(1, 2, 3)), 100);
    // A second fixed colour is installed before the right click, so the text colour cannot be
    // mistaken for the fill chosen above.
    f.options().definit_choix_couleur([](QColor) { return QColor(4, 5, 6); });
    pastille_couleur& so4 = f.options().pastille(seg_so4);
    QTest::mouseClick(&so4, Qt::RightButton);
    EXPECT_EQ(f.reglages().segments[seg_so4].texte, rgb(4, 5, 6));
    // The right click changes only the text colour; the SO4 fill keeps its default.
    EXPECT_EQ(f.reglages().segments[seg_so4].fond, couleurs_stabler_par_defaut()[seg_so4].fond);
}

// The alkalinity list begins with n, TDS, Libellé, Groupe and T°C and ends with the table's last
// column. It starts on HCO3, and choosing SO4 must reach the settings.
TEST_F(fenetre_stabler_test, la_colonne_d_alcalinite_se_choisit_dans_la_liste) {
    fenetre_stabler f(liens_stabler{doc, especes, {}}, nullptr);
    f.montre();
    QComboBox& liste = f.options().colonne_alcalinite();
    ASSERT_GT(liste.count(), 10);
    EXPECT_EQ(liste.itemText(0), QStringLiteral("n"));
    EXPECT_EQ(liste.itemText(1), QStringLiteral("TDS"));
    EXPECT_EQ(liste.itemText(2), QStringLiteral("Libellé"));
    EXPECT_EQ(liste.itemText(3), QStringLiteral("Groupe"));
    EXPECT_EQ(liste.itemText(4), QStringLiteral("T°C"));
    EXPECT_EQ(liste.itemText(liste.count() - 1),
              QString::fromStdString(doc.table.nom_colonne(doc.table.nb_colonnes() - 1)));
    EXPECT_EQ(liste.currentText(), QStringLiteral("HCO3"));
    const int so4 = liste.findText(QStringLiteral("SO4"));
    ASSERT_GE(so4, 0);
    liste.setCurrentIndex(so4);
    // `setCurrentIndex` alone does not emit `activated` in Qt, so the signal is emitted by hand to
    // stand for a user's choice.
    emit liste.activated(so4);
    EXPECT_EQ(f.reglages().colonne_alcalinite, "SO4");
}

// Each of the three boxes gets "0" and Return. Every refusal must add exactly one message, leave
// the settings equal to the earlier copy and put the old text back in the box.
TEST_F(fenetre_stabler_test, une_valeur_tapee_refusee_garde_l_ancienne_avec_un_seul_message) {
    fenetre_stabler f(liens_stabler{doc, especes, {}}, nullptr);
    f.montre();
    for (const char* legende : {"Hauteur d'un élément", "Taille", "Taille titre"}) {
        SCOPED_TRACE(legende);
        const reglages_fenetre_stabler avant = f.reglages();
        QLineEdit& boite = f.options().boite(legende);
        const QString ancien = boite.text();
        const std::size_t messages = reponses_.messages.size();
        boite.setText(QStringLiteral("0"));
        QTest::keyClick(&boite, Qt::Key_Return);
        EXPECT_EQ(reponses_.messages.size(), messages + 1);
        EXPECT_EQ(f.reglages(), avant);
        EXPECT_EQ(boite.text(), ancien);
    }
    // A typed alkalinity text is applied only by "valider", and the alkalinity swatch then shows
    // it as its label.
    f.options().boite("Texte alcalinité").setText(QStringLiteral("HCO3-"));
    f.bouton("valider").click();
    EXPECT_EQ(f.reglages().texte_alcalinite, "HCO3-");
    EXPECT_EQ(f.options().pastille(seg_alcalinite).text(), QStringLiteral("HCO3-"));
}

// The image button must open the export window in file mode under the key "Stadler", and the
// clipboard button must open it in clipboard mode. The return button closes the export window
// between the two clicks.
TEST_F(fenetre_stabler_test, les_boutons_d_export_ouvrent_la_cle_stadler) {
    fenetre_export exportation({[this] { return dossier_.chemin(); }, {}});
    fenetre_stabler f(liens_stabler{doc, especes, {}}, &exportation);
    f.montre();
    f.bouton("image").click();
    EXPECT_TRUE(exportation.isVisible());
    EXPECT_EQ(exportation.cle(), "Stadler");
    EXPECT_EQ(exportation.mode(), mode_passe::fichier);
    exportation.bouton_retour().click();
    f.bouton("presse_papier").click();
    EXPECT_EQ(exportation.mode(), mode_passe::presse_papier);
    exportation.bouton_retour().click();
}

} // namespace
} // namespace ondavia
