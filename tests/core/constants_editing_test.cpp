// Edits of the species and constants grids, the temperature field, search and copy.
#include "core/constants_editing.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(edition_constantes, valeur_numerique) {
    struct cas { const char* texte; bool nombre; };
    const cas table[] = {
        {"12", true}, {" -0.04 ", true}, {"+2", true}, {"3,5", true}, {".5", true}, {"1.5E-3", true},
        {"2e5", true}, {"", false}, {"x", false}, {"12 mg", false}, {"1/2", false}, {"E5", false},
        {"1E", false}, {"--1", false}, {"1.2.3", false}, {"-", false},
    };
    for (const auto& c : table) EXPECT_EQ(est_valeur_numerique(c.texte), c.nombre) << c.texte;
}

TEST(edition_constantes, cellule_espece_relit_les_enregistrements) {
    table_especes especes;
    const int ca = especes.indice_espece("Ca");
    ASSERT_GT(ca, 0);
    ASSERT_TRUE(modifie_cellule_espece(especes, 1, ca, "40.078"));
    EXPECT_DOUBLE_EQ(static_cast<double>(especes.valeur_espece('M', "Ca")), 40.078);
    EXPECT_EQ(especes.especes()[ca - 1].masse_texte, "40.078");

    // A renamed species is found under its new name at once, no longer under the old one.
    ASSERT_TRUE(modifie_cellule_espece(especes, 0, ca, "Ca2+"));
    EXPECT_EQ(especes.indice_espece("Ca2+"), ca);
    EXPECT_EQ(especes.indice_espece("Ca"), 0);

    // An emptied number reads 0; a text that is no number is refused and changes nothing.
    ASSERT_TRUE(modifie_cellule_espece(especes, 3, ca, ""));
    EXPECT_EQ(especes.valeur_espece('X', "Ca2+"), 0);
    const auto avant = especes.grille();
    EXPECT_FALSE(modifie_cellule_espece(especes, 2, ca, "deux"));
    EXPECT_FALSE(modifie_cellule_espece(especes, 1, 0, "12"));   // header row
    EXPECT_FALSE(modifie_cellule_espece(especes, 1, 99, "12"));  // beyond the rows
    EXPECT_FALSE(modifie_cellule_espece(especes, 6, ca, "12"));  // beyond the columns
    EXPECT_EQ(especes.grille(), avant);
    EXPECT_EQ(especes.valeur_espece('Q', "Ca2+"), 2);
}

TEST(edition_constantes, cellule_constante_recalcule_la_colonne_K) {
    table_constantes table = table_constantes_par_defaut();
    table.calcule_tous_KT(25);
    const int kc = table.ligne_code("Kc");
    const std::string k_avant = table.grille().cellule(col_k_t, kc);

    // Calcite by van 't Hoff alone: A emptied, dH kept.
    ASSERT_TRUE(modifie_cellule_constante(table, col_a, kc, "", 10));
    EXPECT_NE(table.grille().cellule(col_k_t, kc), k_avant);
    EXPECT_NEAR(static_cast<double>(table.log_k(kc, 298.15L)), -8.48, 1e-9);

    // The code is read by the computations under its new name.
    ASSERT_TRUE(modifie_cellule_constante(table, col_cste, kc, "Kcal", 10));
    EXPECT_EQ(table.ligne_code("kcal"), kc);
    EXPECT_EQ(table.ligne_code("Kc"), 0);

    const auto avant = table.grille();
    EXPECT_FALSE(modifie_cellule_constante(table, col_dh, kc, "beaucoup", 10));
    EXPECT_FALSE(modifie_cellule_constante(table, col_k_t, kc, "1", 10));
    EXPECT_FALSE(modifie_cellule_constante(table, col_log_k_t, kc, "1", 10));
    EXPECT_FALSE(modifie_cellule_constante(table, col_a, 0, "1", 10));
    EXPECT_EQ(table.grille(), avant);

    EXPECT_TRUE(colonne_constante_lue_par_les_calculs(col_cste));
    EXPECT_TRUE(colonne_constante_lue_par_les_calculs(col_e));
    EXPECT_FALSE(colonne_constante_lue_par_les_calculs(col_equilibre));
    EXPECT_FALSE(colonne_constante_lue_par_les_calculs(col_k_t));
}

TEST(edition_constantes, champ_temperature) {
    struct cas { const char* texte; etat_temperature etat; double t; };
    const cas table[] = {
        {"25", etat_temperature::valide, 25}, {" 12,5 ", etat_temperature::valide, 12.5},
        {"-5", etat_temperature::valide, -5}, {"-273.15", etat_temperature::sous_zero_absolu, -273.15},
        {"-300", etat_temperature::sous_zero_absolu, -300}, {"", etat_temperature::pas_un_nombre, 25},
        {"chaud", etat_temperature::pas_un_nombre, 25}, {"25 °C", etat_temperature::pas_un_nombre, 25},
    };
    for (const auto& c : table) {
        const auto lu = lit_temperature(c.texte);
        EXPECT_EQ(lu.etat, c.etat) << c.texte;
        EXPECT_NEAR(static_cast<double>(lu.t_celsius), c.t, 1e-12) << c.texte;
    }
}

TEST(edition_constantes, recherche_suivant_precedent) {
    const table_constantes table = table_constantes_par_defaut();
    const auto& g = table.grille(); // 1-3 Carbone, 4 calcite, 5 aragonite, 6 dolomite, 7 gypse, 8 anhydrite
    struct cas { const char* motif; int depuis; bool bas; int attendu; };
    const cas cas_[] = {
        {"ca", 0, true, 1},       // "Carbone", upper-cased on both sides
        {"ca", 3, true, 4},       // calcite
        {"ca", 4, true, 1},       // round to "Carbone"
        {"CA", 1, false, 4},      // previous from row 1 goes round to the end
        {"ite", 4, true, 5},      // aragonite
        {"ite", 5, false, 4},
        {"7", 0, true, 7},        // the "n°" cell
        {"quartz", 0, true, 0},
        {"  ", 0, true, 0},
    };
    for (const auto& c : cas_)
        EXPECT_EQ(cherche_ligne_constante(g, c.motif, c.depuis, c.bas), c.attendu) << c.motif << " " << c.depuis;
}

TEST(edition_constantes, cellules_copiees_avec_l_entete) {
    const table_constantes table = table_constantes_par_defaut();
    EXPECT_EQ(texte_cellules_copiees(table.grille(), {5, 4, 4}, {col_cste, col_mineral}),
              "minéral_ions\tcste\r\ncalcite\tKc\r\naragonite\tKr\r\n");
    EXPECT_EQ(texte_cellules_copiees(table.grille(), {}, {1}), "");
    EXPECT_EQ(texte_cellules_copiees(table.grille(), {0, 99}, {1}), "");
}

} // namespace
} // namespace ondavia
