// ondavia-cli bdh: the three BDH+ files from a table and the shipped template workbook;
// existing files kept without --force, refused texts and unreadable workbooks write nothing.
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Runs the bdh command in-process through lance_ondavia_cli and judges it by its exit code, its
// error stream and the files it leaves behind. lance gives each run a fresh program directory
// holding oreHplus.ini, and bdh builds the argument list with the shipped template and the prefix
// BDH_2024. One test compares the three outputs byte for byte with the fixture's golden files,
// then shows that a second run is refused with code 1 until --force is given. The other test
// checks that a refused Nom, a missing workbook or missing options write nothing.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
const fs::path cas_trois = fs::path(ONDAVIA_FIXTURES) / "bdh" / "trois_analyses";
const fs::path modele = source / "data" / fs::u8path("oreHplus_NEW_à_renommer.xlsx");

// Only the exit code and the error text are kept; lance drops standard output.
struct execution {
    int code;
    std::string erreurs;
};

// The program's directory holds the site and the e-mail addresses in oreHplus.ini.
execution lance(const std::vector<std::string>& arguments) {
    // A new directory for each call, so every run reads only this ini.
    test::dossier_temporaire programme;
    programme.ecrit(
        "oreHplus.ini",
        "fichier de description = x.xlsx\r\nnom du fichier de sortie CSV = X\r\n"
        "repertoire de sortie = /nulle/part\r\nmail contributeur(s) = contrib@exemple.org\r\n"
        "mail validateur(s) = valid1@exemple.org valid2@exemple.org\r\n"
        "site NAME = SITE-EX\r\n");
    std::ostringstream sortie, erreurs;
    const int code =
        lance_ondavia_cli(arguments, sortie, erreurs, programme.chemin(), source / "data");
    return {code, erreurs.str()};
}

// forcer appends --force after the other options: bdh(f, d) gives eight arguments, bdh(f, d, true)
// gives nine.
std::vector<std::string> bdh(const fs::path& entree, const fs::path& dossier, bool forcer = false) {
    std::vector<std::string> a = {
        "bdh",      texte_chemin(entree), "--workbook", texte_chemin(modele),
        "--prefix", "BDH_2024",           "--out",      texte_chemin(dossier)};
    if (forcer) a.push_back("--force");
    return a;
}

TEST(cli_bdh, trois_fichiers_puis_remplacement_seulement_avec_force) {
    test::dossier_temporaire d;
    const fs::path sortie = d / "sortie";
    auto r = lance(bdh(cas_trois / "analyses_2024.ond", sortie));
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const fs::path mesures = sortie / "BDH_2024_chemical_analysis(13col).CSV";
    // The computation pass leaves the measured values as typed: the files are the golden ones.
    for (const char* nom : {"BDH_2024_chemical_analysis(13col).CSV", "BDH_2024_sampling(15col).CSV",
                            "BDH_2024_debits(6col).CSV"})
        EXPECT_EQ(test::lit_octets(sortie / nom), test::lit_octets(cas_trois / nom)) << nom;

    // Changing one output shows the refusal at work: without --force the run must end with code 1
    // and leave "modifié" in place.
    std::ofstream(mesures, std::ios::binary) << "modifié";
    r = lance(bdh(cas_trois / "analyses_2024.ond", sortie));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("existent déjà"), std::string::npos) << r.erreurs;
    EXPECT_EQ(test::lit_octets(mesures), "modifié");
    r = lance(bdh(cas_trois / "analyses_2024.ond", sortie, true));
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(test::lit_octets(mesures),
              test::lit_octets(cas_trois / "BDH_2024_chemical_analysis(13col).CSV"));
}

TEST(cli_bdh, refus_sans_fichier_ecrit) {
    test::dossier_temporaire d;
    // A Nom holding ";" would cut the lines of the files.
    auto texte = lit_texte_decode(cas_trois / "analyses_2024.ond");
    ASSERT_TRUE(texte);
    std::string t = *texte;
    // Putting the quoted "S;02" in place of S02 turns analysis 2's Nom into a refused text.
    t.replace(t.find("S02"), 3, "\"S;02\"");
    d.ecrit("analyses_2024.ond", t);
    auto r = lance(bdh(d / "analyses_2024.ond", d / "sortie"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("analyses_2024.ond, analyse 2, colonne Nom : le texte <S;02>"),
              std::string::npos)
        << r.erreurs;
    // The output directory exists but holds no file; fs::is_empty would throw on a missing path.
    EXPECT_TRUE(fs::is_empty(d / "sortie"));

    r = lance({"bdh", texte_chemin(cas_trois / "analyses_2024.ond"), "--workbook",
               texte_chemin(d / "absent.xlsx"), "--prefix", "P", "--out",
               texte_chemin(d / "autre")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("absent.xlsx"), std::string::npos) << r.erreurs;
    // With an unreadable workbook, not even the output directory is created.
    EXPECT_FALSE(fs::exists(d / "autre"));
    // Without --workbook and --out the command ends with code 2, the usage-error code.
    EXPECT_EQ(lance({"bdh", texte_chemin(cas_trois / "analyses_2024.ond"), "--prefix", "P"}).code,
              2);
}

} // namespace
} // namespace ondavia
