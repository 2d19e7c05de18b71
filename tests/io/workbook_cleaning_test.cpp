// Cleaning an instrument's workbook into a copy: the cells the rules change, the copy read
// back by the workbook reader, the user's file untouched, and failures that leave no file.
#include "io/workbook/workbook_cleaning.hpp"
#include "io/workbook/xlsx_writer.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// An export laid out as the instrument writes it: nine lines of heading, the samples from
// row 10 until the first row without a name.
feuille_lue export_instrument() {
    feuille_lue f;
    f.lignes.resize(9, std::vector<std::string>{"en-tête", "n.a"});
    f.lignes.push_back({"E1", "12,5", "n.a", "=SUM(A1)", "n.a.", "tr", "1.234,5", "3"});
    f.lignes.push_back({"E2", "n.a", "0,07", "<0,1", "7"});
    f.lignes.push_back({"", "n.a", "4,5"}); // first row without a name: the cleaning stops
    f.lignes.push_back({"E4", "n.a", "4,5"});
    f.colonnes = 8;
    return f;
}

TEST(nettoyage_classeur, regles_des_cellules) {
    feuille_lue f = export_instrument();
    const bilan_nettoyage b = nettoie_feuille(f, '.');
    EXPECT_EQ(b.remplacements, 3);
    EXPECT_EQ(b.numerisations, 2);
    EXPECT_EQ(f.lignes[9], (std::vector<std::string>{"E1", "12.5", "", "=SUM(A1)", "", "tr", "1.234,5", "3"}));
    EXPECT_EQ(f.lignes[10], (std::vector<std::string>{"E2", "", "0.07", "<0,1", "7"}));
    // Above row 10 and from the first row without a name on, nothing changes.
    EXPECT_EQ(f.lignes[0][1], "n.a");
    EXPECT_EQ(f.lignes[11], (std::vector<std::string>{"", "n.a", "4,5"}));
    EXPECT_EQ(f.lignes[12], (std::vector<std::string>{"E4", "n.a", "4,5"}));

    // On a system whose decimal mark is the comma, the point is the other mark.
    feuille_lue g;
    g.lignes.resize(9);
    g.lignes.push_back({"E1", "12.5", "12,5", "n.a"});
    const bilan_nettoyage c = nettoie_feuille(g, ',');
    EXPECT_EQ(c.numerisations, 1);
    EXPECT_EQ(c.remplacements, 1);
    EXPECT_EQ(g.lignes[9], (std::vector<std::string>{"E1", "12.5", "12,5", ""}));
}

TEST(nettoyage_classeur, copie_relue_et_original_intact) {
    test::dossier_temporaire d;
    const fs::path source = d / "dionex.xlsx";
    ASSERT_TRUE(ecrit_xlsx(source, {{"Résultats", export_instrument()}, {"Notes", {{{"libre", "n.a"}}, 2}}}));
    std::ifstream avant_flux(source, std::ios::binary);
    const std::string avant{std::istreambuf_iterator<char>(avant_flux), {}};

    const fs::path copie = chemin_copie_nettoyee(source);
    EXPECT_EQ(copie.filename(), fs::u8path("dionex nettoyé.xlsx"));
    auto b = nettoie_classeur(source, 1, '.', copie);
    ASSERT_TRUE(b) << b.message();
    EXPECT_EQ(b->remplacements, 3);
    EXPECT_EQ(b->copie, copie);

    auto lu = ouvre_classeur(copie);
    ASSERT_TRUE(lu) << lu.message();
    classeur& c = **lu;
    EXPECT_EQ(c.noms_feuilles(), (std::vector<std::string>{"Résultats", "Notes"}));
    ASSERT_TRUE(c.choisit_feuille(1));
    EXPECT_EQ(c.texte_cellule(10, 1), "E1");
    EXPECT_EQ(c.texte_cellule(10, 2), "12.5"); // a number cell now
    EXPECT_EQ(c.texte_cellule(10, 3), "");
    EXPECT_EQ(c.texte_cellule(10, 6), "tr");
    EXPECT_EQ(c.texte_cellule(11, 4), "<0,1");
    EXPECT_EQ(c.texte_cellule(13, 2), "n.a");
    // The other sheets are copied as they are.
    ASSERT_TRUE(c.choisit_feuille(2));
    EXPECT_EQ(c.texte_cellule(1, 2), "n.a");

    std::ifstream apres_flux(source, std::ios::binary);
    const std::string apres{std::istreambuf_iterator<char>(apres_flux), {}};
    EXPECT_EQ(avant, apres);
}

TEST(nettoyage_classeur, echecs_sans_copie) {
    test::dossier_temporaire d;
    // A workbook that cannot be read, a sheet it does not have, a folder that cannot be written.
    const fs::path abime = d / "abime.xlsx";
    std::ofstream(abime) << "pas un classeur";
    auto r = nettoie_classeur(abime, 1, '.', d / "copie.xlsx");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("abime.xlsx"), std::string::npos) << r.message();

    const fs::path source = fs::path(ONDAVIA_FIXTURES) / "workbooks" / "laboratoire.ods";
    EXPECT_FALSE(nettoie_classeur(source, 3, '.', d / "copie.xlsx"));
    auto s = nettoie_classeur(source, 1, '.', d / "absent" / "copie.xlsx");
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("copie.xlsx"), std::string::npos) << s.message();
    EXPECT_FALSE(fs::exists(d / "copie.xlsx"));
    EXPECT_TRUE(fs::is_empty(d.chemin()) || !fs::exists(d / "copie.xlsx.ecriture"));
}

TEST(nettoyage_classeur, noms_de_feuilles_acceptes) {
    test::dossier_temporaire d;
    const std::string long_nom(40, 'x');
    ASSERT_TRUE(ecrit_xlsx(d / "n.xlsx", {{"a/b", {}}, {"a/b", {}}, {long_nom, {}}, {"", {}}}));
    auto c = ouvre_classeur(d / "n.xlsx");
    ASSERT_TRUE(c) << c.message();
    const auto& noms = (*c)->noms_feuilles();
    ASSERT_EQ(noms.size(), 4u);
    EXPECT_EQ(noms[0], "a_b");
    EXPECT_EQ(noms[1], "a_b (2)");
    EXPECT_EQ(noms[2].size(), 31u);
    EXPECT_EQ(noms[3], "Feuille4");
}

} // namespace
} // namespace ondavia
