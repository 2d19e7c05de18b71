// The groups area of the main window: legend buttons, group commands and the grouping
// panel, driven through their buttons and checked on the document.
#include "groups/group_tables.hpp"
#include "groups/ui/group_number_dialogs.hpp"
#include "groups/ui/groups_panel.hpp"
#include "groups/ui/legend_table_widget.hpp"

#include "tests/groups_ui/groups_ui_fixture.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace ondavia {
namespace {

using test::fenetres_groupes;

// Collects the "Groupe" cell of analyses 1 to nb_analyses in row order, so a test can compare
// every group assignment at once.
std::vector<std::string> groupes(const document_ondavia& d) {
    std::vector<std::string> g;
    for (int r = 1; r <= d.table.nb_analyses(); ++r) g.push_back(d.table.cellule(d.table.cherche_colonne("Groupe"), r));
    return g;
}

TEST_F(fenetres_groupes, panneau_trier_effacer_copier_coller) {
    auto d = document_avec({});
    d.legendes.ecrit(leg_legende, 1, "garde");
    d.legendes.ecrit(leg_legende, 3, "b");
    d.legendes.ecrit(leg_legende, 4, "A");
    panneau_groupes p(d);
    QSignalSpy legendes(&p, &panneau_groupes::legendes_modifiees);
    // Sorting starts at the current group 2, so "garde" in group 1 stays put; groups 2 to 4 held
    // "", "b" and "A" and come out as "A", "b", with the empty legend moved behind them.
    p.legendes().definit_groupe_courant(2);
    repond({'O'});
    p.bouton(329).click(); // Trier
    EXPECT_EQ(d.legendes.cellule(leg_legende, 2), "A");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 3), "b");
    // Table rows count from 0, so row 1 shows group 2; the widget shows the sorted legends without
    // a separate reload.
    EXPECT_EQ(p.legendes().item(1, leg_legende)->text(), "A");

    p.bouton(330).click(); // Copier
    // The copy takes group 1 as well, although the current group is 2, joins the legends with "\n"
    // and ends without a trailing break.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "garde\nA\nb");
    EXPECT_EQ(reponses_.messages.back(), "#332");

    repond({'O'});
    p.bouton(292).click(); // Effacer from group 2
    // Clearing starts at the current group: group 1 keeps its legend while group 2 is emptied.
    EXPECT_EQ(d.legendes.cellule(leg_legende, 1), "garde");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 2), "");

    // Clipboard lines end in "\r\n" with a trailing break; pasting at group 29 puts "x" in 29 and
    // "y" in 30, the last group of the table.
    QGuiApplication::clipboard()->setText("x\r\ny\r\n");
    p.legendes().definit_groupe_courant(29);
    repond({'O'});
    p.bouton(331).click(); // Coller
    EXPECT_EQ(d.legendes.cellule(leg_legende, 29), "x");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 30), "y");
    // Three signals: sorting, clearing and pasting each change the legends, while copying does
    // not.
    EXPECT_EQ(legendes.count(), 3);
}

TEST_F(fenetres_groupes, panneau_regroupement_traiter_annuler_desaffecter) {
    auto d = document_avec({{"Puits 1", "9"}, {"Source", ""}, {"puits 2", "3"}});
    d.legendes.ecrit(leg_legende, 2, "PUITS");
    panneau_groupes p(d);
    QSignalSpy modifies(&p, &panneau_groupes::groupes_modifies);
    EXPECT_FALSE(p.regroupement_visible());
    // The grouping panel starts hidden, and the Grouper button shows it.
    p.bouton(312).click(); // Grouper
    EXPECT_TRUE(p.regroupement_visible());
    auto r = p.reglage();
    EXPECT_TRUE(r.sans_casse);
    // With case ignored and start-of-text comparison, legend "PUITS" of group 2 matches both
    // "Puits 1" and "puits 2".
    r.comparaison = mode_comparaison::debut;
    p.definit_reglage(r);

    repond({'N'});
    p.bouton(325).click(); // Traiter, keeping the other groups
    // Answer 'N' leaves the other assignments alone: both wells move from 9 and 3 to group 2, and
    // "Source" keeps its empty group.
    EXPECT_EQ(groupes(d), (std::vector<std::string>{"2", "", "2"}));
    EXPECT_EQ(reponses_.messages.back(), "2 #343 2 #344");

    repond({'O'});
    p.bouton(326).click(); // Annuler la dernière modification
    // Undo restores the assignments from before the last treatment.
    EXPECT_EQ(groupes(d), (std::vector<std::string>{"9", "", "3"}));

    repond({'O'});
    p.bouton(327).click(); // désaffecter tout
    EXPECT_EQ(groupes(d), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(reponses_.questions.back().titre, "#338");
    // groupes_modifies fired once each for treat, undo and unassign, and none of them touched the
    // legends.
    EXPECT_EQ(modifies.count(), 3);
    EXPECT_EQ(d.legendes.cellule(leg_legende, 2), "PUITS");
}

TEST_F(fenetres_groupes, panneau_legendes_generees) {
    auto d = document_avec({{"P1a", ""}, {"P1b", ""}, {"P2a", ""}});
    panneau_groupes p(d);
    repond({'O'});
    // Each analysis name becomes the legend of its own group, numbered 1 to 3 in row order.
    p.bouton(310).click(); // Nom/Libellé => Légende, Names
    EXPECT_EQ(d.legendes.cellule(leg_legende, 3), "P2a");
    EXPECT_EQ(groupes(d), (std::vector<std::string>{"1", "2", "3"}));

    dialogue_echantillons dialogue;
    dialogue.champ_caracteres().setText("2");
    dialogue.bouton_libelles().click();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.reglage(1).cle, colonne_cle::libelles);
    dialogue_echantillons noms;
    noms.champ_caracteres().setText("2");
    noms.bouton_noms().click();
    // The names button accepts the dialog, and the typed count of 2 becomes both the minimum and
    // the length.
    const auto r = noms.reglage(1);
    EXPECT_EQ(r.minimum, 2);
    EXPECT_EQ(r.caracteres, 2);
    // Names cut to 2 characters give "P1", "P1", "P2"; only "P1" reaches the minimum of 2
    // occurrences, so it becomes legend 1 and the previous legend 2 is cleared. The panel then
    // opens with start-of-text comparison.
    p.echantillons_vers_legendes(r, noms.caracteres_donnes());
    EXPECT_EQ(d.legendes.cellule(leg_legende, 1), "P1");
    EXPECT_EQ(d.legendes.cellule(leg_legende, 2), "");
    EXPECT_TRUE(p.regroupement_visible());
    EXPECT_EQ(p.reglage().comparaison, mode_comparaison::debut);
    EXPECT_EQ(reponses_.messages.back(), "1 #341 2 #342");

    repond({'O'});
    // Undo covers generated legends too: the names written by button 310 come back.
    p.bouton(326).click(); // undo brings the names back as legends
    EXPECT_EQ(d.legendes.cellule(leg_legende, 3), "P2a");
}

TEST_F(fenetres_groupes, panneau_groupes_cycliques_et_colonne) {
    auto d = document_avec({{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}});
    d.legendes.ecrit(leg_legende, 1, "un");
    d.legendes.ecrit(leg_legende, 2, "deux");
    panneau_groupes p(d);
    dialogue_groupes_cycliques dialogue(2);
    EXPECT_EQ(dialogue.champ_nombre().text(), "2");
    dialogue.champ_nombre().setText("3");
    dialogue.bouton_remplir().click();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    // Assignment starts at analysis row 2, given by the callback, so row 1 keeps its empty group.
    p.definit_ligne_analyse([] { return 2; });
    p.groupes_cycliques(dialogue.nombre());
    // With 3 groups, rows 2 to 5 get 1, 2 and 3, and then 1 again.
    EXPECT_EQ(groupes(d), (std::vector<std::string>{"", "1", "2", "3", "1"}));

    p.legendes().definit_groupe_courant(7);
    repond({'O'});
    // Answer 'O' writes the current group 7 into every row; answer 'E' below leaves the column
    // unchanged.
    p.menu_colonne_groupe();
    EXPECT_EQ(groupes(d), (std::vector<std::string>(5, "7")));
    repond({'E'});
    p.menu_colonne_groupe();
    EXPECT_EQ(groupes(d), (std::vector<std::string>(5, "7")));
}

} // namespace
} // namespace ondavia
