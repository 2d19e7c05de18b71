// Languages in the main window, offscreen: the "Langue" menu rewrites every bound caption,
// the numbered display shows the numbers, an overlay file patches the English texts, and a
// missing file leaves the texts in force.
#include "app/computation_panel_qt.hpp"
#include "app/language_choice.hpp"
#include "app/main_window.hpp"
#include "app/start_sequence.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

QApplication& application() {
    return test::application_qt();
}

// A session whose program directory holds the four shipped language files.
struct session_avec_langues : test::session_temporaire {
    test::questions_scriptees q;
    session_avec_langues() {
        const fs::path donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";
        for (const char* nom : {langue_francais, langue_anglais, langue_allemand, langue_espagnol})
            fs::copy_file(donnees / nom, session.repertoire / nom);
        charge_catalogue_session(session, {});
    }
    ~session_avec_langues() { definit_catalogue({}); }
};

QString titre_menu(QMainWindow& f, int rang) {
    return f.menuBar()->actions().at(rang)->text();
}

TEST(langues_qt, menu_langue_reecrit_les_legendes) {
    application();
    session_avec_langues s;
    fenetre_principale fenetre(s.session);
    QPushButton& calculer = fenetre.panneau_calcul().bouton_calculer();
    EXPECT_EQ(calculer.text(), "Calculer");
    EXPECT_EQ(titre_menu(fenetre, 0), "&Fichier");

    // (entry, file, caption of "Calculer", caption of the File menu)
    const struct {
        int entree;
        const char* fichier;
        const char* calculer;
        const char* fichier_menu;
    } cas[] = {{1, langue_anglais, "Compute", "&File"},
               {2, langue_allemand, "Berechnen", "&Datei"},
               {3, langue_espagnol, "Calcular", "&Archivo"},
               {0, langue_francais, "Calculer", "&Fichier"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        fenetre.actions_langue().at(c.entree)->trigger();
        EXPECT_EQ(s.session.reglages.langage, c.fichier);
        EXPECT_EQ(calculer.text(), QString::fromUtf8(c.calculer));
        EXPECT_EQ(titre_menu(fenetre, 0), QString::fromUtf8(c.fichier_menu));
        for (int k = 0; k < fenetre.actions_langue().size(); ++k)
            EXPECT_EQ(fenetre.actions_langue().at(k)->isChecked(), k == c.entree) << k;
    }
    EXPECT_TRUE(s.q.boite.questions.empty());
}

TEST(langues_qt, affichage_numerote_et_fichier_superpose) {
    application();
    session_avec_langues s;
    fenetre_principale fenetre(s.session);
    QPushButton& calculer = fenetre.panneau_calcul().bouton_calculer();

    fenetre.action_numeros().trigger();
    EXPECT_EQ(calculer.text(), "414 Calculer");
    EXPECT_EQ(titre_menu(fenetre, 0), "&2 Fichier");

    // An overlay patches the English base by number; a number beyond the catalogue and a
    // line without a space change nothing else.
    {
        std::ofstream f(s.session.repertoire / "Ondavia_lng.xx.txt", std::ios::binary);
        f << "' a comment\r\n414 Rechnen!\r\n99999 au-delà\r\n\r\n";
    }
    fenetre.change_langue("Ondavia_lng.xx.txt");
    EXPECT_EQ(calculer.text(), "414 Rechnen!"); // the numbered display keeps the whole line
    EXPECT_EQ(titre_menu(fenetre, 0), "&2 File");
    EXPECT_TRUE(fenetre.actions_langue().at(4)->isChecked());
    fenetre.action_numeros().trigger();
    EXPECT_EQ(calculer.text(), "Rechnen!");
    EXPECT_EQ(titre_menu(fenetre, 0), "&File");
    EXPECT_TRUE(s.q.boite.questions.empty());
}

TEST(langues_qt, aide_flottante_menu_et_case_ensemble) {
    application();
    session_avec_langues s;
    fenetre_principale fenetre(s.session);
    QComboBox& approximation = fenetre.panneau_calcul().choix_approximation();
    EXPECT_TRUE(approximation.toolTip().isEmpty());
    fenetre.case_aide().click();
    EXPECT_TRUE(fenetre.action_aide().isChecked());
    EXPECT_TRUE(s.session.reglages.aide_flottante);
    EXPECT_EQ(approximation.toolTip(), QString::fromStdString(texte_message(241)));
    fenetre.action_aide().trigger();
    EXPECT_FALSE(fenetre.case_aide().isChecked());
    EXPECT_TRUE(approximation.toolTip().isEmpty());
    EXPECT_FALSE(s.session.reglages.aide_flottante);
}

TEST(langues_qt, fichier_absent_garde_les_textes) {
    application();
    session_avec_langues s;
    fenetre_principale fenetre(s.session);
    QPushButton& calculer = fenetre.panneau_calcul().bouton_calculer();
    // A file chosen elsewhere is kept by its bare name and looked for in the program's
    // directory: without a namesake there, the English base stays in force.
    fenetre.change_langue(nom_fichier_langue("/ailleurs/Ondavia_lng.zz.txt"));
    EXPECT_EQ(s.session.reglages.langage, "Ondavia_lng.zz.txt");
    ASSERT_EQ(s.q.boite.questions.size(), 1u);
    EXPECT_EQ(s.q.boite.questions[0].titre,
              "fichier langage <" + (s.session.repertoire / "Ondavia_lng.zz.txt").string() + "> introuvable");
    EXPECT_EQ(calculer.text(), "Compute");
}

} // namespace
} // namespace ondavia
