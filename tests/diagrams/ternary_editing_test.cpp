// Editing a set-up from the window: the zone under the cursor, points placed with the
// mouse (mirrored or not), sorting the zones table; the dashes and marks of the view.
#include "diagrams/piper/ternary_editing.hpp"
#include "diagrams/piper/ternary_geometry.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// One horizontal line at y = 510 and one near-vertical line through x = 500.
ternaire deux_droites() {
    // Builds two lines and four zone rows, then checks which row a cursor point falls in, with and
    // without mirroring. It also checks how mouse clicks set line ends and move marks, how sorting
    // reorders and renumbers the zones table, and how dashes and marks are laid out for drawing.
    ternaire t;
    t.droites = {{50, 510, 950, 510, ""}, {500, 900, 500, 121, ""}};
    // Rows 3 and 4 share group 3, and only row 4 has its mark at 0, 0; nb_zones is 3 although four
    // rows exist.
    t.zones = {{1, "+A-B", 4, "Ca", 150, 820},
               {2, "+A+B", 2, "Mg", 700, 820},
               {3, "-A-B", 3, "Si", 460, 330},
               {4, "-A+B", 3, "", 0, 0}};
    t.nb_zones = 3;
    return t;
}

TEST(edition_ternaire, zone_sous_le_curseur) {
    ternaire t = deux_droites();
    const struct {
        bool inverse;
        int x, y, rang;
    } cas[] = {{false, 300, 800, 0}, {false, 700, 800, 1}, {false, 300, 300, 2},
               {true, 300, 800, 1},  {true, 700, 800, 0},  {false, 700, 300, 3}};
    for (const auto& c : cas) {
        t.inverse = c.inverse;
        EXPECT_EQ(zone_au_point(t, c.x, c.y), c.rang) << c.x << "," << c.y << " " << c.inverse;
    }
    t.zones.pop_back();
    t.inverse = false;
    // With -A+B removed, nothing matches (700, 300) and -1 is returned.
    EXPECT_EQ(zone_au_point(t, 700, 300), -1);
}

TEST(edition_ternaire, points_et_sigles_places_a_la_souris) {
    ternaire t = deux_droites();
    t.inverse = true;
    // Mirrored, clicks are stored as 1000 − x: (300, 600) sets the start to (700, 600) and (900,
    // 650) sets the end to (100, 650).
    place_point_de_droite(t, 0, true, 300, 600);
    place_point_de_droite(t, 0, false, 900, 650);
    place_point_de_droite(t, 5, true, 1, 1); // no such line: nothing
    EXPECT_EQ(t.droites[0], (droite_ternaire{700, 600, 100, 650, ""}));
    // The click at x = 400 is stored mirrored as 600, and every row of group 3 moves with row 2.
    deplace_sigles(t, 2, 400, 250);
    EXPECT_EQ(t.zones[2].x, 600);
    EXPECT_EQ(t.zones[3].x, 600) << "same group as the current row";
    EXPECT_EQ(t.zones[3].y, 250);
    EXPECT_EQ(t.zones[0].x, 150) << "another group";
}

TEST(edition_ternaire, tri_du_tableau_des_zones) {
    const struct {
        colonne_zones colonne;
        bool croissant;
        std::vector<std::string> signatures;
    } cas[] = {
        {colonne_zones::groupe, true, {"+A+B", "-A-B", "-A+B", "+A-B"}},
        {colonne_zones::groupe, false, {"+A-B", "-A-B", "-A+B", "+A+B"}},
        {colonne_zones::signature, true, {"+A+B", "+A-B", "-A+B", "-A-B"}},
        {colonne_zones::texte, true, {"-A+B", "+A-B", "+A+B", "-A-B"}},
        {colonne_zones::x, false, {"+A+B", "-A-B", "+A-B", "-A+B"}},
    };
    // Equal keys keep their order in both directions: rows 3 and 4, both in group 3, stay -A-B
    // then -A+B. The row with the empty text sorts first.
    for (const auto& c : cas) {
        ternaire t = deux_droites();
        trie_zones(t, c.colonne, c.croissant);
        std::vector<std::string> s;
        for (std::size_t i = 0; i < t.zones.size(); ++i) {
            s.push_back(t.zones[i].signature);
            // After any sort, rows are renumbered 1, 2, 3 in their new order.
            EXPECT_EQ(t.zones[i].n, static_cast<int>(i) + 1);
        }
        EXPECT_EQ(s, c.signatures) << static_cast<int>(c.colonne) << " " << c.croissant;
    }
}

TEST(edition_ternaire, tirets_commencent_et_finissent_par_un_trait) {
    const struct {
        point_entier debut, fin;
        int largeur;
        std::size_t traits;
    } cas[] = {
        {{0, 0}, {120, 0}, 1000, 6}, // 10 parts of 12 px, made 11: 6 dashes
        {{0, 0}, {132, 0}, 1000, 6}, // 11 parts
        {{0, 0}, {5, 0}, 1000, 1},   // shorter than a dash: the whole line
        {{0, 0}, {0, 0}, 1000, 1},
        {{0, 0}, {5, 0}, 50, 3}, // 12 units are 0 pixels at width 50: counted as 1
    };
    for (const auto& c : cas) {
        const auto t = tirets(c.debut, c.fin, c.largeur);
        ASSERT_EQ(t.size(), c.traits) << c.fin.x << " " << c.largeur;
        EXPECT_EQ(t.front().debut, (point_reel{static_cast<long double>(c.debut.x),
                                               static_cast<long double>(c.debut.y)}));
        EXPECT_EQ(t.back().fin, (point_reel{static_cast<long double>(c.fin.x),
                                            static_cast<long double>(c.fin.y)}));
    }
}

TEST(edition_ternaire, sigles_ecrits_et_en_miroir) {
    ternaire t = deux_droites();
    t.zones[0].texte = "Caé";
    auto s = sigles_a_dessiner(t);
    ASSERT_EQ(s.size(), 3u) << "the row with X = 0 has no mark";
    EXPECT_EQ(s[0].position, (point_entier{150, 820}));
    EXPECT_EQ(s[0].milieu_x, 150 + 18);
    t.inverse = true;
    s = sigles_a_dessiner(t);
    // Mirrored, a mark of three characters is 36 units wide, so it starts at 1000 − 150 − 36 and
    // centres at 1000 − 150 − 18; "Caé" counts as three characters.
    EXPECT_EQ(s[0].position, (point_entier{1000 - 150 - 36, 820})) << "three characters";
    EXPECT_EQ(s[0].milieu_x, 1000 - 150 - 18);
    t.zones.resize(1);
    EXPECT_TRUE(sigles_a_dessiner(t).empty()) << "a single surface shows no mark";
}

} // namespace
} // namespace ondavia
