// Stepping the diagram marker cells.
#include "core/marker_columns.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// The Piper cell steps through a closed cycle: empty, CAL, C, A, L, CA, CL, AL, then empty again.
// The loop checks each of the eight steps against the next array entry, and entry 8 is the empty
// string that closes the cycle.
TEST(marqueurs, cycle_piper) {
    const char* cycle[] = {"", "CAL", "C", "A", "L", "CA", "CL", "AL", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(etape_piper(cycle[i]), cycle[i + 1]);
    EXPECT_EQ(etape_piper("CLA"), "CLA"); // any other value stays
    // A cell holding only spaces counts as empty and steps to "CAL", unlike "CLA" above.
    EXPECT_EQ(etape_piper("  "), "CAL");
}

TEST(marqueurs, bascules_xy_et_oui) {
    EXPECT_EQ(etape_xy(""), "oui");
    EXPECT_EQ(etape_xy("oui"), "     ");
    // etape_xy toggles only the part before the first '|' between "oui" and five spaces, and keeps
    // the rest of the cell as it is.
    EXPECT_EQ(etape_xy("oui|12|ab"), "     |12|ab");
    EXPECT_EQ(etape_xy("     |12"), "oui|12");
    EXPECT_EQ(etape_oui(""), "oui");
    EXPECT_EQ(etape_oui("oui"), "");
}

// Builds a table with n analyses, so rows 1 to n exist for the marker cells.
table_analyses table_de(int n) {
    table_analyses t;
    for (int i = 0; i < n; ++i) t.ajoute_analyse();
    return t;
}

// Stepping an empty Schoeller cell writes the smallest free slot number, and stepping a numbered
// cell clears it. With rows 1 and 2 holding 1 and 3, row 5 gets 2.
TEST(marqueurs, schoeller_prend_la_plus_petite_place_libre) {
    auto t = table_de(30);
    const int c = t.cherche_colonne("Schoeller");
    t.ecrit(c, 1, "1");
    t.ecrit(c, 2, "3");
    EXPECT_TRUE(etape_marqueur(t, c, 5));
    EXPECT_EQ(t.cellule(c, 5), "2");
    EXPECT_TRUE(etape_marqueur(t, c, 1)); // frees slot 1
    EXPECT_EQ(t.cellule(c, 1), "");
    // Rows 2 and 5 hold 3 and 2, which leaves 23 free slots among 1 to 25. Rows 6 to 28 are
    // exactly 23 rows, so row 28 gets 25 and row 29 gets nothing.
    for (int r = 6; r <= 28; ++r) etape_schoeller(t, c, r);
    EXPECT_EQ(t.cellule(c, 28), "25");
    EXPECT_FALSE(etape_schoeller(t, c, 29)); // all 25 taken
    EXPECT_EQ(t.cellule(c, 29), "");
}

TEST(marqueurs, stiff_renumerote_apres_une_place_liberee) {
    auto t = table_de(45);
    const int c = t.cherche_colonne("Stiff");
    for (int r = 1; r <= 3; ++r) etape_marqueur(t, c, r);
    EXPECT_EQ(t.cellule(c, 3), "3");
    // Unlike Schoeller, freeing slot 1 renumbers the remaining Stiff cells to close the gap: 2 and
    // 3 become 1 and 2.
    etape_marqueur(t, c, 1);
    EXPECT_EQ(t.cellule(c, 1), "");
    EXPECT_EQ(t.cellule(c, 2), "1");
    EXPECT_EQ(t.cellule(c, 3), "2");
    // After renumbering, slots 1 and 2 are taken, so rows 4 to 41 (38 rows) take 3 to 40, the last
    // slot. Row 42 is refused.
    for (int r = 4; r <= 41; ++r) etape_stiff(t, c, r);
    EXPECT_EQ(t.cellule(c, 41), "40");
    EXPECT_FALSE(etape_stiff(t, c, 42));
}

TEST(marqueurs, colonne_ordinaire_non_concernee) {
    auto t = table_de(1);
    // "Ca" is an ordinary data column and is not stepped. "Stat" is a yes/no marker that steps
    // from empty to "oui".
    EXPECT_FALSE(etape_marqueur(t, t.cherche_colonne("Ca"), 1));
    EXPECT_TRUE(etape_marqueur(t, t.cherche_colonne("Stat"), 1));
    EXPECT_EQ(t.cellule(t.cherche_colonne("Stat"), 1), "oui");
}

} // namespace
} // namespace ondavia
