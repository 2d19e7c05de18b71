// ondavia-cli import: text tables and workbook sheets into a computed data file, with the
// sheet chooser's settings as options.
#include "cli/cli_commands.hpp"
#include "core/cell_text.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path classeurs = fs::path(ONDAVIA_FIXTURES) / "workbooks";

struct execution {
    int code;
    std::string sortie, erreurs;
};

execution lance(const std::vector<std::string>& arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs);
    return {code, sortie.str(), erreurs.str()};
}

document_ondavia lit(const fs::path& p) {
    document_ondavia d;
    EXPECT_TRUE(lit_fichier_donnees(p.string(), true, d));
    return d;
}

std::string cellule(const table_analyses& t, const char* colonne, int k) {
    const int c = t.cherche_colonne(colonne);
    return c < 0 ? "(pas de colonne " + std::string(colonne) + ")" : t.cellule(c, k);
}

// The lines of standard error that hold `texte`.
std::vector<std::string> lignes_avec(const std::string& erreurs, const std::string& texte) {
    std::vector<std::string> l;
    std::istringstream flux(erreurs);
    for (std::string ligne; std::getline(flux, ligne);)
        if (ligne.find(texte) != std::string::npos) l.push_back(ligne);
    return l;
}

// A cell of the table that compute writes on standard output (tab-separated, header first).
std::string cellule_calculee(const std::string& sortie, const std::string& colonne, int k) {
    std::vector<std::vector<std::string>> lignes;
    std::istringstream flux(sortie);
    for (std::string ligne; std::getline(flux, ligne);) {
        std::vector<std::string> cellules;
        std::istringstream champs(ligne);
        for (std::string c; std::getline(champs, c, '\t');)
            cellules.push_back(c);
        lignes.push_back(cellules);
    }
    if (lignes.size() <= static_cast<std::size_t>(k)) return {};
    const auto p = std::find(lignes[0].begin(), lignes[0].end(), colonne);
    if (p == lignes[0].end()) return {};
    const auto i = static_cast<std::size_t>(p - lignes[0].begin());
    return i < lignes[static_cast<std::size_t>(k)].size() ? lignes[static_cast<std::size_t>(k)][i] : std::string();
}

// A published table of `n` analyses: comma-separated, "." decimals, no Nom/Name/Sample
// heading; the well ids in the first column, the season repeating "dry" and "wet".
std::string table_publiee(int n) {
    std::string t = "Well,Season,Date,Lon,Lat,pH,Ca,Mg,Na,K,HCO3,Cl,SO4,NO3\r\n";
    for (int k = 1; k <= n; ++k) {
        char ligne[160];
        std::snprintf(ligne, sizeof ligne, "BH-%04d,%s,2019-%02d-%02d,85.%04d,27.%04d,7.%d,%d.5,%d,%d,%d.2,%d,%d,%d,%d.1\r\n", k,
                      k % 2 ? "dry" : "wet", k % 12 + 1, k % 28 + 1, k, 9999 - k, k % 10, 20 + k % 50, 5 + k % 20,
                      10 + k % 30, 1 + k % 5, 100 + k % 200, 10 + k % 40, 20 + k % 60, k % 15);
        t += ligne;
    }
    return t;
}

TEST(cli_import, classeurs_des_trois_formats) {
    test::dossier_temporaire d;
    for (const char* nom : {"laboratoire.xlsx", "laboratoire.ods", "laboratoire.xls"}) {
        SCOPED_TRACE(nom);
        const fs::path sortie = d / "import.ond";
        const auto r = lance({"import", (classeurs / nom).string(), "-o", sortie.string(), "--decimal", ","});
        ASSERT_EQ(r.code, 0) << r.erreurs;
        const document_ondavia doc = lit(sortie);
        const table_analyses& t = doc.table;
        ASSERT_EQ(t.nb_analyses(), 3);
        EXPECT_EQ(t.cellule(t.cherche_colonne("Nom"), 2), "Forage F2");
        EXPECT_FALSE(t.cellule(t.cherche_colonne("Balance"), 1).empty()); // computed
        // The analysis without Ca is reported with its sheet row.
        EXPECT_NE(r.erreurs.find("10 : Ca"), std::string::npos) << r.erreurs;
    }
    // Options of the sheet chooser.
    const fs::path sortie = d / "filtre.ond";
    auto r = lance({"import", (classeurs / "laboratoire.xlsx").string(), "-o", sortie.string(), "--filter", "-forage",
                    "--sheet", "Résultats", "--unit", "meq"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(lit(sortie).table.nb_analyses(), 2);
    r = lance({"import", (classeurs / "laboratoire.xlsx").string(), "-o", sortie.string(), "--from", "2", "--to", "2"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(lit(sortie).table.nb_analyses(), 1);
    // Appended to an existing data file.
    const fs::path existant = d / "existant.ond";
    ASSERT_EQ(lance({"import", (classeurs / "laboratoire.xls").string(), "-o", existant.string()}).code, 0);
    const fs::path ensemble = d / "ensemble.ond";
    r = lance({"import", (classeurs / "laboratoire.ods").string(), "-o", ensemble.string(), "--append", existant.string()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const table_analyses t = lit(ensemble).table;
    ASSERT_EQ(t.nb_analyses(), 6);
    EXPECT_EQ(t.cellule(t.cherche_colonne("n"), 6), "6");
    EXPECT_EQ(lance({"import", "eaux.csv", "-o", ensemble.string(), "--append", existant.string()}).code, 2);
}

TEST(cli_import, textes_et_erreurs) {
    test::dossier_temporaire d;
    const fs::path csv = d.ecrit("eaux.csv", "#unit= meq/L\r\nNom;Ca;HCO3;pH\r\nP1;2;2;7,2\r\n");
    const fs::path sortie = d / "eaux.ond";
    auto r = lance({"import", csv.string(), "-o", sortie.string(), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const table_analyses t = lit(sortie).table;
    ASSERT_EQ(t.nb_analyses(), 1);
    EXPECT_EQ(t.cellule(t.cherche_colonne("Ca"), 1).rfind("    40.080 |", 0), 0u); // 2 meq/L of Ca
    // compute reads a text table too; without a #unit= line it says mg/L is taken.
    const fs::path txt = d.ecrit("eaux.txt", "Nom\tCa\r\nP1\t40\r\n");
    r = lance({"compute", txt.string()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("mg/L par défaut"), std::string::npos);
    // Unreadable inputs: exit 1, the output untouched.
    const fs::path garde = d.ecrit("garde.ond", "ancien");
    for (const fs::path& entree : {classeurs / "tronque.xlsx", classeurs / "immense.ods", d.ecrit("vide.csv", "1;2\r\n")}) {
        r = lance({"import", entree.string(), "-o", garde.string()});
        EXPECT_EQ(r.code, 1) << entree;
        EXPECT_NE(r.erreurs.find(entree.filename().string()), std::string::npos) << r.erreurs;
    }
    EXPECT_EQ(test::lit_octets(garde), "ancien");
    r = lance({"import", (classeurs / "laboratoire.xlsx").string(), "-o", garde.string(), "--sheet", "Absente"});
    EXPECT_EQ(r.code, 1);
    // A spectrometer's PRN file with a global dilution.
    const fs::path prn = d.ecrit("cations.prn", "\"\",\"\",\"Ca\"\r\n\"1\",\"A\",\"S7 x20\",\"1.5\",\"mg/L\"\r\n");
    r = lance({"import", prn.string(), "-o", sortie.string(), "--global-dilution", "2", "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const table_analyses tp = lit(sortie).table;
    ASSERT_EQ(tp.nb_analyses(), 1);
    EXPECT_EQ(tp.cellule(tp.cherche_colonne("Nom"), 1), "S7");
    EXPECT_EQ(tp.cellule(tp.cherche_colonne("Ca"), 1).rfind("    60.000 |", 0), 0u) << tp.cellule(tp.cherche_colonne("Ca"), 1);
    EXPECT_EQ(lance({"import", csv.string()}).code, 2); // -o missing
    EXPECT_EQ(lance({"import", csv.string(), "-o", "x.ond", "--unit", "ppm"}).code, 2);
}

// 1,184 analyses of a published comma-separated table whose first column is "Well": imported
// whole with the well ids as names (not the season), the coordinates kept; standard error
// says in one line which column gave the names and in one line which headings were not used.
TEST(cli_import, table_publiee_sans_intitule_de_noms) {
    test::dossier_temporaire d;
    const fs::path csv = d.ecrit("puits.csv", table_publiee(1184));
    const fs::path sortie = d / "puits.ond";
    const auto r = lance({"import", csv.string(), "-o", sortie.string(), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const table_analyses t = lit(sortie).table;
    ASSERT_EQ(t.nb_analyses(), 1184);
    EXPECT_EQ(cellule(t, "Nom", 1), "BH-0001");
    EXPECT_EQ(cellule(t, "Nom", 1184), "BH-1184");
    EXPECT_EQ(cellule(t, "Date", 2), "2019-03-03");
    EXPECT_EQ(cellule(t, "Ca", 1).rfind("    21.5", 0), 0u) << cellule(t, "Ca", 1);
    EXPECT_EQ(coupe_espaces(cellule(t, "Longitude", 1184)), "85.1184");
    EXPECT_EQ(lignes_avec(r.erreurs, texte_message(1148) + " <Well>").size(), 1u) << r.erreurs;
    const auto non_utilises = lignes_avec(r.erreurs, texte_message(1144));
    ASSERT_EQ(non_utilises.size(), 1u) << r.erreurs;
    EXPECT_NE(non_utilises[0].find("Season"), std::string::npos);
    EXPECT_NE(non_utilises[0].find("puits.csv"), std::string::npos);
}

// An acid mine water whose iron column is headed "Fe": the 385 mg/L of iron count among the
// cations and the balance is +7 %; under a heading the import cannot read the iron is left
// out (the balance is then -20 %) and standard error names that heading.
TEST(cli_import, fer_d_une_eau_de_mine_acide_dans_la_balance) {
    test::dossier_temporaire d;
    const auto eau = [&](const std::string& fer) {
        return d.ecrit("mine_" + std::to_string(fer.size()) + ".txt",
                       "#unit= mg/L\r\nNom\tpH\tCa\tMg\tNa\tK\t" + fer + "\tSO4\tCl\tHCO3\r\n"
                       "Mine\t2.9\t280\t120\t60\t8\t385\t2000\t39\t0\r\n");
    };
    auto r = lance({"compute", eau("Fe").string(), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(coupe_espaces(cellule_calculee(r.sortie, "Balance", 1)), "+7%");
    EXPECT_TRUE(lignes_avec(r.erreurs, texte_message(1144)).empty()) << r.erreurs;

    r = lance({"compute", eau("Iron").string(), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(coupe_espaces(cellule_calculee(r.sortie, "Balance", 1)), "-20%");
    EXPECT_EQ(lignes_avec(r.erreurs, texte_message(1144) + " Iron").size(), 1u) << r.erreurs;
}

// Coordinates of an imported table are columns of the data file: they come back when the file
// is read and written again.
TEST(cli_import, coordonnees_apres_enregistrement_et_relecture) {
    test::dossier_temporaire d;
    const fs::path csv = d.ecrit("eaux.csv", "#unit= mg/L\r\nNom;Ca;X;Y;Lon;Lat\r\nP1;40;512345;6543210;-1,52;45,2\r\n");
    const fs::path importe = d / "importe.ond";
    auto r = lance({"import", csv.string(), "-o", importe.string(), "--decimal", ","});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const fs::path relu = d / "relu.ond";
    r = lance({"convert", importe.string(), "-o", relu.string(), "--decimal", ","});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const table_analyses t = lit(relu).table;
    EXPECT_EQ(coupe_espaces(cellule(t, "X", 1)), "512345");
    EXPECT_EQ(coupe_espaces(cellule(t, "Y", 1)), "6543210");
    EXPECT_EQ(coupe_espaces(cellule(t, "Longitude", 1)), "-1,52");
    EXPECT_EQ(coupe_espaces(cellule(t, "Latitude", 1)), "45,2");
}

// Imports that name what they left: a text table without any sample fails (exit 1, the reason
// on standard error, the output untouched); a PRN file names its element blocks not read.
TEST(cli_import, ce_que_l_import_laisse_est_dit) {
    test::dossier_temporaire d;
    const fs::path garde = d.ecrit("garde.ond", "ancien");
    const fs::path sans = d.ecrit("sans_noms.csv", "Nom;Ca\r\nSample;mg/L\r\n;40\r\n");
    auto r = lance({"import", sans.string(), "-o", garde.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lignes_avec(r.erreurs, texte_message(1140)).size(), 1u) << r.erreurs;
    EXPECT_NE(r.erreurs.find("sans_noms.csv"), std::string::npos) << r.erreurs;
    EXPECT_EQ(test::lit_octets(garde), "ancien");

    const fs::path prn = d.ecrit("cations.prn", "\"\",\"\",\"Ca\"\r\n\"1\",\"A\",\"P1\",\"40\",\"mg/L\"\r\n"
                                                "\"\",\"\",\"Al\"\r\n\"1\",\"A\",\"P1\",\"0.7\",\"mg/L\"\r\n");
    const fs::path sortie = d / "cations.ond";
    r = lance({"import", prn.string(), "-o", sortie.string(), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(cellule(lit(sortie).table, "Ca", 1).rfind("    40.000 |", 0), 0u) << cellule(lit(sortie).table, "Ca", 1);
    EXPECT_EQ(lignes_avec(r.erreurs, texte_message(1145) + " Al").size(), 1u) << r.erreurs;
}

// ondavia-cli reads its numbered texts from the language files, as the window does: with the
// installed data folder, a notice reads in French instead of as its number.
TEST(cli_import, messages_en_clair) {
    test::dossier_temporaire d;
    const fs::path csv = d.ecrit("eaux.csv", "#unit= mg/L\r\nNom;Ca;Remarque\r\nP1;40;ok\r\n");
    std::ostringstream sortie, erreurs;
    ASSERT_EQ(lance_ondavia_cli({"import", csv.string(), "-o", (d / "eaux.ond").string()}, sortie, erreurs, {},
                                fs::path(ONDAVIA_SOURCE_DIR) / "data"),
              0)
        << erreurs.str();
    EXPECT_NE(erreurs.str().find("eaux.csv : Intitulés non utilisés : Remarque\n"), std::string::npos) << erreurs.str();
}

} // namespace
} // namespace ondavia
