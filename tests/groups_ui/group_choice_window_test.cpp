// The group choice window driven through its widgets: Ok, Cancel, double click, batch mode
// and the label buttons, checked on the cells of the analysis table.
#include "groups/group_tables.hpp"
#include "groups/ui/group_choice_window.hpp"

#include "tests/groups_ui/groups_ui_fixture.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace ondavia {
namespace {

using test::fenetres_groupes;

TEST_F(fenetres_groupes, une_analyse_ok_donne_le_groupe_choisi) {
    auto d = document_avec({{"P1", "1"}, {"Puits", "5"}, {"P3", ""}});
    fenetre_choix_groupe f(d);
    QSignalSpy modifies(&f, &fenetre_choix_groupe::groupes_modifies);
    // Analysis 2 opens with its group 5 selected. The label joins messages 360, 361 and 362 with
    // the analysis number, name and group.
    f.ouvre_pour_analyse(2, 'C', "Piper");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.groupe_choisi(), 5);
    EXPECT_EQ(f.etiquette_analyse().text(), "#360 2     #361 Puits     #362 5");
    // Table row i shows group i + 1, so row 8 is group 9. Ok writes 9 only into analysis 2, emits
    // one change and hides the window.
    f.table_styles().setCurrentCell(8, 2);
    f.bouton_ok().click();
    EXPECT_EQ(cellule(d, "Groupe", 2), "9");
    EXPECT_EQ(cellule(d, "Groupe", 1), "1");
    EXPECT_EQ(modifies.count(), 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(fenetres_groupes, annuler_et_echap_ne_changent_rien) {
    auto d = document_avec({{"P1", "1"}});
    fenetre_choix_groupe f(d);
    QSignalSpy modifies(&f, &fenetre_choix_groupe::groupes_modifies);
    f.ouvre_pour_analyse(1, 'L', "XY");
    f.choisit_groupe(12);
    // Cancel and Escape both hide the window without writing the chosen 12 or emitting a change.
    f.bouton_annuler().click();
    EXPECT_FALSE(f.isVisible());
    f.ouvre_pour_analyse(1, 'L', "XY");
    f.choisit_groupe(12);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(cellule(d, "Groupe", 1), "1");
    EXPECT_EQ(modifies.count(), 0);
}

TEST_F(fenetres_groupes, double_clic_sur_une_ligne) {
    auto d = document_avec({{"P1", "07"}});
    fenetre_choix_groupe f(d);
    f.resize(720, 640);
    f.ouvre_pour_analyse(1, 'C', "Piper");
    // "07" resolves to no group, so the selection starts at group 1.
    EXPECT_EQ(f.groupe_choisi(), 1); // "07" names no group
    auto& t = f.table_styles();
    t.scrollToItem(t.item(3, 2));
    const QRect zone = t.visualRect(t.model()->index(3, 2));
    // A view takes a double click only on the cell that the first click pressed.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, zone.center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, zone.center());
    // The double click on row 3 writes group 4 at once, without Ok.
    EXPECT_EQ(cellule(d, "Groupe", 1), "4");
}

TEST_F(fenetres_groupes, table_de_style_du_diagramme_appelant) {
    auto d = document_avec({{"P1", ""}});
    d.piper.style.ecrit(sty_legende, 3, "du Piper");
    d.xy.style.ecrit(sty_legende, 3, "du XY");
    d.xy.style.ecrit(sty_groupe, 3, "3");
    fenetre_choix_groupe f(d);
    f.ouvre_pour_analyse(1, 'C', "Piper");
    // Piper reads the Piper style table while Riverside reads the xy one. Row 2 shows group 3.
    // Headers, tooltips and the title come from catalogue messages.
    EXPECT_EQ(f.table_styles().item(2, sty_legende)->text(), "du Piper");
    EXPECT_EQ(f.table_styles().horizontalHeaderItem(0)->text(), "#381");
    EXPECT_EQ(f.table_styles().horizontalHeaderItem(sty_taille)->toolTip(), "#659");
    EXPECT_EQ(f.windowTitle(), "#359");
    f.ouvre_pour_analyse(1, 'C', "Riverside");
    EXPECT_EQ(f.table_styles().item(2, sty_legende)->text(), "du XY");
    // The group cell is painted with the group's fill colour.
    const auto fond = d.couleurs[3].fond;
    EXPECT_EQ(f.table_styles().item(2, sty_groupe)->background().color(),
              QColor(rouge(fond), vert(fond), bleu(fond)));
}

TEST_F(fenetres_groupes, lot_laisse_les_groupes_caches) {
    auto d = document_avec({{"A", "1"}, {"B", "2"}, {"C", ""}, {"D", "1"}});
    d.xy.style.ecrit(sty_affiche, 2, "");
    fenetre_choix_groupe f(d);
    QSignalSpy modifies(&f, &fenetre_choix_groupe::groupes_modifies);
    QSignalSpy fin_lot(&f, &fenetre_choix_groupe::lot_termine);
    // Rows 1 to 3 go through the XY style, which hides group 2.
    f.ouvre_pour_selection({1, 2, 3}, "XY");
    EXPECT_TRUE(f.etiquette_analyse().text().startsWith("#549"));
    f.choisit_groupe(6);
    f.bouton_ok().click();
    // Of the three selected rows only A takes group 6. B, in hidden group 2, and C, with an empty
    // group cell, keep theirs, and D was not selected. The one message reports 2.
    EXPECT_EQ(cellule(d, "Groupe", 1), "6");
    EXPECT_EQ(cellule(d, "Groupe", 2), "2");
    EXPECT_EQ(cellule(d, "Groupe", 3), "");
    EXPECT_EQ(cellule(d, "Groupe", 4), "1");
    EXPECT_EQ(modifies.count(), 1);
    EXPECT_EQ(fin_lot.count(), 1);
    ASSERT_EQ(reponses_.messages.size(), 1u);
    EXPECT_EQ(reponses_.messages[0], "2 #389");
}

TEST_F(fenetres_groupes, sigles_piper) {
    auto d = document_avec({{"A", ""}, {"B", ""}});
    d.table.ecrit(d.table.cherche_colonne("Piper"), 1, "L");
    fenetre_choix_groupe f(d);
    QSignalSpy sigles(&f, &fenetre_choix_groupe::sigles_modifies);
    f.ouvre_pour_analyse(1, 'A', "Piper");
    // The letter given on opening is added to the Piper cell and then removed: "L" becomes "AL"
    // and back.
    f.bouton_afficher().click();
    EXPECT_EQ(cellule(d, "Piper", 1), "AL");
    f.bouton_effacer().click();
    EXPECT_EQ(cellule(d, "Piper", 1), "L");
    // 'N' declines the first display-all, so row 2 stays empty. 'O' accepts the second, and both
    // rows read "CAL". Three changes are signalled, since the declined click emits none.
    repond({'N', 'O'});
    f.bouton_tous_afficher().click();
    EXPECT_EQ(cellule(d, "Piper", 2), "");
    f.bouton_tous_afficher().click();
    EXPECT_EQ(cellule(d, "Piper", 1), "CAL");
    EXPECT_EQ(cellule(d, "Piper", 2), "CAL");
    EXPECT_EQ(reponses_.questions.at(1).texte, "#1127");
    EXPECT_EQ(sigles.count(), 3);
}

TEST_F(fenetres_groupes, sigles_xy_et_riverside) {
    auto d = document_avec({{"A", ""}, {"B", ""}});
    fenetre_choix_groupe f(d);
    f.ouvre_pour_selection({2}, "XY");
    // In XY the show button writes "oui" for selected row 2, and clear-all, confirmed after
    // question 1126, empties it.
    f.bouton_afficher().click();
    EXPECT_EQ(cellule(d, "XY", 2), "oui");
    repond({'O'});
    f.bouton_tous_effacer().click();
    EXPECT_EQ(cellule(d, "XY", 2), "");
    EXPECT_EQ(reponses_.questions.at(0).texte, "#1126");
    // With a space as letter under Riverside, both show buttons are disabled.
    f.ouvre_pour_analyse(1, ' ', "Riverside");
    EXPECT_FALSE(f.bouton_afficher().isEnabled());
    EXPECT_FALSE(f.bouton_tous_afficher().isEnabled());
}

} // namespace
} // namespace ondavia
