// The choice of the program's directory and its seeding from the installed data folder.
#include "app/program_directory.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder holding an empty bin folder and an installed data folder
// with a language file, kor1.txt and an examples subfolder. Because bin starts without a language
// file, it is chosen only in tests that write one into it.
struct repertoire_fixture : ::testing::Test {
    test::dossier_temporaire d;
    fs::path exe = d / "bin";
    fs::path donnees = d / "donnees";
    void SetUp() override {
        fs::create_directories(exe);
        fs::create_directories(donnees / "examples");
        d.ecrit("donnees/Ondavia_lng.fr.txt", "fr");
        d.ecrit("donnees/kor1.txt", "kor");
        d.ecrit("donnees/examples/e.ond", "e");
    }
    // Builds the inputs with no ondavia_home or xdg_config_home set. Home points at d/maison,
    // which SetUp does not create, so any folder found under it must be created during resolution.
    sources_repertoire sources() const {
        sources_repertoire s;
        s.repertoire_executable = exe;
        s.home = texte_chemin(d / "maison");
        s.donnees_installees = donnees;
        return s;
    }
};

// A given ondavia_home wins even over a complete executable folder. It did not exist beforehand,
// so resolution creates it, and it stays empty.
TEST_F(repertoire_fixture, ondavia_home_d_abord) {
    auto s = sources();
    s.ondavia_home = texte_chemin(d / "home" / "ondavia");
    d.ecrit("bin/Ondavia_lng.fr.txt", "fr");
    auto r = resout_repertoire_programme(s);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(*r, d / "home" / "ondavia");
    EXPECT_TRUE(fs::is_directory(*r));
    EXPECT_TRUE(fs::is_empty(*r)); // used as given, not seeded
}

// With no ondavia_home set, an executable folder that holds the language file is returned as it
// stands.
TEST_F(repertoire_fixture, dossier_de_l_executable_quand_il_est_complet) {
    d.ecrit("bin/Ondavia_lng.fr.txt", "fr");
    auto r = resout_repertoire_programme(sources());
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, exe);
}

// Without a language file in bin, home/.config/ondavia is used. Files missing there are copied
// from the installed data, files already there keep their content, and the examples subfolder is
// not copied.
TEST_F(repertoire_fixture, configuration_de_l_utilisateur_amorcee_sans_ecraser) {
    fs::create_directories(d / "maison" / ".config" / "ondavia");
    d.ecrit("maison/.config/ondavia/kor1.txt", "modifié par l'utilisateur");
    auto r = resout_repertoire_programme(sources());
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, d / "maison" / ".config" / "ondavia");
    EXPECT_EQ(test::lit_octets(*r / "Ondavia_lng.fr.txt"), "fr");
    EXPECT_EQ(test::lit_octets(*r / "kor1.txt"), "modifié par l'utilisateur");
    EXPECT_FALSE(fs::exists(*r / "examples"));

    auto s = sources();
    // An absolute xdg_config_home replaces home/.config as the parent, giving d/xdg/ondavia.
    s.xdg_config_home = texte_chemin(d / "xdg");
    r = resout_repertoire_programme(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, d / "xdg" / "ondavia");
    // A relative XDG_CONFIG_HOME is ignored.
    s.xdg_config_home = "relatif";
    EXPECT_EQ(*resout_repertoire_programme(s), d / "maison" / ".config" / "ondavia");
}

// A given folder that cannot be written falls back to the user folder. The optional notice string
// then names both the rejected folder and the one used.
TEST_F(repertoire_fixture, dossier_donne_sans_ecriture_remplace_par_celui_de_l_utilisateur) {
    auto s = sources();
    // /proc refuses new files even to the superuser, who may write to read-only folders.
    s.ondavia_home = "/proc";
    std::string avis;
    auto r = resout_repertoire_programme(s, &avis);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(*r, d / "maison" / ".config" / "ondavia");
    // The rejected folder appears in the notice between angle brackets: "<" + "/proc" + ">".
    EXPECT_NE(avis.find("</proc>"), std::string::npos) << avis;
    EXPECT_NE(avis.find(texte_chemin(*r)), std::string::npos) << avis;
    // Seeded from the installed data, since /proc holds no language file.
    EXPECT_EQ(test::lit_octets(*r / "Ondavia_lng.fr.txt"), "fr");
    // A writable folder gives no notice.
    avis.clear();
    s.ondavia_home = texte_chemin(d / "home");
    ASSERT_TRUE(resout_repertoire_programme(s, &avis));
    EXPECT_TRUE(avis.empty());
}

// With home unset and the executable folder incomplete, no candidate remains and the result is an
// error. It still fails when ondavia_home names a regular file.
TEST_F(repertoire_fixture, aucun_dossier_possible) {
    auto s = sources();
    s.home.reset();
    EXPECT_FALSE(resout_repertoire_programme(s));
    // A file in the way of the folder.
    d.ecrit("fichier", "x");
    s.ondavia_home = texte_chemin(d / "fichier");
    EXPECT_FALSE(resout_repertoire_programme(s));
}

// The flag adds one trailing separator or strips it, and adding to a path that already ends in one
// does not double it.
TEST(texte_de_repertoire, separateur_final) {
    EXPECT_EQ(texte_repertoire("/a/b", true), "/a/b/");
    EXPECT_EQ(texte_repertoire("/a/b/", false), "/a/b");
    EXPECT_EQ(texte_repertoire("/a/b/", true), "/a/b/");
}

} // namespace
} // namespace ondavia
