// The command-line file name, its classification and the start that follows.
#include "app/command_line.hpp"

#include "app/file_commands.hpp"
#include "app/recovery_copy.hpp"
#include "app/start_sequence.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Arguments are joined with single spaces and trimmed. A z_exe.ond argument anywhere gives just
// "z_exe.ond", whatever its path or neighbours. In the last case, 240 'a', a space and 13 'é' are
// cut to 240 + 1 + 9 = 250 characters, counted in characters rather than bytes.
TEST(ligne_commande, nom_du_fichier) {
    struct cas {
        std::vector<std::string> arguments;
        std::string nom;
    };
    const cas table[] = {
        {{}, ""},
        {{"/d/puits.ond"}, "/d/puits.ond"},
        {{"/mes", "données/puits", "1.ond"}, "/mes données/puits 1.ond"},
        {{"  /d/a.ond  "}, "/d/a.ond"},
        {{"/x/z_exe.ond"}, "z_exe.ond"},
        {{"avant", "z_exe.ond", "après"}, "z_exe.ond"},
        {{std::string(240, 'a'), "ééééééééééééé"},
         std::string(240, 'a') + " ééééééééé"}, // 250 characters
    };
    for (const auto& c : table)
        EXPECT_EQ(nom_fichier_ligne_commande(c.arguments), c.nom);
}

// An empty name asks for the recovery copy. ".ond" is accepted in any case and inside quotes. Only
// upper-case ".XLS" and ".XLSX" import, while ".xls" and other names are ignored.
TEST(ligne_commande, classement) {
    struct cas {
        std::string nom;
        action_demarrage action;
    };
    const cas table[] = {
        {"z_exe.ond", action_demarrage::aucune},
        {"", action_demarrage::copie_secours},
        {"/d/a.ond", action_demarrage::lire_donnees},
        {"/d/A.OND", action_demarrage::lire_donnees},
        {"\"/d/a b.ond\"", action_demarrage::lire_donnees},
        {"/d/classeur.XLS", action_demarrage::import_tableur},
        {"/d/classeur.XLSX", action_demarrage::import_tableur},
        {"/d/classeur.xls", action_demarrage::ignorer},
        {"/d/notes.txt", action_demarrage::ignorer},
    };
    for (const auto& c : table)
        EXPECT_EQ(classe_nom_demarrage(c.nom), c.action) << c.nom;
}

struct demarrage_fixture : ::testing::Test {
    test::session_temporaire s;
    // Leaves a recovery copy of two analyses in the program folder.
    void laisse_copie() {
        // The document is reset after saving, so each test starts empty while the copy stays on
        // disk.
        s.session.document = test::document_exemple(2);
        ASSERT_TRUE(copie_secours(s.session, "sauvegarde"));
        s.session.document = document_ondavia();
    }
};

// Even with a copy on disk and an 'O' answer scripted, no question is asked. The table stays
// empty, the modified flag is cleared, and the copy is kept.
TEST_F(demarrage_fixture, z_exe_n_ouvre_rien_et_ne_propose_pas_la_copie) {
    laisse_copie();
    test::questions_scriptees q({'O'});
    s.session.modifie = true;
    ASSERT_TRUE(traite_demarrage(s.session, nom_fichier_ligne_commande({"C:\\prog\\z_exe.ond"})));
    EXPECT_TRUE(q.boite.questions.empty());
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    EXPECT_FALSE(s.session.modifie);
    EXPECT_TRUE(fs::exists(s.session.chemin_copie_secours()));
}

// The single question is answered 'O', which loads the two analyses of the copy.
TEST_F(demarrage_fixture, sans_nom_propose_la_copie) {
    laisse_copie();
    test::questions_scriptees q({'O'});
    ASSERT_TRUE(traite_demarrage(s.session, ""));
    EXPECT_EQ(q.boite.questions.size(), 1u);
    EXPECT_EQ(s.session.document.table.nb_analyses(), 2);
}

// A quoted path split over two arguments at its space is rejoined. The file is read with automatic
// addition on and becomes both the current file and the only recent one, even though a recovery
// copy exists.
TEST_F(demarrage_fixture, fichier_ond_lu_completement_et_devient_courant) {
    const auto f = s.dossier / "puits 1.ond";
    ASSERT_TRUE(sauve_fichier_donnees(f, test::document_exemple(3)));
    laisse_copie();
    test::questions_scriptees q;
    ASSERT_TRUE(traite_demarrage(
        s.session, nom_fichier_ligne_commande(
                       {"\"" + texte_chemin(s.dossier.chemin()) + "/puits", "1.ond\""})));
    EXPECT_TRUE(q.boite.questions.empty()); // no recovery copy offered
    EXPECT_EQ(s.session.document.table.nb_analyses(), 3);
    EXPECT_TRUE(s.session.document.table.ajout_automatique());
    EXPECT_EQ(s.session.fichier_courant, texte_chemin(f));
    EXPECT_EQ(s.session.recents, (std::vector<std::string>{texte_chemin(f)}));
    EXPECT_FALSE(s.session.modifie);
}

// The spreadsheet and the missing file fail with messages naming them; a ".txt" name succeeds and
// loads nothing.
TEST_F(demarrage_fixture, classeur_et_fichier_absent_signales) {
    test::questions_scriptees q;
    const auto xls = traite_demarrage(s.session, "/d/classeur.XLS");
    EXPECT_FALSE(xls);
    EXPECT_NE(xls.message().find("classeur.XLS"), std::string::npos);
    const auto absent = traite_demarrage(s.session, "/nulle/part.ond");
    EXPECT_FALSE(absent);
    EXPECT_NE(absent.message().find("n'existe pas"), std::string::npos);
    EXPECT_TRUE(traite_demarrage(s.session, "/d/notes.txt"));
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
}

TEST(demarrage, session_initiale) {
    test::dossier_temporaire d;
    // A comment line, one column name and a blank line; only the name becomes a column, appended
    // last.
    d.ecrit("colonnes_supplementaires.txt", "'mes colonnes\r\nPuits_profondeur\r\n\r\n");
    const auto f = d.ecrit("a.ond", "x");
    // The recents file lists an existing file and a missing one; only the existing one is kept.
    d.ecrit("~ondavia.~rvr", texte_chemin(f) + "\r\n/disparu.ond\r\n");
    const session_ondavia s = initialise_session(d.chemin());
    EXPECT_EQ(s.document.table.cherche_colonne("Puits_profondeur"),
              s.document.table.nb_colonnes() - 1);
    EXPECT_EQ(s.recents, (std::vector<std::string>{texte_chemin(f)}));
    EXPECT_TRUE(fs::exists(d / "~ondavia.~prm"));
    EXPECT_EQ(s.reglages, reglages_par_defaut(d.chemin()));
    EXPECT_EQ(s.repertoire, d.chemin());
}

// The box and catalogue are installed globally by hand, so both must be reset at the end or later
// tests would inherit them.
TEST(demarrage, catalogue_de_la_langue_choisie) {
    test::dossier_temporaire d;
    reponses_scriptees boite;
    definit_questions_courantes(&boite);
    const fs::path donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";
    session_ondavia s = initialise_session(d.chemin(), donnees);
    // The program's folder holds no language file: the shipped ones serve, without a question.
    charge_catalogue_session(s, donnees);
    EXPECT_EQ(texte_message(9).find("Quitter") != std::string::npos, true) << texte_message(9);
    // A language file of the program's folder wins; German replaces the French base.
    for (const char* nom : {"Ondavia_lng.fr.txt", "Ondavia_lng.en.txt", "Ondavia_lng.de.txt"})
        fs::copy_file(donnees / nom, d / nom);
    s.reglages.langage = "Ondavia_lng.de.txt";
    charge_catalogue_session(s, donnees);
    // Line index 8 holds message 9, written as its number, a space, then the text.
    const std::string ligne9 = lit_lignes_texte(donnees / "Ondavia_lng.de.txt")->lignes.at(8);
    EXPECT_EQ(texte_message(9), ligne9.substr(ligne9.find(' ') + 1));
    EXPECT_NE(texte_message(9), "ww(9)=?");
    EXPECT_TRUE(boite.questions.empty());
    definit_questions_courantes(nullptr);
    definit_catalogue({});
}

} // namespace
} // namespace ondavia
