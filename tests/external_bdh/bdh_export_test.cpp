// The BDH+ export as the panel runs it: byte-exact files for a small table and the shipped
// template workbook, the report of repeated Libellé, the refusals and the questions.
#include "external/bdh/bdh_export.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Holds the input analyses_2024.ond and the three CSV files that the export must reproduce byte
// for byte.
const fs::path cas_trois = fs::path(ONDAVIA_FIXTURES) / "bdh" / "trois_analyses";
// u8path reads the accented workbook name as UTF-8, so the path is the same whatever the
// platform's narrow encoding.
const fs::path modele =
    fs::path(ONDAVIA_SOURCE_DIR) / "data" / fs::u8path("oreHplus_NEW_à_renommer.xlsx");

// A failed read is only an EXPECT, so the test goes on and fails again on its own checks of the
// returned table.
table_analyses lit_table(const fs::path& chemin) {
    document_ondavia doc;
    auto lu = lit_fichier_donnees(texte_chemin(chemin), true, doc);
    EXPECT_TRUE(lu) << lu.message();
    return doc.table;
}

// On a read failure this returns a default formatage_bdh instead of dereferencing the failed
// result, so the caller still runs.
formatage_bdh lit_modele() {
    auto f = lit_formatage_bdh(modele);
    EXPECT_TRUE(f) << f.message();
    return f ? *f : formatage_bdh{};
}

// The six fields are, in order: workbook name, file prefix, output folder, contributor mail,
// validator mails and site. The data file's name holds "2024", which the period check compares
// with the prefix "BDH_2024".
demande_bdh demande_dans(const fs::path& dossier) {
    demande_bdh d;
    d.reglage = {"oreHplus_NEW_à_renommer.xlsx",
                 "BDH_2024",
                 texte_chemin(dossier),
                 "contrib@exemple.org",
                 "valid1@exemple.org valid2@exemple.org",
                 "SITE-EX"};
    d.fichier_donnees = "/donnees/analyses_2024.ond";
    return d;
}

// A table of analyses named by their Libellé cells.
table_analyses table_libelles(const std::vector<std::string>& libelles) {
    // Rows are numbered from 1. Each row gets the Nom P1, P2 and so on, its Libellé and a Débit of
    // "1". Heure and Minute are only passed to indice_colonne, and no value is written to them.
    table_analyses t;
    t.definit_nb_analyses(static_cast<int>(libelles.size()));
    t.definit_ajout_automatique(true);
    t.indice_colonne("Heure");
    t.indice_colonne("Minute");
    for (std::size_t k = 0; k < libelles.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        t.ecrit(t.cherche_colonne("Nom"), r, "P" + std::to_string(r));
        t.ecrit(t.cherche_colonne("Libellé"), r, libelles[k]);
        t.ecrit(t.cherche_colonne("Débit"), r, "1");
    }
    return t;
}

// Installs a scripted answer box as the current question handler for the object's lifetime and
// removes it in the destructor, so no test's answers leak into the next. The box records the
// questions asked and the messages shown.
struct questions_du_test {
    reponses_scriptees boite;
    explicit questions_du_test(std::vector<char> r = {}) : boite(std::move(r)) {
        definit_questions_courantes(&boite);
    }
    ~questions_du_test() { definit_questions_courantes(nullptr); }
};

TEST(export_bdh, trois_analyses_et_modele_octet_pour_octet) {
    test::dossier_temporaire d;
    const table_analyses table = lit_table(cas_trois / "analyses_2024.ond");
    ASSERT_EQ(table.nb_analyses(), 3);
    const formatage_bdh f = lit_modele();
    questions_du_test q;
    std::string presse_papier;
    std::vector<int> pourcents;
    // The three callbacks are, in order, the clipboard receiver, the file opener (left empty here)
    // and the progress receiver.
    const bilan_bdh b =
        exporte_bdh(table, f, demande_dans(d.chemin()),
                    {[&](const std::string& t) { presse_papier = t; }, {},
                     [&](int p) { pourcents.push_back(p); }});
    ASSERT_TRUE(b.ecrits) << b.erreur;
    // Only the final question: no check had anything to say.
    ASSERT_EQ(q.boite.questions.size(), 1u);
    EXPECT_NE(q.boite.questions[0].texte.find("Test d'index réussi"), std::string::npos);
    EXPECT_NE(q.boite.questions[0].texte.find("à partir des 3 analyses => environ 47 lignes"),
              std::string::npos)
        << q.boite.questions[0].texte;
    for (const char* nom : {"BDH_2024_chemical_analysis(13col).CSV", "BDH_2024_sampling(15col).CSV",
                            "BDH_2024_debits(6col).CSV"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(test::lit_octets(d / nom), test::lit_octets(cas_trois / nom));
    }
    // The discharge file ends on the clipboard.
    EXPECT_EQ(presse_papier.substr(0, 19), "contrib@exemple.org");
    // The sum is 45, the same count the panel reports as "45 lignes générées" for these three
    // analyses.
    EXPECT_EQ(b.lignes, 27 + 3 + 2 + 13);
    // A third per file, 100 once the three are in place.
    EXPECT_EQ(pourcents, (std::vector<int>{0, 33, 66, 100}));
    ASSERT_FALSE(q.boite.messages.empty());
    EXPECT_NE(q.boite.messages.back().find("3 fichiers générés"), std::string::npos);
}

TEST(export_bdh, doublons_rapportes_avec_leur_premiere_ligne) {
    test::dossier_temporaire d;
    // Rows 2, 5 and 9 share a Libellé (row 9 with spaces around it).
    const table_analyses t = table_libelles({"a", "X", "b", "c", "X", "d", "e", "f", " X "});
    const auto doublons = doublons_libelle(t);
    ASSERT_EQ(doublons.size(), 2u);
    EXPECT_EQ(doublons[0].ligne, 5);
    EXPECT_EQ(doublons[0].premiere, 2);
    EXPECT_EQ(doublons[1].ligne, 9);
    EXPECT_EQ(doublons[1].premiere, 2);

    // Yes to "il faut corriger ces duplicités": the report is written and opened, no file.
    questions_du_test q({'O'});
    fs::path ouvert;
    const bilan_bdh b = exporte_bdh(t, lit_modele(), demande_dans(d.chemin()),
                                    {{}, [&](const fs::path& p) { ouvert = p; }, {}});
    EXPECT_FALSE(b.ecrits);
    EXPECT_TRUE(b.erreur.empty());
    EXPECT_EQ(ouvert, d / fs::u8path("BDH_2024_ERREURS_index_Libellé.txt"));
    auto rapport = lit_lignes_texte(ouvert);
    ASSERT_TRUE(rapport);
    EXPECT_EQ(rapport->lignes,
              (std::vector<std::string>{
                  "Test d'index unique : doublon(s) suivant(s)....", "9 analyses => 2 doublon(s)",
                  "", "Ligne\tLibellé\tobs\tdoublon", "5\tX\t existe déjà en ligne \t2",
                  "9\tX\t existe déjà en ligne \t2"}));
    // The report sits in the output folder, but none of the three CSV files is written.
    EXPECT_FALSE(fs::exists(d / "BDH_2024_sampling(15col).CSV"));

    // No: the files are written anyway, the final question says how many repeats there are.
    questions_du_test q2({'N', 'O'});
    const bilan_bdh b2 = exporte_bdh(t, lit_modele(), demande_dans(d.chemin()));
    EXPECT_TRUE(b2.ecrits) << b2.erreur;
    EXPECT_NE(q2.boite.questions.back().texte.find("!!! 2 doublon(s) présent(s) !!!"),
              std::string::npos);
}

TEST(export_bdh, textes_qui_couperaient_les_lignes_refuses) {
    struct cas {
        const char *colonne, *texte, *attendu;
    };
    // A ";" or a line break in any cell refuses the export, measure columns such as Ca included.
    // The message names the row as "analyse 2" and the column, and quotes the text between < and
    // >.
    const std::vector<cas> tous = {
        {"Nom", "P;1", "analyse 2, colonne Nom : le texte <P;1>"},
        {"Libellé", "L\n2", "analyse 2, colonne Libellé"},
        {"Ca", "4;5", "analyse 2, colonne Ca : le texte <4;5>"},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.colonne);
        test::dossier_temporaire d;
        table_analyses t = table_libelles({"a", "b"});
        t.ecrit(t.cherche_colonne(c.colonne), 2, c.texte);
        questions_du_test q;
        const bilan_bdh b = exporte_bdh(t, lit_modele(), demande_dans(d.chemin()));
        EXPECT_FALSE(b.ecrits);
        EXPECT_NE(b.erreur.find(c.attendu), std::string::npos) << b.erreur;
        // Refusals happen before anything is written, so the temporary folder stays empty.
        EXPECT_TRUE(fs::is_empty(d.chemin()));
    }
}

TEST(export_bdh, verifications_et_reponses) {
    struct cas {
        const char* nom;
        std::function<void(table_analyses&, demande_bdh&)> prepare;
        std::vector<char> reponses;
        const char* question; // a piece of the first question
        bool ecrits;
    };
    // Each case changes the table or the request, answers the questions, and checks a piece of the
    // first question. When the export stops, the folder must stay empty. For the folder that does
    // not exist, the first 'O' agrees to create it, and the second answers the final question.
    const std::vector<cas> tous = {
        {"période différente, on continue",
         [](table_analyses&, demande_bdh& d) { d.reglage.prefixe = "BDH_20232024"; },
         {'O', 'O'},
         "(contenant la période => 2023-2024)",
         true},
        {"période différente, on arrête",
         [](table_analyses&, demande_bdh& d) { d.reglage.prefixe = "BDH_2023"; },
         {'N'},
         "(contenant les années => 2024)",
         false},
        {"Libellé vide partout",
         [](table_analyses& t, demande_bdh&) {
             for (int r = 1; r <= t.nb_analyses(); ++r)
                 t.ecrit(t.cherche_colonne("Libellé"), r, "");
         },
         {'N'},
         "dans analyses_2024.ond : la colonne Libellé est vide",
         false},
        {"un Libellé vide",
         [](table_analyses& t, demande_bdh&) { t.ecrit(t.cherche_colonne("Libellé"), 1, " "); },
         {'N'},
         "1 index = sample_ID (Libellé), 2 analyses",
         false},
        {"Débit vide",
         [](table_analyses& t, demande_bdh&) {
             for (int r = 1; r <= t.nb_analyses(); ++r)
                 t.ecrit(t.cherche_colonne("Débit"), r, "");
         },
         {'N'},
         "la colonne Débit est vide",
         false},
        {"dossier à créer",
         [](table_analyses&, demande_bdh& d) { d.reglage.repertoire += "/sous/dossier"; },
         {'O', 'O'},
         "n'existe pas",
         true},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        test::dossier_temporaire d;
        table_analyses t = table_libelles({"a", "b"});
        demande_bdh demande = demande_dans(d.chemin());
        c.prepare(t, demande);
        questions_du_test q(c.reponses);
        const bilan_bdh b = exporte_bdh(t, lit_modele(), demande);
        EXPECT_EQ(b.ecrits, c.ecrits) << b.erreur;
        ASSERT_FALSE(q.boite.questions.empty());
        EXPECT_NE(q.boite.questions[0].texte.find(c.question), std::string::npos)
            << q.boite.questions[0].texte;
        if (!c.ecrits) EXPECT_TRUE(fs::is_empty(d.chemin()));
    }
}

TEST(export_bdh, fichiers_existants_remplaces_seulement_si_demande) {
    test::dossier_temporaire d;
    const table_analyses t = table_libelles({"a"});
    d.ecrit("BDH_2024_chemical_analysis(13col).CSV", "ancien");
    demande_bdh demande = demande_dans(d.chemin());
    // With ecraser false, one existing target is enough to stop the export before writing. The old
    // file keeps its content.
    demande.ecraser = false;
    questions_du_test q;
    bilan_bdh b = exporte_bdh(t, lit_modele(), demande);
    EXPECT_FALSE(b.ecrits);
    EXPECT_NE(b.erreur.find("existent déjà"), std::string::npos);
    EXPECT_EQ(test::lit_octets(d / "BDH_2024_chemical_analysis(13col).CSV"), "ancien");
    demande.ecraser = true;
    // The same request with ecraser true replaces the file in place.
    b = exporte_bdh(t, lit_modele(), demande);
    EXPECT_TRUE(b.ecrits) << b.erreur;
    EXPECT_NE(test::lit_octets(d / "BDH_2024_chemical_analysis(13col).CSV"), "ancien");
}

} // namespace
} // namespace ondavia
