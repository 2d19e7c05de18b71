// The Schoeller-Berkaloff window in English: no French caption, heading, hint or message,
// including the refusal of a typed value and the F9 question.
#include "app/file_commands.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "diagrams/profiles/ui/schoeller_options_qt.hpp"
#include "diagrams/profiles/ui/schoeller_style_table_qt.hpp"
#include "diagrams/profiles/ui/schoeller_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// The data folder holds the language files and the example analysis file.
const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

// Widgets that show data: the typed title, the analysis panel, the style table's cells.
bool donnees(const QWidget* w) {
    // Widgets whose text is data are skipped in the search for French words.
    static const char* const noms[] = {"titre_schoeller", "panneau_analyse", "table_styles"};
    for (const char* n : noms)
        if (w->objectName() == QLatin1String(n)) return true;
    return false;
}

// Lists each shown text that holds a French word, with where it is shown. The list is empty when
// there are none.
std::string textes_francais(QWidget* fenetre) {
    std::string trouves;
    for (const auto& t : test::textes_montres(fenetre, donnees))
        if (const std::string f = test::francais_dans(t.texte); !f.empty())
            trouves += t.ou + ": \"" + t.texte + "\" (" + f + ")\n";
    return trouves;
}

// Loads a language, turns floating help on and applies the texts. The destructor clears the
// catalogue so later tests go back to no language.
struct langue_en_force {
    explicit langue_en_force(const char* langue) {
        std::vector<std::string> textes;
        // EXPECT is used here because an ASSERT cannot return from a constructor.
        EXPECT_TRUE(charge_langue(dossier_donnees, langue, false, textes));
        definit_catalogue(std::move(textes));
        definit_aide_flottante(true);
        applique_textes();
    }
    ~langue_en_force() {
        definit_aide_flottante(false);
        definit_catalogue({});
        applique_textes();
    }
};

void capture(QWidget& w, const char* nom) {
    // A capture is made only when the environment variable names a folder.
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        // Pending events are processed first so the grab shows the finished layout.
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    }
}

TEST(schoeller_en_anglais, fenetre_messages_et_question_sans_francais) {
    test::application_qt();
    test::session_temporaire s;
    // The answer No is scripted for the F9 question.
    test::questions_scriptees questions({'N'});
    ASSERT_TRUE(ouvre_fichier(s.session, (dossier_donnees / "examples/exemple.ond").string(), true));
    table_analyses& t = s.session.document.table;
    // Rows 1 to 6 take slots 1 to 6 in the Schoeller column, so the window has profiles to show.
    for (int r = 1; r <= 6; ++r) t.ecrit(t.cherche_colonne("Schoeller"), r, std::to_string(r));
    // English is set before the main window is built, so its widgets take the English texts.
    langue_en_force anglais(langue_anglais);
    taille_partagee() = {}; // the starting size of the screen
    fenetre_principale principale(s.session);
    principale.montre_schoeller();
    fenetre_schoeller& f = principale.schoeller();
    f.resize(1280, 680);
    {
        const std::string trouve = textes_francais(&f);
        EXPECT_TRUE(trouve.empty()) << trouve;
    }
    // The menu bar's entry.
    for (QAction* a : principale.menuBar()->actions())
        EXPECT_EQ(test::francais_dans(a->text().toStdString()), "") << a->text().toStdString();
    capture(f, "schoeller_en.png");
    // A refused width, a refused scale and the F9 question.
    QLineEdit& ecart = f.options().saisie("ecart");
    ecart.setText(QStringLiteral("x"));
    // Marking the box modified and emitting `editingFinished` reproduces a typed value.
    ecart.setModified(true);
    emit ecart.editingFinished();
    f.options().saisie("echelle_haut").setText(QStringLiteral("0,0001"));
    // The scale is only taken on validation, and "0,0001" is refused.
    f.valide();
    f.styles().item(0, 3)->setText(QStringLiteral("x"));
    f.styles().setCurrentCell(0, 3);
    // The "x" typed into the style cell is refused with a message. F9 then asks whether to copy
    // the cell down, giving three messages and one question in all.
    QTest::keyClick(&f.styles(), Qt::Key_F9);
    ASSERT_EQ(questions.boite.messages.size(), 3u);
    for (const std::string& m : questions.boite.messages) EXPECT_EQ(test::francais_dans(m), "") << m;
    ASSERT_EQ(questions.boite.questions.size(), 1u);
    EXPECT_EQ(test::francais_dans(questions.boite.questions[0].titre), "") << questions.boite.questions[0].titre;
    EXPECT_EQ(test::francais_dans(questions.boite.questions[0].texte), "") << questions.boite.questions[0].texte;
    // The captions are the English ones, with the box's caption at the start of a refusal.
    EXPECT_EQ(questions.boite.messages[0].rfind("spacing", 0), 0u) << questions.boite.messages[0];
    EXPECT_EQ(questions.boite.messages[1].rfind("scale", 0), 0u) << questions.boite.messages[1];
}

} // namespace
} // namespace ondavia
