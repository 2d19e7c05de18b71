// The computation panel's values as plain data: the options of the pass built from them, the
// exclusive boxes, the H+ mode rule, the correction factor row, and the pass of the session
// with its progress and stop.
#include "app/computation_panel.hpp"
#include "app/computation_run.hpp"
#include "app/session.hpp"

#include "core/cell_numbers.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ondavia {
namespace {

// A named case: a change to a default panel and the checks on the options built from it.
struct cas_options {
    const char* nom;
    std::function<void(panneau_calcul&)> regle;
    std::function<void(const options_calcul&)> verifie;
};

TEST(panneau_calcul_logique, options_depuis_les_valeurs_du_panneau) {
    const cas_options cas[] = {
        {"défauts", [](panneau_calcul&) {},
         [](const options_calcul& o) {
             EXPECT_TRUE(o.avec_h);
             EXPECT_EQ(o.modele, modele_activite::wateq_debye_huckel);
             EXPECT_EQ(o.choix_hco3, calcul_hco3::ne_pas_modifier);
             EXPECT_FALSE(o.calcul_al_actif);
             EXPECT_FALSE(o.facteurs_correctifs);
             EXPECT_FALSE(o.correction_bca);
             EXPECT_EQ(o.temperature_table, 25);
         }},
        {"sans H+ et Davies",
         [](panneau_calcul& p) {
             // Approximation item 4 selects Davies.
             p.mode_avec_h = false;
             p.approximation = 4;
         },
         [](const options_calcul& o) {
             EXPECT_FALSE(o.avec_h);
             EXPECT_EQ(o.modele, modele_activite::davies);
         }},
        {"HCO3 choisi et coché",
         [](panneau_calcul& p) {
             p.calcul_hco3 = true;
             p.choix_hco3 = 4;
         },
         [](const options_calcul& o) { EXPECT_EQ(o.choix_hco3, calcul_hco3::balance_nulle); }},
        {"HCO3 choisi puis décoché: le choix caché n'agit pas",
         [](panneau_calcul& p) {
             // The HCO3 choice counts only while its box is ticked.
             p.calcul_hco3 = false;
             p.choix_hco3 = 3;
         },
         [](const options_calcul& o) { EXPECT_EQ(o.choix_hco3, calcul_hco3::ne_pas_modifier); }},
        {"Al coché",
         [](panneau_calcul& p) {
             p.calcul_al = true;
             p.choix_al = 1;
         },
         [](const options_calcul& o) {
             EXPECT_TRUE(o.calcul_al_actif);
             EXPECT_EQ(o.choix_al, calcul_al::quatre_h);
         }},
        {"facteurs correctifs",
         [](panneau_calcul& p) {
             p.facteurs_correctifs = true;
             p.facteurs = grille_texte::depuis_lignes({{"Ca", "Mg"}, {"2", "1.0"}});
         },
         [](const options_calcul& o) {
             EXPECT_TRUE(o.facteurs_correctifs);
             EXPECT_EQ(o.facteurs.cellule(0, 1), "2");
         }},
        {"BCa, réaffecter, groupes 2 et 3",
         [](panneau_calcul& p) {
             p.correction_bca = true;
             p.reaffecter_groupes = true;
             p.limite_groupes = 1;
         },
         [](const options_calcul& o) {
             EXPECT_TRUE(o.correction_bca);
             EXPECT_TRUE(o.reaffecter_groupes);
             EXPECT_EQ(o.limite, limite_bca::groupes_2_et_3);
         }},
        {"température de la table", [](panneau_calcul& p) { p.temperature_table = " 12,5 "; },
         [](const options_calcul& o) { EXPECT_EQ(o.temperature_table, 12.5L); }},
        {"température vide: 25", [](panneau_calcul& p) { p.temperature_table = "  "; },
         [](const options_calcul& o) { EXPECT_EQ(o.temperature_table, 25); }},
        {"température illisible: 25", [](panneau_calcul& p) { p.temperature_table = "tiède"; },
         [](const options_calcul& o) { EXPECT_EQ(o.temperature_table, 25); }},
        {"items hors des listes",
         [](panneau_calcul& p) {
             p.approximation = 9;
             p.calcul_hco3 = true;
             p.choix_hco3 = -1;
             p.choix_al = 7;
             p.limite_groupes = 5;
         },
         [](const options_calcul& o) {
             EXPECT_EQ(o.modele, modele_activite::wateq_debye_huckel);
             EXPECT_EQ(o.choix_hco3, calcul_hco3::ne_pas_modifier);
             EXPECT_EQ(o.choix_al, calcul_al::ne_pas_modifier);
             EXPECT_EQ(o.limite, limite_bca::groupe_2);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from a fresh default panel and default program settings.
        panneau_calcul p;
        c.regle(p);
        c.verifie(options_du_panneau(p, reglages_programme{}));
    }
}

TEST(panneau_calcul_logique, reglages_du_fichier_dans_les_options) {
    reglages_programme r;
    // Settings texts are read as numbers with a comma decimal, "0,7" giving 0.7; the TDS limit is
    // also kept as text.
    r.coef_085_TDS_EC = "0,7";
    r.limite_correction_TDS = "15";
    r.balance_limite_correction = "3";
    r.floutage_gaussien = "10";
    r.floutage_balance = "2";
    r.tds_sans_sio2 = true;
    const options_calcul o = options_du_panneau(panneau_calcul{}, r);
    EXPECT_EQ(o.coef_085_tds_ec, 0.7L);
    EXPECT_EQ(o.limite_correction_tds, 15);
    EXPECT_EQ(o.limite_correction_tds_texte, "15");
    EXPECT_EQ(o.balance_limite_correction, 3);
    EXPECT_EQ(o.floutage_gaussien, 10);
    EXPECT_EQ(o.floutage_balance, 2);
    EXPECT_TRUE(o.tds_sans_sio2);
}

// Ticking one of the four boxes unticks the other three, and unticking the ticked one leaves none
// ticked. Each step checks all four flags and case_cochee.
TEST(panneau_calcul_logique, quatre_cases_exclusives) {
    using c = case_exclusive;
    struct etape {
        c quelle;
        bool cochee;
        bool bca, facteurs, hco3, al; // expected afterwards
    };
    const std::vector<etape> suite = {
        {c::correction_bca, true, true, false, false, false},
        {c::calcul_hco3, true, false, false, true, false},
        {c::facteurs_correctifs, true, false, true, false, false},
        {c::calcul_al, true, false, false, false, true},
        {c::calcul_al, false, false, false, false, false},
        {c::calcul_hco3, true, false, false, true, false},
        // Unchecking a box that is not checked leaves the checked one alone.
        {c::correction_bca, false, false, false, true, false},
    };
    panneau_calcul p;
    int k = 0;
    for (const auto& e : suite) {
        SCOPED_TRACE(k++);
        coche_case(p, e.quelle, e.cochee);
        EXPECT_EQ(p.correction_bca, e.bca);
        EXPECT_EQ(p.facteurs_correctifs, e.facteurs);
        EXPECT_EQ(p.calcul_hco3, e.hco3);
        EXPECT_EQ(p.calcul_al, e.al);
        EXPECT_EQ(case_cochee(p, e.quelle), e.cochee);
    }
}

TEST(panneau_calcul_logique, mode_h_depuis_les_deux_cases) {
    struct cas {
        bool avec, sans, avant, apres;
    };
    // Read as {avec, sans, mode before, mode after}: only "avec" ticked turns the mode on, "sans"
    // ticked turns it off even with "avec", and neither box keeps the previous mode.
    const cas table[] = {
        {true, false, false, true}, {false, true, true, false}, {true, true, true, false},
        {true, true, false, false}, {false, false, true, true}, {false, false, false, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.avec) + std::to_string(c.sans) + std::to_string(c.avant));
        panneau_calcul p;
        p.case_avec_h = c.avec;
        p.case_sans_h = c.sans;
        p.mode_avec_h = c.avant;
        applique_cases_h(p);
        EXPECT_EQ(p.mode_avec_h, c.apres);
        EXPECT_EQ(options_du_panneau(p, {}).avec_h, c.apres);
    }
}

// Each choice starts from "sans H+" mode with only the sans box ticked, which by the table above
// would turn the mode off. It stays on, so the choice must also have updated the boxes.
TEST(panneau_calcul_logique, un_choix_met_le_mode_avec_h) {
    const std::function<void(panneau_calcul&)> choix[] = {
        [](panneau_calcul& p) { choisit_hco3(p, 0); },
        [](panneau_calcul& p) { choisit_al(p, 3); },
        [](panneau_calcul& p) { choisit_limite_groupes(p, 1); },
    };
    for (const auto& choisit : choix) {
        panneau_calcul p;
        p.mode_avec_h = false;
        p.case_avec_h = false;
        p.case_sans_h = true;
        choisit(p);
        EXPECT_TRUE(p.mode_avec_h);
        // The boxes show the mode in force, so "Calculer" does not undo it.
        applique_cases_h(p);
        EXPECT_TRUE(p.mode_avec_h);
    }
    // The chosen items are stored as given.
    panneau_calcul p;
    choisit_hco3(p, 4);
    choisit_al(p, 1);
    choisit_limite_groupes(p, 1);
    EXPECT_EQ(p.choix_hco3, 4);
    EXPECT_EQ(p.choix_al, 1);
    EXPECT_EQ(p.limite_groupes, 1);
}

// The factor row is built from the table: Ca first, SiO2 last, a names row and a factor row all
// "1.0". The call returns true only when it changed something.
TEST(panneau_calcul_logique, ligne_des_facteurs_suit_les_colonnes) {
    table_analyses table;
    panneau_calcul p;
    ASSERT_TRUE(accorde_facteurs(p, table));
    const int ca = indice_colonne(p.facteurs, "Ca");
    const int sio2 = indice_colonne(p.facteurs, "SiO2");
    ASSERT_EQ(ca, 0);
    EXPECT_EQ(sio2, p.facteurs.nb_colonnes() - 1);
    EXPECT_EQ(p.facteurs.nb_lignes(), 2);
    for (int c = 0; c < p.facteurs.nb_colonnes(); ++c)
        EXPECT_EQ(p.facteurs.cellule(c, 1), "1.0");
    p.facteurs.ecrit(ca, 1, "2");
    // Same columns: nothing changes, the typed factor stays.
    EXPECT_FALSE(accorde_facteurs(p, table));
    EXPECT_EQ(p.facteurs.cellule(ca, 1), "2");
}

// Asks the stop after `k` analyses and records the progress calls.
struct suivi_arret : suivi_calcul {
    int k;
    int faites = 0;
    std::vector<std::pair<int, int>> appels;
    explicit suivi_arret(int apres) : k(apres) {}
    void update(int fait, int total) override { appels.emplace_back(fait, total); }
    // Counts every cancel query and asks to stop from the k-th onwards.
    bool cancel_requested() override { return ++faites >= k; }
};

// With k = 3 the pass stops after 3 of 45 analyses. Only rows 1 to 3 get a balance, and the
// stopped summary is also kept in the session.
TEST(calcul_de_la_session, arret_demande_apres_k_analyses) {
    test::questions_scriptees q;
    test::session_temporaire s;
    s.session.document = test::eaux(45);
    suivi_arret suivi(3);
    s.session.suivi = &suivi;
    const bilan_calcul bilan = calcule_session(s.session);
    EXPECT_TRUE(bilan.arrete);
    EXPECT_EQ(bilan.nb_calculees, 3);
    ASSERT_TRUE(s.session.dernier_bilan);
    EXPECT_TRUE(s.session.dernier_bilan->arrete);
    const auto& t = s.session.document.table;
    const int balance = t.cherche_colonne("Balance");
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(t.cellule(balance, r).empty()) << r;
    // The analyses after the stop keep what they had.
    for (int r = 4; r <= 45; ++r)
        EXPECT_TRUE(t.cellule(balance, r).empty()) << r;
    ASSERT_FALSE(suivi.appels.empty());
    EXPECT_EQ(suivi.appels.front(), std::make_pair(1, 45));
}

// With k = 1000 no stop occurs. Progress is reported at 1, at each multiple of 20 and at n, so for
// 45: 1, 20, 40, 45.
TEST(calcul_de_la_session, progression_a_1_n_et_toutes_les_20) {
    test::questions_scriptees q;
    test::session_temporaire s;
    s.session.document = test::eaux(45);
    suivi_arret suivi(1000);
    s.session.suivi = &suivi;
    const bilan_calcul bilan = calcule_session(s.session);
    EXPECT_FALSE(bilan.arrete);
    EXPECT_EQ(bilan.nb_calculees, 45);
    const std::vector<std::pair<int, int>> attendus = {{1, 45}, {20, 45}, {40, 45}, {45, 45}};
    EXPECT_EQ(suivi.appels, attendus);
}

// The session's panel drives the pass: without H+ the H3O+ column is 0, with it positive. Choice 4
// for HCO3 runs the pass twice and brings the balance within 1 percent.
TEST(calcul_de_la_session, options_du_panneau_de_la_session) {
    test::questions_scriptees q;
    test::session_temporaire s;
    s.session.document = test::eaux(2);
    auto& t = s.session.document.table;
    const int h3o = t.cherche_colonne("H3O+");
    ASSERT_GE(h3o, 0);
    s.session.panneau.mode_avec_h = false;
    calcule_session(s.session);
    EXPECT_EQ(lire_nombre(t.cellule(h3o, 1)), 0);
    s.session.panneau.mode_avec_h = true;
    calcule_session(s.session);
    EXPECT_GT(lire_nombre(t.cellule(h3o, 1)), 0);
    const int balance = t.cherche_colonne("Balance");
    EXPECT_LT(lire_nombre(t.cellule(balance, 1)), -50);
    // 'HCO3 tel que Bal=0%': the pass itself runs twice, once called.
    s.session.panneau.calcul_hco3 = true;
    s.session.panneau.choix_hco3 = 4;
    const bilan_calcul bilan = calcule_session(s.session);
    EXPECT_EQ(bilan.passes, 2);
    // HCO3 is written to the mg/L, so the balance is 0 to within a percent.
    EXPECT_LE(std::abs(lire_nombre(t.cellule(balance, 1))), 1);
    // The correction factor row was fitted to the table for the pass.
    EXPECT_EQ(indice_colonne(s.session.panneau.facteurs, "Ca"), 0);
}

} // namespace
} // namespace ondavia
