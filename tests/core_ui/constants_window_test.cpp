// The constants window offscreen: edits reach the tables the computations read, the
// temperature drives the K(T) column, the database is read and the table saved only after
// the user's answer.
#include "core/ui/constants_window.hpp"

#include "core/constants_files.hpp"
#include "core/ui/element_table_window.hpp"
#include "core/ui/text_grid_model.hpp"
#include "io/message_catalogue.hpp"

#include "tests/core_ui/window_fixtures.hpp"
#include "tests/support/temp_dir.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Turns a message catalogue number into a QString, to compare with label texts and titles.
QString msg(int n) { return QString::fromStdString(texte_message(n)); }

// A window over tables of its own, with a fresh program directory.
struct banc {
    // fenetre is declared after programme, especes and constantes, so those members are built
    // before the window that takes them. Each tables_modifiees signal adds one to modifications.
    banc() : fenetre(especes, constantes, programme.chemin()) {
        QObject::connect(&fenetre, &fenetre_constantes::tables_modifiees, [this] { ++modifications; });
    }
    test::dossier_temporaire programme;
    table_especes especes;
    // Starts from the built-in table, with its source marked as the default values.
    constantes_chargees constantes{table_constantes_par_defaut(), source_constantes::valeurs_par_defaut, {}};
    fenetre_constantes fenetre;
    int modifications = 0;

    // Reads the K(T) column for a 1-based table row; model rows are 0-based, hence ligne - 1.
    QString k_t(int ligne) { return fenetre.modele_constantes().index(ligne - 1, col_k_t).data().toString(); }
    // Sends a Return key press straight to the widget, which is how the window's fields validate
    // their text.
    void appuie_entree(QWidget& w) {
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&w, &entree);
    }
};

TEST(fenetre_constantes, cellule_espece_reconstruit_les_enregistrements) {
    test::application();
    banc b;
    EXPECT_EQ(b.fenetre.windowTitle(), QString::fromUtf8("Constantes et équations"));
    auto& modele = b.fenetre.modele_especes();
    EXPECT_EQ(modele.rowCount(), 31);
    EXPECT_EQ(modele.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("espèce"));
    const int ca = b.especes.indice_espece("Ca");

    // The model row is the species index minus one, and column 1 is the mass. The edit reaches the
    // records at once, raises one tables_modifiees and shows status message 195.
    ASSERT_TRUE(modele.setData(modele.index(ca - 1, 1), "41"));
    EXPECT_DOUBLE_EQ(static_cast<double>(b.especes.valeur_espece('M', "Ca")), 41.0);
    EXPECT_EQ(b.modifications, 1);
    EXPECT_EQ(b.fenetre.etiquette_etat().text(), msg(195));

    // Renaming in column 0 rebuilds the records: the same index now answers to the new name, and
    // the old name is no longer found.
    ASSERT_TRUE(modele.setData(modele.index(ca - 1, 0), "Calcium"));
    EXPECT_EQ(b.especes.indice_espece("Calcium"), ca);
    EXPECT_EQ(b.especes.indice_espece("Ca"), 0);

    // A text that is no number stays out of the grid and out of the records.
    EXPECT_FALSE(modele.setData(modele.index(ca - 1, 2), "deux"));
    EXPECT_EQ(b.especes.valeur_espece('Q', "Calcium"), 2);
    EXPECT_EQ(b.fenetre.etiquette_etat().text(), msg(208));
    // The rename raised the second signal, and the refused charge raised none.
    EXPECT_EQ(b.modifications, 2);
}

TEST(fenetre_constantes, temperature_et_colonne_K) {
    test::application();
    banc b;
    long double validee = -1;
    QObject::connect(&b.fenetre, &fenetre_constantes::temperature_validee, [&](long double t) { validee = t; });
    // ligne_code gives the 1-based table row of a code, the numbering that k_t expects.
    const int kc = b.constantes.table.ligne_code("Kc");
    const QString a_25 = b.k_t(kc);
    EXPECT_NE(a_25, "x");

    // Enter in the field: the column follows and the main window is told.
    b.fenetre.champ_temperature().setText("10");
    b.appuie_entree(b.fenetre.champ_temperature());
    EXPECT_EQ(validee, 10);
    EXPECT_EQ(b.fenetre.temperature(), 10);
    const QString a_10 = b.k_t(kc);
    EXPECT_NE(a_10, a_25);
    EXPECT_EQ(b.modifications, 0); // the K(T) column feeds no computation

    // The main window's temperature: the field and the column, without a signal back.
    validee = -1;
    // Setting the temperature from outside updates the field text and the K(T) column without
    // emitting temperature_validee, so validee stays -1.
    b.fenetre.definit_temperature(25);
    EXPECT_EQ(b.fenetre.champ_temperature().text(), "25");
    EXPECT_EQ(b.k_t(kc), a_25);
    EXPECT_EQ(validee, -1);

    // Refused temperatures change nothing.
    for (const char* texte : {"chaud", "-300"}) {
        b.fenetre.champ_temperature().setText(texte);
        b.appuie_entree(b.fenetre.champ_temperature());
        EXPECT_EQ(b.fenetre.temperature(), 25) << texte;
        EXPECT_EQ(b.k_t(kc), a_25) << texte;
        EXPECT_EQ(validee, -1) << texte;
    }
    EXPECT_EQ(b.fenetre.etiquette_etat().text(), msg(207));
    // An accepted temperature clears the status message left by the refused ones.
    b.fenetre.definit_temperature(12.5);
    EXPECT_TRUE(b.fenetre.etiquette_etat().text().isEmpty());
    EXPECT_EQ(b.fenetre.temperature(), 12.5L);
}

TEST(fenetre_constantes, constantes_modifiables_seulement_si_coche) {
    test::application();
    banc b;
    auto& modele = b.fenetre.modele_constantes();
    const int kc = b.constantes.table.ligne_code("Kc");
    const QModelIndex dh = modele.index(kc - 1, col_dh);
    // Constant cells are read-only, and setData refuses them, until the check box is ticked.
    EXPECT_FALSE(modele.flags(dh) & Qt::ItemIsEditable);
    EXPECT_FALSE(modele.setData(dh, "-3"));

    b.fenetre.case_modifiable().setChecked(true);
    EXPECT_TRUE(modele.flags(dh) & Qt::ItemIsEditable);
    // Even when ticked, the K(T) column stays read-only.
    EXPECT_FALSE(modele.flags(modele.index(kc - 1, col_k_t)) & Qt::ItemIsEditable);
    // At 10 °C, log K(T) depends on how it is computed, so the change to column a shows in log
    // K(T).
    b.fenetre.definit_temperature(10);
    const QModelIndex log_k_t = modele.index(kc - 1, col_log_k_t);
    const QString avant = log_k_t.data().toString();
    ASSERT_TRUE(modele.setData(modele.index(kc - 1, col_a), "")); // van 't Hoff from now on
    EXPECT_NE(log_k_t.data().toString(), avant);
    EXPECT_EQ(b.modifications, 1);
    ASSERT_TRUE(modele.setData(modele.index(kc - 1, col_equilibre), "CaCO3 = Ca+2 + CO3-2"));
    // Only the emptied column a counted, so the count stays at one.
    EXPECT_EQ(b.modifications, 1); // the reaction's text feeds no computation

    // A log K beyond 4000 is written as 4000 and told in the status line.
    ASSERT_TRUE(modele.setData(modele.index(kc - 1, col_log_k_25), "-5000"));
    // The status line joins message 514, the row number and message 515.
    EXPECT_EQ(log_k_t.data().toString(), "-4000");
    EXPECT_EQ(b.fenetre.etiquette_etat().text(), msg(514) + QString::number(kc) + msg(515));
}

TEST(fenetre_constantes, lecture_de_la_base) {
    test::application();
    banc b;
    const auto origine = b.constantes.table.grille();
    // The database is copied into the program folder, where the window looks for it.
    fs::copy_file(fs::path(ONDAVIA_SOURCE_DIR) / "data" / "wateq4f.dat", b.programme / "wateq4f.dat");
    {
        // Each block scripts the answers to the window's questions. Here the answer is No: one
        // question is asked, and the table and signal count are unchanged.
        test::questions_scriptees q({'N'});
        b.fenetre.bouton_lire().click();
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(b.constantes.table.grille(), origine);
        EXPECT_EQ(b.modifications, 0);
    }
    test::questions_scriptees q({'O'});
    b.fenetre.bouton_lire().click();
    // The streamed message is built only when the assertion fails, that is when messages is not
    // empty, so front() is then valid.
    ASSERT_TRUE(q.boite.messages.empty()) << q.boite.messages.front();
    EXPECT_GT(b.constantes.table.nb_lignes(), 100);
    // The model shows every table line but the header.
    EXPECT_EQ(b.fenetre.modele_constantes().rowCount(), b.constantes.table.nb_lignes() - 1);
    EXPECT_GT(b.constantes.table.ligne_code("Ki13"), 3);
    EXPECT_EQ(b.constantes.source, source_constantes::base_wateq4f);
    EXPECT_EQ(b.fenetre.etiquette_source().text(), msg(196) + " wateq4f.dat");
    EXPECT_EQ(b.fenetre.etiquette_nombre_lignes().text(),
              QString::number(b.constantes.table.nb_lignes() - 1) + " " + msg(198));
    EXPECT_EQ(b.modifications, 1);
}

TEST(fenetre_constantes, base_introuvable) {
    test::application();
    banc b;
    const auto origine = b.constantes.table.grille();
    test::questions_scriptees q({'O'});
    b.fenetre.lit_base();
    // With no wateq4f.dat in the program folder, no question is asked. A single message starting
    // with message 202 names the folder, and the table is unchanged.
    EXPECT_TRUE(q.boite.questions.empty());
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_EQ(q.boite.messages[0].rfind(texte_message(202), 0), 0u);
    EXPECT_NE(q.boite.messages[0].find(b.programme.chemin().string()), std::string::npos);
    EXPECT_EQ(b.constantes.table.grille(), origine);
}

TEST(fenetre_constantes, enregistrement_apres_oui_seulement) {
    test::application();
    banc b;
    EXPECT_EQ(b.fenetre.etiquette_source().text(), msg(197));
    const auto fichier = b.programme.ecrit("wateq4f_comma.dat", "table précédente\r\n");
    // Answers N and E both leave the existing file's bytes unchanged. Each time, one question is
    // asked, titled with message 524, whose text joins messages 525 to 527 with blank lines.
    for (const char reponse : {'N', 'E'}) {
        test::questions_scriptees q({reponse});
        b.fenetre.bouton_enregistrer().click();
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(q.boite.questions[0].titre, texte_message(524));
        EXPECT_EQ(q.boite.questions[0].texte, texte_message(525) + "\n\n" + texte_message(526) + "\n\n" +
                                                  texte_message(527));
        EXPECT_EQ(test::lit_octets(fichier), "table précédente\r\n");
    }
    test::questions_scriptees q({'O'});
    // After O the file is written, lit_constantes reads back the same grid, the source label names
    // the file and no error message is shown.
    b.fenetre.bouton_enregistrer().click();
    const auto relu = lit_constantes(fichier);
    ASSERT_TRUE(relu) << relu.message();
    EXPECT_EQ(relu->grille(), b.constantes.table.grille());
    EXPECT_EQ(b.fenetre.etiquette_source().text(), msg(196) + " wateq4f_comma.dat");
    EXPECT_TRUE(q.boite.messages.empty());
}

TEST(fenetre_constantes, recherche_et_copie) {
    test::application();
    banc b;
    auto& vue = b.fenetre.vue_constantes();
    b.fenetre.champ_recherche().setText("gyp");
    // Enter in the search field selects the first matching row, which here is the Kg row.
    b.appuie_entree(b.fenetre.champ_recherche());
    EXPECT_EQ(vue.currentIndex().row() + 1, b.constantes.table.ligne_code("Kg"));
    // Page Up in the field also runs the search, with the new text "ite".
    QKeyEvent page_haut(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    b.fenetre.champ_recherche().setText("ite");
    QApplication::sendEvent(&b.fenetre.champ_recherche(), &page_haut);
    EXPECT_EQ(vue.currentIndex().row() + 1, b.constantes.table.ligne_code("Kd")); // dolomite
    b.fenetre.champ_recherche().setText("quartz");
    // A text with no match shows message 209 followed by the quoted text.
    b.fenetre.cherche(true);
    EXPECT_EQ(b.fenetre.etiquette_etat().text(), msg(209) + " \"quartz\"");

    auto& modele = b.fenetre.modele_constantes();
    // Two cells of row 3 are selected. Copying first asks the question in message 513, and No
    // leaves the clipboard as it was.
    vue.selectionModel()->select(modele.index(3, col_mineral), QItemSelectionModel::ClearAndSelect);
    vue.selectionModel()->select(modele.index(3, col_cste), QItemSelectionModel::Select);
    QGuiApplication::clipboard()->setText("avant");
    {
        test::questions_scriptees q({'N'});
        b.fenetre.copie_selection();
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_EQ(q.boite.questions[0].texte, texte_message(513));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
    }
    test::questions_scriptees q({'O'});
    // Alt+C on the view copies after Yes: the header names, then the selected cells, separated by
    // tabs and ended by CRLF.
    QKeyEvent alt_c(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier);
    QApplication::sendEvent(&vue, &alt_c);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("minéral_ions\tcste\r\ncalcite\tKc\r\n"));
}

TEST(fenetre_constantes, ouvre_le_tableau_des_elements) {
    test::application();
    banc b;
    EXPECT_EQ(b.fenetre.fenetre_tableau_elements(), nullptr);
    // The elements window is created on the first click only. A later click shows the same window
    // again.
    b.fenetre.bouton_elements().click();
    fenetre_elements* elements = b.fenetre.fenetre_tableau_elements();
    ASSERT_NE(elements, nullptr);
    EXPECT_TRUE(elements->isVisible());
    EXPECT_EQ(elements->windowTitle(), msg(217));
    EXPECT_EQ(elements->vue().model()->rowCount(), 118);
    b.fenetre.bouton_elements().click();
    EXPECT_EQ(b.fenetre.fenetre_tableau_elements(), elements); // one window, shown again
}

} // namespace
} // namespace ondavia
