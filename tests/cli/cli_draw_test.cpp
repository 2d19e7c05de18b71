// ondavia-cli draw piper: the bundled example drawn into each image format, the recording as
// JSON, the window settings given by their captions, and failures that leave no file.
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"
#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Paths to the source tree and to the bundled example under it; both are only read.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
const fs::path exemple = source / "data" / "examples" / "exemple.ond";

using execution = test::execution_cli;
using test::lance;

// Binary read so signature bytes arrive unchanged. A missing file gives an empty string.
std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each case pairs an output name with the bytes its format must start with; the extension alone
// selects the format.
TEST(cli_draw, chaque_format_a_sa_signature) {
    test::dossier_temporaire d;
    const struct {
        const char* nom;
        std::string debut;
    } cas[] = {
        {"piper.png", "\x89PNG\r\n\x1a\n"},
        {"piper.bmp", "BM"},
        {"piper.jpg", "\xFF\xD8\xFF"},
        {"piper.pdf", "%PDF-"},
        {"piper.json", "{"},
    };
    for (const auto& k : cas) {
        const fs::path image = d / k.nom;
        // The same size and decimal options go into every format, so only the extension differs
        // between runs.
        const auto r = lance({"draw", "piper", texte_chemin(exemple), "-o", texte_chemin(image), "--size", "50",
                              "--decimal", "."});
        ASSERT_EQ(r.code, 0) << k.nom << " " << r.erreurs;
        // Compares only the first debut.size() bytes. An empty or short file gives a shorter
        // string and fails here instead of throwing.
        EXPECT_EQ(contenu(image).substr(0, k.debut.size()), k.debut) << k.nom;
    }
    // SVG is checked apart from the table: both the opening and the closing tag must be present,
    // so the document was written to its end.
    const auto r = lance({"draw", "Piper", texte_chemin(exemple), "-o", texte_chemin(d / "piper.svg")});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string svg = contenu(d / "piper.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(cli_draw, json_des_appels_et_reglages) {
    test::dossier_temporaire d;
    const fs::path image = d / "piper.json";
    // Settings are given by caption, some with punctuation or spaces (" masquer ca, cl... ",
    // "Cercles : D,A"), alongside --view and --mode.
    const auto r = lance({"draw", "Piper", texte_chemin(exemple), "-o", texte_chemin(image), "--view", "anions",
                          "--mode", "gris", "--set", "sans NO3-=1", "--set", " masquer ca, cl... =0",
                          "--set", "Tailles=35,30", "--set", "Cercles : D,A=1", "--set", "TDS x=2"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string json = contenu(image);
    // "largeur" and "ecrit_texte" show that the recording holds drawing calls with named fields.
    EXPECT_NE(json.find("\"largeur\""), std::string::npos);
    EXPECT_NE(json.find("\"ecrit_texte\""), std::string::npos);
    // The anion view: its corner name without NO3 and its title; no cation name.
    EXPECT_NE(json.find("\" Cl\""), std::string::npos);
    EXPECT_NE(json.find("\"Anions\""), std::string::npos);
    EXPECT_EQ(json.find("\"Na+K\""), std::string::npos);
    EXPECT_EQ(json.find("nan"), std::string::npos);
}

// A directory named dossier.png is created first, so writing an image under that name must fail
// with exit 1 and leave the directory in place.
TEST(cli_draw, echecs_sans_fichier_laisse) {
    test::dossier_temporaire d;
    fs::create_directory(d / "dossier.png");
    const struct {
        const char* nom;
        std::vector<std::string> arguments;
        int code;
    } cas[] = {
        {"dossier absent", {"-o", texte_chemin(d / "absent" / "p.png")}, 1},
        {"un dossier porte le nom de l'image", {"-o", texte_chemin(d / "dossier.png")}, 1},
        {"réglage inconnu", {"-o", texte_chemin(d / "p.png"), "--set", "Couleur du ciel=bleu"}, 2},
        {"réglage sans valeur", {"-o", texte_chemin(d / "p.png"), "--set", "Cations"}, 2},
        {"disposition hors limites", {"-o", texte_chemin(d / "p.png"), "--set", "Cations=3"}, 2},
        {"mode inconnu", {"-o", texte_chemin(d / "p.png"), "--mode", "sépia"}, 2},
        {"vue ternaire", {"-o", texte_chemin(d / "p.png"), "--view", "ternaire"}, 2},
    };
    for (const auto& k : cas) {
        // Common prefix of every case. The case's arguments follow the input file.
        std::vector<std::string> a = {"draw", "Piper", texte_chemin(exemple)};
        a.insert(a.end(), k.arguments.begin(), k.arguments.end());
        const auto r = lance(a);
        EXPECT_EQ(r.code, k.code) << k.nom << " " << r.erreurs;
        EXPECT_FALSE(fs::exists(d / "p.png")) << k.nom;
        EXPECT_TRUE(fs::is_directory(d / "dossier.png")) << k.nom;
        // The missing parent directory must not be created by the attempt.
        EXPECT_FALSE(fs::exists(d / "absent")) << k.nom;
    }
    // A zone file that cannot be read: exit 1, nothing written.
    const auto z = lance({"draw", "Piper", texte_chemin(exemple), "-o", texte_chemin(d / "p.png"), "--zones",
                          texte_chemin(d / "absent.ternaire.txt")});
    EXPECT_EQ(z.code, 1);
    EXPECT_FALSE(fs::exists(d / "p.png"));
    // An input that cannot be read: exit 1, nothing written.
    const auto r = lance({"draw", "Piper", texte_chemin(d / "absent.ond"), "-o", texte_chemin(d / "p.png")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(fs::exists(d / "p.png"));
}

TEST(cli_draw, vue_ternaire_d_un_fichier_de_zones) {
    test::dossier_temporaire d;
    const fs::path image = d / "ternaire.json";
    // A zone file switches the drawing to its ternary view. The shipped facies file is used.
    const auto r = lance({"draw", "Piper", texte_chemin(exemple), "-o", texte_chemin(image), "--zones",
                          texte_chemin(source / "data" / "zones" / "facies_hydrochimiques.ternaire.txt")});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string json = contenu(image);
    // The zone file's title and its zone marks; no Piper axis name.
    EXPECT_NE(json.find("Faci"), std::string::npos);
    EXPECT_NE(json.find("\"Na-Cl\""), std::string::npos);
    EXPECT_EQ(json.find("\"CO3+HCO3\""), std::string::npos);
}

} // namespace
} // namespace ondavia
