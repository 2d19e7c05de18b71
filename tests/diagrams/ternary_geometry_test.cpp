// Geometry of the ternary view: placing points, lines and signatures, the detection of
// the elementary surfaces and their polygons.
#include "diagrams/piper/ternary_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

// The three 50 % lines of the classic cation triangle: Mg, Na+K and Ca.
ternaire trois_droites() {
    // Checks the geometry of the view: where three quantities land in the triangle, which side of
    // each line a point lies on, and the signature this makes. It also covers the surfaces found
    // from the lines, their polygons and colours, and mirrored line segments. Points are in
    // drawing units of a triangle whose base runs from x 50 to 950 at y 900, with its apex at
    // (500, 121).
    ternaire t;
    // These lines join the midpoints of the sides: (275, 510), (725, 510) and (500, 900).
    t.droites = {{275, 510, 725, 510, ""}, {500, 900, 725, 510, ""}, {500, 900, 275, 510, ""}};
    return t;
}

TEST(geometrie_ternaire, coins_centre_et_largeur_du_dessin) {
    const struct {
        const char* nom;
        long double bas, droite, gauche;
        int largeur;
        point_entier attendu; // unmirrored drawing units
    } cas[] = {
        {"bas seul", 7, 0, 0, 1000, {50, 900}},
        {"droite seule", 0, 3, 0, 1000, {950, 900}},
        {"gauche seule", 0, 0, 12, 1000, {500, 121}},
        {"trois tiers", 1, 1, 1, 1000, {500, 640}},
        {"somme nulle : coin bas", 0, 0, 0, 1000, {50, 900}},
        {"milieu de la base", 2, 2, 0, 1000, {500, 900}},
        {"demi-largeur : le sommet tombe a 120", 0, 0, 1, 500, {500, 120}},
        {"demi-largeur : droite", 0, 1, 0, 500, {950, 900}},
    };
    // Only proportions matter: 7 of bas alone or 3 of droite alone reach their corners, equal
    // thirds give the centre (500, 640), and a zero sum falls back to the bas corner. At width 500
    // the apex moves from 121 to 120, while the base corners stay put.
    for (const auto& c : cas)
        EXPECT_EQ(point_ternaire(c.bas, c.droite, c.gauche, false, c.largeur), c.attendu) << c.nom;
}

TEST(geometrie_ternaire, miroir_classe_avec_x_retourne) {
    // Mirrored, bas and droite change corners: bas = 250, droite = 650 of 900 is drawn at
    // x = 300 and classified at x = 700.
    const point_entier dessine = place_dans_triangle(250.0L / 900 * 100, 0, 50, 900, 900, 1000);
    EXPECT_EQ(dessine, (point_entier{300, 900}));
    // The mirror flag leaves the classified point unchanged: 250 and 650 give x = 700 either way,
    // and bas alone stays at x = 50.
    EXPECT_EQ(point_ternaire(250, 650, 0, true, 1000), (point_entier{700, 900}));
    EXPECT_EQ(point_ternaire(250, 650, 0, false, 1000), (point_entier{700, 900}));
    EXPECT_EQ(point_ternaire(1, 0, 0, true, 1000), (point_entier{50, 900}));
}

TEST(geometrie_ternaire, valeurs_extremes_sans_debordement) {
    // Quantities that nearly cancel give huge percentages: held, never overflowing.
    const point_entier p = point_ternaire(1e30L, -1e30L + 1, 1e20L, false, 1000);
    // The bound only asks that the result stays within a representable range, not that it is
    // exact.
    EXPECT_LT(std::abs(p.x), 20000000);
    EXPECT_LT(std::abs(p.y), 20000000);
}

TEST(geometrie_ternaire, signatures_des_points) {
    const struct {
        const char* nom;
        std::vector<droite_ternaire> droites;
        long double x, y;
        const char* attendu;
    } cas[] = {
        {"aucune droite", {}, 500, 500, ""},
        {"sur une droite horizontale : +", {{275, 510, 725, 510, ""}}, 500, 510, "+A"},
        {"au-dessus sur l'ecran : -", {{275, 510, 725, 510, ""}}, 500, 509, "-A"},
        {"verticale montante, a gauche", {{500, 900, 500, 121, ""}}, 400, 600, "-A"},
        {"verticale montante, a droite", {{500, 900, 500, 121, ""}}, 600, 600, "+A"},
        {"verticale descendante, a gauche", {{500, 121, 500, 900, ""}}, 400, 600, "+A"},
        {"verticale descendante, a droite", {{500, 121, 500, 900, ""}}, 600, 600, "-A"},
        {"trois droites, centre", trois_droites().droites, 500, 640, "+A-B-C"},
        {"trois droites, coin Ca", trois_droites().droites, 60, 895, "+A-B+C"},
        {"trois droites, coin Na+K", trois_droites().droites, 940, 895, "+A+B-C"},
        {"trois droites, sommet Mg", trois_droites().droites, 500, 130, "-A-B-C"},
    };
    for (const auto& c : cas) {
        ternaire t;
        t.droites = c.droites;
        // A point on a line counts as +, and one with a smaller y, higher on screen, counts as -.
        // For a vertical line the side follows its direction: + is on the right when it rises and
        // on the left when it falls.
        EXPECT_EQ(signature(equations(t), c.x, c.y), c.attendu) << c.nom;
    }
    // A vertical line is given a slope as if x grew by one unit, (121 − 900) / 1 = −779, with the
    // intercept chosen so that y = 900 at x = 500.
    const equation_droite v = equation_de({500, 900, 500, 121, ""}, 1);
    EXPECT_EQ(v.pente, -779.0L);
    EXPECT_EQ(v.ordonnee, 900.0L + 500 * 779);
    // Rank 10 gives the letter J.
    EXPECT_EQ(equation_de({0, 0, 1, 1, ""}, 10).lettre, 'J');
}

TEST(geometrie_ternaire, detection_des_surfaces) {
    ternaire sans;
    // With no lines there is a single surface, the empty signature.
    EXPECT_EQ(signatures_detectees(sans), (std::vector<std::string>{""}));

    ternaire t = trois_droites();
    t.zones = {{1, "x", 5, "a", 123, 456}};
    // Detection replaces the rows and sorts them by signature, keeping mark positions row by row.
    // Groups are numbered from n at the first row down to 1 at the last, and the first row's text
    // becomes "g" plus its group.
    const int n = detecte_surfaces(t);
    ASSERT_EQ(n, static_cast<int>(t.zones.size()));
    EXPECT_GE(n, 4);
    EXPECT_TRUE(std::is_sorted(t.zones.begin(), t.zones.end(), [](const auto& a, const auto& b) {
        return a.signature < b.signature;
    }));
    for (const char* attendue : {"+A-B-C", "+A-B+C", "+A+B-C", "-A-B-C"})
        EXPECT_TRUE(std::any_of(t.zones.begin(), t.zones.end(), [&](const auto& z) {
            return z.signature == attendue;
        })) << attendue;
    EXPECT_EQ(t.zones.front().groupe, n);
    EXPECT_EQ(t.zones.front().texte, "g" + std::to_string(n));
    EXPECT_EQ(t.zones.back().groupe, 1);
    EXPECT_EQ(t.zones.front().x, 123) << "mark positions are kept row by row";
    EXPECT_EQ(t.nb_zones, n);
}

TEST(geometrie_ternaire, polygones_des_surfaces_partagent_le_triangle) {
    const ternaire t = trois_droites();
    // Shoelace formula: half the absolute sum of cross products of consecutive vertices, wrapping
    // the last vertex to the first.
    const auto aire = [](const std::vector<point_reel>& p) {
        long double a = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto& u = p[i];
            const auto& v = p[(i + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::abs(a) / 2;
    };
    long double total = 0;
    // The bits of masque choose + or - for A, B and C, covering all eight signatures, so together
    // the polygons must tile the triangle of area 900 × 779 / 2.
    for (int masque = 0; masque < 8; ++masque) {
        std::string sig;
        for (int k = 0; k < 3; ++k) {
            sig += (masque >> k) & 1 ? '+' : '-';
            sig += static_cast<char>('A' + k);
        }
        total += aire(polygone_surface(t, sig));
    }
    EXPECT_NEAR(static_cast<double>(total), 900.0 * 779 / 2, 1e-6);
    // The central surface is the triangle of the three 50 % points, less the sliver of its
    // left corner (275, 510) that lies a third of a unit outside the triangle.
    const auto centre = polygone_surface(t, "+A-B-C");
    EXPECT_NEAR(static_cast<double>(aire(centre)), 450.0 * 390 / 2, 0.5);
    // A signature must name exactly the lines present: two letters for three lines, or a letter D
    // with no fourth line, gives no polygon.
    EXPECT_TRUE(polygone_surface(t, "+A-B").empty()) << "a signature that does not fit the lines";
    EXPECT_TRUE(polygone_surface(t, "+A-B-D").empty());
}

TEST(geometrie_ternaire, surfaces_colorees_et_droites_en_miroir) {
    ternaire t = trois_droites();
    t.zones = {{1, "+A-B-C", 2, "", 0, 0}, {2, "-A-B-C", 31, "", 0, 0}};
    t.inverse = true;
    const auto couleurs = couleurs_groupes_par_defaut();
    // Colours are picked by group: group 2 takes entry 2, and group 31, above 30, takes entry 0.
    const auto s = surfaces_colorees(t, couleurs);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].fond, couleurs[2].fond);
    EXPECT_EQ(s[1].fond, couleurs[0].fond) << "groups above 30 use entry 0";
    // Even mirrored, the apex surface stays right of x = 275, less a rounding margin.
    for (const auto& p : s[1].polygone)
        EXPECT_GE(p.x, 275 - 1e-9) << "mirrored apex surface";
    const auto segments = segments_droites(t);
    // Mirrored segment ends are drawn at 1000 − x, so line B's end (725, 510) is drawn at (275,
    // 510).
    EXPECT_EQ(segments[1].debut, (point_entier{500, 900}));
    EXPECT_EQ(segments[1].fin, (point_entier{275, 510}));
}

} // namespace
} // namespace ondavia
