// The cluster file of the R link: reading, matching by the unique index, and the groups and
// legends written only once the whole file is known good.
#include "external/r/cluster_file.hpp"
#include "external/r/cluster_groups.hpp"
#include "core/questions.hpp"
#include "groups/group_tables.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// A table of `n` analyses named A1..An, groups 7, with labels L1..Ln.
table_analyses table_de(int n) {
    table_analyses t;
    t.definit_nb_analyses(n);
    // The three columns are created here; the helpers below find them again with
    // `cherche_colonne`. Group 7 marks an analysis that no cluster line touched.
    const int nom = t.indice_colonne("Nom"), groupe = t.indice_colonne("Groupe"),
              libelle = t.indice_colonne("Libellé");
    for (int r = 1; r <= n; ++r) {
        t.ecrit(nom, r, "A" + std::to_string(r));
        t.ecrit(groupe, r, "7");
        t.ecrit(libelle, r, "L" + std::to_string(r));
    }
    return t;
}

// The index is the Nom column in row order, so entry i stands for analysis i + 1. This is the list
// `associe_clusters` matches the file's first field against.
std::vector<std::string> index_de(const table_analyses& t) {
    std::vector<std::string> index;
    for (int r = 1; r <= t.nb_analyses(); ++r)
        index.push_back(t.cellule(t.cherche_colonne("Nom"), r));
    return index;
}

std::vector<std::string> groupes_de(const table_analyses& t) {
    std::vector<std::string> g;
    for (int r = 1; r <= t.nb_analyses(); ++r)
        g.push_back(t.cellule(t.cherche_colonne("Groupe"), r));
    return g;
}

struct cas_fichier {
    const char* nom;
    std::vector<std::string> lignes;  // after the heading line
    std::vector<std::string> groupes; // expected groups of the 4 analyses; empty: refused
    const char* refus;                // a piece of the refusal message
};

// Four analyses; the file's lines as R writes them (index, tab, cluster).
TEST(fichier_clusters, lignes_en_nombre_et_en_forme_variables) {
    const std::vector<cas_fichier> cas = {
        {"autant de lignes que d'analyses",
         {"A1\t1", "A2\t2", "A3\t1", "A4\t3"},
         {"1", "2", "1", "3"},
         ""},
        {"ordre quelconque", {"A4\t3", "A1\t1", "A3\t2", "A2\t2"}, {"1", "2", "2", "3"}, ""},
        {"moins de lignes : les autres gardent leur groupe",
         {"A1\t2", "A3\t2"},
         {"2", "7", "2", "7"},
         ""},
        {"lignes vides et commentaires sautés",
         {"", "'note", "A1\t1", "  ", "A2\t1"},
         {"1", "1", "7", "7"},
         ""},
        {"champs en plus et espaces", {" A1 \t 2 \textra", "A2\t1"}, {"2", "1", "7", "7"}, ""},
        {"plus de lignes que d'analyses",
         {"A1\t1", "A2\t1", "A3\t1", "A4\t1", "A5\t2"},
         {},
         "ligne 6 : l'index <A5>"},
        {"non entier en ligne 4",
         {"A1\t1", "A2\t1", "A3\tdeux", "A4\t1"},
         {},
         "ligne 4, champ 2 : <deux>"},
        {"décimal", {"A1\t1.5"}, {}, "ligne 2, champ 2 : <1.5>"},
        {"zéro", {"A1\t0"}, {}, "ligne 2, champ 2 : <0>"},
        {"sans tabulation", {"A1 1"}, {}, "ligne 2 : pas de n° de cluster"},
        {"index inconnu",
         {"A1\t1", "Z9\t2"},
         {},
         "ligne 3 : l'index <Z9> ne correspond à aucune analyse"},
        {"même analyse deux fois",
         {"A1\t1", "A1\t2"},
         {},
         "ligne 3 : l'analyse <A1> a déjà reçu un cluster en ligne 2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The heading line is put back first, as R writes it, since the reader skips it and counts
        // it.
        std::vector<std::string> lignes = {"index\tcluster"};
        lignes.insert(lignes.end(), c.lignes.begin(), c.lignes.end());
        table_analyses t = table_de(4);
        // The copy is kept to show that a refused file leaves the table exactly as it was.
        const table_analyses avant = t;
        auto lues = lit_lignes_clusters(lignes, "acp_res_clusters.txt");
        // A reading failure is turned into a failed assignment with the same message, so both
        // stages are checked in one place.
        resultat<affectation_clusters> a =
            lues ? associe_clusters(*lues, index_de(t), "acp_res_clusters.txt")
                 : resultat<affectation_clusters>::echec(lues.message());
        if (c.groupes.empty()) {
            ASSERT_FALSE(a);
            EXPECT_NE(a.message().find(c.refus), std::string::npos) << a.message();
            EXPECT_NE(a.message().find("acp_res_clusters.txt"), std::string::npos);
            EXPECT_EQ(t, avant);
            continue;
        }
        ASSERT_TRUE(a) << a.message();
        grille_texte legendes = table_legendes_par_defaut();
        // `false` applies the clusters without keeping the old groups, with 1 as the current
        // group.
        applique_clusters(t, legendes, *a, false, 1);
        EXPECT_EQ(groupes_de(t), c.groupes);
    }
}

TEST(fichier_clusters, un_index_qui_designe_plusieurs_analyses_est_refuse) {
    table_analyses t = table_de(3);
    t.ecrit(t.cherche_colonne("Nom"), 3, "A1");
    auto lues = lit_lignes_clusters({"index\tcluster", "A2\t1", "A1\t2"}, "f.txt");
    ASSERT_TRUE(lues);
    auto a = associe_clusters(*lues, index_de(t), "f.txt");
    ASSERT_FALSE(a);
    EXPECT_NE(
        a.message().find("f.txt, ligne 3 : l'index <A1> désigne plusieurs analyses (lignes 1 et 3"),
        std::string::npos)
        << a.message();
}

// A missing file is reported as not found, with its name, before anything is read.
TEST(fichier_clusters, fichier_manquant_ne_change_rien) {
    test::dossier_temporaire dossier;
    auto lues = lit_fichier_clusters(dossier / "acp_res_clusters.txt");
    ASSERT_FALSE(lues);
    EXPECT_NE(lues.message().find("acp_res_clusters.txt"), std::string::npos);
    EXPECT_NE(lues.message().find("introuvable"), std::string::npos);
}

TEST(fichier_clusters, lu_depuis_le_disque_en_windows_1252_avec_crlf) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier.ecrit("acp_res_clusters.txt", "index\tcluster\r\nS\xe9ran\t2\r\n");
    auto lues = lit_fichier_clusters(chemin);
    ASSERT_TRUE(lues) << lues.message();
    ASSERT_EQ(lues->size(), 1u);
    EXPECT_EQ((*lues)[0].index, "Séran");
    EXPECT_EQ((*lues)[0].cluster, 2);
    EXPECT_EQ((*lues)[0].ligne, 2);
}

TEST(groupes_clusters, anciens_groupes_gardes_dans_libelle_et_legendes) {
    table_analyses t = table_de(3);
    grille_texte legendes = table_legendes_par_defaut();
    // All 30 legends are filled so that the kept, renamed and emptied ranges can be told apart.
    for (int g = 1; g <= 30; ++g)
        legendes.ecrit(leg_legende, g, "ancienne " + std::to_string(g));
    auto lues = lit_lignes_clusters({"index\tcluster", "A1\t2", "A2\t1"}, "f");
    auto a = associe_clusters(*lues, index_de(t), "f");
    ASSERT_TRUE(a);
    // Legends emptied from the current group (5) on; groups 1..2 named after the clusters.
    const bilan_clusters b = applique_clusters(t, legendes, *a, true, 5);
    EXPECT_EQ(b.reaffectations, 2);
    EXPECT_EQ(b.groupes, 2);
    EXPECT_EQ(groupes_de(t), (std::vector<std::string>{"2", "1", "7"}));
    const int lib = t.cherche_colonne("Libellé");
    EXPECT_EQ(t.cellule(lib, 1), "7");
    EXPECT_EQ(t.cellule(lib, 2), "7");
    EXPECT_EQ(t.cellule(lib, 3), "L3");
    EXPECT_EQ(legendes.cellule(leg_legende, 1), "cluster 1");
    EXPECT_EQ(legendes.cellule(leg_legende, 2), "cluster 2");
    EXPECT_EQ(legendes.cellule(leg_legende, 3), "ancienne 3");
    EXPECT_EQ(legendes.cellule(leg_legende, 4), "ancienne 4");
    EXPECT_EQ(legendes.cellule(leg_legende, 5), "");
    EXPECT_EQ(legendes.cellule(leg_legende, 30), "");
    // The summary text is built only from the two counts of the bilan.
    EXPECT_EQ(message_bilan_clusters(b),
              "2 ré-affectations effectuées dans 2 Groupes = clusters...");

    // A second run keeping the old groups again stores the clusters of the first run.
    auto a2 = associe_clusters(*lit_lignes_clusters({"h", "A1\t3"}, "f"), index_de(t), "f");
    applique_clusters(t, legendes, *a2, true, 1);
    EXPECT_EQ(t.cellule(lib, 1), "2");
    EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 1), "3");
}

} // namespace
} // namespace ondavia

namespace ondavia {
namespace {

TEST(groupes_clusters, commande_avec_ses_questions) {
    struct cas {
        const char* nom;
        const char* fichier; // nullptr: no file
        std::vector<char> reponses;
        bool applique;
        std::string libelle_1; // Libellé of analysis 1 afterwards
        const char* message;   // a piece of the last message
    };
    // The first answer confirms the change and the second chooses whether to keep the old groups
    // in Libellé. 'N' at the first question changes nothing. A faulty line refuses the whole file,
    // so even the good A1 line is not applied. The bilan reports 2 groups although only cluster 2
    // appears.
    const std::vector<cas> tous = {
        {"oui, anciens groupes gardés",
         "h\nA1\t2\n",
         {'O', 'O'},
         true,
         "7",
         "1 ré-affectations effectuées dans 2 Groupes"},
        {"oui, sans garder", "h\nA1\t2\n", {'O', 'N'}, true, "L1", "1 ré-affectations"},
        {"non", "h\nA1\t2\n", {'N'}, false, "L1", nullptr},
        {"fichier manquant",
         nullptr,
         {},
         false,
         "L1",
         "introuvable : aucun groupe n'a été modifié"},
        {"ligne fautive", "h\nA1\t2\nA2\tx\n", {'O', 'O'}, false, "L1", "ligne 3, champ 2 : <x>"},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        test::dossier_temporaire d;
        if (c.fichier) d.ecrit("acp_res_clusters.txt", c.fichier);
        table_analyses t = table_de(2);
        const table_analyses avant = t;
        grille_texte legendes = table_legendes_par_defaut();
        // Legend 1 is set so that a declined or refused run can be seen to leave the legends
        // alone.
        legendes.ecrit(leg_legende, 1, "gardée");
        reponses_scriptees boite(c.reponses);
        definit_questions_courantes(&boite);
        // The file is looked up in `d.chemin()` under the name acp_res_clusters.txt. An empty
        // result means nothing was applied.
        const auto b = clusters_vers_groupes(t, legendes, d.chemin(), index_de(t), 1);
        definit_questions_courantes(nullptr);
        EXPECT_EQ(b.has_value(), c.applique);
        EXPECT_EQ(t.cellule(t.cherche_colonne("Libellé"), 1), c.libelle_1);
        if (!c.applique) {
            EXPECT_EQ(t, avant);
            EXPECT_EQ(legendes.cellule(leg_legende, 1), "gardée");
        }
        if (c.message) {
            ASSERT_FALSE(boite.messages.empty());
            EXPECT_NE(boite.messages.back().find(c.message), std::string::npos)
                << boite.messages.back();
        }
    }
}

} // namespace
} // namespace ondavia
