// Column list files (.dls): written and read back, applied to a table by column name,
// refused or reported with their line when broken.
#include "app/column_lists.hpp"
#include "app/table_export.hpp"
#include "core/text_file.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Writes a list with Nom and "pCO2 éq.[atm]" ticked and 3 values, checks its five lines, then
// applies it by name to a table with other columns.
TEST(listes_colonnes, ecriture_puis_lecture_et_application_par_nom) {
    test::dossier_temporaire d;
    table_analyses table;
    // One slot per table column; an empty string means unticked.
    std::vector<std::string> coches(static_cast<std::size_t>(table.nb_colonnes()));
    coches[static_cast<std::size_t>(table.cherche_colonne("Nom"))] = texte_coche;
    coches[static_cast<std::size_t>(table.cherche_colonne("pCO2 éq.[atm]"))] = texte_coche;
    const fs::path chemin = d.chemin() / "choix.dls";
    ASSERT_TRUE(ecrit_liste_colonnes(chemin, liste_du_tableau(table, coches, 3)));

    const auto lignes = test::lignes(chemin);
    // Five lines: the values count, the column count, the ticked count (2), the names, and the
    // tick row.
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], "3");
    EXPECT_EQ(lignes[1], std::to_string(table.nb_colonnes()));
    EXPECT_EQ(lignes[2], "2");
    EXPECT_EQ(lignes[3].rfind("n,Nom,Libellé,Date,", 0), 0u) << lignes[3];
    EXPECT_NE(lignes[3].find("\"pCO2 éq.[atm]\""), std::string::npos); // quoted: it holds a space
    // The first cell is empty because column "n" is unticked; the quoted tick that follows belongs
    // to Nom.
    EXPECT_EQ(lignes[4].substr(0, 7), ",\"  x\",");

    // Read into a table whose columns are in another order and lack one of the names.
    table_analyses autre;
    // Nom is missing and the columns are reordered, so only "pCO2 éq.[atm]", now at index 1, can
    // take a tick.
    autre.grille() =
        grille_texte::depuis_lignes({{"Ca", "pCO2 éq.[atm]", "Libellé"}, {"", "", ""}});
    const auto lu = lit_liste_colonnes(chemin);
    ASSERT_TRUE(lu) << lu.message();
    EXPECT_EQ(lu->valeurs, 3);
    // The prior ticks on Ca and Libellé are cleared, not merged. Libellé is in the list but
    // unticked, so it ends empty, and the call returns 1 tick applied.
    std::vector<std::string> nouvelles = {"  x", "", "  x"};
    EXPECT_EQ(applique_liste(*lu, autre, nouvelles), 1);
    EXPECT_EQ(nouvelles, (std::vector<std::string>{"", texte_coche, ""}));
}

// The extension check ignores case and looks only at the file name, not the folders. A name that
// already has the extension in any case is kept as it is.
TEST(listes_colonnes, extension_des_noms) {
    EXPECT_TRUE(extension_liste("/a/liste.DLS"));
    EXPECT_TRUE(extension_liste("/a/liste.dls"));
    EXPECT_FALSE(extension_liste("/a.dls/liste.txt"));
    EXPECT_EQ(avec_extension_liste("/a/liste"), fs::path("/a/liste.dls"));
    EXPECT_EQ(avec_extension_liste("/a/liste.Dls"), fs::path("/a/liste.Dls"));
}

// Each broken file must fail with a message that holds both the line number given and the file
// name.
TEST(listes_colonnes, fichiers_casses_nommes_avec_leur_ligne) {
    test::dossier_temporaire d;
    const struct {
        std::vector<std::string> lignes;
        const char* attendu;
    } cas[] = {
        {{"9", "2", "2", "a,b", "x,"}, "ligne 1"},
        {{"1", "deux", "2", "a,b", "x,"}, "ligne 2"},
        {{"1", "2", "1", "a,b", "x,"}, "ligne 3"},
        {{"'commentaire", "1", "2", "2", "a,b"}, "ligne 5"},
        {{}, "ligne 1"},
    };
    for (const auto& c : cas) {
        const fs::path p = d.chemin() / "casse.dls";
        ASSERT_TRUE(ecrit_lignes_texte(p, c.lignes));
        const auto lu = lit_liste_colonnes(p);
        ASSERT_FALSE(lu);
        EXPECT_NE(lu.message().find(c.attendu), std::string::npos) << lu.message();
        EXPECT_NE(lu.message().find("casse.dls"), std::string::npos) << lu.message();
    }
    // A file that does not exist is refused as well.
    EXPECT_FALSE(lit_liste_colonnes(d.chemin() / "absente.dls"));
}

} // namespace
} // namespace ondavia
