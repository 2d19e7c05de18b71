// Numbered line styles: markers spaced along a segment, dash patterns drawn as parallel
// one-pixel lines, and segments held to the canvas.
#include "draw/line_styles.hpp"
#include "draw/recording_canvas.hpp"

#include <gtest/gtest.h>

#include <map>

namespace ondavia {
namespace {

constexpr couleur bleu_trait = rgb(5, 61, 190);

// The recorded drawing operations, by name.
std::map<std::string, int> operations(const canevas_enregistreur& c) {
    std::map<std::string, int> n;
    for (const auto& a : c.appels())
        if (a.operation != "deplace_vers") ++n[a.operation];
    return n;
}

// Numbers 1 to 9 give marker pairs, and 11 to 14 give dash patterns. Number 10, 0, 15 and negative
// numbers give a plain solid line without markers.
TEST(styles_de_ligne, numeros) {
    using m = marque_ligne;
    const struct {
        int numero;
        style_ligne attendu;
    } cas[] = {
        {1, {true, m::petit_carre, m::petit_carre}},   {2, {true, m::cercle, m::cercle}},
        {3, {true, m::croix, m::croix}},               {4, {true, m::grand_carre, m::grand_carre}},
        {5, {true, m::petit_carre, m::cercle}},        {6, {true, m::petit_carre, m::croix}},
        {7, {true, m::petit_carre, m::grand_carre}},   {8, {true, m::triangle, m::grand_carre}},
        {9, {true, m::croix, m::cercle}},
        {0, {false, m::petit_carre, m::petit_carre, style_trait::plein}},
        {10, {false, m::petit_carre, m::petit_carre, style_trait::plein}},
        {11, {false, m::petit_carre, m::petit_carre, style_trait::tirets}},
        {12, {false, m::petit_carre, m::petit_carre, style_trait::points}},
        {13, {false, m::petit_carre, m::petit_carre, style_trait::tiret_point}},
        {14, {false, m::petit_carre, m::petit_carre, style_trait::tiret_point_point}},
        {15, {false, m::petit_carre, m::petit_carre, style_trait::plein}},
        {-3, {false, m::petit_carre, m::petit_carre, style_trait::plein}},
    };
    for (const auto& k : cas) EXPECT_EQ(style_de_numero(k.numero), k.attendu) << k.numero;
}

// n = round(|AB| / s) steps, n + 1 markers, kinds alternating from the even one; the spacing
// is at least 2 pixels; a point gives one marker and a short segment its two ends.
TEST(styles_de_ligne, nombre_de_marques) {
    const struct {
        const char* nom;
        point_pixel a, b;
        int style, espacement;
        std::map<std::string, int> attendu;
    } cas[] = {
        {"100 pixels tous les 10, petit carré / cercle", {100, 500}, {200, 500}, 5, 10, {{"rectangle", 6}, {"ellipse", 5}}},
        {"espacement 0 compté 2", {100, 500}, {200, 500}, 1, 0, {{"rectangle", 51}}},
        {"espacement négatif compté 2", {100, 500}, {200, 500}, 2, -7, {{"ellipse", 51}}},
        {"un point", {300, 300}, {300, 300}, 4, 15, {{"rectangle", 1}}},
        {"segment plus court que l'espacement", {300, 300}, {303, 300}, 8, 15, {{"polygone", 1}, {"rectangle", 1}}},
        {"oblique 30-40-50", {0, 0}, {300, 400}, 3, 50, {{"ligne", 2 * 11}}},
    };
    for (const auto& k : cas) {
        canevas_enregistreur c(1000, 1000);
        dessine_ligne_stylee(c, k.a, k.b, k.style, 3, k.espacement, bleu_trait);
        EXPECT_EQ(operations(c), k.attendu) << k.nom;
    }
}

TEST(styles_de_ligne, marques) {
    canevas_enregistreur c(1000, 1000);
    // Each marker is centred on (500, 500) with size 3. The triangle is filled, the small square
    // is a filled 5-pixel box, the large square is an 11-pixel outline with a 2-pixel pen, and the
    // circle is a 10-pixel outline.
    dessine_marque(c, {500, 500}, marque_ligne::triangle, bleu_trait, 3, mode_melange::copie);
    dessine_marque(c, {500, 500}, marque_ligne::petit_carre, bleu_trait, 3, mode_melange::copie);
    dessine_marque(c, {500, 500}, marque_ligne::grand_carre, bleu_trait, 3, mode_melange::copie);
    dessine_marque(c, {500, 500}, marque_ligne::cercle, bleu_trait, 3, mode_melange::copie);
    ASSERT_EQ(c.appels().size(), 4u);
    EXPECT_EQ(c.appels()[0].points, (std::vector<point_pixel>{{495, 495}, {505, 495}, {500, 505}})); // points down
    EXPECT_FALSE(c.appels()[0].pinceau_actif.vide);
    EXPECT_EQ(c.appels()[1].rect, (rectangle_pixel{498, 498, 503, 503}));
    EXPECT_FALSE(c.appels()[1].pinceau_actif.vide);
    EXPECT_EQ(c.appels()[2].rect, (rectangle_pixel{495, 495, 506, 506}));
    EXPECT_TRUE(c.appels()[2].pinceau_actif.vide);
    EXPECT_EQ(c.appels()[2].stylo_actif.largeur, 2);
    EXPECT_EQ(c.appels()[3].rect, (rectangle_pixel{495, 495, 505, 505}));
    EXPECT_TRUE(c.appels()[3].pinceau_actif.vide);
}

// A dash pattern of width w is w one-pixel lines side by side: stacked for a horizontal
// segment, side by side across a steep one (stacked, they would overlap into one line).
TEST(styles_de_ligne, motifs_en_lignes_paralleles) {
    const struct {
        const char* nom;
        point_pixel a, b;
        int largeur;
        std::vector<std::pair<point_pixel, point_pixel>> attendu;
    } cas[] = {
        {"horizontal, 3 pixels", {100, 500}, {300, 500}, 3,
         {{{100, 499}, {300, 499}}, {{100, 500}, {300, 500}}, {{100, 501}, {300, 501}}}},
        {"horizontal, 2 pixels", {100, 500}, {300, 500}, 2, {{{100, 499}, {300, 499}}, {{100, 500}, {300, 500}}}},
        {"vertical, 3 pixels", {200, 100}, {200, 400}, 3,
         {{{201, 100}, {201, 400}}, {{200, 100}, {200, 400}}, {{199, 100}, {199, 400}}}},
    };
    // Style 11 is drawn as one-pixel dashed lines. They are offset by −1, 0, +1 in y for a
    // horizontal segment, and by +1, 0, −1 in x for a vertical one; width 2 gives only the −1 and
    // 0 offsets.
    for (const auto& k : cas) {
        canevas_enregistreur c(1000, 1000);
        dessine_ligne_stylee(c, k.a, k.b, 11, k.largeur, 15, bleu_trait);
        std::vector<std::pair<point_pixel, point_pixel>> lignes;
        for (const auto& a : c.appels()) {
            if (a.operation != "ligne") continue;
            lignes.emplace_back(a.points[0], a.points[1]);
            EXPECT_EQ(a.stylo_actif.largeur, 1) << k.nom;
            EXPECT_EQ(a.stylo_actif.style, style_trait::tirets) << k.nom;
        }
        EXPECT_EQ(lignes, k.attendu) << k.nom;
    }
    // The solid pattern (0, 10, 15 …) is one line as wide as asked.
    canevas_enregistreur c(1000, 1000);
    // Style 10 is solid, so the width of 4 goes to a single line.
    dessine_ligne_stylee(c, {100, 100}, {400, 300}, 10, 4, 15, bleu_trait);
    ASSERT_EQ(operations(c), (std::map<std::string, int>{{"ligne", 1}}));
    EXPECT_EQ(c.appels().back().stylo_actif.largeur, 4);
    EXPECT_EQ(c.appels().back().stylo_actif.style, style_trait::plein);
}

// A segment whose ends lie a million pixels away draws only what can show, with its markers
// where the whole segment puts them (every 10 pixels from its start).
TEST(styles_de_ligne, segments_tenus_au_canevas) {
    canevas_enregistreur c(1000, 1000);
    // Only the part near the canvas is drawn. Markers keep the 10-pixel grid measured from the far
    // start, so their centres land on multiples of 10.
    dessine_ligne_stylee(c, {-1000000, 500}, {1000000, 500}, 1, 3, 10, bleu_trait);
    // Markers may lie up to spacing + size + 2 = 15 pixels outside the canvas, so the centres run
    // from −10 to 1010: 103 markers.
    const int marge = 10 + 3 + 2;
    int n = 0;
    for (const auto& a : c.appels()) {
        ASSERT_EQ(a.operation, "rectangle");
        // Subtracting 1 from the right edge turns the exclusive rectangle back into its centre,
        // for example (498 + 503 − 1) / 2 = 500.
        const int centre = (a.rect.gauche + a.rect.droite - 1) / 2;
        EXPECT_EQ(centre % 10, 0) << centre;
        EXPECT_GE(centre, -marge);
        EXPECT_LE(centre, 1000 + marge);
        ++n;
    }
    EXPECT_EQ(n, 101 + 2);

    canevas_enregistreur t(1000, 1000);
    // The segment is clipped to the canvas widened by the given margin of 4, giving ends at −4 and
    // 1004. It is recorded as a move and a line.
    trace_segment_visible(t, {500, -5000000}, {500, 5000000}, 4);
    ASSERT_EQ(t.appels().size(), 2u);
    EXPECT_EQ(t.appels()[1].points, (std::vector<point_pixel>{{500, -4}, {500, 1004}}));
    canevas_enregistreur dehors(1000, 1000);
    // A segment that never meets the widened canvas records nothing, either plainly or with a
    // style.
    trace_segment_visible(dehors, {-500, -500}, {-100, 2000}, 4);
    dessine_ligne_stylee(dehors, {-500, -500}, {-100, 2000}, 2, 3, 10, bleu_trait);
    EXPECT_TRUE(dehors.appels().empty());

    const rectangle_pixel r{0, 0, 100, 100};
    // The result is the segment's parameter range inside the rectangle. From x = −100 to 300, x =
    // 0 is reached at 0.25 and x = 100 at 0.5.
    const auto dedans = parametres_dans({-100, 50}, {300, 50}, r);
    ASSERT_TRUE(dedans);
    EXPECT_DOUBLE_EQ(static_cast<double>(dedans->first), 0.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(dedans->second), 0.5);
    // A horizontal segment at y = 150 misses the rectangle. A single point inside it still gives a
    // range.
    EXPECT_FALSE(parametres_dans({-100, 150}, {300, 150}, r));
    EXPECT_TRUE(parametres_dans({50, 50}, {50, 50}, r));
}

} // namespace
} // namespace ondavia
