// The legend table of the main window: current group, editing, F9 and colours.
#include "groups/group_tables.hpp"
#include "groups/ui/legend_table_widget.hpp"

#include "tests/groups_ui/groups_ui_fixture.hpp"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace ondavia {
namespace {

using test::fenetres_groupes;

TEST_F(fenetres_groupes, tableau_legendes_groupe_courant_et_couleurs) {
    document_ondavia d;
    d.legendes.ecrit(leg_legende, 2, "Source");
    tableau_legendes t(d);
    // There is one row per group, 30 in all, and four columns; group 1 is current by default.
    EXPECT_EQ(t.rowCount(), 30);
    EXPECT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.groupe_courant(), 1);
    t.definit_groupe_courant(7);
    EXPECT_EQ(t.groupe_courant(), 7);
    // A group above 30 is clamped to the last group.
    t.definit_groupe_courant(40);
    EXPECT_EQ(t.groupe_courant(), 30);
    // Row indices start at 0, so row 1 holds group 2 and row 29 shows "30".
    EXPECT_EQ(t.item(1, leg_legende)->text(), "Source");
    EXPECT_EQ(t.item(29, leg_groupe)->text(), "30");
    EXPECT_EQ(t.horizontalHeaderItem(leg_fond)->text(), "#306");
    // Colours are indexed by group number, so couleurs[5] paints row 4; the fill and border cells
    // each show their colour as a background.
    const auto c = d.couleurs[5];
    EXPECT_EQ(t.item(4, leg_fond)->background().color(), QColor(rouge(c.fond), vert(c.fond), bleu(c.fond)));
    EXPECT_EQ(t.item(4, leg_bord)->background().color(), QColor(rouge(c.bord), vert(c.bord), bleu(c.bord)));
    // The group number column can't be edited.
    EXPECT_FALSE(t.item(4, leg_groupe)->flags() & Qt::ItemIsEditable);
}

TEST_F(fenetres_groupes, tableau_legendes_edition_et_f9) {
    document_ondavia d;
    tableau_legendes t(d);
    QSignalSpy modifiees(&t, &tableau_legendes::legendes_modifiees);
    // Editing the cell of row 27 writes group 28 in the document and emits legendes_modifiees
    // once.
    t.item(27, leg_legende)->setText("Nappe");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 28), "Nappe");
    EXPECT_EQ(modifiees.count(), 1);

    t.definit_groupe_courant(28);
    // F9 asks first, and with 'N' nothing is copied.
    repond({'N'});
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(d.legendes.cellule(leg_legende, 29), "");
    repond({'O'});
    // With 'O' the legend of current group 28 is copied into each following group up to 30; group
    // 27 before it is untouched, and one more signal is emitted.
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(d.legendes.cellule(leg_legende, 29), "Nappe");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 30), "Nappe");
    EXPECT_EQ(t.item(29, leg_legende)->text(), "Nappe");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 27), "");
    EXPECT_EQ(modifiees.count(), 2);
}

TEST_F(fenetres_groupes, tableau_legendes_rafraichi_apres_une_operation) {
    document_ondavia d;
    tableau_legendes t(d);
    QSignalSpy modifiees(&t, &tableau_legendes::legendes_modifiees);
    d.legendes.ecrit(leg_legende, 4, "calculée");
    t.rafraichit();
    EXPECT_EQ(t.item(3, leg_legende)->text(), "calculée");
    EXPECT_EQ(modifiees.count(), 0); // reloading is not an edit
}

} // namespace
} // namespace ondavia
