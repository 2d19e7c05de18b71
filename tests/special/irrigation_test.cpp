// The irrigation diagrams: sodium indices of known waters, the axes and class lines of each
// diagram, and the placing of analyses (a conductivity that cannot be placed skips its row).
#include "core/cell_numbers.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/special/irrigation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace ondavia {
namespace {

// Each row gives Ca, Mg, Na, K and the index asked for. SAR is Na ÷ √((Ca + Mg) ÷ 2), so 4 ÷ √2 =
// 2.828. Na% counts Na and K over all four cations, so row four gives 1 ÷ 3 = 33.33 %. ESP uses s
// = 0.01475 × SAR − 0.0126, here 0.029119. A negative expectation means no value: −1 for SAR with
// Ca + Mg at 0, −10 otherwise.
TEST(irrigation_indices, eaux_connues) {
    struct cas {
        long double ca, mg, na, k;
        indice_sodium indice;
        long double attendu;
    };
    const cas table[] = {
        {2, 2, 4, 0, indice_sodium::sar, 2.8284271L},
        {2, 2, 4, 0, indice_sodium::na_pourcent, 50},
        {2, 2, 4, 0, indice_sodium::esp, 2.8295L}, // 100 ÷ (1 ÷ 0.029119 + 1)
        {1, 1, 0, 1, indice_sodium::na_pourcent, 100.0L / 3},
        {0, 0, 4, 0, indice_sodium::sar, -1},
        {0, 0, 0, 0, indice_sodium::na_pourcent, -10},
        {0, 0, 4, 0, indice_sodium::esp, -10},
        // SAR = 0.0126 ÷ 0.01475 makes s = 0: no value.
        {2, 0, 0.0126L / 0.01475L, 0, indice_sodium::esp, -10},
    };
    // The 1e-3 tolerance covers the rounded expectations, and the message names the index and Na
    // so a failing row can be found.
    for (const auto& c : table)
        EXPECT_NEAR(static_cast<double>(indice_de_sodium(c.indice, c.ca, c.mg, c.na, c.k)),
                    static_cast<double>(c.attendu), 1e-3)
            << static_cast<int>(c.indice) << " " << static_cast<double>(c.na);
}

// Na% on Riverside and ESP on Wilcox log both fall back to SAR. Wilcox turns SAR into Na% but
// keeps ESP.
TEST(irrigation_indices, admis_selon_le_diagramme) {
    EXPECT_EQ(indice_admis(diagramme_irrigation::riverside, indice_sodium::na_pourcent), indice_sodium::sar);
    EXPECT_EQ(indice_admis(diagramme_irrigation::wilcox_log, indice_sodium::esp), indice_sodium::sar);
    EXPECT_EQ(indice_admis(diagramme_irrigation::wilcox, indice_sodium::sar), indice_sodium::na_pourcent);
    EXPECT_EQ(indice_admis(diagramme_irrigation::wilcox, indice_sodium::esp), indice_sodium::esp);
}

// The frame spans 200 … 900 in X and 800 at the bottom up to 100 at the top in Y. So Y 16 on 0 …
// 32 gives 800 − 350 = 450, and 1750 on Wilcox's 0 … 3500 gives 200 + 350 = 550.
TEST(irrigation_axes, graduations_et_positions) {
    struct cas {
        diagramme_irrigation d;
        indice_sodium i;
        long double x, y;
        int px, py;
    };
    const cas table[] = {
        // Logarithmic X: the ends of the axis at 200 and 900, Y linear on 0 … 32 or 0 … 100.
        {diagramme_irrigation::riverside, indice_sodium::sar, 20, 0, 200, 800},
        {diagramme_irrigation::riverside, indice_sodium::sar, 10000, 32, 900, 100},
        {diagramme_irrigation::riverside, indice_sodium::sar, 100, 16, 200 + 181, 450}, // log(5)/log(500)·700 = 181.2
        {diagramme_irrigation::wilcox_log, indice_sodium::sar, 250, 8, 200 + 164, 625},  // log(2.5)/log(50)·700 = 163.96
        {diagramme_irrigation::wilcox, indice_sodium::na_pourcent, 1750, 50, 550, 450},
        {diagramme_irrigation::wilcox, indice_sodium::na_pourcent, 3500, 100, 900, 100},
    };
    for (const auto& c : table) {
        const axes_irrigation a = axes_de_diagramme(c.d, c.i);
        EXPECT_EQ(position_x(a.x, c.x, a.cadre), c.px) << static_cast<double>(c.x);
        EXPECT_EQ(position_y(a.y, c.y, a.cadre), c.py) << static_cast<double>(c.y);
    }
    // The log axes carry fixed, unevenly spaced ticks, while for Wilcox X and the Y axes only the
    // count is checked.
    EXPECT_EQ(axes_de_diagramme(diagramme_irrigation::riverside, indice_sodium::sar).marques_x,
              (std::vector<long double>{20, 100, 250, 750, 2250, 5000, 10000}));
    EXPECT_EQ(axes_de_diagramme(diagramme_irrigation::wilcox_log, indice_sodium::sar).marques_x,
              (std::vector<long double>{100, 250, 750, 2250, 5000}));
    EXPECT_EQ(axes_de_diagramme(diagramme_irrigation::wilcox, indice_sodium::na_pourcent).marques_x.size(), 8u);
    EXPECT_EQ(axes_de_diagramme(diagramme_irrigation::riverside, indice_sodium::sar).marques_y.size(), 17u);
    EXPECT_EQ(axes_de_diagramme(diagramme_irrigation::wilcox, indice_sodium::esp).marques_y.size(), 11u);
}

TEST(irrigation_classes, lignes_des_trois_diagrammes) {
    // Wilcox log with SAR: the lowest sloping line starts at (100, 10); with Na% at 31.25.
    const auto sar = lignes_de_classes(diagramme_irrigation::wilcox_log, indice_sodium::sar);
    // The verticals at the X ticks come first, so with five ticks on Wilcox log, index 5 is the
    // first sloping line.
    ASSERT_EQ(sar.size(), 5u + 3u + 1u);
    EXPECT_EQ(sar[5].sommets.front(), (std::pair<long double, long double>{100, 10}));
    EXPECT_EQ(sar[5].sommets.back(), (std::pair<long double, long double>{5000, 2.5L}));
    const auto na = lignes_de_classes(diagramme_irrigation::wilcox_log, indice_sodium::na_pourcent);
    EXPECT_DOUBLE_EQ(static_cast<double>(na[5].sommets.front().second), 31.25);
    // Riverside: a vertical line at each of the seven ticks, the first up to 32.
    const auto r = lignes_de_classes(diagramme_irrigation::riverside, indice_sodium::sar);
    ASSERT_EQ(r.size(), 7u + 3u + 1u);
    EXPECT_EQ(r[0].sommets.back(), (std::pair<long double, long double>{20, 32}));
    // The first vertical reaches 32, but the one at 10000 stops at 8.
    EXPECT_EQ(r[6].sommets.back(), (std::pair<long double, long double>{10000, 8}));
    // These are the Y values of the zone boundaries, and Wilcox log's lowest, 10, is where its
    // first sloping line starts.
    EXPECT_EQ(separations_zones(diagramme_irrigation::riverside, indice_sodium::sar),
              (std::vector<long double>{13, 22.5L}));
    EXPECT_EQ(separations_zones(diagramme_irrigation::wilcox_log, indice_sodium::sar),
              (std::vector<long double>{10, 18, 26}));
    // Wilcox: five polylines, the longest of 13 vertices ending at (1999.17…, 48).
    const auto w = lignes_de_classes(diagramme_irrigation::wilcox, indice_sodium::na_pourcent);
    // Wilcox has no verticals, only five class polylines whose vertex counts differ.
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[4].sommets.size(), 13u);
    EXPECT_EQ(w[2].sommets.size(), 3u);
}

// Test bench that fills an analysis table row by row from meq/L values, writing each ion as an
// mg/L string.
struct banc {
    table_analyses table;
    table_especes especes;
    // meq/L → the mg/L cell, the factor read on a table of its own.
    std::string mg(const char* nom, long double meq) const {
        // A scratch one-analysis table leaves the bench's rows untouched. It writes 1000 mg/L,
        // reads its meq and divides by 1000 to get meq per mg/L, and meq ÷ that factor gives the
        // mg/L to write.
        table_analyses essai;
        essai.definit_nb_analyses(1);
        essai.ecrit(essai.cherche_colonne(nom), 1, "1000");
        const long double un = meq_colonne(essai, especes, nom, 1) / 1000;
        return formate_nombre(meq / un, 15, -12);
    }
    // The four strings are built first, then the table is grown to the new row; rows count from 1.
    void ajoute(const std::string& c25, long double ca, long double mgv, long double na, long double k) {
        const std::string s_ca = mg("Ca", ca), s_mg = mg("Mg", mgv), s_na = mg("Na", na), s_k = mg("K", k);
        const int ligne = lignes++;
        table.definit_nb_analyses(ligne);
        table.ecrit(table.cherche_colonne("c25°C"), ligne, c25);
        table.ecrit(table.cherche_colonne("Ca"), ligne, s_ca);
        table.ecrit(table.cherche_colonne("Mg"), ligne, s_mg);
        table.ecrit(table.cherche_colonne("Na"), ligne, s_na);
        table.ecrit(table.cherche_colonne("K"), ligne, s_k);
    }
    int lignes = 1;
    // A point is set as decimal separator before any cell is written, matching the strings
    // formate_nombre builds.
    banc() { definit_separateur_decimal('.'); }
};

// Conductivities 100, empty, −50, "abc", 0 and 5000 go in rows 1 … 6. Wilcox log (100 … 5000)
// places only rows 1 and 6, at 200 and 900, and refuses the other four in row order.
TEST(irrigation_points, conductivite_illisible_ou_negative_omise) {
    banc b;
    b.ajoute("100", 2, 2, 4, 0);
    b.ajoute("", 2, 2, 4, 0);
    b.ajoute("-50", 2, 2, 4, 0);
    b.ajoute("abc", 2, 2, 4, 0);
    b.ajoute("0", 2, 2, 4, 0);
    b.ajoute("5000", 2, 2, 4, 0);
    // With false the conductivity is read from c25°C, the column each refusal names.
    const auto log = place_analyses(b.table, b.especes, diagramme_irrigation::wilcox_log, indice_sodium::sar, false);
    ASSERT_EQ(log.points.size(), 2u);
    EXPECT_EQ(log.points[0].ligne, 1);
    EXPECT_NEAR(static_cast<double>(log.points[0].indice), 2.828, 1e-3);
    EXPECT_EQ(log.points[0].px, 200);
    EXPECT_EQ(log.points[1].px, 900);
    ASSERT_EQ(log.refuses.size(), 4u);
    EXPECT_EQ(log.refuses[0].ligne, 2);
    EXPECT_EQ(log.refuses[2].cellule, "abc");
    EXPECT_EQ(log.refuses[0].colonne, "c25°C");
    // The notice for the second refusal quotes row 3 and its cell −50.
    const std::string notice = texte_point_refuse(log.refuses[1]);
    EXPECT_NE(notice.find("3"), std::string::npos);
    EXPECT_NE(notice.find("-50"), std::string::npos);
    // On Wilcox (linear) a conductivity of 0 is the start of the axis.
    const auto w = place_analyses(b.table, b.especes, diagramme_irrigation::wilcox, indice_sodium::sar, false);
    ASSERT_EQ(w.points.size(), 3u);
    EXPECT_EQ(w.points[1].px, 200);
    // SAR asked on Wilcox becomes Na%, so the index is 4 ÷ 8 = 50 %.
    EXPECT_NEAR(static_cast<double>(w.points[0].indice), 50, 1e-9);
}

// A conductivity beyond an end of the axis is held on the frame at that end (not past it),
// keeps its value in the point table, and is counted in one notice.
TEST(irrigation_points, conductivite_hors_axe_tenue_au_bord) {
    // On Wilcox, 5000, 3600 and 20000 are held at 900 and marked, 3500 is on the end unmarked, and
    // 10 gives 200 + 10 ÷ 3500 × 700 = 202. On the log axes 10 is held at 200, and Riverside's
    // 5000 gives 200 + log 250 ÷ log 500 × 700 = 822.
    banc b;
    b.ajoute("5000", 2, 2, 4, 0);
    b.ajoute("3600", 2, 2, 4, 0);
    b.ajoute("3500", 2, 2, 4, 0);
    b.ajoute("10", 2, 2, 4, 0);
    b.ajoute("20000", 2, 2, 4, 0);
    struct cas {
        diagramme_irrigation d;
        std::vector<int> px;
        std::vector<bool> au_bord;
        std::string bornes;
    };
    const cas table[] = {
        {diagramme_irrigation::wilcox, {900, 900, 900, 202, 900}, {true, true, false, false, true}, "0 à 3500"},
        {diagramme_irrigation::wilcox_log, {900, 841, 836, 200, 900}, {false, false, false, true, true}, "100 à 5000"},
        {diagramme_irrigation::riverside, {822, 785, 782, 200, 900}, {false, false, false, true, true}, "20 à 10000"},
    };
    for (const cas& k : table) {
        const auto r = place_analyses(b.table, b.especes, k.d, indice_sodium::sar, false);
        ASSERT_EQ(r.points.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(r.points[i].px, k.px[i]) << static_cast<int>(k.d) << " " << i;
            EXPECT_EQ(r.points[i].au_bord, k.au_bord[i]) << static_cast<int>(k.d) << " " << i;
        }
        // The point table keeps 5000 even where it is drawn at 900.
        EXPECT_EQ(r.points[0].conductivite, 5000);
        const std::string notice = texte_points_au_bord(r, k.d, indice_sodium::sar);
        const auto n = std::count(k.au_bord.begin(), k.au_bord.end(), true);
        // The notice opens with the count of held points and a space.
        EXPECT_EQ(notice.rfind(std::to_string(n) + " ", 0), 0u) << notice;
        EXPECT_NE(notice.find(k.bornes), std::string::npos) << notice;
    }
    banc dedans;
    dedans.ajoute("1000", 2, 2, 4, 0);
    EXPECT_EQ(texte_points_au_bord(place_analyses(dedans.table, dedans.especes, diagramme_irrigation::wilcox, indice_sodium::sar, false),
                                   diagramme_irrigation::wilcox, indice_sodium::sar),
              "");
}

TEST(irrigation_points, indice_au_dela_du_maximum) {
    banc b;
    b.ajoute("1000", 0.01L, 0.01L, 100, 0); // SAR 1000
    const auto r = place_analyses(b.table, b.especes, diagramme_irrigation::riverside, indice_sodium::sar, false);
    ASSERT_EQ(r.points.size(), 1u);
    // An SAR of 100 ÷ √0.01 = 1000 on Riverside's 0 … 32 axis is stored as 33.
    EXPECT_EQ(r.points[0].indice, 33);
    // The calculated conductivity is read from cCALC: empty here, so the row is skipped.
    EXPECT_EQ(place_analyses(b.table, b.especes, diagramme_irrigation::riverside, indice_sodium::sar, true).refuses.size(), 1u);
}

} // namespace
} // namespace ondavia
