// Workbooks read directly: the same small laboratory table in .xlsx, .ods and .xls, each
// cell as the sheet shows it, and hostile files refused without filling the memory.
#include "io/workbook/cell_display.hpp"
#include "io/workbook/workbook.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace ondavia {
namespace {

const std::filesystem::path dossier = std::filesystem::path(ONDAVIA_FIXTURES) / "workbooks";

std::unique_ptr<classeur> ouvre(const char* nom) {
    auto c = ouvre_classeur(dossier / nom);
    EXPECT_TRUE(c) << c.message();
    return c ? std::move(*c) : nullptr;
}

TEST(classeurs, trois_formats_meme_tableau) {
    // (file, Ca of the first analysis, the thousands cell, the cached formula result)
    const struct {
        const char* fichier;
        const char* calcium;
        const char* conductivite;
        const char* total;
    } cas[] = {
        {"laboratoire.xlsx", "78.50", "1,234.50", "90.75"},
        {"laboratoire.ods", "78,5", "1234,5", "90,75"},
        {"laboratoire.xls", "78.5", "1234.5", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        auto cl = ouvre(c.fichier);
        ASSERT_TRUE(cl);
        ASSERT_EQ(cl->noms_feuilles(), (std::vector<std::string>{"Résultats", "Notes"}));
        EXPECT_EQ(cl->texte_cellule(7, 3), "???"); // no sheet chosen yet
        ASSERT_TRUE(cl->choisit_feuille(1));
        // The title over merged cells stands in its first cell; the table starts at C7.
        EXPECT_EQ(cl->texte_cellule(1, 1).rfind("Laboratoire des eaux", 0), 0u) << cl->texte_cellule(1, 1);
        EXPECT_EQ(cl->texte_cellule(1, 2), "");
        EXPECT_EQ(cl->texte_cellule(7, 3), "Nom");
        EXPECT_EQ(cl->texte_cellule(7, 5), "Calcium (mg/L)");
        EXPECT_EQ(cl->texte_cellule(7, 7), "Cond. à 25°C (µS/cm)");
        EXPECT_EQ(cl->texte_cellule(8, 3), "Source de la Doye");
        EXPECT_EQ(cl->texte_cellule(8, 4), "01/01/2024");
        EXPECT_EQ(cl->texte_cellule(8, 5), c.calcium);
        EXPECT_EQ(cl->texte_cellule(9, 5), "12,5"); // a decimal comma typed as text
        EXPECT_EQ(cl->texte_cellule(10, 5), "n.a");
        EXPECT_EQ(cl->texte_cellule(9, 7), c.conductivite);
        if (*c.total) {
            EXPECT_EQ(cl->texte_cellule(8, 8), c.total);
        }
        EXPECT_EQ(cl->texte_cellule(10, 3), "Puits n.a");
        EXPECT_EQ(cl->texte_cellule(500, 3), ""); // beyond the used area
        EXPECT_EQ(cl->texte_cellule(0, 3), "???");
        EXPECT_LE(cl->nb_lignes(), 20);
        ASSERT_TRUE(cl->choisit_feuille(2));
        EXPECT_EQ(cl->texte_cellule(2, 2).rfind("Notes", 0), 0u);
        EXPECT_FALSE(cl->choisit_feuille(3));
        EXPECT_EQ(cl->feuille_choisie(), 2);
    }
}

TEST(classeurs, fichiers_refuses_avec_un_message) {
    const struct {
        const char* fichier;
        const char* message;
    } cas[] = {
        {"absent.xlsx", "introuvable"},
        {"tronque.xlsx", "endommagé"},
        {"bombe.xlsx", "taille admise"},
        {"make_workbooks.py", "n'est ni un classeur"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        auto cl = ouvre_classeur(dossier / c.fichier);
        ASSERT_FALSE(cl);
        EXPECT_NE(cl.message().find(c.fichier), std::string::npos) << cl.message();
        EXPECT_NE(cl.message().find(c.message), std::string::npos) << cl.message();
    }
    // A sheet too large to import is refused when chosen, naming the sheet.
    auto immense = ouvre_classeur(dossier / "immense.ods");
    ASSERT_TRUE(immense) << immense.message();
    const statut s = (*immense)->choisit_feuille(1);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("Grande"), std::string::npos) << s.message();
    // Entities of a document type are never expanded.
    auto rires = ouvre_classeur(dossier / "entites.ods");
    if (rires && (*rires)->choisit_feuille(1)) {
        EXPECT_LT((*rires)->texte_cellule(1, 1).size(), 100u);
    }
}

TEST(classeurs, formats_des_nombres) {
    const struct {
        double valeur;
        const char* code;
        const char* texte;
    } cas[] = {
        {0.1 + 0.2, "General", "0.3"},
        {1234567.891, "General", "1234567.891"},
        {1.5e-12, "General", "1.5E-12"},
        {12.345, "0.00", "12.35"},
        {-0.001, "0.00", "0.00"},
        {1234567.5, "#,##0.00", "1,234,567.50"},
        {0.125, "0.0%", "12.5%"},
        {12345, "0.00E+00", "1.23E+04"},
        {45292, "dd/mm/yyyy", "01/01/2024"},
        {45292.75, "dd/mm/yyyy hh:mm", "01/01/2024 18:00:00"},
        {12.5, "0.0\" mg/L\"", "12.5 mg/L"},
        {59, "d/m/yy", "28/02/1900"},
        {61, "d/m/yy", "01/03/1900"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(texte_affiche(c.valeur, analyse_format(c.code)), c.texte);
    }
    EXPECT_EQ(texte_affiche(0, analyse_format("dd/mm/yyyy"), true), "01/01/1904");
}

} // namespace
} // namespace ondavia
