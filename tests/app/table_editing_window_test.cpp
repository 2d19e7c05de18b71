// The main window's table editing driven offscreen: keys, clicks and buttons, and the cells
// they leave.
#include "app/analysis_table_model.hpp"
#include "app/edit_panel_qt.hpp"
#include "app/frozen_columns_qt.hpp"
#include "app/main_window.hpp"
#include "groups/ui/groups_panel.hpp"
#include "core/cell_numbers.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Sets '.' as the decimal separator while the bench lives and restores the previous one
// afterwards. The expected cell texts are written with '.'.
struct point_decimal {
    char avant = separateur_decimal();
    point_decimal() { definit_separateur_decimal('.'); }
    ~point_decimal() { definit_separateur_decimal(avant); }
};

// A main window over five analyses S1..S5 (Ca = 10, 20, ...), a scripted question box.
struct banc {
    // Declaration order matters. The separator guard is built before the window, and the window
    // (declared last) is destroyed first, while the session and the scripted answers it uses still
    // exist.
    point_decimal point;
    test::session_temporaire s;
    test::questions_scriptees q;
    std::unique_ptr<fenetre_principale> f;
    // Sets up the Qt application before any widget, and puts the five analyses in the session
    // before the window is built so the window shows them.
    explicit banc(std::vector<char> reponses) : q(std::move(reponses)) {
        test::application_qt();
        s.session.document = test::document_exemple(5);
        f = std::make_unique<fenetre_principale>(s.session);
    }
    table_analyses& t() { return s.session.document.table; }
    int col(const char* nom) { return t().cherche_colonne(nom); }
    // Analysis rows start at 1, while model rows start at 0: analysis 2 is model row 1. Columns
    // are the same in the table and the model.
    void choisit(int ligne, const char* colonne) {
        f->vue_table().setCurrentIndex(f->modele().index(ligne - 1, col(colonne)));
    }
    // Sends a press and then a release to the table view, as a real keystroke does, so handling on
    // either event runs.
    void touche(int code, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texte = {}) {
        QKeyEvent appui(QEvent::KeyPress, code, mod, texte);
        QApplication::sendEvent(&f->vue_table(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, code, mod, texte);
        QApplication::sendEvent(&f->vue_table(), &relache);
    }
    // Fills the new-value field and emits returnPressed, as pressing Enter in the field would.
    void nouvelle_valeur(const QString& texte) {
        QLineEdit& champ = f->edition().champ_nouvelle_valeur();
        champ.setText(texte);
        emit champ.returnPressed();
    }
    // Reads the document's table directly, not the model's display, with 1-based analysis rows.
    std::string cellule(int ligne, const char* colonne) { return t().cellule(col(colonne), ligne); }
};

// Each case gets its own bench, so no edit or answer carries over. It runs an action and then
// checks one cell. For example, F9 on row 3 with Yes copies its 30 down, so row 5 reads 30. With
// No, row 5 keeps 50.
TEST(edition_fenetre, actions_et_cellules) {
    const struct {
        const char* action;
        std::vector<char> reponses;
        std::function<void(banc&)> fait;
        int ligne;
        const char* colonne;
        const char* attendu;
    } cas[] = {
        {"new value 2m in Ca", {}, [](banc& b) { b.choisit(2, "Ca"); b.nouvelle_valeur("2m"); }, 2, "Ca", "80.16"},
        {"new value 8/2*2", {}, [](banc& b) { b.choisit(1, "Mg"); b.nouvelle_valeur("8/2*2"); }, 1, "Mg", "2"},
        {"new value 1E-5 is one number", {}, [](banc& b) { b.choisit(1, "Mg"); b.nouvelle_valeur("2,5e3"); }, 1, "Mg", "2500"},
        {"new value in Nom as typed", {}, [](banc& b) { b.choisit(3, "Nom"); b.nouvelle_valeur("2*3"); }, 3, "Nom", "2*3"},
        {"F9 copies down on Yes", {'O'}, [](banc& b) { b.choisit(3, "Ca"); b.touche(Qt::Key_F9); }, 5, "Ca", "30"},
        {"F9 refused", {'N'}, [](banc& b) { b.choisit(3, "Ca"); b.touche(Qt::Key_F9); }, 5, "Ca", "50"},
        {"Delete in cell mode asks", {'O'}, [](banc& b) { b.choisit(2, "Ca"); b.touche(Qt::Key_Delete); }, 2, "Ca", ""},
        {"Delete in cell mode cancelled", {'E'}, [](banc& b) { b.choisit(2, "Ca"); b.touche(Qt::Key_Delete); }, 2, "Ca", "20"},
        {"Delete in global mode at once", {}, [](banc& b) {
             // In global mode, Delete clears the cell without a question.
             b.f->edition().bouton_global().setChecked(true);
             b.choisit(2, "Ca");
             b.touche(Qt::Key_Delete);
         }, 2, "Ca", ""},
        {"Escape puts the selected text back", {}, [](banc& b) {
             // The text is changed after the cell is selected. Escape restores what the cell held
             // at selection, which here is empty.
             b.choisit(4, "Libellé");
             b.t().ecrit(b.col("Libellé"), 4, "changé");
             b.touche(Qt::Key_Escape);
         }, 4, "Libellé", ""},
        {"Ctrl+Z keeps the bar fields of a species cell", {}, [](banc& b) {
             // Ctrl+Z brings back the whole text from the moment of selection, including the
             // fields after each '|', not just the number.
             b.t().ecrit(b.col("Ca"), 1, "10 | 0.5 | 0.8 | 0.4");
             b.choisit(1, "Ca");
             b.t().ecrit(b.col("Ca"), 1, "99");
             b.touche(Qt::Key_Z, Qt::ControlModifier);
         }, 1, "Ca", "10 | 0.5 | 0.8 | 0.4"},
        {"Piper letters C then A", {}, [](banc& b) {
             b.choisit(1, "Piper");
             b.touche(Qt::Key_C, Qt::NoModifier, "c");
             b.touche(Qt::Key_A, Qt::NoModifier, "a");
         }, 1, "Piper", "CA"},
        {"Piper L removes L", {}, [](banc& b) {
             // L on a cell holding "CAL" takes L off, leaving "CA".
             b.t().ecrit(b.col("Piper"), 2, "CAL");
             b.choisit(2, "Piper");
             b.touche(Qt::Key_L, Qt::NoModifier, "l");
         }, 2, "Piper", "CA"},
        {"Groupe keeps digits only", {}, [](banc& b) {
             // Any key on a Groupe cell strips non-digits: "1a2" becomes "12", and the typed x is
             // not added.
             b.t().ecrit(b.col("Groupe"), 1, "1a2");
             b.choisit(1, "Groupe");
             b.touche(Qt::Key_X, Qt::NoModifier, "x");
         }, 1, "Groupe", "12"},
        {"typed Groupe cell in global mode", {}, [](banc& b) {
             // Setting data through the model: model row 2 is analysis 3, and "3b" is stored as
             // "3".
             b.f->edition().bouton_global().setChecked(true);
             b.f->modele().setData(b.f->modele().index(2, b.col("Groupe")), "3b");
         }, 3, "Groupe", "3"},
        {"typed 2m in global mode", {}, [](banc& b) {
             b.f->edition().bouton_global().setChecked(true);
             b.f->modele().setData(b.f->modele().index(2, b.col("Ca")), "2m");
         }, 3, "Ca", "80.16"},
        {"double click steps Korjinski", {}, [](banc& b) { b.f->double_clic_cellule(2, b.col("Korjinski")); }, 2, "Korjinski", "oui"},
        {"double click steps Piper", {}, [](banc& b) { b.f->double_clic_cellule(2, b.col("Piper")); }, 2, "Piper", "CAL"},
        {"double click takes a Stiff slot", {}, [](banc& b) {
             // Stiff slots are numbered in click order: row 4 takes slot 1, then row 2 takes slot
             // 2.
             b.f->double_clic_cellule(4, b.col("Stiff"));
             b.f->double_clic_cellule(2, b.col("Stiff"));
         }, 2, "Stiff", "2"},
        {"double click on n does nothing", {}, [](banc& b) { b.f->double_clic_cellule(2, 0); }, 2, "n", "2"},
        {"right click Stat, fill", {'O'}, [](banc& b) { b.f->clic_droit_cellule(1, b.col("Stat")); }, 5, "Stat", "oui"},
        {"right click Piper, show", {'O'}, [](banc& b) { b.f->clic_droit_cellule(1, b.col("Piper")); }, 4, "Piper", "CLA"},
        {"right click Libellé, names", {'N'}, [](banc& b) { b.f->clic_droit_cellule(1, b.col("Libellé")); }, 3, "Libellé", "S3"},
        {"sort numbers descending", {}, [](banc& b) {
             // Descending numeric sort on Ca puts S5, which has the largest Ca (50), in row 1.
             b.choisit(2, "Ca");
             emit b.f->edition().bouton_tri(mode_tri::nombre_decroissant).clicked();
         }, 1, "Nom", "S5"},
        {"sort text descending", {}, [](banc& b) {
             // Descending text sort on Libellé puts the "a" written in row 2 above the other rows,
             // so S2 comes first.
             b.t().ecrit(b.col("Libellé"), 2, "a");
             b.choisit(1, "Libellé");
             emit b.f->edition().bouton_tri(mode_tri::texte_decroissant).clicked();
         }, 1, "Nom", "S2"},
        {"insert before", {'O'}, [](banc& b) {
             // Yes inserts the blank row before row 2, which pushes S2 down to row 3.
             b.choisit(2, "Nom");
             emit b.f->edition().bouton_inserer().clicked();
         }, 3, "Nom", "S2"},
        {"delete downward, this one", {'O'}, [](banc& b) {
             // Yes on a downward delete removes only row 2, so S3 moves up into it.
             b.choisit(2, "Nom");
             emit b.f->edition().bouton_supprimer(true).clicked();
         }, 2, "Nom", "S3"},
        {"delete upward, to the top", {'N', 'O'}, [](banc& b) {
             // No then Yes on an upward delete removes rows 1 and 2, so S3 becomes the first
             // analysis.
             b.choisit(2, "Nom");
             emit b.f->edition().bouton_supprimer(false).clicked();
         }, 1, "Nom", "S3"},
        {"Edition menu, erase cells", {'O'}, [](banc& b) {
             // The first Edition menu action erases the selected cell after the Yes answer.
             b.choisit(5, "Ca");
             b.f->actions_edition()[0]->trigger();
         }, 5, "Ca", ""},
    };
    for (const auto& c : cas) {
        banc b(c.reponses);
        c.fait(b);
        EXPECT_EQ(b.cellule(c.ligne, c.colonne), c.attendu) << c.action;
    }
}

// Edit triggers are enabled in global mode, so vue.edit opens a line editor inside the viewport.
TEST(edition_fenetre, saisie_dans_la_table_et_molette) {
    banc b({});
    b.f->edition().bouton_global().setChecked(true);
    QTableView& vue = b.f->vue_table();
    const QModelIndex i = b.f->modele().index(1, b.col("Ca"));
    vue.setCurrentIndex(i);
    vue.edit(i);
    auto* editeur = vue.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editeur, nullptr);
    // "," typed becomes the decimal separator; releasing M ends the entry at once.
    editeur->setText("");
    editeur->insert("0,5");
    // textEdited is emitted by hand, as a user's typing would emit it, so the ',' is turned into
    // the table's separator.
    emit editeur->textEdited(editeur->text());
    EXPECT_EQ(editeur->text(), "0.5");
    // Releasing M ends the entry. "0.5m" in Ca gives 0.5 × 40.08 = 20.04.
    editeur->insert("m");
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_M, Qt::NoModifier, "m");
    QApplication::sendEvent(editeur, &relache);
    EXPECT_EQ(b.cellule(2, "Ca"), "20.04");

    // The wheel moves the current row by one, not beyond the last.
    const struct {
        // Each case gives the starting model row, the vertical angle delta and the row reached.
        // −120 moves down one row and 120 moves up one. Row 0 going up and row 4 (the last of
        // five) going down stay where they are.
        int depart, delta, arrivee;
    } molette[] = {{2, -120, 3}, {2, 120, 1}, {0, 120, 0}, {4, -120, 4}};
    for (const auto& m : molette) {
        vue.setCurrentIndex(b.f->modele().index(m.depart, 1));
        // The pixel delta is null, and the angle delta is one notch of 120 in the sign given.
        QWheelEvent roue(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, m.delta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue.viewport(), &roue);
        EXPECT_EQ(vue.currentIndex().row(), m.arrivee) << m.depart << " " << m.delta;
    }
}

TEST(edition_fenetre, modifications_et_champs) {
    banc b({});
    b.choisit(2, "Ca");
    EXPECT_EQ(b.f->edition().champ_valeur_courante().text(), "20");
    EXPECT_FALSE(b.s.session.modifie);
    // Entering a value marks the session as modified. "1.5m" gives 1.5 × 40.08 = 60.12 in the
    // result field.
    b.nouvelle_valeur("1.5m");
    EXPECT_TRUE(b.s.session.modifie);
    EXPECT_EQ(b.f->edition().champ_resultat().text(), "60.12");
    // A new selection empties the result field.
    b.choisit(3, "Ca");
    EXPECT_EQ(b.f->edition().champ_resultat().text(), "");
    // A typed "," becomes the table's decimal separator.
    QLineEdit& champ = b.f->edition().champ_nouvelle_valeur();
    champ.clear();
    champ.insert("2,5");
    emit champ.textEdited(champ.text());
    EXPECT_EQ(champ.text(), "2.5");
}

// Cell mode starts with one frozen column and no editing in the table itself.
TEST(edition_fenetre, modes_et_colonnes_figees) {
    banc b({});
    auto& figees = b.f->figees();
    EXPECT_EQ(figees.nombre(), 1);
    EXPECT_EQ(b.f->vue_table().editTriggers(), QAbstractItemView::NoEditTriggers);
    auto& entete = *b.f->vue_table().horizontalHeader();
    const struct {
        int colonne, attendu;
    } clics[] = {{2, 3}, {2, 2}, {4, 5}, {0, 1}, {0, 0}, {7, 0}};
    for (const auto& c : clics) {
        emit entete.sectionDoubleClicked(c.colonne);
        EXPECT_EQ(figees.nombre(), c.attendu) << c.colonne;
    }
    // Global mode unfreezes every column and enables editing. Going back to cell mode restores one
    // frozen column.
    b.f->edition().bouton_global().setChecked(true);
    EXPECT_EQ(figees.nombre(), 0);
    EXPECT_NE(b.f->vue_table().editTriggers(), QAbstractItemView::NoEditTriggers);
    b.f->edition().bouton_cellule().setChecked(true);
    EXPECT_EQ(figees.nombre(), 1);

    // Global mode over an empty table makes its blank row the first analysis.
    test::session_temporaire vide;
    fenetre_principale f(vide.session);
    f.edition().bouton_global().setChecked(true);
    EXPECT_EQ(vide.session.document.table.nb_analyses(), 1);
}

TEST(edition_fenetre, recherche_navigation_presse_papier) {
    banc b({'O'});
    b.t().ecrit(b.col("Libellé"), 4, "Source du Lez");
    b.choisit(1, "Ca");
    // The search "lez" finds "Source du Lez" despite the case difference, on analysis 4 (model row
    // 3), in the Libellé column.
    b.f->edition().champ_recherche().setText("lez");
    emit b.f->edition().bouton_suivant().clicked();
    EXPECT_EQ(b.f->vue_table().currentIndex().row(), 3);
    EXPECT_EQ(b.f->vue_table().currentIndex().column(), b.col("Libellé"));
    // The navigation buttons move the current column: anions goes to HCO3, cations goes to Ca and
    // the start button goes to column 1.
    emit b.f->edition().bouton_navigation(navigation_colonnes::anions).clicked();
    EXPECT_EQ(b.f->vue_table().currentIndex().column(), b.col("HCO3"));
    emit b.f->edition().bouton_navigation(navigation_colonnes::cations).clicked();
    EXPECT_EQ(b.f->vue_table().currentIndex().column(), b.col("Ca"));
    emit b.f->edition().bouton_navigation(navigation_colonnes::debut).clicked();
    EXPECT_EQ(b.f->vue_table().currentIndex().column(), 1);
    // F8: the column with its heading on the clipboard.
    b.choisit(1, "Nom");
    b.touche(Qt::Key_F8);
    EXPECT_EQ(QApplication::clipboard()->text(), "Nom\nS1\nS2\nS3\nS4\nS5\n");
}

TEST(edition_fenetre, tri_par_date_illisible) {
    banc b({});
    // The unreadable "hier" in row 3 stops the date sort. The single message names the row and the
    // text, the order stays as it was and the session is not marked modified.
    const char* dates[] = {"02/01/2001", "01/01/2001", "hier", "03/01/2001", "04/01/2001"};
    for (int r = 1; r <= 5; ++r)
        b.t().ecrit(b.col("Date"), r, dates[r - 1]);
    b.choisit(1, "Date");
    emit b.f->edition().bouton_tri(mode_tri::nombre_croissant).clicked();
    ASSERT_EQ(b.q.boite.messages.size(), 1u);
    EXPECT_NE(b.q.boite.messages[0].find("3"), std::string::npos);
    EXPECT_NE(b.q.boite.messages[0].find("hier"), std::string::npos);
    EXPECT_EQ(b.cellule(1, "Nom"), "S1");
    EXPECT_EQ(b.cellule(2, "Nom"), "S2");
    EXPECT_FALSE(b.s.session.modifie);
}

TEST(edition_fenetre, affichage_simplifie_et_grand_tableau) {
    banc b({});
    // The simplified display turns off the HCO3 calculation and sets minimum options. Leaving it
    // turns the HCO3 calculation back on, as it was before.
    b.s.session.panneau.calcul_hco3 = true;
    b.f->definit_affichage_simplifie(true);
    EXPECT_FALSE(b.s.session.panneau.calcul_hco3);
    EXPECT_TRUE(b.s.session.reglages.options_minimum);
    b.f->definit_affichage_simplifie(false);
    EXPECT_TRUE(b.s.session.panneau.calcul_hco3);
    EXPECT_FALSE(b.f->grand_tableau());
    // The big-table button toggles on each click and hides or shows the groups panel, checked
    // relative to the window.
    emit b.f->edition().bouton_grand_tableau().clicked();
    EXPECT_TRUE(b.f->grand_tableau());
    // The groups area (in its scroll area) is hidden with the other panels.
    EXPECT_FALSE(b.f->groupes().isVisibleTo(&*b.f));
    emit b.f->edition().bouton_grand_tableau().clicked();
    EXPECT_TRUE(b.f->groupes().isVisibleTo(&*b.f));
}

} // namespace
} // namespace ondavia
