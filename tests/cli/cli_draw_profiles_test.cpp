// ondavia-cli draw Schoeller|Stiff|Stadler: the bundled example with marked analyses drawn
// into images and recordings, settings by caption, refused values as usage errors, and
// Stiff's one polygon per image for maps.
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

const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);

struct execution {
    int code;
    std::string erreurs;
};

execution lance(const std::vector<std::string>& arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs, {}, source / "data");
    return {code, erreurs.str()};
}

std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The bundled example with its first `n` analyses marked in the Schoeller and Stiff columns.
fs::path exemple_marque(const test::dossier_temporaire& d, int n) {
    document_ondavia doc;
    EXPECT_TRUE(lit_fichier_donnees(texte_chemin(source / "data" / "examples" / "exemple.ond"), true, doc));
    table_analyses& t = doc.table;
    for (int ligne = 1; ligne <= n && ligne <= t.nb_analyses(); ++ligne) {
        t.ecrit(t.cherche_colonne("Schoeller"), ligne, std::to_string(ligne));
        t.ecrit(t.cherche_colonne("Stiff"), ligne, std::to_string(ligne));
    }
    const fs::path p = d / "marque.ond";
    EXPECT_TRUE(sauve_fichier_donnees(p, doc));
    return p;
}

TEST(cli_draw_profils, schoeller_dessine_ses_profils) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 5));
    const fs::path json = d / "schoeller.json";
    auto r = lance({"draw", "schoeller", entree, "-o", texte_chemin(json), "--set", "échelle bas=0,01", "--set",
                    "échelle haut=1000", "--set", " tirets = 1", "--mode", "gris"});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const std::string appels = contenu(json);
    EXPECT_NE(appels.find("\"Berkaloff\""), std::string::npos);
    EXPECT_NE(appels.find("\"HCO3+CO3\""), std::string::npos);
    EXPECT_EQ(appels.find("nan"), std::string::npos);
    r = lance({"draw", "Schoeller", entree, "-o", texte_chemin(d / "schoeller.png")});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(contenu(d / "schoeller.png").substr(0, 4), "\x89PNG");
}

// Values the window would refuse are usage errors naming the setting; nothing is written.
TEST(cli_draw_profils, valeurs_refusees) {
    test::dossier_temporaire d;
    const std::string entree = texte_chemin(exemple_marque(d, 2));
    const std::string image = texte_chemin(d / "p.png");
    const std::vector<std::vector<std::string>> cas = {
        {"draw", "Schoeller", entree, "-o", image, "--set", "écart=0"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "échelle bas=10", "--set", "échelle haut=1"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "échelle bas=0"},
        {"draw", "Schoeller", entree, "-o", image, "--set", "Couleur du ciel=bleu"},
        {"draw", "Schoeller", entree, "-o", image, "--view", "anions"},
        {"draw", "Schoeller", entree, "-o", texte_chemin(d.chemin()), "--each"},
        {"draw", "XY", entree, "-o", image},
    };
    for (const auto& a : cas) {
        const auto r = lance(a);
        EXPECT_EQ(r.code, 2) << a.back() << " " << r.erreurs;
        EXPECT_FALSE(fs::exists(d / "p.png"));
    }
}

} // namespace
} // namespace ondavia
