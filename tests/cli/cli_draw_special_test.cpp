// ondavia-cli draw pH: the titration simulation drawn without an input file, its settings by
// caption, its turning points on standard output, and the refusals (exit 2, nothing written).
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);

struct execution {
    int code;
    std::string sortie;
    std::string erreurs;
};

execution lance(const std::vector<std::string>& arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs, {}, source / "data");
    return {code, sortie.str(), erreurs.str()};
}

TEST(cli_draw_ph, diacide_sans_fichier_d_entree) {
    test::dossier_temporaire d;
    const fs::path image = d / "ph.json";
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
    EXPECT_EQ(premiere.rfind("pH(15)=", 0), 0u) << r.sortie;
    EXPECT_EQ(eq1.rfind("pH(5.0", 0), 0u) << r.sortie;
    EXPECT_EQ(eq2.rfind("pH(9.9", 0), 0u) << r.sortie;
}

TEST(cli_draw_ph, refus) {
    test::dossier_temporaire d;
    const fs::path image = d / "ph.png";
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
        const auto r = lance({"draw", "pH", "-o", texte_chemin(image), "--set", c.reglage});
        EXPECT_EQ(r.code, 2) << c.reglage;
        EXPECT_NE(r.erreurs.find(c.nomme), std::string::npos) << r.erreurs;
        EXPECT_FALSE(fs::exists(image)) << c.reglage;
    }
}

} // namespace
} // namespace ondavia
