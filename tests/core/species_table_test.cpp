// The species table: defaults, records rebuilt from the grid, lookups by name.
#include "core/species_table.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(especes, table_par_defaut) {
    const table_especes t;
    const auto& g = t.grille();
    // The default grid is one header row plus 31 species rows, in six columns.
    ASSERT_EQ(g.nb_lignes(), 32);
    ASSERT_EQ(g.nb_colonnes(), 6);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.cellule(c, 0), entete_especes[c]);
    ASSERT_EQ(t.especes().size(), 31u);

    // Each case gives a species' 1-based index, which is its grid row, and its expected values.
    // valeur_espece takes a one-letter key: 'M' mass, 'Q' charge, 'X' conductivity, 'A' a0, 'B' b.
    const struct {
        int indice;
        const char* nom;
        long double masse;
        int charge;
        long double conductivite, a0, b;
    } cas[] = {
        {1, "Cl", 35.453L, -1, 68, 5, 0.05L},         {4, "SO4", 96.0576L, -2, 76, 16, -0.04L},
        {5, "PO4", 94.97136L, -3, 57, 5, 0},          {9, "Ca", 40.08L, 2, 56, 5, 0.165L},
        {10, "Mg", 24.305L, 2, 53.1L, 5.5L, 0.20L},   {16, "Mn", 54.9L, 4, 0, 9, 0},
        {18, "Li+", 6.941L, 1, 38.7L, 0, 0},          {19, "SiO2", 60.0843L, 0, 0, 0, 0},
        {23, "H3O+", 19.02322L, 1, 349.85L, 0, 0},    {24, "OH-", 17.00734L, -1, 199.18L, 0, 0},
        {29, "H4SiO4", 96.0843L, 0, 0, 0, 0},         {31, "S2-", 32.065L, -2, 70, 0, 0},
    };
    for (const auto& c : cas) {
        const espece* e = t.espece_d_indice(c.indice);
        ASSERT_NE(e, nullptr) << c.nom;
        EXPECT_EQ(e->indice, c.indice);
        EXPECT_EQ(e->nom, c.nom);
        EXPECT_EQ(t.indice_espece(c.nom), c.indice);
        EXPECT_DOUBLE_EQ(static_cast<double>(e->masse), static_cast<double>(c.masse)) << c.nom;
        EXPECT_EQ(e->charge, c.charge) << c.nom;
        EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('M', c.nom)), static_cast<double>(c.masse));
        EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('Q', c.nom)), c.charge);
        EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('X', c.nom)), static_cast<double>(c.conductivite));
        EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('A', c.nom)), static_cast<double>(c.a0));
        EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('B', c.nom)), static_cast<double>(c.b));
    }
    // especes() is 0-based, so Ca (index 9) is element 8, and Mn (index 16) is element 15. Each
    // record keeps the cell text beside the number, and an empty conductivity cell stays an empty
    // text.
    EXPECT_EQ(t.especes()[8].masse_texte, "40.08");
    EXPECT_EQ(t.especes()[15].conductivite_texte, "");
    // Only indices 1 to 31 name a species. Row 0 is the header, and 32 is past the end.
    EXPECT_EQ(t.espece_d_indice(0), nullptr);
    EXPECT_EQ(t.espece_d_indice(32), nullptr);
}

TEST(especes, noms_exacts_et_noms_stockes_sans_espaces) {
    table_especes t;
    for (const char* nom : {"Ca ", " Ca", "ca", "CA", "", "Calcium", "Fe"}) {
        // Lookups compare names exactly. Any difference in case or spacing, an empty name or an
        // unknown species gives index 0 and value 0.
        EXPECT_EQ(t.indice_espece(nom), 0) << '<' << nom << '>';
        EXPECT_EQ(t.valeur_espece('M', nom), 0) << '<' << nom << '>';
    }
    // Only the upper-case keys are read; 'Z' or a lower-case 'm' gives 0.
    EXPECT_EQ(t.valeur_espece('Z', "Ca"), 0);
    EXPECT_EQ(t.valeur_espece('m', "Ca"), 0);

    // A name typed with spaces around it is stored trimmed, once the grid is read again.
    t.ecrit(0, 9, "  Ca  ");
    t.ecrit(1, 9, "40,1");
    // Writing cells changes only the grid, so the record keeps 40.08 until relit_especes rebuilds
    // it. After that, "40,1" with a comma reads as 40.1.
    EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('M', "Ca")), 40.08);
    t.relit_especes();
    EXPECT_EQ(t.especes()[8].nom, "Ca");
    EXPECT_EQ(t.especes()[8].masse_texte, "40,1");
    EXPECT_EQ(t.indice_espece("Ca"), 9);
    EXPECT_EQ(t.indice_espece("Ca "), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('M', "Ca")), 40.1);
}

TEST(especes, charge_arrondie_et_premier_nom_gagnant) {
    table_especes t;
    const struct {
        const char* charge;
        int attendu;
    } cas[] = {{"1.5", 2}, {"-2.5", -3}, {"2,4", 2}, {"", 0}, {"abc", 0}, {"+3", 3}};
    for (const auto& c : cas) {
        // Column 2 of grid row 1 is the charge of the first record, especes()[0].
        t.ecrit(2, 1, c.charge);
        t.relit_especes();
        EXPECT_EQ(t.especes()[0].charge, c.attendu) << c.charge;
    }
    // Two rows of the same name: the first one answers.
    t.ecrit(0, 20, "Mg");
    t.relit_especes();
    // Writing "Mg" into row 20 makes two Mg rows, and the lookup returns the first one, index 10.
    // The row's former name, HCO3, is no longer found.
    EXPECT_EQ(t.indice_espece("Mg"), 10);
    EXPECT_EQ(t.indice_espece("HCO3"), 0);
    // A whole new grid replaces the records.
    t.remplace_grille(grille_texte::depuis_lignes({{"espèce", "g/Mol"}, {"X", "10"}}));
    // remplace_grille rebuilds the records from the new grid. One data row under the header gives
    // one species at index 1, and the old species are gone.
    EXPECT_EQ(t.especes().size(), 1u);
    EXPECT_EQ(t.indice_espece("X"), 1);
    EXPECT_EQ(t.indice_espece("Ca"), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.valeur_espece('M', "X")), 10);
}

} // namespace
} // namespace ondavia
