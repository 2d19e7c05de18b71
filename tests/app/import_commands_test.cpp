// Imports into the program's session: a text table with or without its unit line, and a
// workbook sheet, each computed after the read; a failed import leaves the table as it was.
#include "app/import_commands.hpp"

#include "io/message_catalogue.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

TEST(imports_session, fichier_texte_avec_et_sans_unite) {
    test::session_temporaire s;
    test::questions_scriptees q;
    const fs::path avec = s.dossier.ecrit("eaux.csv", "#unit= mg/L\r\nNom;Ca;HCO3;pH\r\nP1;40;122;7,2\r\nP2;20;61;7\r\n");
    auto r = importe_texte_session(s.session, avec.string());
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(r->issue, issue_import::importe);
    auto& t = s.session.document.table;
    ASSERT_EQ(t.nb_analyses(), 2);
    EXPECT_FALSE(t.cellule(t.cherche_colonne("Balance"), 1).empty()); // computed at once
    EXPECT_TRUE(s.session.modifie);
    EXPECT_EQ(s.session.chemin_affiche, fs::absolute(avec).lexically_normal().string());
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_NE(q.boite.messages[0].find("[mg/L]"), std::string::npos);

    // Without a unit line the panel must ask; the table is untouched meanwhile.
    const fs::path sans = s.dossier.ecrit("sans.txt", "Nom\tCa\r\nP9\t2\r\n");
    auto a_choisir = importe_texte_session(s.session, sans.string());
    ASSERT_TRUE(a_choisir);
    EXPECT_EQ(a_choisir->issue, issue_import::unite_a_choisir);
    EXPECT_EQ(t.nb_analyses(), 2);
    ASSERT_TRUE(importe_texte_session(s.session, sans.string(), unite_source::mmol_l));
    ASSERT_EQ(t.nb_analyses(), 1);
    EXPECT_FALSE(t.cellule(t.cherche_colonne("Ca"), 1).empty());

    // A file without a header: a message, the table kept.
    const fs::path vide = s.dossier.ecrit("vide.csv", "#unit= mg/L\r\n1;2\r\n");
    auto echec = importe_texte_session(s.session, vide.string());
    ASSERT_FALSE(echec);
    EXPECT_EQ(t.nb_analyses(), 1);
}

TEST(imports_session, feuille_de_classeur_et_journal) {
    test::session_temporaire s;
    test::questions_scriptees q;
    auto c = ouvre_classeur(fs::path(ONDAVIA_FIXTURES) / "workbooks" / "laboratoire.xlsx");
    ASSERT_TRUE(c) << c.message();
    ASSERT_TRUE((*c)->choisit_feuille(1));
    auto r = importe_feuille_session(s.session, **c, 1, {});
    ASSERT_TRUE(r) << r.message();
    auto& t = s.session.document.table;
    ASSERT_EQ(t.nb_analyses(), 3);
    EXPECT_FALSE(t.cellule(t.cherche_colonne("Balance"), 1).empty());
    // The analysis without Ca lost its group, and the log says so.
    ASSERT_TRUE(r->journal);
    const auto journal = test::lignes(*r->journal);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_NE(journal[2].find("Ca"), std::string::npos);

    // A sheet without any name column: the table stays as it was.
    ASSERT_TRUE((*c)->choisit_feuille(2));
    EXPECT_FALSE(importe_feuille_session(s.session, **c, 2, {}));
    EXPECT_EQ(t.nb_analyses(), 3);
}

TEST(imports_session, plusieurs_classeurs) {
    test::session_temporaire s;
    const fs::path dossier = fs::path(ONDAVIA_FIXTURES) / "workbooks";
    {
        test::questions_scriptees q;
        auto r = importe_classeurs_session(s.session, {(dossier / "laboratoire.xlsx").string(), (dossier / "laboratoire.ods").string()},
                                           unite_source::mg_l);
        ASSERT_TRUE(r) << r.message();
        auto& t = s.session.document.table;
        ASSERT_EQ(t.nb_analyses(), 6);
        // Sorted by name: the .ods first, then the .xlsx appended in group 2.
        EXPECT_EQ(s.session.document.legendes.cellule(1, 1), "laboratoire.ods");
        EXPECT_EQ(s.session.document.legendes.cellule(1, 2), "laboratoire.xlsx");
        EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 4), "2");
        EXPECT_EQ(t.cellule(t.cherche_colonne("n"), 6), "6");
        EXPECT_NE(s.session.chemin_affiche.find("2"), std::string::npos);
        EXPECT_TRUE(r->journal); // the analyses without Ca
    }
    {
        // A table already full: Cancel imports nothing, Append adds after it.
        test::questions_scriptees q({'E', 'N'});
        auto& t = s.session.document.table;
        ASSERT_TRUE(importe_classeurs_session(s.session, {(dossier / "laboratoire.xls").string()}, unite_source::mg_l));
        EXPECT_EQ(t.nb_analyses(), 6);
        ASSERT_TRUE(importe_classeurs_session(s.session, {(dossier / "laboratoire.xls").string()}, unite_source::mg_l));
        EXPECT_EQ(t.nb_analyses(), 9);
        EXPECT_EQ(q.boite.questions.size(), 2u);
    }
}

bool montre(const test::questions_scriptees& q, const std::string& texte) {
    return std::any_of(q.boite.messages.begin(), q.boite.messages.end(),
                       [&](const std::string& m) { return m.find(texte) != std::string::npos; });
}

// The window says what an import left: the headings no column took (with the unit of a text
// file, in one message), the element blocks of a PRN file not read; an import that finds no
// analysis fails with its reason and the table stays as it was.
TEST(imports_session, ce_que_l_import_laisse_est_montre) {
    test::session_temporaire s;
    auto& t = s.session.document.table;
    {
        test::questions_scriptees q;
        const fs::path csv = s.dossier.ecrit("eaux.csv", "#unit= mg/L\r\nNom;Ca;Remarque\r\nP1;40;ok\r\n");
        ASSERT_TRUE(importe_texte_session(s.session, csv.string()));
        ASSERT_EQ(q.boite.messages.size(), 1u);
        EXPECT_NE(q.boite.messages[0].find("[mg/L]"), std::string::npos);
        EXPECT_NE(q.boite.messages[0].find(texte_message(1144) + " Remarque"), std::string::npos) << q.boite.messages[0];
        ASSERT_EQ(t.nb_analyses(), 1);

        const fs::path vide = s.dossier.ecrit("vide.csv", "#unit= mg/L\r\nNom;Ca\r\nSample;mg/L\r\n");
        auto echec = importe_texte_session(s.session, vide.string());
        ASSERT_FALSE(echec);
        EXPECT_NE(echec.message().find(texte_message(1140)), std::string::npos) << echec.message();
        EXPECT_EQ(t.nb_analyses(), 1);
    }
    const fs::path classeurs = fs::path(ONDAVIA_FIXTURES) / "workbooks";
    {
        test::questions_scriptees q;
        auto c = ouvre_classeur(classeurs / "laboratoire.xlsx");
        ASSERT_TRUE(c) << c.message();
        ASSERT_TRUE((*c)->choisit_feuille(1));
        ASSERT_TRUE(importe_feuille_session(s.session, **c, 1, {}));
        EXPECT_TRUE(montre(q, texte_message(1144) + " Total Ca+Mg"));
    }
    {
        test::questions_scriptees q({'O'});
        ASSERT_TRUE(importe_classeurs_session(s.session, {(classeurs / "laboratoire.ods").string()}, unite_source::mg_l));
        EXPECT_TRUE(montre(q, "laboratoire.ods : " + texte_message(1144) + " Total Ca+Mg"));
    }
    {
        test::questions_scriptees q;
        const fs::path prn = s.dossier.ecrit("cations.prn", "\"\",\"\",\"Ca\"\r\n\"1\",\"A\",\"P1\",\"40\",\"mg/L\"\r\n"
                                                             "\"\",\"\",\"Al\"\r\n\"1\",\"A\",\"P1\",\"0.7\",\"mg/L\"\r\n");
        ASSERT_TRUE(importe_prn_session(s.session, prn.string(), {}, false));
        EXPECT_TRUE(montre(q, texte_message(1145) + " Al"));
    }
}

} // namespace
} // namespace ondavia
