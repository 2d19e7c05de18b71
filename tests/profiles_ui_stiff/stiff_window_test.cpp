// The Stiff window on its own: the polygons of the numbered analyses, the notice without any,
// typed values refused with one message, "Zoom tout", the page format, the colour swatches,
// the graph paper panel and the export window's key.
#include "diagrams/profiles/stiff_ui/stiff_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/offscreen_windows.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// The pixels of `teinte` in the screen image.
int pixels_de(const QImage& image, couleur teinte) {
    int n = 0;
    const QRgb voulu = qRgb(rouge(teinte), vert(teinte), bleu(teinte));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (voulu & 0xFFFFFF);
    return n;
}

// Numbers the first n analyses 1..n in the Stiff column.
void choisit(document_ondavia& d, int n) {
    const int c = d.table.cherche_colonne("Stiff");
    for (int r = 1; r <= n; ++r) d.table.ecrit(c, r, std::to_string(r));
}

struct fenetre_stiff_test : test::fenetres_hors_ecran {
    void SetUp() override {
        test::fenetres_hors_ecran::SetUp();
        taille_partagee() = {500, 500};
        derniere_taille_stiff_stabler().reset();
        doc = test::eaux(3);
        for (int r = 1; r <= 3; ++r) {
            doc.table.ecrit(doc.table.cherche_colonne("Na"), r, "23");
            doc.table.ecrit(doc.table.cherche_colonne("Cl"), r, "35.45");
        }
    }
    liens_stiff liens(std::string multiple = "1", std::string diviseur = "1") {
        return {doc, especes, [this] { ++modifications; }, {}, std::move(multiple), std::move(diviseur),
                [this](const std::string& m, const std::string& d) { calibration = m + "/" + d; }};
    }
    document_ondavia doc;
    table_especes especes;
    int modifications = 0;
    std::string calibration;
};

TEST_F(fenetre_stiff_test, dessine_les_polygones_des_analyses_numerotees) {
    choisit(doc, 3);
    fenetre_stiff f(liens(), nullptr);
    f.montre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_GE(f.nombre_de_dessins(), 1);
    EXPECT_TRUE(f.derniers_avis().empty());
    EXPECT_TRUE(reponses_.messages.empty());
    EXPECT_EQ(doc.stiff.places_utilisees, 3);
    // Na+K = 1 meq/L (23 mg/L), Ca = 0.5, HCO3 = 2: the largest value drawn.
    EXPECT_NEAR(f.valeurs_lues(), 2.0, 0.01);
    EXPECT_NEAR(f.options().valeurs_lues().text().toDouble(), f.valeurs_lues(), 0.001);
    // The polygons' fill, combined by mask over the white page.
    EXPECT_GT(pixels_de(f.vue().image().image(), doc.stiff.fond_polygone), 50);
    // The drawing has the A4 proportions of the format, and the export follows them.
    const taille_dessin t = taille_partagee();
    EXPECT_EQ(t.largeur, f.taille_de_depart().hauteur * 210 / 297);
    ASSERT_TRUE(derniere_taille_stiff_stabler().has_value());
    EXPECT_EQ(*derniere_taille_stiff_stabler(), t);
}

TEST_F(fenetre_stiff_test, sans_analyse_numerotee_le_message_819_vient_apres_le_dessin_une_fois) {
    fenetre_stiff f(liens(), nullptr);
    f.montre();
    ASSERT_EQ(reponses_.messages.size(), 1u);
    EXPECT_EQ(reponses_.messages[0], texte_message(819));
    EXPECT_GE(f.nombre_de_dessins(), 1);
    // A redraw with the same notice does not show it again.
    f.bouton("valider").click();
    EXPECT_EQ(reponses_.messages.size(), 1u);
}

TEST_F(fenetre_stiff_test, une_valeur_tapee_refusee_garde_l_ancienne_avec_un_seul_message) {
    choisit(doc, 3);
    fenetre_stiff f(liens(), nullptr);
    f.montre();
    const struct {
        const char* legende;
        const char* tape;
    } refus[] = {{"Max (meq)", "abc"},
                 {"Pas (meq)", "0"},
                 {"Pas (meq)", "0.0001"}, // 30000 scale steps
                 {"distance entre polygone", "-5"},
                 {"Taille titre", "1e9"},
                 {"interligne", "3"},
                 {"eaux maximum pour la 1ère colonne", "41"}};
    for (const auto& cas : refus) {
        SCOPED_TRACE(std::string(cas.legende) + " = " + cas.tape);
        const reglages_fenetre_stiff avant = f.reglages();
        QLineEdit& boite = f.options().boite(cas.legende);
        const QString ancien = boite.text();
        const std::size_t messages = reponses_.messages.size();
        boite.setText(QString::fromUtf8(cas.tape));
        QTest::keyClick(&boite, Qt::Key_Return);
        EXPECT_EQ(reponses_.messages.size(), messages + 1);
        EXPECT_EQ(f.reglages(), avant);
        EXPECT_EQ(boite.text(), ancien);
    }
    // An accepted value is drawn with, and shown as read.
    f.options().boite("Max (meq)").setText(QStringLiteral("2,5"));
    const std::size_t messages = reponses_.messages.size();
    f.bouton("valider").click();
    EXPECT_EQ(reponses_.messages.size(), messages);
    EXPECT_DOUBLE_EQ(f.reglages().max_meq, 2.5);
    EXPECT_EQ(f.options().boite("Max (meq)").text(), QStringLiteral("2.5"));
}

TEST_F(fenetre_stiff_test, zoom_tout_prend_l_echelle_des_valeurs_lues) {
    choisit(doc, 3);
    fenetre_stiff f(liens(), nullptr);
    f.montre();
    const int dessins = f.nombre_de_dessins();
    f.options().bouton_zoom_tout().click();
    // valeurs lues ≈ 2.0 meq/L: Max 2 (or 3 just above 2), step a tenth of it.
    EXPECT_GE(f.reglages().max_meq, f.valeurs_lues());
    EXPECT_LE(f.reglages().max_meq, 3.0);
    EXPECT_DOUBLE_EQ(f.reglages().pas_meq, f.reglages().max_meq / 10);
    EXPECT_EQ(f.options().boite("Max (meq)").text().toStdString(), texte_reglage(f.reglages().max_meq));
    EXPECT_GT(f.nombre_de_dessins(), dessins);
}

TEST_F(fenetre_stiff_test, le_format_fixe_la_taille_du_dessin_et_tableau_la_remet) {
    choisit(doc, 1);
    fenetre_stiff f(liens(), nullptr);
    f.definit_taille_de_depart({600, 600});
    f.montre();
    EXPECT_EQ(taille_partagee(), (taille_dessin{600 * 210 / 297, 600}));
    f.options().formats().button(0)->click(); // carré
    EXPECT_EQ(taille_partagee(), (taille_dessin{600, 600}));
    EXPECT_EQ(f.vue().image().image().size(), QSize(600, 600));
    f.options().formats().button(1)->click(); // A4
    EXPECT_EQ(taille_partagee(), (taille_dessin{424, 600}));
    // A zoom keeps the proportions; "Tableau" gives the other diagrams their size back.
    f.zoom(false);
    EXPECT_EQ(taille_partagee(), (taille_dessin{353, 500}));
    bool rendu = false;
    QObject::connect(&f, &fenetre_dessin_stiff::retour_tableau, [&] { rendu = true; });
    f.bouton("tableau").click();
    EXPECT_TRUE(rendu);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(taille_partagee(), (taille_dessin{600, 600}));
}

TEST_F(fenetre_stiff_test, les_pastilles_changent_les_couleurs_du_document) {
    choisit(doc, 2);
    fenetre_stiff f(liens(), nullptr);
    f.options().definit_choix_couleur([](QColor) { return QColor(200, 10, 20); });
    f.montre();
    f.options().pastille(1).click();
    EXPECT_EQ(doc.stiff.fond_polygone, rgb(200, 10, 20));
    EXPECT_EQ(modifications, 1);
    EXPECT_GT(pixels_de(f.vue().image().image(), rgb(200, 10, 20)), 50);
    // The grid colour is the window's own: the document is left alone.
    f.options().case_("grilles").click();
    f.options().pastille(4).click();
    EXPECT_EQ(f.reglages().couleur_grille, rgb(200, 10, 20));
    EXPECT_EQ(modifications, 1);
    // A typed title is the document's too.
    QTest::keyClicks(&f.options().titre(), "!");
    EXPECT_EQ(doc.stiff.titre, "Lieu!");
    EXPECT_EQ(modifications, 2);
}

TEST_F(fenetre_stiff_test, grilles_montre_son_panneau_et_l_etalonnage_des_reglages) {
    fenetre_stiff f(liens("900", "1463"), nullptr);
    f.montre();
    EXPECT_FALSE(f.options().panneau_grilles().isVisible());
    EXPECT_EQ(f.options().boite("multiple (pour 1 mm)").text(), QStringLiteral("900"));
    EXPECT_EQ(f.options().boite("diviseur (selon l'imprimante)").text(), QStringLiteral("1463"));
    f.options().case_("grilles").click();
    EXPECT_TRUE(f.options().panneau_grilles().isVisible());
    EXPECT_TRUE(f.reglages().grilles);
    // A changed calibration goes back to the settings file.
    f.options().boite("diviseur (selon l'imprimante)").setText(QStringLiteral("1500"));
    f.bouton("valider").click();
    EXPECT_EQ(calibration, "900/1500");
    // "Stiff compact" shows its three values.
    EXPECT_FALSE(f.options().boite("épaisseur du trait").isVisible());
    f.options().case_("compact").click();
    EXPECT_TRUE(f.options().boite("épaisseur du trait").isVisible());
}

TEST_F(fenetre_stiff_test, presse_papier_et_image_ouvrent_la_fenetre_d_export_avec_la_cle_stiff) {
    choisit(doc, 3);
    fenetre_export exportation({[this] { return dossier_.chemin(); }, {}});
    fenetre_stiff f(liens(), &exportation);
    f.montre();
    const taille_dessin ecran = taille_partagee();
    for (const auto& [bouton, mode] : {std::pair{"presse_papier", mode_passe::presse_papier},
                                       std::pair{"image", mode_passe::fichier}}) {
        SCOPED_TRACE(bouton);
        f.bouton(bouton).click();
        EXPECT_TRUE(exportation.isVisible());
        EXPECT_EQ(exportation.cle(), "Stiff");
        EXPECT_EQ(exportation.mode(), mode);
        // The export keeps the A4 proportions of the screen drawing.
        const taille_dessin sortie = exportation.taille_sortie();
        EXPECT_LT(sortie.largeur, sortie.hauteur);
        exportation.bouton_retour().click();
        EXPECT_EQ(taille_partagee(), ecran);
    }
}

} // namespace
} // namespace ondavia
