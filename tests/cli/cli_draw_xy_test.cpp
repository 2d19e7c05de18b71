// ondavia-cli draw XY: the bundled example drawn with its columns chosen on the command line,
// the window's settings by caption, the presets and commands, and the refusals (exit 2).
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

// Paths to the source tree and to the bundled example; the example is kept as a string since every
// lance argument is one.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
const std::string exemple = texte_chemin(source / "data" / "examples" / "exemple.ond");

using execution = test::execution_cli;
using test::lance;

// Binary read of a whole file; empty if it cannot be opened.
std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(cli_draw_xy, colonnes_et_reglages_par_legende) {
    test::dossier_temporaire d;
    const fs::path json = d / "xy.json";
    // --x and --y pick the columns by name. The settings use varied spacing and both "oui" and "1"
    // as booleans.
    auto r = lance({"draw", "xy", exemple, "--x", "Cl", "--y", "Na", "-o", texte_chemin(json), "--set", " Zoom tout = 1",
                    "--set", "unités=mg/L", "--set", "Légende=oui", "--set", "Afficher la droite=1"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    // Standard error reports the point count and the regression line's summary for the chosen
    // pair.
    EXPECT_NE(r.erreurs.find("30 points dessinés"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("Cl / Na  n = 30"), std::string::npos) << r.erreurs;
    const std::string appels = contenu(json);
    // The recorded title is written as y=f(x), here Na=f(Cl), and the chosen unit appears in the
    // recording.
    EXPECT_NE(appels.find("Na=f(Cl)"), std::string::npos);
    EXPECT_NE(appels.find("(mg/L)"), std::string::npos);
    // Every image format is written.
    for (const char* ext : {".png", ".svg", ".emf", ".wmf", ".pdf", ".bmp", ".jpg"}) {
        const fs::path image = d / (std::string("xy") + ext);
        auto e = lance({"draw", "XY", exemple, "--x", "Cl", "--y", "Na", "-o", texte_chemin(image)});
        EXPECT_EQ(e.code, 0) << ext << e.erreurs;
        EXPECT_GT(fs::file_size(image), 100u) << ext;
    }
}

TEST(cli_draw_xy, prereglages_et_frequences) {
    test::dossier_temporaire d;
    const fs::path json = d / "iso.json";
    // A preset is given without --x or --y and still draws; its recording contains "V-SMOW".
    auto r = lance({"draw", "XY", exemple, "-o", texte_chemin(json), "--set", "isotopes=18O / 2H"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(contenu(json).find("V-SMOW"), std::string::npos);
    // 300 classes are asked, but standard error reports 255, so the class count is reduced.
    auto f = lance({"draw", "XY", exemple, "--x", "Cl", "-o", texte_chemin(d / "f.json"), "--set", "Fréquences=1",
                    "--set", "maxi X=80", "--set", "Classes=300"});
    ASSERT_EQ(f.code, 0) << f.erreurs;
    EXPECT_NE(f.erreurs.find("255 classes"), std::string::npos) << f.erreurs;
}

TEST(cli_draw_xy, refus) {
    test::dossier_temporaire d;
    const std::string image = texte_chemin(d / "x.png");
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* extrait;
    } cas[] = {
        {{"draw", "XY", exemple, "-o", image, "--set", "inconnu=1"}, 2, "inconnu"},
        {{"draw", "XY", exemple, "-o", image, "--set", "Log. X=peut-être"}, 2, "Log. X"},
        {{"draw", "XY", exemple, "-o", image, "--set", "mini X=abc"}, 2, "mini X"},
        {{"draw", "XY", exemple, "-o", image, "--set", "unités=ppm"}, 2, "unités"},
        {{"draw", "XY", exemple, "-o", image, "--x", "Pas une colonne"}, 2, "Pas une colonne"},
        {{"draw", "Piper", exemple, "-o", image, "--x", "Cl"}, 2, "--x"},
    };
    // Every refusal must also leave x.png unwritten.
    for (const auto& k : cas) {
        auto r = lance(k.arguments);
        EXPECT_EQ(r.code, k.code) << r.erreurs;
        EXPECT_NE(r.erreurs.find(k.extrait), std::string::npos) << r.erreurs;
        EXPECT_FALSE(fs::exists(d / "x.png"));
    }
}

} // namespace
} // namespace ondavia
