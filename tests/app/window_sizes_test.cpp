// Every window of the program on a 1280 × 720 laptop screen: it opens no larger than the
// screen's available area, its minimum size leaves room for the title bar, and its important
// controls are not squeezed and can be reached (inside the window, or in a scroll area).
// The program runs on an offscreen screen of that size.
#include "app/computation_panel_qt.hpp"
#include "app/export_panel_qt.hpp"
#include "app/file_commands.hpp"
#include "app/import_windows_qt.hpp"
#include "app/main_window.hpp"
#include "core/ui/constants_window.hpp"
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "diagrams/piper/ui/piper_window.hpp"
#include "diagrams/piper/ui/ternary_panel_qt.hpp"
#include "diagrams/profiles/ui/schoeller_options_qt.hpp"
#include "diagrams/profiles/ui/schoeller_style_table_qt.hpp"
#include "diagrams/profiles/ui/schoeller_window.hpp"
#include "diagrams/profiles/stiff_ui/stabler_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stabler_window.hpp"
#include "diagrams/profiles/stiff_ui/stiff_options_qt.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "external/phreeqc/ui/phreeqc_panel.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/group_style_table.hpp"
#include "draw/ui/shared_size.hpp"
#include "external/bdh/ui/bdh_panel.hpp"
#include "groups/ui/group_choice_window.hpp"
#include "groups/ui/groups_panel.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/prn_panel.hpp"
#include "io/ui/sheet_chooser.hpp"
#include "io/ui/text_file_panel.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const QSize ecran_portable(1280, 720);
// What the desktop takes for the window's title bar and frame.
constexpr int barre_de_titre = 40;

// The French texts (the longest captions of the four languages) in force.
struct en_francais {
    en_francais() {
        std::vector<std::string> francais;
        EXPECT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue_francais, false, francais));
        definit_catalogue(std::move(francais));
        applique_textes();
    }
    ~en_francais() {
        definit_catalogue({});
        applique_textes();
    }
};

void laisse_agir() {
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

void capture(QWidget& w, const char* nom) {
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        laisse_agir();
        w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    }
}

std::string texte(QSize s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

// The window opened on the screen fits it, and could be made as small as the screen minus a
// title bar.
void tient_sur_l_ecran(QWidget& fenetre) {
    laisse_agir();
    SCOPED_TRACE(fenetre.metaObject()->className());
    ASSERT_TRUE(fenetre.isVisible());
    const QRect zone = fenetre.screen()->availableGeometry();
    ASSERT_EQ(zone.size(), ecran_portable);
    const QSize minimum = fenetre.minimumSize().expandedTo(fenetre.minimumSizeHint());
    EXPECT_LE(minimum.width(), zone.width()) << texte(minimum);
    EXPECT_LE(minimum.height(), zone.height() - barre_de_titre) << texte(minimum);
    EXPECT_LE(fenetre.frameGeometry().width(), zone.width()) << texte(fenetre.size());
    EXPECT_LE(fenetre.frameGeometry().height(), zone.height()) << texte(fenetre.size());
    EXPECT_TRUE(zone.contains(fenetre.frameGeometry())) << fenetre.frameGeometry().x() << ", "
                                                          << fenetre.frameGeometry().y();
}

// `controle` is shown at no less than its minimum size and lies inside its window, or inside a
// scroll area that brings it into view.
void atteignable(QWidget& controle, const char* nom) {
    SCOPED_TRACE(nom);
    QWidget* fenetre = controle.window();
    ASSERT_TRUE(controle.isVisibleTo(fenetre));
    const QSize voulue = controle.minimumSize().expandedTo(controle.minimumSizeHint());
    EXPECT_GE(controle.width(), voulue.width()) << texte(controle.size()) << " < " << texte(voulue);
    EXPECT_GE(controle.height(), voulue.height()) << texte(controle.size()) << " < " << texte(voulue);
    for (QWidget* w = controle.parentWidget(); w && w != fenetre; w = w->parentWidget())
        if (auto* defilement = qobject_cast<QScrollArea*>(w); defilement && defilement->widget()) {
            defilement->ensureWidgetVisible(&controle, 0, 0);
            laisse_agir();
        }
    const QRect dans_la_fenetre(controle.mapTo(fenetre, QPoint(0, 0)), controle.size());
    EXPECT_TRUE(fenetre->rect().contains(dans_la_fenetre))
        << dans_la_fenetre.x() << ", " << dans_la_fenetre.y() << ", " << texte(dans_la_fenetre.size()) << " in "
        << texte(fenetre->size());
}

struct fenetres : ::testing::Test {
    test::session_temporaire s;
    test::questions_scriptees questions;
    en_francais francais;
    void SetUp() override {
        test::application_qt();
        ASSERT_TRUE(ouvre_fichier(s.session, ONDAVIA_SOURCE_DIR "/data/examples/exemple.ond", true));
        // The drawing size of a 720-pixel screen.
        taille_partagee() = {};
    }
};

TEST_F(fenetres, fenetre_principale) {
    fenetre_principale principale(s.session);
    principale.affiche();
    tient_sur_l_ecran(principale);
    capture(principale, "main_window_1280x720.png");
    atteignable(principale.panneau_calcul().bouton_calculer(), "Calculer");
    atteignable(principale.vue_table(), "table");
    atteignable(principale.case_aide(), "Aide flottante");
    QPushButton& grouper = principale.groupes().bouton(312);
    atteignable(grouper, "Groupement");
    // The grouping panel opened under the group commands.
    grouper.click();
    laisse_agir();
    tient_sur_l_ecran(principale);
    atteignable(principale.groupes().bouton(327), "Désaffecter tout");
    capture(principale, "main_window_grouping_1280x720.png");
}

// After a computation, in each language, the main window's panels sit side by side within the
// screen's width: nothing needs the window to scroll sideways (the summary beside the
// computation panel was pushed off a 1280-pixel screen).
TEST_F(fenetres, fenetre_principale_sans_defilement_lateral_dans_chaque_langue) {
    fenetre_principale principale(s.session);
    principale.affiche();
    auto* defilement = principale.findChild<QScrollArea*>(QStringLiteral("defilement_fenetre"));
    ASSERT_NE(defilement, nullptr);
    for (const char* langue : {langue_francais, langue_anglais, langue_allemand, langue_espagnol}) {
        SCOPED_TRACE(langue);
        std::vector<std::string> catalogue;
        ASSERT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue, false, catalogue));
        definit_catalogue(std::move(catalogue));
        applique_textes();
        principale.panneau_calcul().bouton_calculer().click();
        laisse_agir();
        EXPECT_LE(defilement->widget()->minimumSizeHint().width(), defilement->viewport()->width());
        for (const QString& t : principale.textes_bilan()) EXPECT_FALSE(t.isEmpty());
        atteignable(principale.case_aide(), "Aide flottante");
    }
    capture(principale, "main_window_summary_1280x720.png");
}

TEST_F(fenetres, fenetre_piper_et_panneau_ternaire) {
    fenetre_principale principale(s.session);
    principale.affiche();
    principale.montre_piper();
    fenetre_piper& piper = principale.piper();
    tient_sur_l_ecran(piper);
    atteignable(piper.bouton("valider"), "Valider");
    atteignable(piper.bouton("remet_etiquettes"), "Déplacement des étiquettes");
    atteignable(piper.options().case_("texte_fixe"), "couleur de l'écriture");
    atteignable(piper.styles(), "styles");
    capture(piper, "piper_1280x720.png");
    piper.options().vues().button(3)->click();
    auto* panneau = piper.findChild<panneau_ternaire*>();
    ASSERT_NE(panneau, nullptr);
    panneau->modifier();
    laisse_agir();
    tient_sur_l_ecran(piper);
    atteignable(*panneau->findChild<QPushButton*>(QStringLiteral("affectation")), "affectation");
    atteignable(*panneau->table_zones(), "zones");
    atteignable(*panneau->findChild<QWidget*>(QStringLiteral("taille_etiquette")), "taille étiquette");
    capture(piper, "piper_ternaire_1280x720.png");
}

// The Schoeller-Berkaloff window with six analyses marked, in French and in English.
TEST_F(fenetres, fenetre_schoeller) {
    table_analyses& t = s.session.document.table;
    for (int r = 1; r <= 6; ++r) t.ecrit(t.cherche_colonne("Schoeller"), r, std::to_string(r));
    fenetre_principale principale(s.session);
    principale.affiche();
    for (const auto& [langue, nom] : {std::pair{langue_francais, "fr"}, std::pair{langue_anglais, "en"}}) {
        SCOPED_TRACE(langue);
        std::vector<std::string> catalogue;
        ASSERT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue, false, catalogue));
        definit_catalogue(std::move(catalogue));
        applique_textes();
        principale.montre_schoeller();
        fenetre_schoeller& schoeller = principale.schoeller();
        tient_sur_l_ecran(schoeller);
        atteignable(schoeller.bouton("valider"), "Valider");
        atteignable(schoeller.bouton("image"), "Enregistrer l'image");
        atteignable(schoeller.options().saisie("ecart"), "écart");
        atteignable(schoeller.options().case_("tirets"), "tirets");
        atteignable(schoeller.styles(), "styles");
        // The whole drawing of the starting size is in view.
        EXPECT_LE(schoeller.image().height(), schoeller.vue().viewport()->height());
        capture(schoeller, (std::string("schoeller_") + nom + "_1280x720.png").c_str());
        // The line styles, and the window again at its place.
        schoeller.options().case_("tirets").click();
        tient_sur_l_ecran(schoeller);
        capture(schoeller, (std::string("schoeller_tirets_") + nom + "_1280x720.png").c_str());
        schoeller.options().case_("tirets").click();
        schoeller.close();
    }
}

TEST_F(fenetres, fenetres_ouvertes_depuis_la_fenetre_principale) {
    fenetre_principale principale(s.session);
    principale.affiche();
    principale.montre_piper();
    principale.piper().enregistre_image();
    auto* exportation = principale.findChild<fenetre_export*>();
    ASSERT_NE(exportation, nullptr);
    tient_sur_l_ecran(*exportation);
    capture(*exportation, "export_1280x720.png");
    exportation->close();
    principale.piper().close();

    principale.choix_groupe().ouvre_pour_analyse(1, QChar('C'), QStringLiteral("Piper"));
    tient_sur_l_ecran(principale.choix_groupe());
    capture(principale.choix_groupe(), "group_choice_1280x720.png");
    principale.choix_groupe().close();

    principale.montre_constantes();
    tient_sur_l_ecran(principale.constantes());
    capture(principale.constantes(), "constants_1280x720.png");
    principale.constantes().close();

    // The copy panel as its menu entry opens it.
    principale.panneau_copie().bascule();
    tient_sur_l_ecran(principale.panneau_copie());
    capture(principale.panneau_copie(), "copy_panel_1280x720.png");
    principale.panneau_copie().close();

    for (QWidget* w : std::initializer_list<QWidget*>{&principale.imports().choix_feuille(),
                                                     &principale.imports().panneau_texte(),
                                                     &principale.imports().panneau_prn_()}) {
        w->show();
        tient_sur_l_ecran(*w);
        capture(*w, (std::string(w->metaObject()->className()).substr(9) + "_1280x720.png").c_str());
        w->close();
    }
}

// The Stiff and Stabler windows with twelve analyses of the example numbered, in French and
// in English: the page and every option within reach.
TEST_F(fenetres, fenetres_stiff_et_stabler) {
    table_analyses& t = s.session.document.table;
    const int c = t.cherche_colonne("Stiff");
    for (int r = 1; r <= t.nb_analyses(); ++r) t.ecrit(c, r, r <= 12 ? std::to_string(r) : "");
    fenetre_principale principale(s.session);
    principale.affiche();
    for (const char* langue : {langue_francais, langue_anglais}) {
        SCOPED_TRACE(langue);
        std::vector<std::string> catalogue;
        ASSERT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue, false, catalogue));
        definit_catalogue(std::move(catalogue));
        applique_textes();
        const std::string code = langue == langue_francais ? "fr" : "en";
        principale.montre_stiff();
        fenetre_stiff& stiff = principale.stiff();
        tient_sur_l_ecran(stiff);
        // The whole A4 page is in view.
        EXPECT_LE(stiff.vue().widget()->height(), stiff.vue().viewport()->height());
        atteignable(stiff.bouton("valider"), "Valider");
        atteignable(stiff.bouton("image"), "Enregistrer l'image");
        atteignable(stiff.options().bouton_zoom_tout(), "Zoom tout");
        atteignable(stiff.options().valeurs_lues(), "valeurs lues");
        atteignable(stiff.options().pastille(3), "Noms");
        capture(stiff, ("stiff_1280x720_" + code + ".png").c_str());
        stiff.options().case_("compact").click();
        stiff.options().case_("grilles").click();
        laisse_agir();
        // The groups holding the boxes (a scroll area brings only a line edit's cursor into view).
        atteignable(*stiff.options().boite("eaux maximum pour la 1ère colonne").parentWidget(), "Stiff compact");
        atteignable(stiff.options().panneau_grilles(), "Grilles");
        atteignable(stiff.options().motif(), "Motif");
        capture(stiff, ("stiff_grilles_1280x720_" + code + ".png").c_str());
        stiff.options().case_("grilles").click();
        stiff.options().case_("compact").click();
        stiff.close();
        principale.montre_stabler();
        fenetre_stabler& stabler = principale.stabler();
        tient_sur_l_ecran(stabler);
        atteignable(stabler.bouton("valider"), "Valider");
        atteignable(stabler.options().colonne_alcalinite(), "données alcalinité");
        atteignable(stabler.options().pastille(seg_oh), "OH-");
        atteignable(stabler.options().case_("exterieure"), "écriture extérieure");
        capture(stabler, ("stabler_1280x720_" + code + ".png").c_str());
        stabler.close();
    }
}

// The "Phreeq" panel of the batch run, with its longest (French) texts.
TEST_F(fenetres, panneau_phreeqc) {
    fenetre_principale principale(s.session);
    principale.affiche();
    panneau_phreeqc& p = principale.panneau_phreeqc_lot();
    p.show();
    tient_sur_l_ecran(p);
    atteignable(p.bouton_traiter(), "Traiter");
    atteignable(p.choix_presse_papier(), "presse-papier");
    atteignable(p.choix_trois_fichiers(), "trois fichiers");
    capture(p, "phreeqc_panel_1280x720.png");
}

// The BDH+ panel as its File menu entry opens it, with the shipped template's correspondence
// listed.
TEST_F(fenetres, panneau_bdh) {
    const fs::path modele = fs::path(ONDAVIA_SOURCE_DIR) / "data" / fs::u8path(classeur_modele_bdh);
    fs::copy_file(modele, s.dossier / "formatage_2024.xlsx");
    ASSERT_TRUE(ecrit_reglage_bdh(s.dossier / fichier_ini_bdh,
                                  {"formatage_2024.xlsx", "BDH_2024", "", "contributeur@exemple.org",
                                   "validateur1@exemple.org validateur2@exemple.org", "SITE-EXEMPLE"}));
    fenetre_principale principale(s.session);
    principale.affiche();
    QAction* entree = nullptr;
    for (QAction* a : principale.findChildren<QAction*>())
        if (a->text() == message_qt(1901)) entree = a;
    ASSERT_NE(entree, nullptr);
    entree->trigger();
    panneau_bdh& panneau = principale.panneau_bdh_plus();
    ASSERT_TRUE(panneau.isVisible());
    // The example has no Heure column: go on without it.
    test::questions_scriptees sans_heure({'N'});
    panneau.bouton_utiliser().click();
    ASSERT_TRUE(panneau.formatage());
    panneau.champ(5).setText(QStringLiteral("SITE-EXEMPLE 2")); // "réenregistrer" shown
    tient_sur_l_ecran(panneau);
    for (QWidget* w : std::initializer_list<QWidget*>{
             &panneau.bouton_autre_classeur(), &panneau.bouton_editer(), &panneau.bouton_repertoire(),
             &panneau.bouton_enregistrer(), &panneau.bouton_reenregistrer(), &panneau.bouton_utiliser(),
             &panneau.bouton_traiter(), &panneau.liste()})
        atteignable(*w, w->metaObject()->className());
    capture(panneau, "bdh_panel_1280x720.png");
    entree->trigger();
    EXPECT_FALSE(panneau.isVisible());
    // Opened again in each language: the longer captions still fit.
    for (const char* langue : {langue_anglais, langue_allemand, langue_espagnol}) {
        SCOPED_TRACE(langue);
        std::vector<std::string> catalogue;
        ASSERT_TRUE(charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue, false, catalogue));
        definit_catalogue(std::move(catalogue));
        applique_textes();
        entree->trigger();
        tient_sur_l_ecran(panneau);
        // Sized for the captions in force, not those of the last opening: nothing to scroll
        // sideways.
        auto* defilement = panneau.findChild<QScrollArea*>();
        ASSERT_NE(defilement, nullptr);
        EXPECT_EQ(defilement->horizontalScrollBar()->maximum(), 0);
        atteignable(panneau.bouton_traiter(), "traiter");
        atteignable(panneau.bouton_editer(), "Editer");
        capture(panneau, (std::string("bdh_panel_") + langue + "_1280x720.png").c_str());
        entree->trigger();
    }
}

} // namespace
} // namespace ondavia

// The offscreen platform with one screen of 1280 × 720 pixels.
int main(int argc, char** argv) {
    const std::filesystem::path configuration = std::filesystem::temp_directory_path() / "ondavia-ecran-1280x720.json";
    {
        QFile f(QString::fromStdString(configuration.string()));
        if (!f.open(QIODevice::WriteOnly)) return 2;
        f.write(R"({"screens": [{"name": "portable", "x": 0, "y": 0, "width": 1280, "height": 720,
                     "logicalDpi": 96}]})");
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(configuration.string()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
