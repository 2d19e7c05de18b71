// Classifying analyses into the zones of a set-up: the corner quantities, known points
// (corners, centre, on a line), rows without a point, and the set-ups it refuses.
#include "diagrams/piper/ternary_classification.hpp"

#include <gtest/gtest.h>

#include <array>

namespace ondavia {
namespace {

// bas = Ca, droite = Mg, gauche = SiO2 (mg/L, factor 1); the three 50 % lines and the
// four surfaces inside the triangle as zones 1..4.
ternaire trois_zones_et_centre() {
    // Builds the set-up, fills an analysis table from text rows, then checks where each analysis
    // is placed, which group classification writes into its Groupe column, and the counts in the
    // returned summary. Refused set-ups must leave the table exactly as it was. Groups computed
    // for the whole table must match those rebuilt one analysis at a time from point_analyse,
    // signature and groupe_de_signature. Units, factors and divisors are checked separately on a
    // single value.
    ternaire t;
    t.origine.fichier = "essai.ternaire.txt";
    t.origine.ligne_grandeurs = {14, 15, 16};
    t.origine.ligne_nombre = 37;
    t.grandeurs = {grandeur_ternaire{"Ca", "Ca", 1, 1, 1}, grandeur_ternaire{"Mg", "Mg", 1, 1, 1},
                   grandeur_ternaire{"SiO2", "SiO2", 1, 1, 1}};
    // The three lines join the points (275, 510), (725, 510) and (500, 900), which lie halfway
    // along the sides of the triangle.
    t.droites = {{275, 510, 725, 510, ""}, {500, 900, 725, 510, ""}, {500, 900, 275, 510, ""}};
    // Each row holds a number, a signature, a group, a text and a mark position. Group equals row
    // number, so the Groupe cell shows which surface a point fell in; for example, the bas corner
    // (50, 900) lies in +A-B+C and gets "1".
    t.zones = {{1, "+A-B+C", 1, "", 0, 0},
               {2, "+A+B-C", 2, "", 0, 0},
               {3, "-A-B-C", 3, "", 0, 0},
               {4, "+A-B-C", 4, "", 0, 0}};
    // nb_zones is kept apart from the row count; the refusal test lowers it alone to 1 to get the
    // single-zone message.
    t.nb_zones = 4;
    return t;
}

struct analyse {
    const char* ca;
    const char* mg;
    const char* sio2;
    const char* groupe_avant;
};

table_analyses table_de(const std::vector<analyse>& analyses) {
    table_analyses table;
    table.definit_nb_analyses(static_cast<int>(analyses.size()));
    const int ca = table.cherche_colonne("Ca"), mg = table.cherche_colonne("Mg"),
              si = table.cherche_colonne("SiO2"), gr = table.cherche_colonne("Groupe");
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        // Table rows are numbered from 1, so case i lands on row i + 1.
        const int ligne = static_cast<int>(i) + 1;
        table.ecrit(ca, ligne, analyses[i].ca);
        table.ecrit(mg, ligne, analyses[i].mg);
        table.ecrit(si, ligne, analyses[i].sio2);
        table.ecrit(gr, ligne, analyses[i].groupe_avant);
    }
    return table;
}

TEST(classement_ternaire, points_connus) {
    const struct {
        const char* nom;
        analyse a;
        point_entier point;
        const char* groupe;
    } cas[] = {
        {"coin bas", {"12", "", "", ""}, {50, 900}, "1"},
        {"coin droite", {"", "3,5", "", ""}, {950, 900}, "2"},
        {"coin gauche", {"", "", "<8", ""}, {500, 121}, "3"},
        {"centre", {"4", "4", "4", "9"}, {500, 640}, "4"},
        {"sur la droite A (gauche = 50 %) : cote +", {"25", "25", "50", ""}, {500, 510}, "4"},
        {"juste au-dessus de la droite A", {"24", "24", "52", ""}, {500, 495}, "3"},
    };
    std::vector<analyse> analyses;
    for (const auto& c : cas)
        analyses.push_back(c.a);
    table_analyses table = table_de(analyses);
    const table_especes especes;
    const ternaire t = trois_zones_et_centre();
    // The expected corners show that "3,5" with a decimal comma and "<8" are both read as usable
    // values, each placing its single quantity at its corner.
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(point_analyse(table, especes, t, static_cast<int>(i) + 1), cas[i].point)
            << cas[i].nom;

    // The centre row held "9" before and must now read "4". The point on line A counts on the +
    // side, so it joins the centre in group 4, while the one at y = 495, above the line on screen,
    // is -A and goes to group 3.
    auto bilan = classe_analyses(table, especes, t);
    ASSERT_TRUE(bilan) << bilan.message();
    const int gr = table.cherche_colonne("Groupe");
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(table.cellule(gr, static_cast<int>(i) + 1), cas[i].groupe) << cas[i].nom;
    EXPECT_EQ(bilan->classees, 6);
    EXPECT_EQ(bilan->hors_zones, 0);
    EXPECT_EQ(bilan->par_groupe.at(4), 2);
}

TEST(classement_ternaire, hors_zones_sans_point_et_miroir) {
    // -3 + 2 + 1 sums to zero, so that row gets no point, like the empty one.
    table_analyses table = table_de({{"4", "4", "4", "2"},  // centre: no row any more
                                     {"", "", "", "7"},     // nothing to place
                                     {"-3", "2", "1", "7"}, // sum 0
                                     {"12", "", "", "5"}}); // bas corner
    const table_especes especes;
    ternaire t = trois_zones_et_centre();
    // Without the +A-B-C row the centre matches no zone, so its cell becomes "30" and hors_zones
    // counts it.
    t.zones.pop_back();
    t.inverse = true;
    auto bilan = classe_analyses(table, especes, t);
    ASSERT_TRUE(bilan) << bilan.message();
    const int gr = table.cherche_colonne("Groupe");
    EXPECT_EQ(table.cellule(gr, 1), "30");
    EXPECT_EQ(table.cellule(gr, 2), "7") << "no point: the group is kept";
    EXPECT_EQ(table.cellule(gr, 3), "7");
    EXPECT_EQ(table.cellule(gr, 4), "1")
        << "mirrored, the bas corner is still classified at x = 50";
    EXPECT_EQ(bilan->hors_zones, 1);
    EXPECT_EQ(bilan->sans_point, 2);
    EXPECT_EQ(bilan->classees, 1);
    // Rows 1 (2 to 30) and 4 (5 to 1) change value, while the two rows without a point keep 7.
    EXPECT_EQ(bilan->modifiees, 2);
    EXPECT_EQ(bilan->incompletes, 1) << "the bas corner has Mg and SiO2 empty";
}

// With no lines every signature is empty, so the one empty-signature row takes the centre, while
// "+A", matching no row, gives groupe_hors_zones.
TEST(classement_ternaire, sans_droite_une_seule_rangee_vide_prend_tout) {
    ternaire t = trois_zones_et_centre();
    t.droites.clear();
    t.zones = {{1, "", 6, "", 0, 0}};
    EXPECT_EQ(groupe_de_signature(t, signature(equations(t), 500, 640)), 6);
    EXPECT_EQ(groupe_de_signature(t, "+A"), groupe_hors_zones);
}

// Each case spoils one setting; classification must then fail with a message containing the given
// text and leave the table equal to the copy taken before.
TEST(classement_ternaire, reglages_refuses_sans_rien_changer) {
    const struct {
        const char* nom;
        void (*change)(ternaire&);
        const char* message;
    } cas[] = {
        {"une seule zone", [](ternaire& t) { t.nb_zones = 1; },
         "Le fichier <essai.ternaire.txt>, ligne 37 : Il n'y a qu'une seule zone définie"},
        {"une seule rangee", [](ternaire& t) { t.zones.resize(1); },
         "Il n'y a qu'une seule zone définie, l'affectation est inutile..."},
        {"grandeur absente", [](ternaire& t) { t.grandeurs[1].colonne = "Magnésium"; },
         "Le fichier <essai.ternaire.txt>, ligne 15 : grandeur 2 non trouvée <Magnésium>"},
        {"surface sans groupe", [](ternaire& t) { t.zones[2].groupe = 0; },
         "la surface 3 (-A-B-C) n'a pas de groupe"},
    };
    const table_especes especes;
    for (const auto& c : cas) {
        table_analyses table = table_de({{"12", "", "", "5"}});
        const table_analyses avant = table;
        ternaire t = trois_zones_et_centre();
        c.change(t);
        const auto bilan = classe_analyses(table, especes, t);
        ASSERT_FALSE(bilan) << c.nom;
        EXPECT_NE(bilan.message().find(c.message), std::string::npos)
            << c.nom << " : " << bilan.message();
        EXPECT_EQ(table, avant) << c.nom;
    }
}

TEST(classement_ternaire, lit_les_grandeurs_comme_les_accesseurs) {
    // Units, factors and divisors resolved once for the table give the groups that the
    // concentration accessors give analysis by analysis.
    std::vector<analyse> analyses;
    // The values mix integers, a decimal comma, "<3", an empty cell and dots; the third value
    // comes from (i * 3 + j) % 8, giving each of the 64 rows its own mix.
    static const char* const valeurs[] = {"1", "2,5", "40", "<3", "", "120.5", "7", "0.3"};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            analyses.push_back({valeurs[i], valeurs[j], valeurs[(i * 3 + j) % 8], ""});
    const table_especes especes;
    // Each triple sets the unit index of Ca, Mg and SiO2, applied together with Mg factor 5, SiO2
    // divisor 4 and Ca divisor 0.
    for (const auto& unites :
         {std::array<int, 3>{2, 3, 1}, std::array<int, 3>{1, 2, 3}, std::array<int, 3>{3, 3, 2}}) {
        table_analyses table = table_de(analyses);
        ternaire t = trois_zones_et_centre();
        for (std::size_t k = 0; k < 3; ++k)
            t.grandeurs[k].indice = unites[k];
        t.grandeurs[1].facteur = 5;
        t.grandeurs[2].diviseur = 4;
        t.grandeurs[0].diviseur = 0;
        ASSERT_TRUE(classe_analyses(table, especes, t));
        for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
            const auto p = point_analyse(table, especes, t, ligne);
            // A row that gets no point keeps its empty group, hence the empty expected string.
            const std::string attendu =
                p ? std::to_string(groupe_de_signature(t, signature(equations(t), p->x, p->y)))
                  : "";
            EXPECT_EQ(table.cellule(table.cherche_colonne("Groupe"), ligne), attendu) << ligne;
        }
    }
}

TEST(classement_ternaire, unites_facteur_et_diviseur) {
    table_analyses table = table_de({{"40.08", "", "", ""}});
    const table_especes especes;
    const struct {
        int indice;
        long double facteur, diviseur, attendu;
    } cas[] = {{1, 1, 1, 40.08L}, {2, 1, 1, 2}, {3, 1, 1, 1},
               {9, 1, 1, 40.08L}, {2, 5, 2, 5}, {2, 5, 0, 10}};
    // With Ca = 40.08, index 1 keeps the value as written, index 2 gives 2, index 3 gives 1, and
    // index 9 falls back to 40.08. Index 2 with factor 5 and divisor 2 gives 2 × 5 / 2 = 5, and
    // divisor 0 gives 10, as if it were 1.
    for (const auto& c : cas) {
        const grandeur_ternaire g{"Ca", "Ca", c.indice, c.facteur, c.diviseur};
        EXPECT_NEAR(static_cast<double>(valeur_grandeur(table, especes, g, 1)),
                    static_cast<double>(c.attendu), 1e-3)
            << c.indice << " " << static_cast<double>(c.facteur) << " "
            << static_cast<double>(c.diviseur);
    }
}

} // namespace
} // namespace ondavia
