// The Schoeller-Berkaloff window: opened from the main window with analyses marked in the
// `Schoeller` column, its typed boxes (a refused value keeps the previous one and shows one
// message), its style table, the mouse pick and the export buttons.
#include "app/file_commands.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "core/marker_columns.hpp"
#include "diagrams/profiles/schoeller_picking.hpp"
#include "diagrams/profiles/ui/schoeller_options_qt.hpp"
#include "diagrams/profiles/ui/schoeller_style_table_qt.hpp"
#include "diagrams/profiles/ui/schoeller_window.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// The example data file read (and computed), a numbered catalogue ("#n" for message n).
struct schoeller : ::testing::Test {
    test::session_temporaire s;
    test::questions_scriptees questions;
    void SetUp() override {
        test::application_qt();
        std::vector<std::string> catalogue{" "};
        for (int n = 1; n <= 1600; ++n) catalogue.push_back("#" + std::to_string(n));
        definit_catalogue(catalogue);
        applique_textes();
        ASSERT_TRUE(ouvre_fichier(s.session, ONDAVIA_SOURCE_DIR "/data/examples/exemple.ond", true));
        s.session.modifie = false;
        taille_partagee() = {700, 700};
    }
    void TearDown() override {
        definit_catalogue({});
        applique_textes();
    }
    int colonne(const char* nom) const { return s.session.document.table.cherche_colonne(nom); }
    // A window over the session's document; `modifications` counts the modified signals.
    std::unique_ptr<fenetre_schoeller> fenetre(fenetre_export* exportation = nullptr) {
        auto f = std::make_unique<fenetre_schoeller>(
            liens_schoeller{s.session.document, s.session.especes, [this] { ++modifications; }, {},
                            [this](int ligne) { courante = ligne; }},
            exportation);
        f->show();
        f->relit_document();
        return f;
    }
    void marque(std::initializer_list<std::pair<int, int>> lignes_places) {
        for (auto [ligne, place] : lignes_places)
            s.session.document.table.ecrit(colonne("Schoeller"), ligne, std::to_string(place));
    }
    int modifications = 0;
    int courante = 0;
};

TEST_F(schoeller, ouvert_depuis_la_fenetre_principale_dessine_les_analyses_marquees) {
    fenetre_principale principale(s.session);
    // Double clicks on the Schoeller column give the next free slots; the menu bar names the
    // window by its message.
    principale.double_clic_cellule(2, colonne("Schoeller"));
    principale.double_clic_cellule(5, colonne("Schoeller"));
    principale.double_clic_cellule(7, colonne("Schoeller"));
    EXPECT_TRUE(s.session.modifie);
    QAction* entree = nullptr;
    for (QAction* a : principale.menuBar()->actions())
        if (a->text() == QStringLiteral("#1500")) entree = a;
    ASSERT_NE(entree, nullptr);
    entree->trigger();
    fenetre_schoeller& f = principale.schoeller();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(principale.centralWidget()->isEnabled());
    EXPECT_FALSE(principale.menuBar()->isEnabled());
    EXPECT_TRUE(fs::exists(s.session.chemin_copie_secours()));
    EXPECT_GE(f.nombre_de_dessins(), 1);
    const avis_schoeller& passe = f.derniere_passe();
    const int lignes[] = {2, 5, 7};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const profil_schoeller& profil = passe.profils[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(profil.ligne, lignes[p - 1]);
        int points = 0;
        for (const auto& point : profil.points) points += point ? 1 : 0;
        EXPECT_GE(points, 5);
        // The style table shows the slot's row.
        EXPECT_EQ(f.styles().item(p - 1, 1)->text(), QString::number(lignes[p - 1]));
    }
    EXPECT_EQ(passe.profils[3].ligne, 0);
    EXPECT_EQ(s.session.document.schoeller.places_utilisees, 3);
    // The values read are shown.
    EXPECT_TRUE(passe.valeurs_lues);
    EXPECT_NE(f.options().maximum().text(), QStringLiteral("0"));
    // A typed title marks the data modified.
    s.session.modifie = false;
    QTest::keyClicks(&f.options().titre(), "!");
    EXPECT_TRUE(s.session.modifie);
    EXPECT_EQ(s.session.document.schoeller.titre.back(), '!');
    // Escape returns to the table, the drawing size back to its starting value.
    taille_partagee() = {300, 300};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(principale.centralWidget()->isEnabled());
    EXPECT_TRUE(principale.menuBar()->isEnabled());
    EXPECT_NE(taille_partagee(), (taille_dessin{300, 300}));
}

TEST_F(schoeller, une_valeur_tapee_refusee_garde_la_precedente_et_montre_un_message) {
    marque({{1, 1}});
    auto f = fenetre();
    options_schoeller& o = f->options();
    struct cas {
        const char* boite;
        const char* tape;
    };
    // Each refused value: one message, beginning with the box's caption in force.
    const cas refus[] = {{"taille", "abc"}, {"taille", "0"}, {"ecart", "-3"}, {"valeur_cellule_vide", "0"}};
    for (const cas& c : refus) {
        SCOPED_TRACE(std::string(c.boite) + " = " + c.tape);
        const reglages_fenetre_schoeller avant = f->reglages();
        const QString affiche = o.saisie(c.boite).text();
        questions.boite.messages.clear();
        const int dessins = f->nombre_de_dessins();
        o.saisie(c.boite).setFocus();
        o.saisie(c.boite).selectAll();
        QTest::keyClicks(&o.saisie(c.boite), c.tape);
        QTest::keyClick(&o.saisie(c.boite), Qt::Key_Return);
        ASSERT_EQ(questions.boite.messages.size(), 1u);
        EXPECT_EQ(questions.boite.messages[0].rfind("#", 0), 0u) << questions.boite.messages[0];
        EXPECT_EQ(f->reglages(), avant);
        EXPECT_EQ(o.saisie(c.boite).text(), affiche);
        EXPECT_EQ(f->nombre_de_dessins(), dessins);
    }
    // An accepted value redraws with it.
    o.saisie("taille").setText(QStringLiteral("30"));
    o.saisie("taille").setModified(true);
    emit o.saisie("taille").editingFinished();
    EXPECT_EQ(f->reglages().taille_legende, 30);
    // The scale is taken by "Valider": a bottom above the top is refused as a pair.
    questions.boite.messages.clear();
    o.saisie("echelle_bas").setText(QStringLiteral("500"));
    f->bouton("valider").click();
    ASSERT_EQ(questions.boite.messages.size(), 1u);
    EXPECT_EQ(f->reglages().echelle_bas, 0.001L);
    EXPECT_EQ(f->reglages().echelle_haut, 300);
    EXPECT_NE(o.saisie("echelle_bas").text(), QStringLiteral("500"));
    // Both moved at once are taken (F4 as "Valider").
    questions.boite.messages.clear();
    o.saisie("echelle_bas").setText(QStringLiteral("0,01"));
    o.saisie("echelle_haut").setText(QStringLiteral("1000"));
    QTest::keyClick(f.get(), Qt::Key_F4);
    EXPECT_TRUE(questions.boite.messages.empty());
    EXPECT_EQ(f->reglages().echelle_haut, 1000);
    EXPECT_NEAR(static_cast<double>(f->reglages().echelle_bas), 0.01, 1e-12);
    // The choices redraw at once.
    const int dessins = f->nombre_de_dessins();
    o.modes().button(2)->click();
    EXPECT_EQ(f->reglages().mode, mode_couleur::gris);
    o.etiquettes().button(0)->click();
    EXPECT_EQ(f->reglages().etiquette, etiquette_profil::rien);
    o.case_("tirets").click();
    EXPECT_TRUE(f->reglages().tirets);
    EXPECT_EQ(f->nombre_de_dessins(), dessins + 3);
    EXPECT_EQ(modifications, 0);
}

TEST_F(schoeller, le_tableau_des_styles_redessine_et_marque_les_donnees_modifiees) {
    marque({{1, 1}, {2, 2}});
    auto f = fenetre();
    tableau_styles_schoeller& t = f->styles();
    const grille_texte& style = s.session.document.schoeller.style;
    int dessins = f->nombre_de_dessins();
    // The colour cell: the colour dialog.
    QString titre;
    t.definit_choix_couleur([&](QColor, const QString& t_) {
        titre = t_;
        return QColor(10, 20, 30);
    });
    emit t.cellClicked(1, sch_couleur);
    EXPECT_EQ(titre, QStringLiteral("#1527"));
    EXPECT_EQ(style.cellule(sch_couleur, 2), std::to_string(rgb(10, 20, 30)));
    EXPECT_EQ(modifications, 1);
    EXPECT_EQ(f->nombre_de_dessins(), ++dessins);
    // The style cell: the list of styles.
    int propose = 0;
    t.definit_choix_style([&](int actuel, QPoint) {
        propose = actuel;
        return 9;
    });
    emit t.cellClicked(0, sch_tirets);
    EXPECT_EQ(propose, 1);
    EXPECT_EQ(style.cellule(sch_tirets, 1), "9");
    EXPECT_EQ(modifications, 2);
    EXPECT_FALSE(t.item(0, sch_tirets)->icon().isNull());
    // A typed width: taken, or refused with one message and the previous one kept.
    t.item(0, sch_epaisseur)->setText(QStringLiteral("5"));
    EXPECT_EQ(style.cellule(sch_epaisseur, 1), "5");
    EXPECT_EQ(modifications, 3);
    questions.boite.messages.clear();
    t.item(0, sch_epaisseur)->setText(QStringLiteral("x"));
    EXPECT_EQ(questions.boite.messages.size(), 1u);
    EXPECT_EQ(style.cellule(sch_epaisseur, 1), "5");
    EXPECT_EQ(t.item(0, sch_epaisseur)->text(), QStringLiteral("5"));
    EXPECT_EQ(modifications, 3);
    // F9 on one cell copies it down after the question (its value followed by message 303).
    questions.boite = reponses_scriptees({'O'});
    t.setCurrentCell(1, sch_couleur);
    QTest::keyClick(&t, Qt::Key_F9);
    ASSERT_EQ(questions.boite.questions.size(), 1u);
    EXPECT_EQ(questions.boite.questions[0].texte, std::to_string(rgb(10, 20, 30)) + "#303");
    for (int p = 3; p <= 25; ++p) EXPECT_EQ(style.cellule(sch_couleur, p), std::to_string(rgb(10, 20, 30))) << p;
    EXPECT_EQ(style.cellule(sch_couleur, 1), table_style_schoeller_par_defaut().cellule(sch_couleur, 1));
    EXPECT_EQ(modifications, 4);
    // Answered No, nothing changes.
    questions.boite = reponses_scriptees({'N'});
    t.setCurrentCell(0, sch_tirets);
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(style.cellule(sch_tirets, 2), "2");
    EXPECT_EQ(modifications, 4);
}

TEST_F(schoeller, un_clic_designe_un_profil_et_le_met_en_surbrillance) {
    marque({{3, 1}, {4, 2}});
    auto f = fenetre();
    const avis_schoeller& passe = f->derniere_passe();
    ASSERT_TRUE(passe.profils[1].points[0].has_value());
    const point_pixel p = *passe.profils[1].points[0];
    const QImage avant = f->image().image().copy();
    QTest::mouseClick(&f->image(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_EQ(f->place_en_surbrillance(), 2);
    EXPECT_EQ(courante, 4);
    EXPECT_TRUE(f->vue().panneau_analyse().isVisible());
    EXPECT_EQ(f->vue().panneau_analyse().text().toStdString(),
              texte_place_schoeller(s.session.document.table, 4));
    EXPECT_NE(f->image().image(), avant);
    // The legend row of slot 1 picks it (the highlight moves)...
    const int W = taille_partagee().largeur;
    const auto en_pixels = [W](int x, int y) { return QPoint(vers_pixels(x, W), vers_pixels(y, W)); };
    QTest::mouseClick(&f->image(), Qt::LeftButton, {}, en_pixels(800, 210 + 30 * 1));
    EXPECT_EQ(f->place_en_surbrillance(), 1);
    EXPECT_EQ(courante, 3);
    // ... and the legend row of a free slot picks nothing: the highlight goes.
    QTest::mouseClick(&f->image(), Qt::LeftButton, {}, en_pixels(800, 210 + 30 * 20));
    EXPECT_EQ(f->place_en_surbrillance(), 0);
    EXPECT_FALSE(f->vue().panneau_analyse().isVisible());
    EXPECT_EQ(f->image().image(), avant);
}

TEST_F(schoeller, les_boutons_d_export_ouvrent_la_fenetre_d_export) {
    marque({{1, 1}});
    fenetre_export exportation({[this] { return s.dossier.chemin(); }, [](const fs::path&) {}});
    auto f = fenetre(&exportation);
    const taille_dessin avant = taille_partagee();
    f->bouton("presse_papier").click();
    EXPECT_TRUE(exportation.isVisible());
    EXPECT_EQ(exportation.cle(), "Schoeller");
    EXPECT_EQ(exportation.mode(), mode_passe::presse_papier);
    exportation.bouton_retour().click();
    EXPECT_FALSE(exportation.isVisible());
    f->bouton("image").click();
    EXPECT_TRUE(exportation.isVisible());
    EXPECT_EQ(exportation.mode(), mode_passe::fichier);
    exportation.bouton_retour().click();
    EXPECT_EQ(taille_partagee(), avant);
    EXPECT_TRUE(questions.boite.messages.empty());
}

} // namespace
} // namespace ondavia
