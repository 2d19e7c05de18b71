// The dedication file: shown only when the first "di" of its first line starts at its
// third character.
#include "app/dedication.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(dedicace, premiere_ligne_et_trois_lignes) {
    struct cas {
        std::string contenu;
        std::optional<std::vector<std::string>> lignes;
    };
    using L = std::vector<std::string>;
    const cas table[] = {
        {"A dieu vat\r\nà Marie\r\n2024\r\nquatrième\r\n", L{"A dieu vat", "à Marie", "2024"}},
        {"Jadis\r\n", L{"Jadis"}},
        // Counted in characters, not bytes.
        {"\xC0\xC9"
         "di\r\n",
         L{"ÀÉdi"}},
        {"Pas de dédicace\r\n", std::nullopt},
        {"di au début\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : table) {
        test::dossier_temporaire d;
        d.ecrit(fichier_dedicace, c.contenu);
        EXPECT_EQ(lit_dedicace(d.chemin()), c.lignes) << c.contenu;
    }
    test::dossier_temporaire vide;
    EXPECT_EQ(lit_dedicace(vide.chemin()), std::nullopt);
}

} // namespace
} // namespace ondavia
