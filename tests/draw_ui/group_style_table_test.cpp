// The group style table of the diagram windows: typed cells, flag toggles, F9 copies and the
// colour dialog, checked on the document's tables.
#include "draw/ui/group_style_table.hpp"

#include "groups/group_tables.hpp"

#include "tests/draw_ui/draw_ui_fixture.hpp"

#include <QSignalSpy>
#include <QTest>

namespace ondavia {
namespace {

using test::fenetres_dessin;

// Each test gets a fresh default style grid and colour table, which the widget edits in place, so
// the tests read them directly after each action.
class tableau_styles_test : public fenetres_dessin {
  protected:
    grille_texte style_ = table_style_par_defaut();
    table_couleurs_groupes couleurs_ = couleurs_groupes_par_defaut();
};

TEST_F(tableau_styles_test, saisie_et_double_clic_ecrivent_dans_la_table) {
    tableau_styles t(style_, couleurs_);
    QSignalSpy modifies(&t, &tableau_styles::styles_modifies);
    EXPECT_EQ(t.item(3, sty_taille)->text(), "9");
    t.item(3, sty_taille)->setText("14");
    // Widget row 3, column sty_taille maps to cellule(sty_taille, 3): the grid takes the column
    // first.
    EXPECT_EQ(style_.cellule(sty_taille, 3), "14");
    t.item(2, sty_legende)->setText("Sources");
    EXPECT_EQ(style_.cellule(sty_legende, 2), "Sources");
    // Each typed edit writes through at once and emits styles_modifies once.
    EXPECT_EQ(modifies.count(), 2);
    // Flags toggle by a double click; other columns and the heading row do not.
    struct cas {
        int ligne, colonne;
        std::string avant, apres;
    } const table[] = {
        {4, sty_affiche, "x", ""}, {4, sty_plein, "x", ""}, {5, sty_croix, "", "x"}, {5, sty_penche, "", "x"},
        {6, sty_taille, "9", "9"}, {0, sty_affiche, style_.cellule(sty_affiche, 0), style_.cellule(sty_affiche, 0)},
    };
    // A double click toggles "x" only in the four flag columns; sty_taille and the heading row
    // stay as they were. The count rises from 2 to 6, so the two edits that change nothing emit no
    // signal.
    for (const cas& c : table) {
        SCOPED_TRACE(c.ligne * 100 + c.colonne);
        EXPECT_EQ(style_.cellule(c.colonne, c.ligne), c.avant);
        emit t.cellDoubleClicked(c.ligne, c.colonne);
        EXPECT_EQ(style_.cellule(c.colonne, c.ligne), c.apres);
        // Row 0 is skipped because it shows catalogue headings, not the grid's text.
        if (c.ligne > 0) EXPECT_EQ(t.item(c.ligne, c.colonne)->text().toStdString(), c.apres);
    }
    EXPECT_EQ(modifies.count(), 6);
    // The heading row shows the headings of the language in force.
    EXPECT_EQ(t.item(0, sty_affiche)->text(), "#382");
    EXPECT_EQ(t.item(0, sty_groupe)->text(), "#381");
}

TEST_F(tableau_styles_test, f9_recopie_vers_le_bas_apres_confirmation) {
    tableau_styles t(style_, couleurs_);
    t.show();
    style_.ecrit(sty_taille, 28, "12");
    t.rafraichit();
    t.setCurrentCell(28, sty_taille);
    repond({'N'});
    // Answering 'N' leaves the rows below untouched; 'O' then copies 12 to every row below row 28,
    // while row 27 above keeps 9.
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(style_.cellule(sty_taille, 29), "9");
    repond({'O'});
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(style_.cellule(sty_taille, 29), "12");
    EXPECT_EQ(style_.cellule(sty_taille, 30), "12");
    EXPECT_EQ(style_.cellule(sty_taille, 27), "9");
    ASSERT_EQ(reponses_.questions.size(), 1u);
    EXPECT_EQ(reponses_.questions[0].texte, "12 #303");
    // On Bord, the border colour goes down.
    t.setCurrentCell(29, sty_bord);
    repond({'O'});
    QTest::keyClick(&t, Qt::Key_F9);
    // On the sty_bord column, F9 copies the border colour in the colour table rather than grid
    // text.
    EXPECT_EQ(couleurs_[30].bord, couleurs_[29].bord);
}

TEST_F(tableau_styles_test, clic_droit_sur_gr_et_bord_change_les_couleurs) {
    tableau_styles t(style_, couleurs_);
    QSignalSpy modifies(&t, &tableau_styles::styles_modifies);
    t.definit_choix_couleur([](QColor) { return QColor(10, 20, 30); });
    // The second argument picks the border (true) or the fill (false); the fill shows as the
    // background of the group cell.
    t.choisit_couleur(7, false);
    EXPECT_EQ(couleurs_[7].fond, rgb(10, 20, 30));
    t.choisit_couleur(0, true); // the heading row edits entry 0
    EXPECT_EQ(couleurs_[0].bord, rgb(10, 20, 30));
    EXPECT_EQ(t.item(7, sty_groupe)->background().color(), QColor(10, 20, 30));
    // An invalid QColor counts as cancelled: the table is left unchanged and no signal is emitted,
    // so the count stays at 2.
    t.definit_choix_couleur([](QColor) { return QColor(); }); // cancelled
    const auto avant = couleurs_;
    t.choisit_couleur(8, true);
    EXPECT_EQ(couleurs_, avant);
    EXPECT_EQ(modifies.count(), 2);
}

} // namespace
} // namespace ondavia
