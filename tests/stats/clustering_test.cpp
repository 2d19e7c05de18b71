// Hierarchical clustering: the merges against a direct implementation of the procedure, the
// cut, the class numbering, the data of the table and the assignment to Groupe.
#include "stats/clustering.hpp"

#include "core/questions.hpp"
#include "groups/group_tables.hpp"
#include "stats/cluster_assignment.hpp"
#include "tests/stats/stats_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace ondavia {
namespace {

using test::table_de;

// n is the row count and p the length of the first row. x holds the rows one after another. An
// empty list gives n = p = 0.
donnees_chd donnees_de(const std::vector<std::vector<double>>& lignes) {
    donnees_chd d;
    d.n = static_cast<int>(lignes.size());
    d.p = lignes.empty() ? 0 : static_cast<int>(lignes.front().size());
    for (const auto& l : lignes)
        d.x.insert(d.x.end(), l.begin(), l.end());
    return d;
}

// The procedure written directly: every step scans all pairs of active clusters, A then B in
// increasing id, and sums the squared distances over all member pairs; the first strictly
// smaller distance wins.
std::vector<fusion_chd> agglomere_directement(const donnees_chd& d) {
    // membres[id] lists the original rows of cluster id. Ids 0 … n−1 are the singletons and each
    // merge pushes a new id, so the vector index always equals the cluster id.
    std::vector<std::vector<int>> membres;
    std::vector<int> actifs;
    for (int i = 0; i < d.n; ++i) {
        membres.push_back({i});
        actifs.push_back(i);
    }
    std::vector<fusion_chd> fusions;
    // n − 1 merges join n singletons into one tree. With n of 0 or 1 the loop never runs and no
    // merge is returned.
    for (int k = 1; k < d.n; ++k) {
        double meilleur = std::numeric_limits<double>::infinity();
        int a = -1, b = -1;
        for (std::size_t u = 0; u < actifs.size(); ++u) {
            for (std::size_t v = u + 1; v < actifs.size(); ++v) {
                // The distance is the square root of a sum over every member pair, not a mean, so
                // it grows with cluster size. For 0, 1, 10, 11 the two pairs are at √(100 + 121 +
                // 81 + 100) = √402.
                double somme = 0;
                for (const int i : membres[static_cast<std::size_t>(actifs[u])])
                    for (const int j : membres[static_cast<std::size_t>(actifs[v])])
                        for (int c = 0; c < d.p; ++c)
                            somme += (d(i, c) - d(j, c)) * (d(i, c) - d(j, c));
                const double distance = std::sqrt(somme);
                // Strict < keeps the first pair met on ties, in the scan order over actifs.
                // agglomere must reproduce this order.
                if (distance < meilleur) {
                    meilleur = distance;
                    a = actifs[u];
                    b = actifs[v];
                }
            }
        }
        // The k-th merge gets id n + k − 1, so four rows give merges 4, 5 and 6, as in the
        // expected table.
        const int nouvel = d.n + k - 1;
        std::vector<int> m = membres[static_cast<std::size_t>(a)];
        m.insert(m.end(), membres[static_cast<std::size_t>(b)].begin(),
                 membres[static_cast<std::size_t>(b)].end());
        membres.push_back(std::move(m));
        // std::erase removes by value. Both old ids leave the active list before the new, larger
        // id is appended.
        std::erase(actifs, a);
        std::erase(actifs, b);
        actifs.push_back(nouvel); // ids increase, so the list stays in id order
        // a is always the lower id, since actifs is in increasing order and u < v.
        fusions.push_back({a, b, meilleur, nouvel});
    }
    return fusions;
}

// Each expected merge reads {a, b, distance, new id}. Identical rows merge first at distance 0. In
// the 1E10 case the last distance sums (3E10)² and (5E10)².
TEST(agglomere, exemples_connus) {
    struct cas {
        const char* nom;
        std::vector<std::vector<double>> donnees;
        std::vector<fusion_chd> fusions;
    };
    const cas table[] = {
        {"0, 1, 10, 11",
         {{0}, {1}, {10}, {11}},
         {{0, 1, 1, 4}, {2, 3, 1, 5}, {4, 5, std::sqrt(402.0), 6}}},
        {"identiques d'abord",
         {{5, 1}, {0, 0}, {5, 1}},
         {{0, 2, 0, 3}, {1, 3, std::sqrt(52.0), 4}}},
        {"au-delà de 1E10",
         {{0}, {2e10}, {5e10}},
         {{0, 1, 2e10, 3}, {2, 3, std::sqrt(9e20 + 2.5e21), 4}}},
        {"un seul", {{3, 4}}, {}},
        {"aucun", {}, {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(agglomere(donnees_de(c.donnees)), c.fusions);
    }
}

TEST(agglomere, egal_a_la_procedure_directe_avec_egalites) {
    // Small integer values give exact sums and many equal distances: the tie order is tested.
    std::mt19937 alea(12345);
    for (int essai = 0; essai < 60; ++essai) {
        // Gives 2–25 rows, 1–3 columns and values 0 … etendue − 1. With etendue 1 every distance
        // is 0, so the whole result rests on the tie order.
        const int n = 2 + static_cast<int>(alea() % 24);
        const int p = 1 + static_cast<int>(alea() % 3);
        const int etendue = 1 + static_cast<int>(alea() % 4);
        donnees_chd d;
        d.n = n;
        d.p = p;
        for (int k = 0; k < n * p; ++k)
            d.x.push_back(static_cast<double>(alea() % static_cast<unsigned>(etendue)));
        SCOPED_TRACE("essai " + std::to_string(essai));
        EXPECT_EQ(agglomere(d), agglomere_directement(d));
    }
}

// The merges of 0, 1, 10, 11 are at 1, 1 and √402 ≈ 20.05. The threshold is the percentage of that
// largest distance, and only merges strictly below it apply: 25 % gives 5.01, 100 % stops short of
// the last merge, and 1000 % applies all three.
TEST(coupe_arbre, seuils_et_numerotation) {
    const std::vector<fusion_chd> f = agglomere(donnees_de({{0}, {1}, {10}, {11}}));
    struct cas {
        double pourcentage;
        std::vector<int> classes;
    };
    const cas table[] = {
        {0, {0, 1, 2, 3}},   // nothing applied
        {25, {0, 0, 1, 1}},  // t = 5.01: the two pairs
        {100, {0, 0, 1, 1}}, // every merge but the last
        {1000, {0, 0, 0, 0}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourcentage);
        // The three distances are independent of the percentage: the largest merge stays √402 and
        // the smallest 1.
        const classes_chd k = coupe_arbre(f, 4, c.pourcentage);
        EXPECT_EQ(k.classe, c.classes);
        EXPECT_DOUBLE_EQ(k.best_dist, std::sqrt(402.0));
        EXPECT_DOUBLE_EQ(k.max_dist, std::sqrt(402.0));
        EXPECT_DOUBLE_EQ(k.min_dist, 1);
    }
    // Twelve singletons: root ids sorted as texts, "10" and "11" before "2".
    std::vector<std::vector<double>> douze;
    // At 0 % no merge applies, so each row is its own root. Sorted as text the ids run 0, 1, 10,
    // 11, 2 … 9, so rows 10 and 11 get classes 2 and 3 and row 2 gets 4.
    for (int i = 0; i < 12; ++i)
        douze.push_back({static_cast<double>(i * i)});
    const classes_chd k = coupe_arbre(agglomere(donnees_de(douze)), 12, 0);
    EXPECT_EQ(k.classe, (std::vector<int>{0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3}));
    // One analysis: one class; none: no class.
    EXPECT_EQ(coupe_arbre({}, 1, 25).classe, (std::vector<int>{0}));
    EXPECT_EQ(coupe_arbre({}, 0, 25).nb_classes(), 0);
}

// 10500 × 10499 ÷ 2 = 55,119,750 doubles of 8 bytes is 440,958,000 bytes, about 421 in units of
// 1024² bytes.
TEST(message_memoire_chd, nomme_les_analyses_et_la_memoire) {
    // 10,500 analyses: 10,500 × 10,499 / 2 doubles, about 421 MB.
    EXPECT_EQ(message_memoire_chd(10500),
              "Pas assez de mémoire pour classer 10500 analyses (il faut environ 421 Mo).");
}

// Column 1 (1 and 3, mean 2) becomes −1 and 1. The constant column 7 becomes 0 rather than being
// divided by a zero spread.
TEST(centre_reduit, colonne_constante_a_zero) {
    donnees_chd d = donnees_de({{1, 7}, {3, 7}});
    centre_reduit(d);
    EXPECT_EQ(d.x, (std::vector<double>{-1, 0, 1, 0}));
}

// The parameters come back as TDS, pH, Ca, SiO2, not in the requested order, and the name absent
// from the table is dropped. Ca and SiO2 take the second "|" field (2 and 0.2). Row 2's "n.a."
// TDS, its single-field Ca and its empty SiO2 make 3 missing cells, each stored as 0.
TEST(donnees_du_tableau, meq_de_Ca_a_SiO2_et_cellules_manquantes) {
    const table_analyses t = table_de({
        {{"TDS", "100"}, {"Ca", "40.08|2|0.8"}, {"SiO2", "12|0.2"}, {"pH", "7,5"}},
        {{"TDS", "n.a."}, {"Ca", "20"}, {"SiO2", ""}, {"pH", "8"}},
    });
    const donnees_chd d = donnees_du_tableau(t, {"pH", "SiO2", "Ca", "TDS", "absente"});
    EXPECT_EQ(d.parametres, (std::vector<std::string>{"TDS", "pH", "Ca", "SiO2"}));
    EXPECT_EQ(d.x, (std::vector<double>{100, 7.5, 2, 0.2, 0, 8, 0, 0}));
    EXPECT_EQ(d.cellules_manquantes, 3);
}

// The log lines checked are: merge 4 with 5 at 20.050, the threshold 5.012 = 25 % of 20.050, the
// "<!" mark on a merge below it and none on the last, row e4 in group 1, and group 0 holding 2
// samples.
TEST(traite_chd, journal_et_classes) {
    const resultat_chd r = traite_chd(donnees_de({{0}, {1}, {10}, {11}}), false, 25);
    EXPECT_EQ(r.classes.nb_classes(), 2);
    const auto contient = [&](const std::string& ligne) {
        return std::find(r.journal.begin(), r.journal.end(), ligne) != r.journal.end();
    };
    EXPECT_TRUE(contient("--initialisation Data N =4"));
    EXPECT_TRUE(contient("    Étape 3 : fusion [4] et [5] à distance 20.050"));
    EXPECT_TRUE(contient("--Couper l'arbre à un seuil en pourcent 25.00 de 20.050 = [5.012]"));
    EXPECT_TRUE(contient("      i = 0 :  Fusions[i].Dist [1.000] < seuil [5.012]         <!"));
    EXPECT_TRUE(contient("      i = 2 :  Fusions[i].Dist [20.050] < seuil [5.012] "));
    EXPECT_TRUE(contient("e4 appartient au groupe 1"));
    EXPECT_TRUE(contient("  groupe 0 2 éch."));
}

TEST(affecte_classes, ecrit_les_groupes_sur_le_tableau_calcule_seulement) {
    table_analyses t = table_de(
        {{{"TDS", "0"}, {"pH", "1"}}, {{"TDS", "1"}, {"pH", "1"}}, {{"TDS", "10"}, {"pH", "1"}}});
    grille_texte legendes = table_legendes_par_defaut();
    legendes.ecrit(leg_legende, 5, "ancienne");
    resultat_chd r = traite_chd(donnees_du_tableau(t, {"TDS", "pH"}), false, 50);
    // The stamp of the table at run time. The sorted and lengthened copies below no longer match
    // it, so affecte_classes refuses them before asking anything.
    r.empreinte = empreinte_table(t);
    ASSERT_EQ(r.classes.nb_classes(), 2);

    // A sort, an edit or a new row since the run: nothing is written.
    table_analyses triee = t;
    triee.ecrit(triee.cherche_colonne("TDS"), 1, "1");
    triee.ecrit(triee.cherche_colonne("TDS"), 2, "0");
    table_analyses allongee = t;
    allongee.ajoute_analyse();
    // For each changed table the call returns an empty result, leaves the table equal to its copy
    // and consumes no scripted answer.
    for (table_analyses* changee : {&triee, &allongee}) {
        reponses_scriptees oui({'O', 'O'});
        const table_analyses avant = *changee;
        EXPECT_FALSE(affecte_classes(*changee, legendes, r, oui));
        EXPECT_EQ(*changee, avant);
        EXPECT_TRUE(oui.questions.empty());
    }
    reponses_scriptees non({'N'});
    // Answering N to the single question gives refusee, and Groupe stays empty.
    EXPECT_EQ(*affecte_classes(t, legendes, r, non), issue_affectation::refusee);
    EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 1), "");

    reponses_scriptees oui({'O'});
    EXPECT_EQ(*affecte_classes(t, legendes, r, oui), issue_affectation::affectee);
    ASSERT_EQ(oui.questions.size(), 1u);
    EXPECT_EQ(oui.questions[0].texte, " Affecter ces 2 groupes aux 3 échantillons ?");
    const int g = t.cherche_colonne("Groupe");
    // Roots 3 (e1 with e2) and 2 (e3 alone): "2" sorts first.
    EXPECT_EQ(t.cellule(g, 1), "2");
    EXPECT_EQ(t.cellule(g, 2), "2");
    EXPECT_EQ(t.cellule(g, 3), "1");
    // Legend rows 1 and 2 become gr1 and gr2, and row 5's old "ancienne" is cleared.
    EXPECT_EQ(legendes.cellule(leg_legende, 1), "gr1");
    EXPECT_EQ(legendes.cellule(leg_legende, 2), "gr2");
    EXPECT_EQ(legendes.cellule(leg_legende, 5), "");
}

// 35 distinct values cut at 0 % leave 35 classes. Above 30 classes a second question follows, and
// an N there refuses the whole assignment even after an O. Two O answers write groups numbered up
// to 35.
TEST(affecte_classes, plus_de_30_classes_demande_confirmation) {
    std::vector<std::map<std::string, std::string>> lignes;
    for (int i = 0; i < 35; ++i)
        lignes.push_back({{"TDS", std::to_string(i * i)}});
    table_analyses t = table_de(lignes);
    grille_texte legendes = table_legendes_par_defaut();
    resultat_chd r = traite_chd(donnees_du_tableau(t, {"TDS"}), false, 0);
    r.empreinte = empreinte_table(t);
    ASSERT_EQ(r.classes.nb_classes(), 35);
    reponses_scriptees non({'O', 'N'});
    EXPECT_EQ(*affecte_classes(t, legendes, r, non), issue_affectation::refusee);
    EXPECT_EQ(non.questions.size(), 2u);
    EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 1), "");
    reponses_scriptees oui({'O', 'O'});
    EXPECT_EQ(*affecte_classes(t, legendes, r, oui), issue_affectation::affectee);
    int maximum = 0;
    for (int l = 1; l <= 35; ++l)
        maximum = std::max(maximum, std::stoi(t.cellule(t.cherche_colonne("Groupe"), l)));
    EXPECT_EQ(maximum, 35);
    EXPECT_EQ(legendes.cellule(leg_legende, 30), "gr30");
}

} // namespace
} // namespace ondavia
