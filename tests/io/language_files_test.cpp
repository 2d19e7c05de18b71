// Language files: standard files numbered by position, overlays by number, the numbered
// display and missing files.
#include "core/questions.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

struct langues : ::testing::Test {
    test::dossier_temporaire dossier;
    reponses_scriptees boite;
    void SetUp() override {
        definit_questions_courantes(&boite);
        definit_catalogue({});
        // Windows-1252 bytes, comments and blank lines that do not count.
        dossier.ecrit(langue_francais, "' fichier français\r\n1 Fichier\r\n\r\n2   Ouvrir  \r\n3 Libell\xE9\r\n4\r\n");
        dossier.ecrit(langue_anglais, "1 File\r\n2 Open\r\n3 Label\r\n4 Four\r\n");
        dossier.ecrit(langue_espagnol, "1 Archivo\r\n2 Abrir\r\n");
        dossier.ecrit("Ondavia_lng.it.txt", "2 Apri\r\n12 Dodici\r\nsans numéro\r\n5000 Trop loin\r\n");
    }
    void TearDown() override {
        definit_questions_courantes(nullptr);
        definit_catalogue({});
    }
};

TEST_F(langues, fichier_standard_numerote_par_position) {
    construit_catalogue(dossier.chemin(), langue_francais, false);
    EXPECT_EQ(texte_message(0), " ");
    EXPECT_EQ(texte_message(1), "Fichier");
    EXPECT_EQ(texte_message(2), "  Ouvrir"); // the text after the first space, inner spaces kept
    EXPECT_EQ(texte_message(3), "Libellé");
    EXPECT_EQ(texte_message(4), "");          // a line without a space has an empty text
    EXPECT_EQ(texte_message(5), "ww(5)=?");
    EXPECT_TRUE(boite.questions.empty());
}

TEST_F(langues, standard_autre_que_francais_remplace_la_base_anglaise) {
    construit_catalogue(dossier.chemin(), langue_espagnol, false);
    EXPECT_EQ(texte_message(1), "Archivo");
    EXPECT_EQ(texte_message(3), "ww(3)=?"); // the Spanish file replaces the English one whole
    // Shorter than the English base: the user is told which file lacks texts.
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].find((dossier / langue_espagnol).string()), std::string::npos);
    EXPECT_NE(boite.messages[0].find("2 messages sur 4"), std::string::npos) << boite.messages[0];
}

TEST_F(langues, fichier_vide_ou_mal_code_ne_perd_pas_les_textes) {
    construit_catalogue(dossier.chemin(), langue_anglais, false);
    // An empty French file: the English texts in force stay, and the file is named.
    dossier.ecrit(langue_francais, "' rien que des commentaires\r\n\r\n");
    construit_catalogue(dossier.chemin(), langue_francais, false);
    EXPECT_EQ(texte_message(1), "File");
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].find((dossier / langue_francais).string()), std::string::npos);
    // An empty German file keeps the English base.
    dossier.ecrit(langue_allemand, "");
    construit_catalogue(dossier.chemin(), langue_allemand, false);
    EXPECT_EQ(texte_message(2), "Open");
    EXPECT_EQ(boite.messages.size(), 2u);
    // Bytes that are neither UTF-8 nor defined in Windows-1252 still load, line by line.
    dossier.ecrit(langue_francais, "1 Fichier\x81\r\n2 Ouvrir\x8D\xFF\r\n3 Trois\r\n");
    construit_catalogue(dossier.chemin(), langue_francais, false);
    EXPECT_EQ(texte_message(3), "Trois");
    EXPECT_EQ(texte_message(1).rfind("Fichier", 0), 0u);
}

TEST_F(langues, surcharge_par_numero_sur_la_base_anglaise) {
    construit_catalogue(dossier.chemin(), "Ondavia_lng.it.txt", false);
    EXPECT_EQ(texte_message(1), "File");
    EXPECT_EQ(texte_message(2), "Apri");
    EXPECT_EQ(texte_message(4), "Four");
    EXPECT_EQ(texte_message(12), "ww(12)=?"); // an overlay never adds entries
    EXPECT_EQ(texte_message(0), "numéro");    // a line without digits replaces entry 0
}

TEST_F(langues, affichage_numerote) {
    construit_catalogue(dossier.chemin(), langue_francais, true);
    EXPECT_EQ(texte_message(2), "2   Ouvrir");
    construit_catalogue(dossier.chemin(), "Ondavia_lng.it.txt", true);
    EXPECT_EQ(texte_message(1), "1 File");
    EXPECT_EQ(texte_message(2), "2 Apri");
}

TEST_F(langues, fichier_absent_garde_le_catalogue) {
    construit_catalogue(dossier.chemin(), langue_francais, false);
    std::vector<std::string> catalogue = catalogue_messages();
    // A file chosen outside the program's directory is looked for there by its bare name.
    EXPECT_FALSE(charge_langue(dossier.chemin(), "/ailleurs/Ondavia_lng.pt.txt", false, catalogue));
    EXPECT_EQ(catalogue, catalogue_messages());
    ASSERT_EQ(boite.questions.size(), 1u);
    const std::string chemin = (dossier / "Ondavia_lng.pt.txt").string();
    EXPECT_EQ(boite.questions[0].titre, "fichier langage <" + chemin + "> introuvable");
    EXPECT_EQ(boite.questions[0].texte, chemin);
    EXPECT_EQ(boite.questions[0].boutons, "ONE");
    // The English base stays in force when the chosen overlay is missing.
    construit_catalogue(dossier.chemin(), "Ondavia_lng.pt.txt", false);
    EXPECT_EQ(texte_message(1), "File");
}

// Language files seeded into the program's directory by an earlier version: the messages
// added since come from the installed files; the user's texts, edited or not, stay.
TEST_F(langues, messages_ajoutes_depuis_les_fichiers_installes) {
    test::dossier_temporaire installe;
    installe.ecrit(langue_francais, "1 Fichier\r\n2 Ouvrir\r\n3 Libell\xE9\r\n4 Quatre\r\n5 Cinq\r\n6 Six\r\n");
    installe.ecrit(langue_anglais, "1 File\r\n2 Open\r\n3 Label\r\n4 Four\r\n5 Five\r\n6 Six\r\n");
    installe.ecrit(langue_espagnol, "1 Archivo\r\n2 Abrir\r\n3 Etiqueta\r\n4 Cuatro\r\n5 Cinco\r\n6 Seis\r\n");
    construit_catalogue(dossier.chemin(), langue_francais, false, installe.chemin());
    EXPECT_EQ(texte_message(2), "  Ouvrir"); // the program directory's own text
    EXPECT_EQ(texte_message(4), "");         // its line 4, kept though the installed one differs
    EXPECT_EQ(texte_message(5), "Cinq");
    EXPECT_EQ(texte_message(6), "Six");
    // The same folder: nothing is added.
    construit_catalogue(dossier.chemin(), langue_francais, false, dossier.chemin());
    EXPECT_EQ(texte_message(5), "ww(5)=?");
    EXPECT_TRUE(boite.questions.empty());
    // Another standard language: the short Spanish file of the program's directory (the user
    // is told it is short), completed from the installed Spanish file.
    construit_catalogue(dossier.chemin(), langue_espagnol, true, installe.chemin());
    EXPECT_EQ(texte_message(2), "2 Abrir");
    EXPECT_EQ(texte_message(3), "3 Etiqueta");
    EXPECT_EQ(texte_message(6), "6 Seis");
}

} // namespace
} // namespace ondavia
