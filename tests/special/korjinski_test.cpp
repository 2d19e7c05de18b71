// The Korjinski diagram's logic: the built-in table, the stoichiometry read from formulas, the
// stable mineral at given nodes, the albite/kaolinite boundary, minerals without log K, and
// the mineral file.
#include "core/text_file.hpp"
#include "diagrams/special/korjinski_fields.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <algorithm>

namespace ondavia {
namespace {

constexpr int t100 = 2; // index of 100 °C

TEST(korjinski_table, table_livree) {
    const auto t = table_mineraux_par_defaut();
    ASSERT_EQ(t.grille.nb_lignes(), 43);
    EXPECT_EQ(t.grille.cellule(mineral_nom, 13), "phlogopite");
    EXPECT_EQ(t.grille.cellule(mineral_formule, 13), "KMg3AISi3O10(OH)2");
    EXPECT_EQ(t.grille.cellule(mineral_formule, 17), "CaAl2Si4Ol2,H20");
    EXPECT_EQ(t.grille.cellule(mineral_nom, 21), "zoïsite");
    EXPECT_EQ(t.grille.cellule(mineral_lgk + 5, 34), "?");
    EXPECT_EQ(t.grille.cellule(mineral_lgk, 34), "-40.267");
    EXPECT_EQ(t.grille.cellule(mineral_n, 42), "42");
    EXPECT_EQ(t.couleurs.size(), 100u);
    EXPECT_EQ(t.couleurs[0], rgb(255, 217, 150));
    EXPECT_EQ(t.couleurs[33], rgb(200, 117, 255));
    std::vector<std::string> choisis;
    for (int l = 1; l < t.grille.nb_lignes(); ++l)
        if (t.grille.cellule(mineral_choisi, l) == "x")
            choisis.push_back(t.grille.cellule(mineral_nom, l));
    EXPECT_EQ(choisis, (std::vector<std::string>{"kaolinite", "albite", "muscovite", "microcline", "quartz",
                                                 "silice amorphe"}));
}

TEST(korjinski_formules, compte_des_elements) {
    const struct {
        const char* formule;
        const char* symbole;
        long double compte;
    } table[] = {
        {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "Na", 0.14L},
        {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "K", 0.14L},
        {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "Al", 1.47L},
        {"Al2Si2O5(OH)4", "Al", 2},
        {"Al2Si2O5(OH)4", "Si", 2},
        {"Al(OH)3", "Al", 1},
        {"KMg3AISi3O10(OH)2", "Al", 0},
        {"KMg3AISi3O10(OH)2", "Mg", 3},
        {"KAl3Si3O10(OH)2", "K", 1},
        {"CaMg(CO3)2", "Ca", 1},
        {"CaMg(CO3)2", "Mg", 1},
        {"Ca0.165Al2.33Si3.67O10(OH)2", "Ca", 0.165L},
        {"SiO2", "Si", 1},
        {"SiO2", "Na", 0},
        {"", "Si", 0},
    };
    for (const auto& c : table)
        EXPECT_DOUBLE_EQ(static_cast<double>(compte_element(c.formule, c.symbole)), static_cast<double>(c.compte))
            << c.formule << " " << c.symbole;
}

std::array<long double, 5> au_point(long double x, long double y) {
    plan_korjinski p; // X Log H4SiO4, Y Log Na+/H+, Z Log K+/H+ = −4
    return variables_au_point(p, x, y);
}

TEST(korjinski_stabilite, mineral_stable_aux_noeuds) {
    const auto t = table_mineraux_par_defaut();
    const auto m = lit_mineraux(t);
    const struct {
        long double x, y;
        const char* nom;
    } table[] = {
        {-4, 5, "kaolinite"},  // (−8 + 32.43) ÷ 2 = 12.215 against albite 9.36, muscovite 9.02
        {-4, 10, "albite"},    // 14.36
        {-20, -20, nullptr},   // every value ≤ 0: no mineral
        // The albite/kaolinite boundary at 100 °C: 3x + y + 16.36 = x + 16.215, y = −2x − 0.145.
        {-4, 7.845L, "kaolinite"},
        {-4, 7.865L, "albite"},
        {-5, 9.845L, "kaolinite"},
        {-5, 9.865L, "albite"},
    };
    for (const auto& c : table) {
        const int i = mineral_stable(m, au_point(c.x, c.y), t100);
        if (!c.nom) {
            EXPECT_EQ(i, -1);
            continue;
        }
        ASSERT_GE(i, 0) << static_cast<double>(c.y);
        EXPECT_EQ(t.grille.cellule(mineral_nom, i + 1), c.nom) << static_cast<double>(c.x) << " " << static_cast<double>(c.y);
    }
}

TEST(korjinski_stabilite, log_k_inconnu_ecarte_et_nomme) {
    auto t = table_mineraux_par_defaut();
    for (int l = 1; l < t.grille.nb_lignes(); ++l)
        t.grille.ecrit(mineral_choisi, l, l == 8 || l == 13 ? "x" : "");
    const auto m = lit_mineraux(t);
    // montmorillonite-A has no log K at 100 °C: left out, never counted with log K 0.
    EXPECT_EQ(mineraux_sans_lgk(t, m, t100), (std::vector<std::string>{"montmorillonite-A"}));
    EXPECT_TRUE(mineraux_sans_lgk(t, m, 0).empty());
    const int i = mineral_stable(m, au_point(5, 5), t100);
    EXPECT_EQ(i, 12); // phlogopite, not divided (its formula has no Al)
    EXPECT_EQ(mineral_stable(m, au_point(5, 5), 0), 7); // at 25 °C montmorillonite-A counts
}

TEST(korjinski_stabilite, champs_sur_la_grille) {
    const auto m = lit_mineraux(table_mineraux_par_defaut());
    plan_korjinski p;
    p.resolution = 3; // nodes −4, 0, 4, 8 by −5, 0, 5, 10
    const auto champs = champs_korjinski(m, p);
    ASSERT_EQ(champs.size(), 16u);
    EXPECT_EQ(champs[2 * 4 + 0], 1);  // (−4, 5) kaolinite
    EXPECT_EQ(champs[3 * 4 + 0], 4);  // (−4, 10) albite
    // The grid agrees with the node-by-node choice, with every mineral selected and another plan.
    auto t = table_mineraux_par_defaut();
    for (int l = 1; l < t.grille.nb_lignes(); ++l) t.grille.ecrit(mineral_choisi, l, "x");
    const auto tous = lit_mineraux(t);
    plan_korjinski q;
    q.variable_x = 3;
    q.variable_y = 4;
    q.variable_z = 0;
    q.z = -3;
    q.mini_x = 0;
    q.maxi_x = 20;
    q.mini_y = -2;
    q.maxi_y = 25;
    q.temperature = 0;
    q.resolution = 30;
    const auto grille = champs_korjinski(tous, q);
    for (int j = 0; j <= 30; ++j)
        for (int i = 0; i <= 30; ++i) {
            const long double x = q.mini_x + i * (q.maxi_x - q.mini_x) / 30, y = q.mini_y + j * (q.maxi_y - q.mini_y) / 30;
            EXPECT_EQ(grille[static_cast<std::size_t>(j) * 31 + i], mineral_stable(tous, variables_au_point(q, x, y), 0)) << i << " " << j;
        }
}

// The node that carries a field's name: nearest the field's mean node, first in grid order on
// a tie; nodes where nothing is stable carry no name.
TEST(korjinski_stabilite, centres_des_champs) {
    struct cas {
        std::vector<int> champs; // 3 × 3 nodes, row j = 0 first
        std::vector<std::array<int, 3>> attendus; // mineral, i, j
    };
    const cas table[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {{0, 1, 1}}},
        // An L-shaped field round another: its mean (0.6, 0.6) lies on the other field.
        {{1, 1, 1, 1, 0, 0, 1, 0, 0}, {{0, 1, 1}, {1, 1, 0}}},
        {{-1, -1, -1, -1, -1, -1, -1, -1, 2}, {{2, 2, 2}}},
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1}, {}},
    };
    for (const cas& k : table) {
        std::vector<std::array<int, 3>> vus;
        for (const centre_champ& c : centres_des_champs(k.champs, 2)) vus.push_back({c.mineral, c.i, c.j});
        EXPECT_EQ(vus, k.attendus);
    }
}

TEST(korjinski_table, tri_par_colonne) {
    auto t = table_mineraux_par_defaut();
    const couleur kaolinite = t.couleurs[1];
    trie_mineraux(t, mineral_nom, true);
    // Without regard to case: "albite" before "Dolomite" before "goethite".
    EXPECT_EQ(t.grille.cellule(mineral_nom, 1), "albite");
    std::vector<std::string> noms;
    for (int l = 1; l < t.grille.nb_lignes(); ++l) noms.push_back(t.grille.cellule(mineral_nom, l));
    const auto position = [&](const char* nom) { return std::find(noms.begin(), noms.end(), nom) - noms.begin(); };
    EXPECT_LT(position("Dolomite"), position("goethite"));
    EXPECT_LT(position("dolomite"), position("goethite"));
    const int k = static_cast<int>(position("kaolinite")) + 1;
    EXPECT_EQ(t.couleurs[static_cast<std::size_t>(k - 1)], kaolinite); // its colour moved with it
    EXPECT_EQ(t.grille.cellule(mineral_n, k), "2");
    // Numerically, descending, "?" reading 0: chrysotile (24.71 at 100 °C) first.
    trie_mineraux(t, mineral_lgk + 2, false);
    EXPECT_EQ(t.grille.cellule(mineral_nom, 1), "chrysotile");
    EXPECT_EQ(t.grille.cellule(mineral_nom, 42), "margarite"); // −45.67
    EXPECT_EQ(t.grille.nb_lignes(), 43);
}

TEST(korjinski_fichier, aller_retour) {
    test::dossier_temporaire d;
    auto t = table_mineraux_par_defaut(7);
    t.grille.ecrit(mineral_x, 2, "-3.5");
    t.grille.ecrit(mineral_y, 2, "4");
    ASSERT_TRUE(ecrit_fichier_mineraux(d / "kor_test.txt", t));
    const auto relu = lit_fichier_mineraux(d / "kor_test.txt");
    ASSERT_TRUE(relu) << relu.message();
    ASSERT_EQ(relu->grille.nb_lignes(), t.grille.nb_lignes());
    for (int l = 0; l < t.grille.nb_lignes(); ++l)
        for (int c = 0; c < colonnes_mineraux; ++c) {
            std::string attendu = t.grille.cellule(c, l);
            for (char& ch : attendu)
                if (ch == ',')
                    ch = '.';
            EXPECT_EQ(relu->grille.cellule(c, l), attendu) << l << " " << c;
        }
    for (int l = 0; l + 1 < t.grille.nb_lignes(); ++l)
        EXPECT_EQ(relu->couleurs[l], t.couleurs[l]) << l;
    const auto lignes = lit_lignes_texte(d / "kor_test.txt");
    EXPECT_NE(lignes->lignes[0].find("#255#255#255#"), std::string::npos);
    EXPECT_NE(lignes->lignes[1].find("#255#217#150#"), std::string::npos);
}

TEST(korjinski_fichier, fichiers_mal_formes) {
    test::dossier_temporaire d;
    const std::string entete = "minéral\t(x)\tformule\tlgK(25)\tlgK(50)\tlgK(100)\tlgK(150)\tlgK(200)\tlgK(250)\tX\tY\tn";
    // Not a mineral file: the message quotes the first line, nothing is read.
    ASSERT_TRUE(ecrit_lignes_texte(d / "autre.txt", {"Nom\tCa", "a\t1"}));
    const auto autre = lit_fichier_mineraux(d / "autre.txt");
    ASSERT_FALSE(autre);
    EXPECT_NE(autre.message().find("Nom\tCa"), std::string::npos);
    // A row without colour fields takes a default colour; "~" ends the rows; "," becomes ".".
    ASSERT_TRUE(ecrit_lignes_texte(d / "kor_court.txt",
                                   {entete, "talc\tx\tMg3Si4O10(OH)2\t21,37", "~", "oublié\tx"}));
    const auto court = lit_fichier_mineraux(d / "kor_court.txt");
    ASSERT_TRUE(court) << court.message();
    ASSERT_EQ(court->grille.nb_lignes(), 2);
    EXPECT_EQ(court->grille.cellule(mineral_lgk, 1), "21.37");
    EXPECT_EQ(court->couleurs[0], table_mineraux_par_defaut().couleurs[0]);
    // More than 100 rows: refused with a message, nothing read.
    std::vector<std::string> trop{entete};
    for (int i = 0; i < 101; ++i)
        trop.push_back("m" + std::to_string(i) + "\t\tSiO2\t-4");
    ASSERT_TRUE(ecrit_lignes_texte(d / "kor_long.txt", trop));
    const auto long_ = lit_fichier_mineraux(d / "kor_long.txt");
    ASSERT_FALSE(long_);
    EXPECT_NE(long_.message().find("100"), std::string::npos);
    trop.pop_back();
    ASSERT_TRUE(ecrit_lignes_texte(d / "kor_cent.txt", trop));
    EXPECT_TRUE(lit_fichier_mineraux(d / "kor_cent.txt"));
    // A missing file is an error, not a crash.
    EXPECT_FALSE(lit_fichier_mineraux(d / "absent.txt"));
}

} // namespace
} // namespace ondavia
