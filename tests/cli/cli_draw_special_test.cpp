// ondavia-cli draw pH: the titration simulation drawn without an input file, its settings by
// caption, its turning points on standard output, and the refusals (exit 2, nothing written).
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Source-tree root from the ONDAVIA_SOURCE_DIR macro. The data directory passed to every run is
// built from it.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);

// One run of the command: its exit code and what it wrote to standard output and standard error.
struct execution {
    int code;
    std::string sortie;
    std::string erreurs;
};

// Runs the command in-process, capturing both streams. It always passes the source tree's data
// directory as the last argument, so every test in this translation unit, including those in the
// later unnamed namespaces, resolves data the same way.
execution lance(const std::vector<std::string>& arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs, {}, source / "data");
    return {code, sortie.str(), erreurs.str()};
}

TEST(cli_draw_ph, diacide_sans_fichier_d_entree) {
    test::dossier_temporaire d;
    const fs::path image = d / "ph.json";
    // No input file is given for pH. The values mix '.' and ',' as decimal separators. Some
    // captions carry doubled or surrounding spaces, and some contain '=' themselves ("B <=> C + H
    // pKa2", "Courbe pH=f(v)"). Each must still be matched, with the value being what follows the
    // caption.
    const auto r = lance({"draw", "PH", "-o", texte_chemin(image), "--set", "pKa1=4", "--set", "B <=> C + H  pKa2=9",
                          "--set", "Concentration de l'échantillon en mol.L-1=0.01", "--set",
                          "Réactif  dans la burette mol.L-1=0,1", "--set", "pH initial de l'échantillon =non", "--set",
                          " réactif = basique", "--set", "maxi v=15", "--set", "Courbe pH=f(v)=points"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_TRUE(fs::exists(image));
    // The first-point label (the last computed point with "points"), then both equivalences.
    std::istringstream lignes(r.sortie);
    std::string premiere, eq1, eq2;
    std::getline(lignes, premiere);
    std::getline(lignes, eq1);
    std::getline(lignes, eq2);
    // rfind(prefix, 0) == 0 is a prefix test, so only the leading digits are fixed. With "maxi
    // v=15" the first line must be the label at v = 15.
    EXPECT_EQ(premiere.rfind("pH(15)=", 0), 0u) << r.sortie;
    EXPECT_EQ(eq1.rfind("pH(5.0", 0), 0u) << r.sortie;
    EXPECT_EQ(eq2.rfind("pH(9.9", 0), 0u) << r.sortie;
}

TEST(cli_draw_ph, refus) {
    test::dossier_temporaire d;
    const fs::path image = d / "ph.png";
    // Each refused setting is paired with a text the error message must contain. That text is not
    // always the caption: "maxi v=0" is reported as "mini", and a bad value such as "abc" or
    // "traits" is quoted itself.
    const struct {
        const char* reglage;
        const char* nomme;
    } table[] = {
        {"inconnu=1", "inconnu"},
        {"Volume initial de l'échantillon en mL=0", "Volume initial"},
        {"résolution=0", "résolution"},
        {"maxi v=0", "mini"},
        {"pKa1=abc", "abc"},
        {"Courbe pH=f(v)=traits", "traits"},
    };
    for (const auto& c : table) {
        // Only --set differs between runs. Every refusal must exit 2, name its text, and leave no
        // image.
        const auto r = lance({"draw", "pH", "-o", texte_chemin(image), "--set", c.reglage});
        EXPECT_EQ(r.code, 2) << c.reglage;
        EXPECT_NE(r.erreurs.find(c.nomme), std::string::npos) << r.erreurs;
        EXPECT_FALSE(fs::exists(image)) << c.reglage;
    }
}

} // namespace
} // namespace ondavia

namespace ondavia {
namespace {

// This unnamed namespace is the same one as above within this translation unit, so source and
// lance are reused here.
const std::string exemple = texte_chemin(source / "data" / "examples" / "exemple.ond");

TEST(cli_draw_riverside, trois_diagrammes_et_reglages) {
    test::dossier_temporaire d;
    // All three diagram choices write the same r.json, each run overwriting the last. The "=>
    // afficher" caption starts with '=' characters and must still be matched.
    for (const char* diagramme : {"Riverside", "Wilcox log", "Wilcox"}) {
        const fs::path json = d / "r.json";
        const auto r = lance({"draw", "riverside", exemple, "-o", texte_chemin(json), "--set",
                              std::string("diagramme=") + diagramme, "--set", "=> afficher=oui", "--set", "Texte du titre=Étang"});
        ASSERT_EQ(r.code, 0) << r.erreurs;
        std::ifstream in(json);
        const std::string appels{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(appels.find("Étang"), std::string::npos);
        EXPECT_NE(appels.find(diagramme), std::string::npos);
        // "Excellente" must appear for "Wilcox" alone, and not for "Riverside" or "Wilcox log".
        EXPECT_EQ(appels.find("Excellente") != std::string::npos, std::string(diagramme) == "Wilcox") << diagramme;
    }
    // "Piper" is not a choice for this setting. It is a usage error that names the value and
    // writes nothing.
    const auto refus = lance({"draw", "Riverside", exemple, "-o", texte_chemin(d / "x.png"), "--set", "diagramme=Piper"});
    EXPECT_EQ(refus.code, 2);
    EXPECT_NE(refus.erreurs.find("Piper"), std::string::npos);
    EXPECT_FALSE(fs::exists(d / "x.png"));
}

TEST(cli_draw_riverside, conductivite_inexploitable_aucune_image) {
    test::dossier_temporaire d;
    document_ondavia doc;
    // Set before reading, on the table that the example is read into.
    doc.table.definit_ajout_automatique(true);
    ASSERT_TRUE(lit_fichier_donnees(exemple, true, doc));
    // Analysis 3 gets a negative conductivity of -12 in c25°C. The file is saved to the temporary
    // directory so the bundled example is untouched.
    doc.table.ecrit(doc.table.cherche_colonne("c25°C"), 3, "-12");
    ASSERT_TRUE(sauve_fichier_donnees(d / "eaux.ond", doc));
    const fs::path image = d / "r.png";
    const auto r = lance({"draw", "Riverside", texte_chemin(d / "eaux.ond"), "-o", texte_chemin(image)});
    // Unusable data gives exit 1, not the usage code 2. The message names the analysis, the column
    // and the value, and no image is written.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("Analyse 3"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("c25°C"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("-12"), std::string::npos) << r.erreurs;
    EXPECT_FALSE(fs::exists(image));
    // The calculated conductivity places every analysis.
    const auto calculee = lance({"draw", "Riverside", texte_chemin(d / "eaux.ond"), "-o", texte_chemin(image), "--set",
                                 "conductivité=calculée"});
    EXPECT_EQ(calculee.code, 0) << calculee.erreurs;
    EXPECT_TRUE(fs::exists(image));
}

} // namespace
} // namespace ondavia

namespace ondavia {
namespace {

TEST(cli_draw_korj, table_livree_fichier_de_mineraux_et_refus) {
    test::dossier_temporaire d;
    const std::string exemple = texte_chemin(source / "data" / "examples" / "exemple.ond");
    const fs::path json = d / "k.json";
    // The diagram name is matched without regard to case ("KORJ", later "Korj"). The temperature
    // value includes its unit and a space.
    auto r = lance({"draw", "KORJ", exemple, "-o", texte_chemin(json), "--set", "Température=150 °C", "--set",
                    "résolution=10"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    {
        std::ifstream in(json);
        const std::string appels{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(appels.find("150 °C"), std::string::npos);
        EXPECT_NE(appels.find("silice amorphe"), std::string::npos);
    }
    // A mineral file whose selected mineral has no log K at 100 °C: drawn, the mineral named.
    const std::string entete = "minéral\t(x)\tformule\tlgK(25)\tlgK(50)\tlgK(100)\tlgK(150)\tlgK(200)\tlgK(250)\tX\tY\tn";
    // A tab-separated mineral file with the header's twelve columns. Kaolinite stops after
    // lgK(100). Halite has '?' from lgK(50) onward, which the run reports by naming it on standard
    // error while still exiting 0.
    ASSERT_TRUE(ecrit_lignes_texte(d / "kor_a.txt", {entete, "kaolinite\tx\tAl2Si2O5(OH)4\t-39.16\t-36.44\t-32.43",
                                                      "halite\tx\tNaCl\t1.582\t?\t?\t?\t?\t?"}));
    r = lance({"draw", "Korj", exemple, "-o", texte_chemin(json), "--minerals", texte_chemin(d / "kor_a.txt")});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("halite"), std::string::npos) << r.erreurs;
    // Refusals: an unreadable mineral file (1), an unknown caption or value (2).
    ASSERT_TRUE(ecrit_lignes_texte(d / "kor_b.txt", {"rien de tel"}));
    const fs::path image = d / "k.png";
    r = lance({"draw", "Korj", exemple, "-o", texte_chemin(image), "--minerals", texte_chemin(d / "kor_b.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("rien de tel"), std::string::npos) << r.erreurs;
    // Each setting here is rejected as a usage error. The mineral file is not involved.
    for (const char* reglage : {"Couleurs=1", "Température=90 °C", "X=Log Fe", "résolution=0"}) {
        r = lance({"draw", "Korj", exemple, "-o", texte_chemin(image), "--set", reglage});
        EXPECT_EQ(r.code, 2) << reglage;
    }
    // Checked once after all five failing runs: none of them wrote k.png.
    EXPECT_FALSE(fs::exists(image));
    // --minerals belongs to this diagram only; given to XY it is a usage error.
    r = lance({"draw", "XY", exemple, "-o", texte_chemin(image), "--minerals", texte_chemin(d / "kor_a.txt")});
    EXPECT_EQ(r.code, 2);
}

} // namespace
} // namespace ondavia
