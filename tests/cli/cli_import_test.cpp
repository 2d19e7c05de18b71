// ondavia-cli import: text tables and workbook sheets into a computed data file, with the
// sheet chooser's settings as options.
#include "cli/cli_commands.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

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

} // namespace
} // namespace ondavia
