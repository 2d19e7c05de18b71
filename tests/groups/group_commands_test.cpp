// The main window's group commands: their questions and what each answer does.
#include "core/questions.hpp"
#include "groups/group_commands.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include "tests/groups/group_test_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using V = std::vector<std::string>;

// Scripted answers in force for one test; every message is message n written "#n".
class commandes : public ::testing::Test {
  protected:
    // SetUp fills the catalogue so that entry n reads "#n" for n from 1 to 1200, with entry 0 a
    // single space. Every expected title, text and message below is therefore written as the
    // message numbers it joins, with the numbers and spaces the command inserts between them.
    void SetUp() override {
        std::vector<std::string> cat{" "};
        for (int n = 1; n <= 1200; ++n) cat.push_back("#" + std::to_string(n));
        definit_catalogue(cat);
    }
    // definit_questions_courantes keeps a pointer to boite_, which dies with the fixture, so
    // TearDown detaches it before the next test. It also puts back the one-entry catalogue.
    void TearDown() override {
        definit_questions_courantes(nullptr);
        definit_catalogue({" "});
    }
    // Replaces the scripted answers with r, one character for each question in the order asked,
    // and installs boite_ as the current source. The returned reference records the questions and
    // messages of the commands that follow. Calling it again rebuilds boite_, so each call starts
    // a fresh record and invalidates nothing but the old contents.
    reponses_scriptees& repond(std::vector<char> r) {
        boite_ = reponses_scriptees(std::move(r));
        definit_questions_courantes(&boite_);
        return boite_;
    }
    reponses_scriptees boite_;
};

TEST_F(commandes, colonne_groupe_remplir_vider_annuler) {
    auto t = test::table_groupes({{"A", "", "1"}, {"B", "", ""}});
    auto l = table_legendes_par_defaut();
    l.ecrit(leg_legende, 4, "Nappe");
    memoire_groupes m;
    struct cas {
        char reponse;
        V attendu;
        bool modifie;
    };
    // The cases run in order on the same table and memory, so each expectation depends on the one
    // before. 'E' leaves {"1", ""} untouched and reports no change. 'O' writes 4 into both rows.
    // 'N' then empties those 4s.
    for (const auto& c : std::vector<cas>{{'E', {"1", ""}, false}, {'O', {"4", "4"}, true}, {'N', {"", ""}, true}}) {
        auto& q = repond({c.reponse});
        const auto b = commande_colonne_groupe(t, l, 4, m);
        EXPECT_EQ(test::groupes_de(t), c.attendu);
        EXPECT_EQ(b.modifie, c.modifie);
        // Each answer follows exactly one question: title 135, with a text that names group 4 and
        // its legend two spaces apart after message 137.
        ASSERT_EQ(q.questions.size(), 1u);
        EXPECT_EQ(q.questions[0].titre, "#135");
        EXPECT_NE(q.questions[0].texte.find("#137 4  Nappe"), std::string::npos);
    }
}

TEST_F(commandes, noms_vers_legendes_choisit_la_colonne) {
    auto t = test::table_groupes({{"N1", "L1", ""}});
    auto l = table_legendes_par_defaut();
    std::optional<colonne_cle> cle;
    // 'N' picks the label column: cle becomes libelles, and legend 1 takes L1 from the label
    // rather than N1 from the name. The title joins message 170, the group count 30 and message
    // 171.
    auto& q = repond({'N'});
    EXPECT_TRUE(commande_noms_vers_legendes(t, l, cle).modifie);
    EXPECT_EQ(cle, colonne_cle::libelles);
    EXPECT_EQ(l.cellule(leg_legende, 1), "L1");
    EXPECT_EQ(q.questions[0].titre, "#170 30 #171");
    // A second run answered 'E' is cancelled, and the legend written just before stays "x", so a
    // cancelled run overwrites nothing.
    repond({'E'});
    l.ecrit(leg_legende, 1, "x");
    EXPECT_TRUE(commande_noms_vers_legendes(t, l, cle).annulee);
    EXPECT_EQ(l.cellule(leg_legende, 1), "x");
}

TEST_F(commandes, echantillons_puis_annuler_rend_les_legendes) {
    const auto t = test::table_groupes({{"P1a", "", ""}, {"P1b", "", ""}, {"P2a", "", ""}});
    auto l = table_legendes_par_defaut();
    l.ecrit(leg_legende, 1, "avant");
    l.ecrit(leg_legende, 2, "deux");
    const auto origine = l;
    memoire_groupes m;
    // With r.caracteres = 2, P1a and P1b share the key "P1", found twice, and it becomes legend 1.
    // "P2" is found once and makes no legend, and the old legend 2 "deux" is cleared. The message
    // reports 1 legend after 341 and 2 after 342.
    auto& q = repond({'O'});
    reglage_echantillons r;
    r.caracteres = 2;
    const auto b = commande_echantillons_vers_legendes(t, l, r, m);
    EXPECT_TRUE(b.modifie);
    EXPECT_EQ(l.cellule(leg_legende, 1), "P1");
    EXPECT_EQ(l.cellule(leg_legende, 2), "");
    ASSERT_EQ(q.messages.size(), 1u);
    EXPECT_EQ(q.messages[0], "1 #341 2 #342");

    // commande_annule takes a writable table while t is const, so the undo runs on a copy.
    // Equality with origine shows that the samples command saved the whole legend table in m.
    auto tt = t;
    commande_annule(tt, l, m);
    EXPECT_EQ(l, origine);
}

TEST_F(commandes, traiter_demande_s_il_faut_vider) {
    for (char reponse : {'O', 'N', 'E'}) {
        auto t = test::table_groupes({{"A", "", "5"}, {"B", "", "6"}});
        auto l = table_legendes_par_defaut();
        l.ecrit(leg_legende, 2, "a");
        memoire_groupes m;
        auto& q = repond({reponse});
        const auto b = commande_traite(t, l, {}, m);
        // Legend 2 is "a" and matches A, so A becomes 2 under 'O' and 'N' alike. Clearing first
        // also empties B's 6, so the second count in the message is 2 rows against 1. 'E' cancels
        // and leaves 5 and 6.
        const V attendu = reponse == 'O' ? V{"2", ""} : reponse == 'N' ? V{"2", "6"} : V{"5", "6"};
        EXPECT_EQ(test::groupes_de(t), attendu) << reponse;
        EXPECT_EQ(b.annulee, reponse == 'E');
        if (reponse != 'E') {
            ASSERT_EQ(q.messages.size(), 1u);
            EXPECT_EQ(q.messages[0], reponse == 'O' ? "1 #343 2 #344" : "1 #343 1 #344");
        }
    }
}

TEST_F(commandes, desaffecter_puis_annuler) {
    auto t = test::table_groupes({{"A", "", "5"}, {"B", "", "6"}});
    auto l = table_legendes_par_defaut();
    l.ecrit(leg_legende, 3, "garde");
    memoire_groupes m;
    // 'N' refuses the unassign: the command reports annulee and the groups stay 5 and 6.
    repond({'N'});
    EXPECT_TRUE(commande_desaffecte_tout(t, m).annulee);
    EXPECT_EQ(test::groupes_de(t), (V{"5", "6"}));
    // One script of two 'O' answers serves both commands. The questions it records are titled 338
    // and then 336, in the order they were asked.
    auto& q = repond({'O', 'O'});
    EXPECT_TRUE(commande_desaffecte_tout(t, m).modifie);
    EXPECT_EQ(test::groupes_de(t), (V{"", ""}));
    // The undo brings back 5 and 6. Legend 3 survives because unassigning saved only the groups.
    EXPECT_TRUE(commande_annule(t, l, m).modifie);
    EXPECT_EQ(test::groupes_de(t), (V{"5", "6"}));
    EXPECT_EQ(l.cellule(leg_legende, 3), "garde");
    EXPECT_EQ(q.questions[0].titre, "#338");
    EXPECT_EQ(q.questions[1].titre, "#336");
}

TEST_F(commandes, annuler_sans_memoire_informe) {
    auto t = test::table_groupes({{"A", "", "5"}});
    auto l = table_legendes_par_defaut();
    // The script is empty: undo with an empty memory asks no question, reports no change and shows
    // only message 357.
    auto& q = repond({});
    EXPECT_FALSE(commande_annule(t, l, {}).modifie);
    EXPECT_TRUE(q.questions.empty());
    EXPECT_EQ(q.messages, V{"#357"});
}

TEST_F(commandes, edition_des_legendes_confirmee) {
    auto l = table_legendes_par_defaut();
    l.ecrit(leg_legende, 2, "b");
    l.ecrit(leg_legende, 3, "a");
    // 'N' cancels the sort from group 1 and leaves "b" in group 2.
    repond({'N'});
    EXPECT_TRUE(commande_trie_legendes(l, 1).annulee);
    EXPECT_EQ(l.cellule(leg_legende, 2), "b");
    // Three 'O' answers serve the sort from group 2, the copy down from 29 and the clear from 3,
    // in that order. Their question texts are recorded in the same order. Sorting from group 2
    // swaps "b" and "a".
    auto& q = repond({'O', 'O', 'O'});
    EXPECT_TRUE(commande_trie_legendes(l, 2).modifie);
    EXPECT_EQ(l.cellule(leg_legende, 2), "a");
    EXPECT_TRUE(commande_recopie_legende(l, 29).annulee == false);
    EXPECT_TRUE(commande_efface_legendes(l, 3).modifie);
    EXPECT_EQ(l.cellule(leg_legende, 3), "");
    EXPECT_EQ(q.questions[0].texte, "#936 ?");
    EXPECT_EQ(q.questions[1].texte, "< > #303");
    EXPECT_EQ(q.questions[2].texte, "#813");
}

TEST_F(commandes, coller_annonce_les_lignes_en_trop) {
    auto l = table_legendes_par_defaut();
    auto& q = repond({'O'});
    // Pasting three lines at group 30 writes only "x". The message counts the 2 lines with no
    // group left to take them, and the confirmation question quotes the pasted text whole.
    const auto b = commande_colle_legendes(l, 30, "x\ny\nz");
    EXPECT_TRUE(b.modifie);
    EXPECT_EQ(l.cellule(leg_legende, 30), "x");
    EXPECT_EQ(q.messages, V{"2 #358"});
    EXPECT_NE(q.questions[0].texte.find("x\ny\nz"), std::string::npos);
}

} // namespace
} // namespace ondavia
