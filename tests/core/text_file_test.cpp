// The program's text files: encodings, line ends and atomic replacement.
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(fichier_texte, cp1252_sur_disque_utf8_en_memoire) {
    test::dossier_temporaire d;
    const auto p = d / "a.txt";
    // Text that Windows-1252 can hold is written in that encoding, with CRLF after every line
    // including the last. Reading converts it back to UTF-8 and reports etait_utf8 false.
    ASSERT_TRUE(ecrit_lignes_texte(p, {"Libellé", "T°C ± €"}));
    EXPECT_EQ(test::lit_octets(p), "Libell\xE9\r\nT\xB0" "C \xB1 \x80\r\n");
    auto lu = lit_lignes_texte(p);
    ASSERT_TRUE(lu);
    EXPECT_FALSE(lu->etait_utf8);
    EXPECT_EQ(lu->lignes, (std::vector<std::string>{"Libellé", "T°C ± €"}));
}

TEST(fichier_texte, caractere_hors_cp1252_ecrit_en_utf8_sans_perte) {
    test::dossier_temporaire d;
    const auto p = d / "a.txt";
    // The δ has no Windows-1252 byte, so the whole file is written in UTF-8. The é on the other
    // line then comes back intact, and the reader reports UTF-8.
    ASSERT_TRUE(ecrit_lignes_texte(p, {"δ18O", "é"}));
    auto lu = lit_lignes_texte(p);
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->etait_utf8);
    EXPECT_EQ(lu->lignes, (std::vector<std::string>{"δ18O", "é"}));
}

TEST(fichier_texte, fins_de_ligne_et_octets_indefinis) {
    // CRLF, LF and a lone CR each end a line. A final line end adds no empty line, but an empty
    // line between two ends is kept.
    EXPECT_EQ(decoupe_lignes("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(decoupe_lignes("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    // Bytes that Windows-1252 leaves undefined survive a round trip.
    const std::string octets = "\x81\x8D\x8F\x90\x9D";
    // utf8_vers_cp1252 returns an optional, dereferenced here because each of these bytes must map
    // back to itself.
    EXPECT_EQ(*utf8_vers_cp1252(cp1252_vers_utf8(octets)), octets);
}

TEST(fichier_texte, ecriture_impossible_garde_l_ancien_fichier) {
    test::dossier_temporaire d;
    const auto p = d / "a.txt";
    ASSERT_TRUE(ecrit_lignes_texte(p, {"bon"}));
    // Writing into a folder that does not exist fails with a message naming the path, and leaves
    // the earlier file's bytes untouched.
    const auto s = ecrit_lignes_texte(d / "absent" / "a.txt", {"x"});
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("absent"), std::string::npos);
    EXPECT_EQ(test::lit_octets(p), "bon\r\n");
    // No temporary file is left behind.
    int fichiers = 0;
    // Only a.txt may remain as a regular file in the temporary folder.
    for (const auto& e : std::filesystem::directory_iterator(d.chemin())) fichiers += e.is_regular_file();
    EXPECT_EQ(fichiers, 1);
}

TEST(fichier_texte, un_dossier_n_est_pas_un_fichier) {
    test::dossier_temporaire d;
    const auto lu = lit_lignes_texte(d.chemin());
    ASSERT_FALSE(lu);
    // Reading a folder fails with a message that mentions "dossier", and reading a missing file
    // fails too.
    EXPECT_NE(lu.message().find("dossier"), std::string::npos);
    EXPECT_FALSE(lit_lignes_texte(d / "absent.txt"));
}

TEST(texte_utf8, majuscules_latines) {
    EXPECT_EQ(majuscules("libellé àb"), "LIBELLÉ ÀB");
    // The count is in characters, not bytes: "T°C" is four bytes in UTF-8 but three characters.
    EXPECT_EQ(nombre_caracteres("T°C"), 3u);
}

TEST(fichier_texte, utf16_avec_ou_sans_marque) {
    // "Nom\tCa\r\nPuits é\t40" in UTF-16, little and big endian, with and without the mark.
    const std::u16string texte = u"Nom\tCa\r\nPuits \u00e9\t40 \U0001F4A7";
    std::string le, be;
    // Each UTF-16 code unit is split into two bytes in both orders. The droplet is a surrogate
    // pair, so it gives two units here.
    for (char16_t c : texte) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    const std::string attendu = "Nom\tCa\r\nPuits \xC3\xA9\t40 \xF0\x9F\x92\xA7";
    // decode_octets reads the byte order from the FF FE or FE FF mark, and also finds it when
    // there is no mark. All four inputs must give the same UTF-8, with the surrogate pair joined
    // into one four-byte sequence.
    EXPECT_EQ(decode_octets("\xFF\xFE" + le), attendu);
    EXPECT_EQ(decode_octets("\xFE\xFF" + be), attendu);
    EXPECT_EQ(decode_octets(le), attendu);
    EXPECT_EQ(decode_octets(be), attendu);
}

} // namespace
} // namespace ondavia
