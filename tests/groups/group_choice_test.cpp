// The group choice window's logic: proposed group, Ok in single and batch mode, labels.
#include "groups/group_choice.hpp"
#include "groups/group_tables.hpp"

#include "tests/groups/group_test_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using V = std::vector<std::string>;

V colonne(const table_analyses& t, const char* nom) {
    V v;
    const int c = t.cherche_colonne(nom);
    for (int r = 1; r <= t.nb_analyses(); ++r) v.push_back(t.cellule(c, r));
    return v;
}

void ecrit_colonne(table_analyses& t, const char* nom, const V& valeurs) {
    const int c = t.cherche_colonne(nom);
    for (std::size_t i = 0; i < valeurs.size(); ++i) t.ecrit(c, static_cast<int>(i) + 1, valeurs[i]);
}

// Names match ignoring case and surrounding spaces, and Korjinski opens the XY diagram. A single
// analysis's letter is uppercased and must be a Piper letter. A selection defaults to all three
// letters, given in the order C, A, L.
TEST(choix_groupe, diagramme_appelant_par_nom) {
    EXPECT_EQ(diagramme_depuis_nom("Piper"), diagramme_appelant::piper);
    EXPECT_EQ(diagramme_depuis_nom(" piper "), diagramme_appelant::piper);
    EXPECT_EQ(diagramme_depuis_nom("XY"), diagramme_appelant::xy);
    EXPECT_EQ(diagramme_depuis_nom("Korjinski"), diagramme_appelant::xy);
    EXPECT_EQ(diagramme_depuis_nom("Riverside/Wilcox"), diagramme_appelant::riverside);
    EXPECT_EQ(choix_pour_analyse(3, 'a', "Piper").lettres, "A");
    EXPECT_EQ(choix_pour_analyse(3, 'x', "Piper").lettres, "");
    EXPECT_EQ(choix_pour_selection({1}, "Piper").lettres, "CAL");
    EXPECT_EQ(choix_pour_selection({1}, "Piper", "lc").lettres, "CL");
}

TEST(choix_groupe, groupe_propose) {
    const auto style = table_style_par_defaut();
    struct cas {
        std::string groupe;
        int attendu;
    };
    // The proposed group is the analysis's group only when its trimmed text is exactly a number
    // from 1 to 30. "07", "31", text and empty all give 1.
    for (const auto& c : std::vector<cas>{{"7", 7}, {" 7 ", 7}, {"", 1}, {"07", 1}, {"x", 1}, {"31", 1}}) {
        const auto t = test::table_groupes({{"P", "", c.groupe}});
        EXPECT_EQ(groupe_propose(t, choix_pour_analyse(1, 'C', "Piper"), style), c.attendu) << c.groupe;
    }
    const auto t = test::table_groupes({{"P", "", "4"}});
    // Row 9 does not exist, so the proposal falls back to 1.
    EXPECT_EQ(groupe_propose(t, choix_pour_analyse(9, 'C', "XY"), style), 1);
}

TEST(choix_groupe, ok_pour_une_analyse) {
    auto t = test::table_groupes({{"P1", "", ""}, {"P2", "", "3"}});
    auto style = table_style_par_defaut();
    style.ecrit(sty_affiche, 3, ""); // hidden groups do not matter in single mode
    // In single mode the group 3 being hidden does not matter: the analysis is moved to 12.
    const auto b = applique_groupe(t, choix_pour_analyse(2, 'C', "Piper"), style, 12);
    ASSERT_TRUE(b.reussi());
    EXPECT_EQ(b.modifiees, 1);
    EXPECT_EQ(test::groupes_de(t), (V{"", "12"}));
}

TEST(choix_groupe, ok_refuse_sans_rien_changer) {
    auto t = test::table_groupes({{"P1", "", "2"}});
    const auto avant = t;
    const auto style = table_style_par_defaut();
    // An absent row, group 0, group 31 and an empty selection are each refused before anything is
    // written.
    EXPECT_FALSE(applique_groupe(t, choix_pour_analyse(5, 'C', "Piper"), style, 3).reussi());
    EXPECT_FALSE(applique_groupe(t, choix_pour_analyse(1, 'C', "Piper"), style, 0).reussi());
    EXPECT_FALSE(applique_groupe(t, choix_pour_analyse(1, 'C', "Piper"), style, 31).reussi());
    EXPECT_FALSE(applique_groupe(t, choix_pour_selection({}, "XY"), style, 3).reussi());
    EXPECT_EQ(t, avant);
}

TEST(choix_groupe, ok_par_lot_laisse_les_groupes_caches) {
    auto t = test::table_groupes(
        {{"A", "", "1"}, {"B", "", "2"}, {"C", "", ""}, {"D", "", "07"}, {"E", "", "1"}, {"F", "", "2"}});
    auto style = table_style_par_defaut();
    style.ecrit(sty_affiche, 2, " ");
    // Only rows whose group is shown are moved: rows 1 and 5 go to 9. Row 2 (hidden group 2), row
    // 3 (empty) and row 4 ("07") are left and counted. Row 99 is ignored and the repeated row 1 is
    // counted once.
    const auto b = applique_groupe(t, choix_pour_selection({4, 1, 2, 3, 1, 99, 5}, "XY"), style, 9);
    ASSERT_TRUE(b.reussi());
    EXPECT_EQ(test::groupes_de(t), (V{"9", "2", "", "07", "9", "2"}));
    EXPECT_EQ(b.modifiees, 2);
    EXPECT_EQ(b.laissees, 3);
    EXPECT_FALSE(b.message.empty());
}

TEST(choix_groupe, lettres_piper) {
    // The arguments are the letters held, the letters to add and the letters to remove. The result
    // is uppercased, put in the order C, A, L, and unknown letters are dropped.
    EXPECT_EQ(lettres_piper("lac", "", ""), "CAL");
    EXPECT_EQ(lettres_piper("L", "C", ""), "CL");
    EXPECT_EQ(lettres_piper("CAL", "", "a"), "CL");
    EXPECT_EQ(lettres_piper("xyz", "", ""), "");
}

TEST(choix_groupe, sigles_piper_d_une_analyse_et_d_une_selection) {
    auto t = test::table_groupes({{"A", "", ""}, {"B", "", ""}, {"C", "", ""}});
    ecrit_colonne(t, "Piper", {"L", "", "CAL"});
    // `true` adds the choice's letters and `false` removes them. Row 1 goes from "L" to "CL", and
    // row 3 loses A. The selection then adds CAL to rows 1 and 2, and removing L leaves "CA" and
    // "C".
    affiche_sigles(t, choix_pour_analyse(1, 'C', "Piper"), true);
    EXPECT_EQ(colonne(t, "Piper"), (V{"CL", "", "CAL"}));
    affiche_sigles(t, choix_pour_analyse(3, 'A', "Piper"), false);
    EXPECT_EQ(colonne(t, "Piper"), (V{"CL", "", "CL"}));
    affiche_sigles(t, choix_pour_selection({1, 2}, "Piper"), true);
    EXPECT_EQ(colonne(t, "Piper"), (V{"CAL", "CAL", "CL"}));
    affiche_sigles(t, choix_pour_selection({2, 3}, "Piper", "L"), false);
    EXPECT_EQ(colonne(t, "Piper"), (V{"CAL", "CA", "C"}));
}

TEST(choix_groupe, sigles_xy_et_riverside) {
    auto t = test::table_groupes({{"A", "", ""}, {"B", "", ""}});
    // The XY column is marked "oui" when shown and emptied when hidden. A Riverside choice changes
    // nothing in the table.
    const auto b = affiche_sigles(t, choix_pour_selection({2}, "XY"), true);
    EXPECT_EQ(b.modifiees, 1);
    EXPECT_EQ(colonne(t, "XY"), (V{"", "oui"}));
    affiche_sigles(t, choix_pour_analyse(2, ' ', "XY"), false);
    EXPECT_EQ(colonne(t, "XY"), (V{"", ""}));
    const auto avant = t;
    affiche_sigles(t, choix_pour_analyse(1, ' ', "Riverside"), true);
    tous_les_sigles(t, diagramme_appelant::riverside, true);
    EXPECT_EQ(t, avant);
}

TEST(choix_groupe, tous_les_sigles) {
    auto t = test::table_groupes({{"A", "", ""}, {"B", "", ""}});
    ecrit_colonne(t, "Piper", {"C", ""});
    // Both analyses change, since "C" becomes "CAL" and the empty cell is filled.
    EXPECT_EQ(tous_les_sigles(t, diagramme_appelant::piper, true).modifiees, 2);
    EXPECT_EQ(colonne(t, "Piper"), (V{"CAL", "CAL"}));
    tous_les_sigles(t, diagramme_appelant::piper, false);
    EXPECT_EQ(colonne(t, "Piper"), (V{"", ""}));
    tous_les_sigles(t, diagramme_appelant::xy, true);
    EXPECT_EQ(colonne(t, "XY"), (V{"oui", "oui"}));
}

TEST(choix_groupe, colonne_xy_absente) {
    auto t = test::table_groupes({{"A", "", ""}});
    // Clearing the XY heading removes the column, so both calls fail and the table is left
    // unchanged.
    t.ecrit(t.cherche_colonne("XY"), 0, "");
    const auto avant = t;
    EXPECT_FALSE(affiche_sigles(t, choix_pour_analyse(1, ' ', "XY"), true).reussi());
    EXPECT_FALSE(tous_les_sigles(t, diagramme_appelant::xy, true).reussi());
    EXPECT_EQ(t, avant);
}

} // namespace
} // namespace ondavia
