// The quit sequence: which questions, in which order, what is saved and what is deleted.
#include "app/quit_sequence.hpp"

#include "app/recovery_copy.hpp"
#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// One row of the parameter table: the session state and scripted answers going in, then the
// questions, save count, files and outcome expected.
struct cas_sortie {
    const char* nom;
    bool modifie;
    // Number of analyses in the sample document. With zero, the save question is skipped even when
    // the table is modified (see modifie_sans_analyse).
    int analyses;
    bool quit_direct;
    // Letters returned one by one by the scripted question box: 'O' for yes, 'N' for no, 'E' for
    // escape.
    std::vector<char> reponses;
    // Value the save callback returns. False stands for a save that did not complete, which keeps
    // the program open.
    bool enregistrement_reussi;
    // Expected:
    std::vector<std::string> titres; // titles of the questions asked, in order
    int enregistrements;
    bool reglages_ecrits;
    // Whether the recovery copy written before the run still exists afterwards.
    bool copie_restante;
    issue_sortie issue;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const cas_sortie& c, std::ostream* os) {
    *os << c.nom;
}

class sortie : public ::testing::TestWithParam<cas_sortie> {};

TEST_P(sortie, questions_et_effets) {
    const cas_sortie& c = GetParam();
    test::session_temporaire s;
    s.session.document = test::document_exemple(c.analyses);
    s.session.modifie = c.modifie;
    s.session.reglages = reglages_par_defaut(s.dossier.chemin());
    s.session.reglages.quit_direct = c.quit_direct;
    // Writing the copy first lets each case check whether quitting deletes it or leaves it.
    s.dossier.ecrit(fichier_copie_secours, "copie");
    test::questions_scriptees q(c.reponses);
    int enregistrements = 0;
    // The callback only counts calls, so the count shows whether and how often the sequence tried
    // to save.
    const issue_sortie issue = sequence_sortie(s.session, [&] {
        ++enregistrements;
        return c.enregistrement_reussi;
    });
    std::vector<std::string> titres;
    for (const auto& question : q.boite.questions)
        titres.push_back(question.titre);
    EXPECT_EQ(titres, c.titres);
    EXPECT_EQ(enregistrements, c.enregistrements);
    EXPECT_EQ(fs::exists(s.session.chemin_reglages()), c.reglages_ecrits);
    EXPECT_EQ(fs::exists(s.session.chemin_copie_secours()), c.copie_restante);
    EXPECT_EQ(issue, c.issue);
}

// Texts of messages 98 and 102, which are the titles expected for the save question and the final
// confirmation.
const std::string t98 = texte_message(98), t102 = texte_message(102);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    cas, sortie,
    ::testing::Values(
        // Nothing to save: only the final confirmation.
        cas_sortie{"non_modifie_oui", false, 2, false, {'O'}, true, {t102}, 0, true, false, issue_sortie::fin},
        cas_sortie{"non_modifie_non", false, 2, false, {'N'}, true, {t102}, 0, true, true, issue_sortie::reste_ouvert},
        cas_sortie{"modifie_sans_analyse", true, 0, false, {'O'}, true, {t102}, 0, true, false, issue_sortie::fin},
        // Modified table with analyses: save question first.
        cas_sortie{"enregistre_puis_quitte", true, 2, false, {'O', 'O'}, true, {t98, t102}, 1, true, false, issue_sortie::fin},
        cas_sortie{"enregistrement_annule", true, 2, false, {'O'}, false, {t98}, 1, false, true, issue_sortie::reste_ouvert},
        cas_sortie{"refuse_d_enregistrer", true, 2, false, {'N'}, true, {t98}, 0, false, false, issue_sortie::fin_sans_reglages},
        cas_sortie{"echap_puis_quitte", true, 2, false, {'E', 'O'}, true, {t98, t102}, 0, true, false, issue_sortie::fin},
        // quit_direct: no question at all, and no recovery copy left behind.
        cas_sortie{"quit_direct", true, 2, true, {}, true, {}, 0, true, false, issue_sortie::fin}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(sortie_textes, questions_comme_attendu) {
    // Escape on the save question moves on to the confirmation, and 'N' there keeps the program
    // open. The save question offers three buttons and the confirmation two.
    test::session_temporaire s;
    s.session.document = test::document_exemple(1);
    s.session.modifie = true;
    test::questions_scriptees q({'E', 'N'});
    EXPECT_EQ(sequence_sortie(s.session, [] { return true; }), issue_sortie::reste_ouvert);
    ASSERT_EQ(q.boite.questions.size(), 2u);
    EXPECT_EQ(q.boite.questions[0].boutons, "ONE");
    // The save question's body is message 99 after two leading newlines.
    EXPECT_EQ(q.boite.questions[0].texte, "\n\n" + texte_message(99));
    EXPECT_EQ(q.boite.questions[1].boutons, "ON");
    EXPECT_EQ(q.boite.questions[1].texte, texte_message(101));
    // The settings are written at the exit order even when the program stays open.
    EXPECT_EQ(test::lignes(s.session.chemin_reglages()).at(1), "langage = Ondavia_lng.fr.txt");
}

} // namespace
} // namespace ondavia
