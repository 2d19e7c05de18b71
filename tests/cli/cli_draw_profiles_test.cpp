// ondavia-cli draw Schoeller|Stiff|Stadler: the bundled example with marked analyses drawn
// into images and recordings, settings by caption, refused values as usage errors, and
// Stiff's one polygon per image for maps.
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"
#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Root of the source tree, taken from the ONDAVIA_SOURCE_DIR macro; the bundled example is read
// from under it and never written.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);

using execution = test::execution_cli;
using test::lance;

// Reads in binary so image bytes such as the PNG signature reach the test unchanged. A file that
// cannot be opened yields an empty string, so a later substr(0, 4) compares as unequal instead of
// throwing.
std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The bundled example with its first `n` analyses marked in the Schoeller and Stiff columns.
fs::path exemple_marque(const test::dossier_temporaire& d, int n) {
    document_ondavia doc;
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void, and this one returns a path.
    EXPECT_TRUE(lit_fichier_donnees(texte_chemin(source / "data" / "examples" / "exemple.ond"), true, doc));
    table_analyses& t = doc.table;
    // Both bounds apply. Asking for more analyses than the table holds marks every analysis and
    // stops there. Analysis i gets the mark "i" in both columns, so with n = 3 the rows 1, 2 and 3
    // carry 1, 2 and 3.
    for (int ligne = 1; ligne <= n && ligne <= t.nb_analyses(); ++ligne) {
        t.ecrit(t.cherche_colonne("Schoeller"), ligne, std::to_string(ligne));
        t.ecrit(t.cherche_colonne("Stiff"), ligne, std::to_string(ligne));
    }
    // Saved into the test's own temporary directory so the bundled example stays as it is.
    const fs::path p = d / "marque.ond";
    EXPECT_TRUE(sauve_fichier_donnees(p, doc));
    return p;
}

TEST(cli_draw_profils, schoeller_dessine_ses_profils) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 5));
    const fs::path json = d / "schoeller.json";
    // The settings are written in several ways: a decimal comma ("0,01") and spaces around the
    // caption and value (" tirets = 1"). The diagram name is lowercase. The .json output is the
    // recording of drawing calls, which can be searched as text.
    auto r = lance({"draw", "schoeller", entree, "-o", texte_chemin(json), "--set", "échelle bas=0,01", "--set",
                    "échelle haut=1000", "--set", " tirets = 1", "--mode", "gris"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string appels = contenu(json);
    EXPECT_NE(appels.find("\"Berkaloff\""), std::string::npos);
    EXPECT_NE(appels.find("\"HCO3+CO3\""), std::string::npos);
    // Any "nan" in the recording would mean a coordinate or value was not finite.
    EXPECT_EQ(appels.find("nan"), std::string::npos);
    // The same marked file is drawn again, this time to a .png. The capitalised name selects the
    // same diagram, and only the output extension changes the format.
    r = lance({"draw", "Schoeller", entree, "-o", texte_chemin(d / "schoeller.png")});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(contenu(d / "schoeller.png").substr(0, 4), "\x89PNG");
}

TEST(cli_draw_profils, stiff_et_stabler_dessinent_les_analyses_marquees) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 13));
    // Thirteen analyses on an A4 page: two columns of polygons.
    const fs::path json = d / "stiff.json";
    // "STIFF" in capitals and a caption with spaces around '=' are both accepted. The .json
    // extension makes the output a recording, so the labels can be searched.
    auto r = lance({"draw", "STIFF", entree, "-o", texte_chemin(json), "--set", "Pas (meq)=2", "--set",
                    "Max (meq) = 10", "--mode", "couleur groupe"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    std::string appels = contenu(json);
    EXPECT_NE(appels.find("\"HCO3+CO3\""), std::string::npos);
    EXPECT_NE(appels.find("\"S01\""), std::string::npos);
    EXPECT_EQ(appels.find("nan"), std::string::npos);
    // The Stadler diagram's alkalinity label is replaced through its caption, and the recording
    // must show that replacement text.
    r = lance({"draw", "Stadler", entree, "-o", texte_chemin(d / "stabler.json"), "--set", "Texte alcalinité=HCO3-"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    appels = contenu(d / "stabler.json");
    EXPECT_NE(appels.find("\"HCO3-\""), std::string::npos);
    EXPECT_NE(appels.find("\"Stabler\""), std::string::npos);
    // No analysis marked: the notice on standard error, the image written all the same.
    r = lance({"draw", "Stiff", texte_chemin(source / "data" / "examples" / "exemple.ond"), "-o",
               texte_chemin(d / "vide.png")});
    // The unmarked bundled example still exits 0 and writes the image. The notice goes to standard
    // error with the "ondavia-cli : " prefix.
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_TRUE(fs::exists(d / "vide.png"));
    EXPECT_NE(r.erreurs.find("ondavia-cli : "), std::string::npos);
}

// For maps: one image per marked analysis, named by n and Nom, polygon alone on a
// transparent background; SVG by default.
TEST(cli_draw_profils, stiff_une_image_par_analyse) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 3));
    const fs::path cartes = d / "cartes";
    // With --each, -o names a directory, and each file inside it is named n_Nom.
    auto r = lance({"draw", "Stiff", entree, "--each", "-o", texte_chemin(cartes)});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_TRUE(fs::exists(cartes / "1_S01.svg"));
    EXPECT_TRUE(fs::exists(cartes / "3_S03.svg"));
    int images = 0;
    // Only .svg files are counted, so exactly one file per marked analysis (3 here) is required.
    for (const auto& e : fs::directory_iterator(cartes)) images += e.path().extension() == ".svg" ? 1 : 0;
    EXPECT_EQ(images, 3);
    const std::string svg = contenu(cartes / "1_S01.svg");
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_EQ(svg.find("Na+K"), std::string::npos); // the polygon alone, no texts
    // --format png replaces the default SVG for --each, written into a separate directory.
    r = lance({"draw", "Stiff", entree, "--each", "-o", texte_chemin(d / "png"), "--format", "png"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(contenu(d / "png" / "2_S02.png").substr(0, 4), "\x89PNG");
    // --format without --each is a usage error (exit 2).
    EXPECT_EQ(lance({"draw", "Stiff", entree, "-o", texte_chemin(d / "x.png"), "--format", "png"}).code, 2);
}

// Values the window would refuse are usage errors naming the setting; nothing is written.
TEST(cli_draw_profils, valeurs_refusees) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 2));
    const std::string image = texte_chemin(d / "p.png");
    // Each case carries one refused setting or option on top of a valid command. Among them are an
    // inverted scale (bas 10 above haut 1), a non-boolean for Log. X, --each on Schoeller, and
    // --mode on Stadler.
    const std::vector<std::vector<std::string>> cas = {
        {"draw", "Schoeller", entree, "-o", image, "--set", "écart=0"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "échelle bas=10", "--set", "échelle haut=1"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "échelle bas=0"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "Couleur du ciel=bleu"},
        {"draw", "Schoeller", entree, "-o", image, "--view", "anions"},
        {"draw", "Schoeller", entree, "-o", texte_chemin(d.chemin()), "--each"},
        {"draw", "XY", entree, "-o", image, "--set", "Log. X=peut-être"},
        {"draw", "Stiff", entree, "-o", image, "--set", "Max (meq)=0"},
        {"draw", "Stiff", entree, "-o", image, "--set", "Pas (meq)=-1"},
        {"draw", "Stiff", entree, "-o", image, "--set", "Pas (meq)=0,001"},
        {"draw", "Stiff", entree, "-o", image, "--set", "distance entre polygone=0"},
        {"draw", "Stiff", entree, "-o", image, "--set", "interligne=0"},
        {"draw", "Stadler", entree, "-o", image, "--set", "Hauteur d'un élément=0"},
        {"draw", "Stadler", entree, "-o", image, "--mode", "gris"},
    };
    for (const auto& a : cas) {
        const auto r = lance(a);
        // The last argument identifies the failing case in the message.
        EXPECT_EQ(r.code, 2) << a.back() << " " << r.erreurs;
        // Checked after every case, so no single refusal may leave p.png behind.
        EXPECT_FALSE(fs::exists(d / "p.png"));
    }
}

} // namespace
} // namespace ondavia
