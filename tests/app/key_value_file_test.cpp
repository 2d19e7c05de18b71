// The key/value routines lit_cle, ecrit_cle and cherche_cle.
#include "app/key_value_file.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using test::lignes;

// Each row pairs a raw line with a key: ligne_de_cle says whether the line matches the key, and
// valeur_de_ligne takes the value without the key, so a row such as "co = 3" still yields "3"
// though it does not match "CO".
TEST(cles, valeur_lue_sur_la_copie_de_la_ligne) {
    struct cas {
        std::string ligne, cle, valeur;
        bool correspond;
    };
    const cas table[] = {
        {"CO = 10", "CO", "10", true},
        {"CO=10", "CO", "10", true},
        {"\t CO\t=\t10 ;", "CO", "10", true},
        {"coef_085_TDS_EC = 0,85", "coef_085_TDS_EC", "0,85", true},
        {"CO", "CO", "", true}, // no "=": empty value
        {"CO =", "CO", "", true},
        {"CO == 10 = 11", "CO", "10", true}, // runs of "=" collapsed, value stops at "="
        {"COx = 3", "CO", "3", true},        // prefix test
        {"co = 3", "CO", "3", false},        // case-sensitive
        {"'CO = 3", "CO", "3", false},       // comment line
        {"#unit=mg/L;;;", "#unit=", "mg/L", true},
    };
    for (const auto& c : table) {
        EXPECT_EQ(ligne_de_cle(c.ligne, c.cle), c.correspond) << c.ligne;
        EXPECT_EQ(valeur_de_ligne(c.ligne), c.valeur) << c.ligne;
    }
}

// On a missing file, lit_cle creates it with the comment line first, then appends each absent key
// with its default in call order, so "b" lands before "a".
TEST(cles, lit_cle_cree_le_fichier_et_ajoute_les_cles_absentes_dans_l_ordre) {
    test::dossier_temporaire d;
    const auto f = d / "~ondavia.~prm";
    EXPECT_EQ(lit_cle(f, "b", "2"), "2");
    EXPECT_EQ(lit_cle(f, "a", "1"), "1");
    EXPECT_EQ(lit_cle(f, "b", "9"), "2"); // present: the file's value, nothing appended
    EXPECT_EQ(lignes(f), (std::vector<std::string>{ligne_commentaire_cles, "b = 2", "a = 1"}));
    // Windows-1252 and CR LF on disk.
    EXPECT_EQ(test::lit_octets(f).substr(0, 20), "'les lignes commen\xE7"
                                                 "a");
    // Each stored line must end in CR LF, not in a bare LF.
    EXPECT_NE(test::lit_octets(f).find("b = 2\r\na = 1\r\n"), std::string::npos);
}

// Every line whose key starts with "CO" is rewritten as "key = 10", including "COx=4" and the
// padded "\tCO ;= 3". The quoted comment line is kept, and the empty line is dropped.
TEST(cles, ecrit_cle_remplace_toutes_les_lignes_et_retire_les_lignes_vides) {
    test::dossier_temporaire d;
    const auto f = d.ecrit("r.txt", "'note\r\nCO = 1\r\n\r\nx = 2\r\n\tCO ;= 3\r\nCOx=4\r\n");
    ASSERT_TRUE(ecrit_cle(f, "CO", "10"));
    EXPECT_EQ(lignes(f),
              (std::vector<std::string>{"'note", "CO = 10", "x = 2", "CO = 10", "COx = 10"}));
    // Once written, the value read back is the file's, not the default "8.1".
    EXPECT_EQ(lit_cle(f, "CO", "8.1"), "10");
}

// A missing file is created with the comment line before the key.
TEST(cles, ecrit_cle_ajoute_ou_cree) {
    test::dossier_temporaire d;
    const auto f = d / "r.txt";
    ASSERT_TRUE(ecrit_cle(f, "rep_ond", "/data/"));
    EXPECT_EQ(lignes(f), (std::vector<std::string>{ligne_commentaire_cles, "rep_ond = /data/"}));
    // No match: appended, the empty lines of the file are kept.
    d.ecrit("r.txt", "a = 1\r\n\r\n");
    ASSERT_TRUE(ecrit_cle(f, "b", "2"));
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"a = 1", "", "b = 2"}));
}

// cherche_cle only reads: it returns the value or an empty string, and it leaves the file's bytes
// unchanged.
TEST(cles, cherche_cle_n_ecrit_jamais) {
    test::dossier_temporaire d;
    test::questions_scriptees q;
    const auto f = d.ecrit("t.txt", "Nom\tCa\n#unit=meq/L\t\t\n");
    EXPECT_EQ(cherche_cle(f, "#unit="), "meq/L");
    EXPECT_EQ(cherche_cle(f, "absente"), "");
    EXPECT_EQ(test::lit_octets(f), "Nom\tCa\n#unit=meq/L\t\t\n");
    EXPECT_TRUE(q.boite.messages.empty());

    // A missing file is not created; one message names its path and then the key sought.
    const auto absent = d / "absent.txt";
    EXPECT_EQ(cherche_cle(absent, "#unit="), "");
    EXPECT_FALSE(std::filesystem::exists(absent));
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_EQ(q.boite.messages[0].rfind(texte_chemin(absent) + " introuvable (L371)\n\ndans ", 0),
              0u);
    EXPECT_NE(q.boite.messages[0].find("\n\n (#unit=)"), std::string::npos);
}

TEST(cles, fichier_illisible_jamais_ecrase) {
    test::dossier_temporaire d;
    // A folder in place of the file: it cannot be read, so nothing may replace it.
    const auto f = d / "r.txt";
    std::filesystem::create_directory(f);
    // When the read fails, lit_cle gives back the default.
    EXPECT_EQ(lit_cle(f, "a", "1"), "1");
    EXPECT_TRUE(std::filesystem::is_directory(f));
    // A write that cannot replace the file returns false.
    EXPECT_FALSE(ecrit_cle(f, "a", "2"));
}

} // namespace
} // namespace ondavia
