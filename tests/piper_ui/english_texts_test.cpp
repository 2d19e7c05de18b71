// The windows in English: the Piper window with its ternary panel and editing panel open,
// the main window with the summary of a computation, and the windows that the main window
// owns show no French caption, heading, hint or message.
#include "app/file_commands.hpp"
#include "app/import_windows_qt.hpp"
#include "app/computation_panel_qt.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "core/ui/constants_window.hpp"
#include "diagrams/piper/ternary_last_file.hpp"
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "diagrams/piper/ui/piper_window.hpp"
#include "diagrams/piper/ui/ternary_panel_qt.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

// The English catalogue in force, with the floating help on so that the hints are written;
// the test program's numbered catalogue again afterwards.
struct en_anglais {
    en_anglais() {
        std::vector<std::string> anglais;
        EXPECT_TRUE(charge_langue(dossier_donnees, langue_anglais, false, anglais));
        definit_catalogue(std::move(anglais));
        definit_aide_flottante(true);
        applique_textes();
    }
    ~en_anglais() {
        definit_aide_flottante(false);
        definit_catalogue({});
        applique_textes();
    }
};

// Widgets that show data rather than captions: names of files and analyses, column names,
// the cells of tables.
bool donnees(const QWidget* w) {
    static const char* const noms[] = {"nom_fichier", "grandeur", "panneau_analyse", "panneau_etiquette",
                                       "table_analyses", "table_legendes", "table_styles"};
    for (const char* n : noms)
        if (w->objectName() == QLatin1String(n)) return true;
    return false;
}

// The texts of `fenetre` that hold French, one line each. Words holding ".", "/" or "_" are
// names of files and columns, and so are the texts of `noms`.
std::string textes_francais(QWidget* fenetre, const std::set<std::string>& noms = {}) {
    std::string trouves;
    for (const auto& t : test::textes_montres(fenetre, donnees)) {
        if (noms.count(t.texte)) continue;
        std::string mots;
        for (const QString& mot : QString::fromStdString(t.texte).split(QLatin1Char(' ')))
            if (!mot.contains(QLatin1Char('.')) && !mot.contains(QLatin1Char('/')) && !mot.contains(QLatin1Char('_')))
                mots += mot.toStdString() + " ";
        if (const std::string f = test::francais_dans(mots); !f.empty())
            trouves += t.ou + ": \"" + t.texte + "\" (" + f + ")\n";
    }
    return trouves;
}

void capture(QWidget& w, const char* nom) {
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        // Layouts settle in posted events.
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    }
}

TEST(fenetres_en_anglais, piper_et_panneau_ternaire_sans_francais) {
    test::application_qt();
    test::session_temporaire s;
    // Nouveau: keep the set-up; affectation: No; sorting the zones: Cancel.
    test::questions_scriptees questions({'N', 'N', 'E'});
    prepare_memoire_ternaire(s.session.repertoire);
    ASSERT_TRUE(ouvre_fichier(s.session, (dossier_donnees / "examples/exemple.ond").string(), true));
    en_anglais anglais;
    fenetre_principale principale(s.session);
    principale.resize(1280, 720);
    principale.montre_piper();
    fenetre_piper& piper = principale.piper();
    piper.resize(1280, 720);
    auto* panneau = piper.findChild<panneau_ternaire*>();
    ASSERT_NE(panneau, nullptr);

    // The view "Ternaire" without a zone file: the pass's notice.
    piper.options().vues().button(3)->click();
    ASSERT_FALSE(piper.derniers_avis().empty());
    for (const std::string& a : piper.derniers_avis()) EXPECT_EQ(test::francais_dans(a), "") << a;

    // A zone file read, the editing panel open.
    ASSERT_TRUE(panneau->lit_fichier(dossier_donnees / "zones/exemple_ca_mg_sio2.ternaire.txt"));
    panneau->modifier();
    piper.redessine();
    {
        const std::string f = textes_francais(&piper);
        EXPECT_TRUE(f.empty()) << f;
    }
    capture(piper, "piper_ternaire_en.png");
    // The whole panel, as far as it scrolls.
    if (auto* defilement = panneau->findChild<QScrollArea*>(); defilement && defilement->widget())
        capture(*defilement->widget(), "ternary_panel_en.png");

    // Its questions and refusals.
    panneau->nouveau();
    panneau->affecter();
    emit panneau->table_zones()->cellDoubleClicked(0, 2);
    QLineEdit* droites = panneau->saisie_nb_droites();
    droites->setText(QStringLiteral("x"));
    droites->setModified(true);
    emit droites->editingFinished();
    EXPECT_FALSE(panneau->erreur_saisie().isEmpty());
    EXPECT_EQ(test::francais_dans(panneau->erreur_saisie().toStdString()), "")
        << panneau->erreur_saisie().toStdString();
    ASSERT_EQ(questions.boite.questions.size(), 3u);
    for (const auto& q : questions.boite.questions) {
        EXPECT_EQ(test::francais_dans(q.titre), "") << q.titre;
        EXPECT_EQ(test::francais_dans(q.texte), "") << q.texte;
    }

    // The other views: the option groups that the ternary view hides.
    piper.options().vues().button(0)->click();
    {
        const std::string f = textes_francais(&piper);
        EXPECT_TRUE(f.empty()) << f;
    }
    capture(piper, "piper_global_en.png");
    capture(piper.options(), "piper_options_en.png");
}

TEST(fenetres_en_anglais, bilan_du_calcul_et_fenetre_principale_sans_francais) {
    test::application_qt();
    test::session_temporaire s;
    test::questions_scriptees questions;
    ASSERT_TRUE(ouvre_fichier(s.session, (dossier_donnees / "examples/exemple.ond").string(), true));
    en_anglais anglais;
    fenetre_principale principale(s.session);
    principale.resize(1280, 720);
    principale.show();
    principale.panneau_calcul().bouton_calculer().click();
    const QStringList bilan = principale.textes_bilan();
    ASSERT_EQ(bilan.size(), 7);
    for (const QString& t : bilan) EXPECT_EQ(test::francais_dans(t.toStdString()), "") << t.toStdString();
    EXPECT_TRUE(bilan[1].startsWith(QStringLiteral(" range = "))) << bilan[1].toStdString();
    // The headings of the analysis table and of the constants tables are their columns' names.
    std::set<std::string> noms;
    const table_analyses& table = s.session.document.table;
    for (int c = 0; c < table.nb_colonnes(); ++c) noms.insert(table.nom_colonne(c));
    for (const auto& t : test::textes_montres(&principale.constantes()))
        if (t.ou.find("heading") != std::string::npos) noms.insert(t.texte);
    const std::string f = textes_francais(&principale, noms);
    EXPECT_TRUE(f.empty()) << f;
    capture(principale, "main_window_en.png");
}

} // namespace
} // namespace ondavia
