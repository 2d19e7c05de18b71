// The PHREEQC link from the windows: the "Phreeq" question and panel, the batch run with the
// stand-in program (clipboard, SI columns, report), the right click on an analysis, the
// interactive program missing, and the English texts.
#include "app/analysis_table_model.hpp"
#include "app/key_value_file.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "app/settings.hpp"
#include "external/phreeqc/phreeqc_run.hpp"
#include "external/phreeqc/ui/phreeqc_panel.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

// Puts the named language's catalogue in force for one scope. A failed load is only reported by
// EXPECT_TRUE, so the catalogue then gets whatever textes holds.
struct langue_en_force {
    explicit langue_en_force(const char* langue) {
        std::vector<std::string> textes;
        EXPECT_TRUE(charge_langue(dossier_donnees, langue, false, textes));
        definit_catalogue(std::move(textes));
        applique_textes();
    }
    // An empty catalogue is applied on the way out, so tests run after this one do not keep this
    // language's texts.
    ~langue_en_force() {
        definit_catalogue({});
        applique_textes();
    }
};

// A main window over waters marked in Phreeq, the stand-in as PHREEQC, the shipped database.
struct banc {
    test::session_temporaire s;
    test::questions_scriptees q;
    std::unique_ptr<fenetre_principale> f;
    // Rows 1 to marquees get "oui" in the Phreeq column. With the default of 3 out of the four
    // waters, row 4 stays unmarked, and the tests check that it gets no SI value. Each char of
    // reponses answers one question, in order.
    explicit banc(std::vector<char> reponses, int marquees = 3) : q(std::move(reponses)) {
        test::application_qt();
        s.session.document = test::eaux(4);
        auto& t = s.session.document.table;
        for (int r = 1; r <= marquees; ++r)
            t.ecrit(t.cherche_colonne("Phreeq"), r, "oui");
        // std::filesystem::copy_file fails if the target exists, so each banc needs its own fresh
        // session folder.
        fs::copy_file(dossier_donnees / "wateq4f.dat", s.dossier / "wateq4f.dat");
        // The settings key naming the PHREEQC program is written before the window is built on the
        // next statement.
        EXPECT_TRUE(
            ecrit_cle(s.dossier / fichier_reglages, cle_programme_phreeqc, ONDAVIA_PHREEQC_STAND_IN)
                .ok());
        f = std::make_unique<fenetre_principale>(s.session);
    }
    // Shortcut to the session document's analysis table, the one the window edits.
    table_analyses& t() { return s.session.document.table; }
};

TEST(phreeqc_fenetre, question_panneau_et_lot_vers_le_presse_papier) {
    // Answering 'N' to the first question opens the batch panel. The tests answering 'O' go to the
    // interactive program instead.
    banc b({'N'});
    b.f->commande_phreeqc(0);
    ASSERT_EQ(b.q.boite.questions.size(), 1u);
    EXPECT_EQ(b.q.boite.questions[0].titre, texte_message(166));
    EXPECT_EQ(b.q.boite.questions[0].texte, texte_message(168) + "\n\n" + texte_message(169));
    panneau_phreeqc& p = b.f->panneau_phreeqc_lot();
    ASSERT_TRUE(p.isVisible());
    // The three-file output is the panel's default choice.
    EXPECT_TRUE(p.choix_trois_fichiers().isChecked());
    p.choix_presse_papier().setChecked(true);
    p.bouton_traiter().click();
    EXPECT_TRUE(p.isVisible()); // the clipboard choice keeps the panel open
    const QString presse = QApplication::clipboard()->text();
    EXPECT_TRUE(presse.startsWith(QStringLiteral("nom\tAnhydrite\tAragonite\tCalcite\t")))
        << presse.toStdString();
    EXPECT_EQ(presse.count(QLatin1Char('\n')), 3);
    const int calcite = b.t().cherche_colonne("SI Calcite");
    ASSERT_GE(calcite, 0);
    // Only marked rows are computed: row 1 gets the calcite index, while the unmarked row 4 stays
    // empty.
    EXPECT_EQ(b.t().cellule(calcite, 1), "0.20");
    EXPECT_EQ(b.t().cellule(calcite, 4), ""); // not marked
    // The model's column count follows the table, so the added SI columns reached the view.
    EXPECT_EQ(b.f->modele().columnCount(), b.t().nb_colonnes());
    EXPECT_TRUE(b.s.session.modifie);
    // The second question is the run's report, counting 3 solutions computed out of the 3 marked.
    ASSERT_EQ(b.q.boite.questions.size(), 2u);
    EXPECT_NE(b.q.boite.questions[1].texte.find("PHREEQC : 3 solutions calculées sur 3"),
              std::string::npos)
        << b.q.boite.questions[1].texte;
    EXPECT_NE(b.q.boite.questions[1].texte.find(texte_message(1820)), std::string::npos);
    // All four work files are written even when the result goes to the clipboard.
    for (const char* fichier : {"in.pqi", "out.pqo", "resume.pq", "indices.txt"})
        EXPECT_TRUE(fs::exists(b.s.dossier / fichier)) << fichier;
}

TEST(phreeqc_fenetre, aucune_analyse_marquee) {
    banc b({'N'}, 0);
    // Called directly, past the first question, so the only question recorded is the one refusing
    // the run.
    b.f->lance_phreeqc('N', 1, 4, true);
    ASSERT_EQ(b.q.boite.questions.size(), 1u);
    EXPECT_EQ(b.q.boite.questions[0].titre, texte_message(116));
    // With nothing marked, no input file is written.
    EXPECT_FALSE(fs::exists(b.s.dossier / "in.pqi"));
}

// A right click on an ordinary cell asks for that analysis; on a marker column it keeps its own
// question.
TEST(phreeqc_fenetre, clic_droit_sur_une_analyse) {
    banc b({'N', 'E'});
    // The clipboard choice is set before the right click, so the run that the click starts uses
    // it.
    b.f->panneau_phreeqc_lot().choix_presse_papier().setChecked(true);
    b.f->clic_droit_cellule(4, b.t().cherche_colonne("Ca"));
    ASSERT_GE(b.q.boite.questions.size(), 2u);
    // The question names the clicked analysis: its row, 4, then its name, S4.
    EXPECT_EQ(b.q.boite.questions[0].texte, texte_message(167) + " 4\n\nS4");
    EXPECT_EQ(b.t().cellule(b.t().cherche_colonne("SI Calcite"), 4), "0.20");
    // Only the clicked analysis is computed; row 1 stays empty although it is marked.
    EXPECT_EQ(b.t().cellule(b.t().cherche_colonne("SI Calcite"), 1), "");
    // Cleared so that the next size check counts only the second click's questions.
    b.q.boite.questions.clear();
    b.f->clic_droit_cellule(1, b.t().cherche_colonne("Phreeq"));
    ASSERT_EQ(b.q.boite.questions.size(), 1u);
    EXPECT_EQ(b.q.boite.questions[0].titre, texte_message(153));
}

TEST(phreeqc_fenetre, programme_interactif_introuvable) {
    banc b({'O'});
    b.f->commande_phreeqc(0);
    // The input file is written before the interactive program is looked for.
    EXPECT_TRUE(fs::exists(b.s.dossier / "in.pqi"));
    ASSERT_EQ(b.q.boite.messages.size(), 1u);
    // Without the setup file, the single message names the file that was looked for.
    EXPECT_NE(b.q.boite.messages[0].find("rep_nom_winphreeqc.txt"), std::string::npos);
}

// The setup file names the interactive program: its folder, then its name; the command line
// started is shown.
TEST(phreeqc_fenetre, programme_interactif_du_fichier_de_reglage) {
    banc b({'O'});
    const fs::path programme = ONDAVIA_PHREEQC_STAND_IN;
    // After a first line starting with an apostrophe come the folder and then the program's name,
    // each ended by CRLF.
    b.s.dossier.ecrit("rep_nom_winphreeqc.txt", "' WinPhreeqc\r\n" +
                                                    programme.parent_path().string() + "\r\n" +
                                                    programme.filename().string() + "\r\n");
    b.f->commande_phreeqc(0);
    ASSERT_EQ(b.q.boite.messages.size(), 1u);
    // The command line reads as the program's full path, a space, then the input file's path in
    // double quotes.
    EXPECT_NE(b.q.boite.messages[0].find(programme.string() + " \"" +
                                         (b.s.dossier / "in.pqi").string() + "\""),
              std::string::npos)
        << b.q.boite.messages[0];
}

TEST(phreeqc_fenetre, textes_en_anglais) {
    banc b({'N', 'K'});
    // Constructed after b, so it is destroyed first and the window outlives the English catalogue.
    langue_en_force anglais(langue_anglais);
    b.f->commande_phreeqc(0);
    panneau_phreeqc& p = b.f->panneau_phreeqc_lot();
    // Texts are applied again with the panel open, before its shown texts are read.
    applique_textes();
    std::string trouves;
    // Each shown text holding French is added with the place it is shown, so a failure lists every
    // offending text at once.
    for (const auto& t : test::textes_montres(&p))
        if (const std::string f = test::francais_dans(t.texte); !f.empty())
            trouves += t.ou + ": " + t.texte + "\n";
    for (const auto& q : b.q.boite.questions)
        for (const std::string& t : {q.titre, q.texte})
            if (const std::string f = test::francais_dans(t); !f.empty()) trouves += t + "\n";
    // The run's report is checked too: every question is looked at again after the click.
    p.choix_presse_papier().setChecked(true);
    p.bouton_traiter().click();
    for (const auto& q : b.q.boite.questions)
        if (const std::string f = test::francais_dans(q.texte); !f.empty())
            trouves += q.texte + "\n";
    EXPECT_EQ(trouves, "");
    // The panel's title stays "Phreeq" in English.
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Phreeq"));
}

} // namespace
} // namespace ondavia
