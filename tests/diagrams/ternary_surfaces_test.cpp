// The scans of "détecter toutes les surfaces" and "colorer": the surfaces found, the new zones
// rows, and the dots painted for each step.
#include "diagrams/piper/ternary_surfaces.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace ondavia {
namespace {

// A horizontal line A at y = 510 and a vertical line B through x = 500: four surfaces.
ternaire deux_droites() {
    ternaire t;
    // Each line is given as x1, y1, x2, y2 and a text; the vertical line runs from y = 900 up to
    // 121.
    t.droites = {{275, 510, 725, 510, "horizontale"}, {500, 900, 500, 121, "verticale"}};
    t.nb_zones = 4;
    t.zones.resize(4);
    return t;
}

// Distinct colours of the dots, each paired with a point where it was painted.
couleur teinte_en(const points_balayage& b, int x, int y) {
    // Finds the first dot at exactly that position; when none is there the check fails and the
    // helper yields -1.
    const auto it = std::find_if(b.points.begin(), b.points.end(), [&](const point_colore& p) {
        return p.position == point_entier{x, y};
    });
    EXPECT_NE(it, b.points.end()) << x << ", " << y;
    return it == b.points.end() ? -1 : it->teinte;
}

TEST(surfaces_ternaires, detection_de_deux_droites) {
    ternaire t = deux_droites();
    t.zones[0].x = 120;
    t.zones[0].y = 800;
    // Rows come back sorted by signature with + before -, numbered from 1, while group and text
    // run the other way: +A+B is group 4 with text g4, -A-B is group 1 with g1.
    ASSERT_EQ(detecte_surfaces(t), 4);
    const std::vector<std::string> signatures_attendues = {"+A+B", "+A-B", "-A+B", "-A-B"};
    ASSERT_EQ(t.zones.size(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        const zone_ternaire& z = t.zones[r];
        EXPECT_EQ(z.n, static_cast<int>(r) + 1);
        EXPECT_EQ(z.signature, signatures_attendues[r]);
        EXPECT_EQ(z.groupe, 4 - static_cast<int>(r));
        EXPECT_EQ(z.texte, "g" + std::to_string(4 - r));
    }
    // Mark positions stay with their row.
    EXPECT_EQ(t.zones[0].x, 120);
    EXPECT_EQ(t.zones[0].y, 800);
    EXPECT_EQ(t.nb_zones, 4);
}

TEST(surfaces_ternaires, balayage_du_decompte) {
    const points_balayage b = balayage_decompte();
    EXPECT_EQ(b.melange, melange_points::masque);
    ASSERT_FALSE(b.points.empty());
    int interieurs = 0;
    // The expected count walks the same grid, every second point from x 53 to 949 and y 124 to
    // 900, so the number of dots must equal the number of grid points inside the triangle.
    for (int y = 124; y <= 900; y += 2)
        for (int x = 53; x <= 949; x += 2)
            interieurs += dans_triangle_de_balayage(x, y) ? 1 : 0;
    EXPECT_EQ(static_cast<int>(b.points.size()), interieurs);
    EXPECT_TRUE(std::all_of(b.points.begin(), b.points.end(),
                            [](const point_colore& p) { return p.teinte == couleur_decompte; }));
    // Row by row, from the apex down; the grid point (949, 900) is just outside.
    EXPECT_EQ(b.points.front().position.y, 124);
    EXPECT_EQ(b.points.back().position, (point_entier{947, 900}));
    // Only the y order is checked; the order of dots within a row is not.
    EXPECT_TRUE(std::is_sorted(b.points.begin(), b.points.end(),
                               [](const point_colore& a, const point_colore& c) {
                                   return a.position.y < c.position.y;
                               }));
}

TEST(surfaces_ternaires, couleurs_des_groupes_et_miroir) {
    ternaire t = deux_droites();
    detecte_surfaces(t); // +A+B 4, +A-B 3, -A+B 2, -A-B 1
    t.zones[3].groupe = 45; // beyond the 30 groups: entry 0
    table_couleurs_groupes couleurs{};
    // Entry g gets background 1000 + g, so an expected colour names its group: 1003 at (301, 800)
    // is group 3, the +A-B surface below A and left of B.
    for (int g = 0; g <= nb_groupes; ++g) couleurs[static_cast<std::size_t>(g)].fond = 1000 + g;

    const struct {
        const char* nom;
        bool inverse;
        int x, y;
        couleur attendue;
    } cas[] = {
        {"bas gauche", false, 301, 800, 1003},
        {"bas droite", false, 701, 800, 1004},
        {"haut droite", false, 521, 400, 1002},
        {"haut gauche, groupe 45", false, 479, 400, 1000},
        {"miroir : bas gauche lu a droite", true, 301, 800, 1004},
        {"miroir : bas droite lu a gauche", true, 701, 800, 1003},
        {"miroir : haut gauche lu a droite", true, 479, 400, 1002},
    };
    for (const auto& c : cas) {
        // With inverse set, a point takes the colour of the surface on the other side of B, so
        // (301, 800) reads group 4 instead of 3.
        t.inverse = c.inverse;
        const points_balayage b = balayage_couleurs(t, couleurs);
        // The colour scan copies its dots, where the count scan masks them.
        EXPECT_EQ(b.melange, melange_points::copie) << c.nom;
        EXPECT_EQ(teinte_en(b, c.x, c.y), c.attendue) << c.nom;
    }
}

// With the +A+B row erased, the bottom-right surface matches no row and takes the colour of entry
// 30.
TEST(surfaces_ternaires, signature_sans_ligne_de_zones_va_au_groupe_30) {
    ternaire t = deux_droites();
    detecte_surfaces(t);
    t.zones.erase(t.zones.begin()); // "+A+B" no longer has a row
    table_couleurs_groupes couleurs{};
    couleurs[30].fond = rgb(1, 2, 3);
    EXPECT_EQ(teinte_en(balayage_couleurs(t, couleurs), 701, 800), rgb(1, 2, 3));
}

TEST(surfaces_ternaires, une_seule_zone_et_messages) {
    ternaire t;
    t.nb_zones = 1;
    // refus_une_seule_zone gives its message only when nb_zones is 1; with 2 it gives nothing.
    ASSERT_TRUE(refus_une_seule_zone(t));
    EXPECT_EQ(*refus_une_seule_zone(t),
              "Il n'y a qu'une seule zone définie, l'affectation est inutile...");
    t.nb_zones = 2;
    EXPECT_FALSE(refus_une_seule_zone(t));

    // The counts are put into fixed French texts whose leading spaces, line breaks and trailing
    // dots must match exactly.
    EXPECT_EQ(message_decompte(3), " décompte du nombre de surfaces élémentaires dans le triangle \n"
                                   " avec les 3 droites proposées ...");
    EXPECT_EQ(message_decompte_termine(7),
              "test de remplissage terminé \n nombre de surfaces élémentaires détectées = 7\n"
              " puis affectation de couleur de groupe à chaque surface ... ");
    EXPECT_EQ(message_fin_detection(7),
              " fin du test  :\n nombre maximum de groupes ou zones = 7\n ( si certaines surfaces "
              "élémentaires ne sont pas regroupées dans la même zone )");
}

} // namespace
} // namespace ondavia
