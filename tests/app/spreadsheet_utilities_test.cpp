// The spreadsheet utilities on files: the empty standard workbook copied from the template
// (and the question before replacing a copy the user has filled in), and the cleaning of an
// instrument's workbook into a copy after its question.
#include "app/import_commands.hpp"
#include "app/standard_workbook.hpp"
#include "io/workbook/workbook.hpp"
#include "io/workbook/xlsx_writer.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path donnees_livrees = fs::path(ONDAVIA_SOURCE_DIR) / "data";
const fs::path modele_livre = donnees_livrees / nom_modele_classeur;

TEST(classeur_normalise, modele_livre_copie_puis_question_si_modifie) {
    test::session_temporaire s;
    s.session.donnees = donnees_livrees;
    // The shipped template is a workbook whose first row holds headings the import knows.
    {
        auto c = ouvre_classeur(modele_livre);
        ASSERT_TRUE(c) << c.message();
        ASSERT_TRUE((*c)->choisit_feuille(1));
        EXPECT_EQ((*c)->texte_cellule(1, 1), "Nom");
        EXPECT_EQ((*c)->nb_lignes(), 1);
    }
    const fs::path copie = chemin_classeur_normalise(s.session.repertoire);
    EXPECT_EQ(copie.filename(), "__Fichier exemple1.xlsx");
    {
        // No copy yet: made from the data folder's template without a question.
        test::questions_scriptees q;
        auto r = prepare_classeur_normalise(s.session);
        ASSERT_TRUE(r) << r.message();
        ASSERT_TRUE(*r);
        EXPECT_EQ(**r, copie);
        EXPECT_TRUE(q.boite.questions.empty());
        EXPECT_EQ(fs::file_size(copie), fs::file_size(modele_livre));
        // An untouched copy is made again silently.
        ASSERT_TRUE(prepare_classeur_normalise(s.session));
        EXPECT_TRUE(q.boite.questions.empty());
    }
    // The user filled the copy in: its date changed. Cancel keeps it and opens nothing, No
    // keeps it and opens it, Yes replaces it by the template.
    std::ofstream(copie, std::ios::binary | std::ios::trunc) << "rempli";
    fs::last_write_time(copie, fs::last_write_time(modele_livre) + std::chrono::hours(5));
    const struct {
        char reponse;
        bool ouvert;
        bool remplace;
    } cas[] = {{'E', false, false}, {'N', true, false}, {'O', true, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        test::questions_scriptees q({c.reponse});
        auto r = prepare_classeur_normalise(s.session);
        ASSERT_TRUE(r) << r.message();
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_NE(q.boite.questions[0].texte.find("__Fichier exemple1.xlsx"), std::string::npos);
        EXPECT_EQ(r->has_value(), c.ouvert);
        EXPECT_EQ(fs::file_size(copie) == fs::file_size(modele_livre), c.remplace);
    }
}

TEST(classeur_normalise, modele_absent) {
    test::session_temporaire s;
    test::questions_scriptees q;
    auto r = prepare_classeur_normalise(s.session);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("__Fichier exemple1.xl0 > n'a pas été trouvé"), std::string::npos) << r.message();
    EXPECT_FALSE(fs::exists(chemin_classeur_normalise(s.session.repertoire)));
}

TEST(nettoyage_classeur_session, question_puis_copie) {
    test::session_temporaire s;
    feuille_lue f;
    f.lignes.resize(9);
    f.lignes.push_back({"E1", "n.a", "12,5"});
    const fs::path source = s.dossier / "dionex.xlsx";
    ASSERT_TRUE(ecrit_xlsx(source, {{"Feuil1", f}}));
    {
        // No to the question: nothing written.
        test::questions_scriptees q({'N'});
        auto r = nettoie_classeur_session(source.string(), 1);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->has_value());
    }
    const fs::path copie = s.dossier.chemin() / fs::u8path("dionex nettoyé.xlsx");
    EXPECT_FALSE(fs::exists(copie));
    {
        test::questions_scriptees q({'O'});
        auto r = nettoie_classeur_session(source.string(), 1);
        ASSERT_TRUE(r) << r.message();
        ASSERT_TRUE(r->has_value());
        EXPECT_EQ(**r, copie);
        ASSERT_EQ(q.boite.messages.size(), 1u);
        EXPECT_EQ(q.boite.messages[0].rfind("1  remplacements et 1 numérisations", 0), 0u) << q.boite.messages[0];
    }
    {
        // The copy exists: No to replacing it keeps it as it is.
        const auto date = fs::last_write_time(copie);
        test::questions_scriptees q({'O', 'N'});
        auto r = nettoie_classeur_session(source.string(), 1);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->has_value());
        EXPECT_EQ(q.boite.questions.size(), 2u);
        EXPECT_EQ(fs::last_write_time(copie), date);
    }
}

} // namespace
} // namespace ondavia
