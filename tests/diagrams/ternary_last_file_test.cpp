// The two files that remember the last zone file and its folder.
#include "diagrams/piper/ternary_last_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Writes and reads back the remembered path, checks its exact bytes, and covers a floppy path, an
// empty file and a write into a folder that does not exist.
TEST(memoire_ternaire, ecriture_lecture_et_lecteur_de_disquette) {
    test::dossier_temporaire d;
    const fs::path f = d / fichier_dernier_ternaire;
    EXPECT_EQ(lit_memoire_ternaire(f), std::nullopt) << "missing file";
    ASSERT_TRUE(ecrit_memoire_ternaire(f, "/données/zones.ternaire.txt"));
    // é is stored as the single byte E9 and the line ends in CR LF; the literal is split because
    // \xE9 directly followed by e would be read as one longer hex escape.
    EXPECT_EQ(test::lit_octets(f), "/donn\xE9"
                                   "es/zones.ternaire.txt\r\n");
    EXPECT_EQ(lit_memoire_ternaire(f), "/données/zones.ternaire.txt");
    ASSERT_TRUE(ecrit_memoire_ternaire(f, "A:\\zones.ternaire.txt"));
    // The floppy path's write reports success, yet the earlier path is still the one read back.
    EXPECT_EQ(lit_memoire_ternaire(f), "/données/zones.ternaire.txt")
        << "a floppy path is not kept";
    d.ecrit(fichier_dossier_ternaire, "");
    EXPECT_EQ(lit_memoire_ternaire(d / fichier_dossier_ternaire), std::nullopt) << "empty file";
    // The folder absent is never created, so the write fails and its message must name the file.
    const statut s = ecrit_memoire_ternaire(d / "absent" / "~ondavia.~t", "x");
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("~ondavia.~t"), std::string::npos) << s.message();
}

TEST(memoire_ternaire, creation_de_la_fenetre) {
    test::dossier_temporaire d;
    // prepare_memoire_ternaire creates both files, keeps a remembered path while its file exists,
    // and empties it once that file is removed.
    ASSERT_TRUE(prepare_memoire_ternaire(d.chemin()));
    EXPECT_TRUE(fs::exists(d / fichier_dernier_ternaire));
    EXPECT_TRUE(fs::exists(d / fichier_dossier_ternaire));

    const fs::path zones = d.ecrit("zones.ternaire.txt", "x");
    ASSERT_TRUE(ecrit_memoire_ternaire(d / fichier_dernier_ternaire, zones.string()));
    ASSERT_TRUE(prepare_memoire_ternaire(d.chemin()));
    EXPECT_EQ(lit_memoire_ternaire(d / fichier_dernier_ternaire), zones.string())
        << "kept: it exists";

    fs::remove(zones);
    ASSERT_TRUE(prepare_memoire_ternaire(d.chemin()));
    EXPECT_EQ(lit_memoire_ternaire(d / fichier_dernier_ternaire), std::nullopt)
        << "emptied: it is gone";
}

} // namespace
} // namespace ondavia
