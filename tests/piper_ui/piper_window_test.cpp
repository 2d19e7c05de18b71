// The Piper window offscreen: drawn from a document, redrawn by its options, labels moved
// with the mouse and kept in the records, the legend placed, zoom limits, right click.
#include "diagrams/piper/ui/piper_window.hpp"

#include "core/questions.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/piper/ui/piper_mouse.hpp"
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/group_style_table.hpp"
#include "draw/ui/shared_size.hpp"
#include "groups/ui/group_choice_window.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "tests/support/offscreen_windows.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Fixture for the Piper window tests. fenetres_hors_ecran supplies reponses_, the scripted
// answers, and dossier_, a temporary folder; each test builds its own window from liens().
class fenetre_piper_test : public test::fenetres_hors_ecran {
  protected:
    // The base set-up runs first. The shared size of 600 by 600 is the size the tests' pixel and
    // unit conversions use.
    void SetUp() override {
        fenetres_hors_ecran::SetUp();
        taille_partagee() = {600, 600};
        // Three waters of group 1 with their labels in the three figures.
        const char* eaux[][8] = {
            // Nom, Ca, Mg, Na, Cl, SO4, HCO3, Piper
            {"Source", "80", "12", "10", "15", "20", "250", "CAL"},
            {"Forage", "20", "30", "120", "180", "90", "60", "C"},
            {"Lac", "40", "20", "40", "60", "100", "120", ""},
        };
        // The table is sized to three analyses before rows 1 to 3 are written; rows count from 1.
        doc_.table.definit_nb_analyses(3);
        const char* colonnes[] = {"Nom", "Ca", "Mg", "Na", "Cl", "SO4", "HCO3", "Piper"};
        for (int r = 1; r <= 3; ++r) {
            // Each row gets its number, group 1 and the balance "1,5", which the right-click panel
            // later shows as "3 : Lac 1,5".
            doc_.table.ecrit(doc_.table.cherche_colonne("n"), r, std::to_string(r));
            doc_.table.ecrit(doc_.table.cherche_colonne("Groupe"), r, "1");
            doc_.table.ecrit(doc_.table.cherche_colonne("Balance"), r, "1,5");
            // Column c of row r takes eaux[r - 1][c], so the order of colonnes must match the
            // columns of each eaux row.
            for (int c = 0; c < 8; ++c) doc_.table.ecrit(doc_.table.cherche_colonne(colonnes[c]), r, eaux[r - 1][c]);
        }
    }
    // The wheel callback reads molette_ on every call, so a test can switch it after the window is
    // built. The row callback records each current row in courantes_.
    liens_piper liens() {
        return liens_piper{doc_, especes_, [this] { ++modifications_; }, [this] { return molette_; },
                           [this](int ligne) { courantes_.push_back(ligne); }, {}};
    }
    // A mouse event on the drawing's image at pixel `p`, with the buttons held.
    void souris(fenetre_piper& f, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus,
                Qt::KeyboardModifiers touches = Qt::NoModifier) {
        // Sent straight to the image widget, with the global position worked out from the image's
        // own mapping.
        QWidget& image = f.image();
        QMouseEvent e(type, QPointF(p), QPointF(image.mapToGlobal(p)), bouton, tenus, touches);
        QApplication::sendEvent(&image, &e);
    }
    void capture(QWidget& w, const char* nom) {
        // Screenshots for a look at the window, on request only.
        if (const char* dossier = std::getenv("ONDAVIA_CAPTURES"))
            w.grab().save(QString::fromUtf8(dossier) + "/" + nom);
    }

    document_ondavia doc_;
    table_especes especes_;
    // Counts calls of the modification link; option changes alone leave it at 0.
    int modifications_ = 0;
    bool molette_ = false;
    // Rows handed to the current-row link, in call order.
    std::vector<int> courantes_;
};

TEST_F(fenetre_piper_test, dessine_le_document_et_redessine_sur_une_option) {
    fenetre_piper f(liens(), nullptr, nullptr);
    f.show();
    f.redessine();
    // The image takes the shared size of 600 by 600.
    EXPECT_EQ(f.image().image().size(), QSize(600, 600));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_GT(doc_.piper.etiquettes_c.entrees[r].x, 0) << r;
        EXPECT_GT(doc_.piper.etiquettes_a.entrees[r].x, 0) << r;
        EXPECT_GT(doc_.piper.etiquettes_l.entrees[r].y, 0) << r;
    }
    // A pass over a complete document gives no notice.
    EXPECT_TRUE(f.derniers_avis().empty());
    capture(f, "piper_window.png");
    // A check box, a radio group and the colour mode redraw at once; a typed number waits
    // for "Valider".
    int n = f.nombre_de_dessins();
    f.options().case_("cercles").click();
    EXPECT_EQ(f.nombre_de_dessins(), ++n);
    EXPECT_TRUE(f.reglages().cercles);
    f.options().modes().button(2)->click();
    EXPECT_EQ(f.nombre_de_dessins(), ++n);
    EXPECT_EQ(f.reglages().mode, mode_couleur::gris);
    f.options().nombre("taille_etiquette").setValue(40);
    EXPECT_EQ(f.nombre_de_dessins(), n);
    f.bouton("valider").click();
    EXPECT_EQ(f.nombre_de_dessins(), ++n);
    EXPECT_EQ(f.reglages().taille_etiquette, 40);
    // Options change only the drawing's settings; none of them counts as a change of the data.
    EXPECT_EQ(modifications_, 0);
}

TEST_F(fenetre_piper_test, les_arrangements_ajoutent_modifie_une_fois_au_titre) {
    fenetre_piper f(liens(), nullptr, nullptr);
    f.show();
    // Cation arrangement 1 appends " (modifié)" to the title.
    f.options().options_cations().button(1)->click();
    EXPECT_EQ(doc_.piper.titre, "Ondavia de Piper (modifié)");
    f.options().options_anions().button(2)->click();
    // A second arrangement leaves the suffix single.
    EXPECT_EQ(doc_.piper.titre, "Ondavia de Piper (modifié)");
    EXPECT_EQ(f.options().titre().text(), "Ondavia de Piper (modifié)");
    f.options().options_cations().button(0)->click();
    f.options().options_anions().button(0)->click();
    // With both arrangements back at 0, the suffix is removed.
    EXPECT_EQ(doc_.piper.titre, "Ondavia de Piper");
    // Four clicks but two modifications: the title changed only on the first and the last click.
    EXPECT_EQ(modifications_, 2);
    // Choosing the cation view sets its title from message 348; a typed title is the document's.
    f.options().vues().button(1)->click();
    // The numbered catalogue makes message 348 read "#348".
    EXPECT_EQ(doc_.piper.titre_cations, "#348");
    QTest::keyClicks(&f.options().titre_2(), "Campagne");
    EXPECT_EQ(doc_.piper.sous_titre, "Campagne");
}

TEST_F(fenetre_piper_test, une_etiquette_deplacee_a_la_souris_est_gardee_et_modifie_les_donnees) {
    fenetre_piper f(liens(), nullptr, nullptr);
    f.resize(1400, 900);
    f.show();
    f.redessine();
    f.choisit_outil(outil_piper::etiquette);
    const etiquette_point avant = doc_.piper.etiquettes_c.entrees[2];
    ASSERT_FALSE(avant.deplacee);
    // Label positions are kept in units; vers_pixels turns them into pixels at the shared size of
    // 600.
    const QPoint prise(vers_pixels(avant.etiquette_x, 600), vers_pixels(avant.etiquette_y, 600));
    const QPoint lache = prise + QPoint(60, -45);
    const int n = f.nombre_de_dessins();
    // Pressed 3 and 2 pixels off the label, which still catches it.
    souris(f, QEvent::MouseButtonPress, prise + QPoint(3, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.vue().panneau_etiquette().isVisible());
    // The label panel shows the figure letter, the row and the water's name.
    EXPECT_EQ(f.vue().panneau_etiquette().text(), "C 2 Forage");
    souris(f, QEvent::MouseMove, lache, Qt::NoButton, Qt::LeftButton);
    souris(f, QEvent::MouseButtonRelease, lache, Qt::LeftButton, Qt::NoButton);
    const etiquette_point& apres = doc_.piper.etiquettes_c.entrees[2];
    EXPECT_TRUE(apres.deplacee);
    // The stored position is the release pixel turned back into units, and the moved flag is set.
    EXPECT_EQ(apres.etiquette_x, vers_unites(lache.x(), 600));
    EXPECT_EQ(apres.etiquette_y, vers_unites(lache.y(), 600));
    // One drag counts as one modification and one redraw.
    EXPECT_EQ(modifications_, 1);
    EXPECT_EQ(f.nombre_de_dessins(), n + 1);
    EXPECT_FALSE(f.vue().panneau_etiquette().isVisible());
    // The next pass keeps the moved position.
    f.redessine();
    EXPECT_EQ(doc_.piper.etiquettes_c.entrees[2].etiquette_x, vers_unites(lache.x(), 600));
    capture(f, "piper_window_label_moved.png");

    // A press and release without moving moves nothing.
    souris(f, QEvent::MouseButtonPress, lache, Qt::LeftButton, Qt::LeftButton);
    souris(f, QEvent::MouseButtonRelease, lache, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(modifications_, 1);

    // The second "Déplacement des étiquettes" button asks first (message 752).
    reponses_ = reponses_scriptees({'N'});
    f.bouton("remet_etiquettes").click();
    // Declining keeps the moved flag.
    EXPECT_TRUE(doc_.piper.etiquettes_c.entrees[2].deplacee);
    reponses_ = reponses_scriptees({'O'});
    f.bouton("remet_etiquettes").click();
    // Accepting clears the moved flag.
    EXPECT_FALSE(doc_.piper.etiquettes_c.entrees[2].deplacee);
    ASSERT_EQ(reponses_.questions.size(), 1u);
    EXPECT_EQ(reponses_.questions[0].texte, "#752");
    EXPECT_EQ(modifications_, 2);
}

TEST_F(fenetre_piper_test, l_outil_legende_place_la_legende_au_lacher) {
    fenetre_piper f(liens(), nullptr, nullptr);
    f.resize(1400, 900);
    f.show();
    f.redessine();
    f.choisit_outil(outil_piper::legende);
    // At size 600, (300, 420) becomes (500, 700) in units: 300 × 1000 / 600 = 500 and 420 × 1000 /
    // 600 = 700.
    souris(f, QEvent::MouseButtonPress, QPoint(300, 420), Qt::LeftButton, Qt::LeftButton);
    souris(f, QEvent::MouseButtonRelease, QPoint(300, 420), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.reglages().legende_x, 500);
    EXPECT_EQ(f.reglages().legende_y, 700);
    // The options' spin box follows the placed legend.
    EXPECT_EQ(f.options().nombre("legende_x").value(), 500);
}

TEST_F(fenetre_piper_test, limites_du_zoom) {
    fenetre_piper f(liens(), nullptr, nullptr);
    // Each case gives the direction (avant is in), the size before, the size expected after, and
    // whether the zoom changed anything.
    struct cas {
        bool avant;
        taille_dessin de, vers;
        bool change;
    } const table[] = {
        {true, {2100, 2100}, {2100, 2100}, false}, {true, {2000, 2000}, {2400, 2400}, true},
        {false, {151, 151}, {125, 125}, true},     {false, {150, 150}, {150, 150}, false},
    };
    // Zooming in takes 2000 to 2400 (×1.2) but refuses 2100. Zooming out takes 151 to 125 (151 /
    // 1.2 ≈ 125.8, kept as 125) but refuses 150. A refused zoom makes no drawing.
    for (const cas& c : table) {
        SCOPED_TRACE(c.de.largeur);
        taille_partagee() = c.de;
        const int n = f.nombre_de_dessins();
        EXPECT_EQ(f.zoom(c.avant), c.change);
        EXPECT_EQ(taille_partagee(), c.vers);
        EXPECT_EQ(f.nombre_de_dessins(), n + (c.change ? 1 : 0));
    }
    // PageDown zooms in, PageUp out; the wheel only with the main window's option.
    taille_partagee() = {500, 500};
    f.show();
    QTest::keyClick(&f, Qt::Key_PageDown);
    // 500 × 1.2 = 600, the same step as in the table.
    EXPECT_EQ(taille_partagee().largeur, 600);
    QTest::keyClick(&f, Qt::Key_PageUp);
    EXPECT_EQ(taille_partagee().largeur, 500);
    // A wheel step of -120 sent to the viewport; it is ignored while molette_ is false.
    QWheelEvent bas(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.vue().viewport(), &bas);
    EXPECT_EQ(taille_partagee().largeur, 500);
    molette_ = true;
    QApplication::sendEvent(f.vue().viewport(), &bas);
    // The same -120 step now zooms in, from 500 to 600.
    EXPECT_EQ(taille_partagee().largeur, 600);
}

TEST_F(fenetre_piper_test, clic_droit_rend_l_analyse_courante_et_ouvre_le_choix_du_groupe) {
    fenetre_choix_groupe choix(doc_);
    // choix is handed to the window as its group choice, and the export window is null.
    fenetre_piper f(liens(), nullptr, &choix);
    f.resize(1400, 900);
    f.show();
    f.redessine();
    const etiquette_point& a = doc_.piper.etiquettes_a.entrees[3];
    // Pressed 2 and 1 pixels off analysis 3's anion point. Point positions x and y serve as image
    // pixels directly, unlike the label positions.
    souris(f, QEvent::MouseButtonPress, QPoint(a.x + 2, a.y + 1), Qt::RightButton, Qt::RightButton);
    // The current-row link is called once, with row 3.
    ASSERT_EQ(courantes_, std::vector<int>{3});
    EXPECT_TRUE(f.vue().panneau_analyse().isVisible());
    // Shows the row, the name, then the Balance cell.
    EXPECT_EQ(f.vue().panneau_analyse().text(), "3 : Lac 1,5");
    EXPECT_TRUE(choix.isVisible());
    // The group choice opens with that analysis alone.
    EXPECT_EQ(choix.choix().lignes, std::vector<int>{3});
    choix.hide();
    // With the label kind "rien", message 354 comes first.
    f.options().sigle().setCurrentIndex(0);
    f.redessine();
    souris(f, QEvent::MouseButtonPress, QPoint(a.x, a.y), Qt::RightButton, Qt::RightButton);
    // The second click shows only message 354.
    EXPECT_EQ(reponses_.messages, std::vector<std::string>{"#354"});
}

TEST_F(fenetre_piper_test, peinture_par_lot_puis_clic_droit_ouvre_la_selection) {
    fenetre_choix_groupe choix(doc_);
    fenetre_piper f(liens(), nullptr, &choix);
    f.resize(1400, 900);
    f.show();
    f.redessine();
    // Ctrl + left button paints over the diamond point of analysis 2 only.
    const etiquette_point& l = doc_.piper.etiquettes_l.entrees[2];
    // Ctrl with the left button paints instead of using a tool.
    souris(f, QEvent::MouseButtonPress, QPoint(l.x, l.y), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    souris(f, QEvent::MouseButtonRelease, QPoint(l.x, l.y), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    const QRgb peint = f.image().image().pixel(l.x, l.y);
    // The painted pixel's blue channel is full.
    EXPECT_EQ(qBlue(peint), 255);
    souris(f, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(choix.isVisible());
    // The right click, far from any point, opens the group choice with the painted rows: row 2
    // only.
    EXPECT_EQ(choix.choix().lignes, std::vector<int>{2});
    // A painted selection does not call the current-row link.
    EXPECT_TRUE(courantes_.empty());
}

TEST_F(fenetre_piper_test, presse_papier_et_image_ouvrent_la_fenetre_d_export) {
    // The export window takes its folder from dossier_.
    fenetre_export exportation({[this] { return dossier_.chemin(); }, {}});
    fenetre_piper f(liens(), &exportation, nullptr);
    f.show();
    f.redessine();
    f.bouton("image").click();
    EXPECT_TRUE(exportation.isVisible());
    EXPECT_EQ(exportation.cle(), "Piper");
    EXPECT_EQ(exportation.mode(), mode_passe::fichier);
    // The preview holds an image once the window is opened.
    EXPECT_FALSE(exportation.apercu().pixmap().isNull());
    capture(exportation, "export_window.png");
    const auto image = dossier_.chemin() / "piper.png";
    // The file dialog is replaced by a function returning the fixed path.
    exportation.definit_choix_fichier([&](QWidget*, const QString&, const QString&, const QString&) {
        return QString::fromStdString(image.string());
    });
    // Entry 4 of the extension list is chosen before valide().
    exportation.liste_extensions().setCurrentIndex(4);
    ASSERT_TRUE(exportation.valide());
    // The saved file is 1502 by 1502, not the screen size.
    EXPECT_EQ(QImage(QString::fromStdString(image.string())).size(), QSize(1502, 1502));
    // The screen's records are those of the screen drawing, not of the export.
    EXPECT_LT(doc_.piper.etiquettes_c.entrees[1].x, 600);
    // The shared size is back at 600 by 600 after the export.
    EXPECT_EQ(taille_partagee(), (taille_dessin{600, 600}));
    f.bouton("presse_papier").click();
    EXPECT_EQ(exportation.mode(), mode_passe::presse_papier);
    exportation.bouton_retour().click();
}

TEST_F(fenetre_piper_test, echap_et_tableau_rendent_la_main) {
    fenetre_piper f(liens(), nullptr, nullptr);
    // Counts retour_tableau signals.
    QSignalSpy retours(&f, &fenetre_piper::retour_tableau);
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.bouton("tableau").click();
    // Escape and the "tableau" button each emit the signal once.
    EXPECT_EQ(retours.count(), 2);
}

TEST_F(fenetre_piper_test, le_tableau_des_styles_redessine_et_se_recopie_en_sortant) {
    fenetre_piper f(liens(), nullptr, nullptr);
    f.show();
    const int n = f.nombre_de_dessins();
    // Editing the legend cell of row 1 writes straight into the document's Piper style table,
    // redraws, and counts one modification.
    f.styles().item(1, sty_legende)->setText("Sources");
    EXPECT_EQ(doc_.piper.style.cellule(sty_legende, 1), "Sources");
    EXPECT_EQ(f.nombre_de_dessins(), n + 1);
    EXPECT_EQ(modifications_, 1);
    // Leaving the table copies its contents to the xy style table and to the legend column of the
    // legends table.
    emit f.styles().quitte();
    EXPECT_EQ(doc_.xy.style.cellule(sty_legende, 1), "Sources");
    EXPECT_EQ(doc_.legendes.cellule(leg_legende, 1), "Sources");
}

// The mouse tools' search, without the window.
TEST(souris_piper, etiquette_et_point_les_plus_proches) {
    reglages_piper p;
    // Every record gets figure 'C' here, so the letter each search returns comes from the table
    // the record sits in, not from the record.
    const auto place = [&](table_etiquettes& t, int ligne, int x, int y) {
        t.entrees[ligne] = {x, y, ligne, x, y, 'C', false};
    };
    // Records that the pass did not place hold (-1, -1).
    for (table_etiquettes* t : {&p.etiquettes_a, &p.etiquettes_l, &p.etiquettes_c})
        for (int ligne : {1, 2}) place(*t, ligne, -1, -1);
    place(p.etiquettes_c, 1, 100, 100);
    place(p.etiquettes_a, 1, 400, 100);
    place(p.etiquettes_l, 2, 130, 100);
    struct cas {
        point_pixel clic;
        std::optional<char> etiquette; // W = 1000: units are pixels
        std::optional<char> point;
    } const table[] = {
        {{105, 100}, 'C', 'C'}, {{125, 100}, 'B', 'B'},   {{115, 100}, 'C', 'C'}, // tie: table order, C first
        {{100, 140}, std::nullopt, 'C'},                  {{-1, -1}, std::nullopt, 'C'},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.clic.x * 1000 + c.clic.y);
        // A click at (125, 100) is 5 away from the diamond label at 130 and 25 from the cation
        // label at 100, so the result is 'B'. At (115, 100) both are 15 away and C wins. At (100,
        // 140) no label is close enough, yet point_proche still returns C.
        const auto e = etiquette_proche(p, 2, 1000, c.clic);
        EXPECT_EQ(e ? std::optional<char>(e->figure) : std::nullopt, c.etiquette);
        const auto q = point_proche(p, 2, c.clic);
        EXPECT_EQ(q ? std::optional<char>(q->figure) : std::nullopt, c.point);
    }
    // Within an analysis the anion record comes first on a tie.
    place(p.etiquettes_a, 1, 100, 100);
    // Placing the anion record at (100, 100) makes it tie with the cation record at the click.
    EXPECT_EQ(point_proche(p, 2, {100, 100})->figure, 'A');
    // Far from every point, nothing is found.
    EXPECT_FALSE(point_proche(p, 2, {2000, 2000}));
}

TEST(souris_piper, legende_defilement_et_selection_peinte) {
    // 300 × 1000 / 600 = 500 and 420 × 1000 / 600 = 700. Clicks at x = 0 or y = 600, the image's
    // edges, give no position.
    EXPECT_EQ(position_legende({300, 420}, 600), (point_pixel{500, 700}));
    EXPECT_FALSE(position_legende({0, 300}, 600));
    EXPECT_FALSE(position_legende({300, 600}, 600));
    // The step has the opposite sign to the wheel delta, and a size of zero gives zero.
    EXPECT_EQ(pas_defilement(30, 600), -33);
    EXPECT_EQ(pas_defilement(-30, 600), 33);
    EXPECT_EQ(pas_defilement(30, 0), 0);

    reglages_piper p;
    p.etiquettes_c.entrees[1] = {10, 10, 1, 0, 0, 'C', false};
    p.etiquettes_a.entrees[2] = {20, 20, 2, 0, 0, 'A', false};
    p.etiquettes_l.entrees[2] = {30, 30, 2, 0, 0, 'B', false};
    const couleur bleu = rgb(2, 1, 255);
    // Pixels from x = 20 on are blue, so row 2's records at 20 and 30 are painted and row 1's
    // record at 10 is not.
    const auto pixel = [&](int x, int) -> std::optional<couleur> { return x >= 20 ? bleu : rgb(255, 255, 255); };
    const selection_peinte s = analyses_peintes(p, 2, pixel, bleu);
    EXPECT_EQ(s.lignes, std::vector<int>{2});
    // Row 2's painted figures read "AL": the diamond record, figure 'B', is reported as L.
    EXPECT_EQ(s.lettres, "AL");
    // The card text also shows figure B as L, followed by the row and the name.
    EXPECT_EQ(texte_fiche('B', "7", "Puits"), "L 7 Puits");
}

} // namespace
} // namespace ondavia
