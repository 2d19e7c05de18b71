// The reopen list: cleaning at start, adding after an open or a save, shortened names.
#include "app/recent_files.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using test::lignes;

struct liste_fixture : ::testing::Test {
    test::dossier_temporaire d;
    std::filesystem::path liste = d / fichier_liste_recents;
    // Creates data files and returns their paths as the list keeps them.
    std::string fichier(const std::string& nom) { return texte_chemin(d.ecrit(nom, "x")); }
};

TEST_F(liste_fixture, demarrage_retire_morts_et_doublons_et_ecrit_cinq_lignes) {
    const auto a = fichier("a.ond"), b = fichier("b.ond"), c = fichier("c.ond");
    const std::string mort = texte_chemin(d / "disparu.ond");
    ASSERT_TRUE(ecrit_lignes_texte(liste, {a, mort, a, "", b}));
    const auto l = charge_liste_recents(liste);
    EXPECT_EQ(l.chemins, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(l.ecriture);
    EXPECT_EQ(lignes(liste), (std::vector<std::string>{a, b, "", "", ""}));
    EXPECT_EQ(test::lit_octets(liste).size(), a.size() + b.size() + 5 * 2);

    // More than five live entries: the first five are kept.
    std::vector<std::string> sept;
    for (int k = 0; k < 7; ++k)
        sept.push_back(fichier("f" + std::to_string(k) + ".ond"));
    ASSERT_TRUE(ecrit_lignes_texte(liste, sept));
    EXPECT_EQ(charge_liste_recents(liste).chemins,
              std::vector<std::string>(sept.begin(), sept.begin() + 5));
    EXPECT_EQ(lignes(liste).size(), 5u);

    // No file: an empty list and a file of five empty lines.
    std::filesystem::remove(liste);
    EXPECT_TRUE(charge_liste_recents(liste).chemins.empty());
    EXPECT_EQ(lignes(liste), std::vector<std::string>(5, ""));
}

TEST_F(liste_fixture, ajout_en_tete_au_plus_cinq) {
    std::vector<std::string> f;
    for (int k = 0; k < 6; ++k)
        f.push_back(fichier("f" + std::to_string(k) + ".ond"));
    // Missing list file: the path alone.
    EXPECT_EQ(liste_recents_ajoute(liste, f[0]).chemins, (std::vector<std::string>{f[0]}));
    for (int k = 1; k < 6; ++k)
        liste_recents_ajoute(liste, f[static_cast<std::size_t>(k)]);
    EXPECT_EQ(lignes(liste), (std::vector<std::string>{f[5], f[4], f[3], f[2], f[1]}));
    // A path already listed changes nothing, wherever it stands.
    const auto avant = test::lit_octets(liste);
    EXPECT_EQ(liste_recents_ajoute(liste, f[3]).chemins,
              (std::vector<std::string>{f[5], f[4], f[3], f[2], f[1]}));
    EXPECT_EQ(test::lit_octets(liste), avant);
    // Entries whose file has gone are dropped when the list is rewritten.
    std::filesystem::remove(std::filesystem::u8path(f[4]));
    const auto g = fichier("g.ond");
    EXPECT_EQ(liste_recents_ajoute(liste, g).chemins,
              (std::vector<std::string>{g, f[5], f[3], f[2]}));
    EXPECT_EQ(lignes(liste), (std::vector<std::string>{g, f[5], f[3], f[2], ""}));
}

TEST(nom_court_recent, raccourci_au_dela_de_cent_caracteres) {
    const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
    const std::string court = sep + "donnees" + sep + "été.ond";
    EXPECT_EQ(nom_court(court), court);
    std::string long_chemin = sep + "éaé";
    while (long_chemin.size() < 120)
        long_chemin += sep + "dossier";
    long_chemin += sep + "puits.ond";
    EXPECT_EQ(nom_court(long_chemin), sep + "éa..." + sep + "puits.ond");
    // Exactly 100 characters stays whole.
    const std::string cent = sep + std::string(93, 'a') + sep + "b.ond";
    ASSERT_EQ(cent.size(), 100u);
    EXPECT_EQ(nom_court(cent), cent);
}

} // namespace
} // namespace ondavia
