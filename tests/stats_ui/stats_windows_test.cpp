// The statistics windows offscreen: the correlation matrix and its export, the extraction
// panel's files, the clustering window's reading of the table and its assignment to Groupe.
#include "stats/ui/clustering_window.hpp"
#include "stats/ui/correlation_window.hpp"
#include "stats/ui/extraction_panel.hpp"

#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Five analyses marked in Stat (x = 1..5 against 2, 4, 5, 4, 5) in groups 1 and 2.
document_ondavia document_essai() {
    // TDS is 100 to 500, which is x·100, and pH is 2, 4, 5, 4, 5. Their correlation is
    // 6/sqrt(10·6) = 0.7746. The scale of 100 does not change it.
    document_ondavia d;
    table_analyses& t = d.table;
    const double tds[] = {1, 2, 3, 4, 5}, ph[] = {2, 4, 5, 4, 5};
    t.definit_nb_analyses(5);
    for (int l = 1; l <= 5; ++l) {
        t.ecrit(t.cherche_colonne("Stat"), l, "oui");
        t.ecrit(t.cherche_colonne("Groupe"), l, l <= 2 ? "1" : "2");
        t.ecrit(t.cherche_colonne("TDS"), l, std::to_string(tds[l - 1] * 100));
        t.ecrit(t.cherche_colonne("pH"), l, std::to_string(ph[l - 1]));
    }
    d.legendes.ecrit(leg_legende, 1, "Source");
    d.legendes.ecrit(leg_legende, 2, "Forage");
    return d;
}

// Installs the scripted answers as the current questions for its scope. It resets them to null
// when it ends, so the global pointer never outlives the box.
struct questions_essai {
    reponses_scriptees boite;
    explicit questions_essai(std::vector<char> reponses = {}) : boite(std::move(reponses)) {
        definit_questions_courantes(&boite);
    }
    ~questions_essai() { definit_questions_courantes(nullptr); }
};

TEST(fenetre_correlation, calcul_coches_et_export) {
    test::application_qt();
    test::dossier_temporaire dossier;
    document_ondavia doc = document_essai();
    const table_especes especes;
    std::vector<fs::path> ouverts;
    fenetre_correlation f(
        {doc, especes, dossier.chemin(), [&](const fs::path& p) { ouverts.push_back(p); }, {}});
    f.montre();
    f.calcule();
    // The grid has no header row or column. Matrix cell (r, c) is shown at grid item (r - 1, c -
    // 1).
    const int ph = indice_colonne(f.matrice().cellules, "pH");
    ASSERT_GT(ph, 1);
    ASSERT_NE(f.grille().item(ph - 1, 0), nullptr);
    EXPECT_EQ(f.grille().item(ph - 1, 0)->text(), QStringLiteral("0.77"));
    // The counter begins with the number of analyses used, which is 5.
    EXPECT_TRUE(f.compteurs().text().startsWith(QStringLiteral("5 ")));

    // The pair of a cell, then the XY diagram that this version lacks: a message.
    f.clic_cellule(ph, 1);
    EXPECT_TRUE(f.paire().text().contains(QStringLiteral("TDS")));
    {
        // This is scoped, so the one message from opening the pair is counted in its own box.
        questions_essai q;
        f.ouvre_paire();
        EXPECT_EQ(q.boite.messages.size(), 1u);
    }

    // Ticks in row 1: TDS and pH; No to the question writes nothing.
    f.clic_cellule(1, 1);
    // The clicks in row 1 tick TDS (column 1) and pH. A tick shows as "  x".
    f.clic_cellule(1, ph);
    EXPECT_EQ(f.grille().item(0, ph - 1)->text(), QStringLiteral("  x"));
    {
        // Answering 'N' to the question makes the export return a failure and write no file.
        questions_essai non({'N'});
        EXPECT_FALSE(f.exporte());
        EXPECT_FALSE(fs::exists(dossier / "presse_papier.txt"));
    }
    questions_essai oui({'O'});
    // Only the lower triangle is written. Each line ends with a tab, and the diagonal of pH is
    // written as "   1".
    const auto ecrit = f.exporte();
    ASSERT_TRUE(ecrit);
    auto lu = lit_lignes_texte(*ecrit);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->lignes,
              (std::vector<std::string>{"\tTDS\tpH\t", "TDS\t1\t\t", "pH\t0.77\t   1\t"}));
    // The opening callback gets exactly the path that was written, once.
    EXPECT_EQ(ouverts, std::vector<fs::path>{*ecrit});

    // Shown again after an edit of the table: the values of the former table are gone.
    f.montre();
    EXPECT_NE(f.grille().item(ph - 1, 0), nullptr);
    // After a cell of the table changes, showing the window again clears the computed values.
    doc.table.ecrit(doc.table.cherche_colonne("pH"), 1, "9");
    f.montre();
    EXPECT_EQ(f.grille().item(ph - 1, 0), nullptr);
    // The grid's width is pH's column plus the table's columns to the right of pH.
    EXPECT_EQ(f.grille().columnCount(),
              ph + doc.table.nb_colonnes() - doc.table.cherche_colonne("pH") - 1);
}

TEST(panneau_extraction, statistiques_et_extraction_dans_leurs_fichiers) {
    test::application_qt();
    test::dossier_temporaire dossier;
    const document_ondavia doc = document_essai();
    panneau_extraction p(
        {doc, [&] { return dossier.chemin(); }, [] { return std::string("essai.ond"); }, {}});
    p.montre();
    EXPECT_EQ(p.choix_colonne().currentIndex(), 3);
    // Nom lies left of TDS, so toggling it ticks nothing. Only pH ends up ticked.
    p.bascule_coche(doc.table.cherche_colonne("Nom")); // left of TDS: no tick
    p.bascule_coche(doc.table.cherche_colonne("pH"));
    EXPECT_EQ(p.colonnes_cochees(), std::vector<int>{doc.table.cherche_colonne("pH")});
    p.bouton_mini_maxi().setChecked(true);
    questions_essai q;
    const auto extrait = p.calcule();
    ASSERT_TRUE(extrait);
    EXPECT_EQ(extrait->filename(), "extrait.txt");
    auto lu = lit_lignes_texte(*extrait);
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->lignes.size(), 4u);
    // Group 1 holds pH 2 and 4. The min-max row writes them with two decimals.
    EXPECT_EQ(lu->lignes[2], "1     \tSource\t2\t  2.00\t-\t  4.00 ");
    // A single message reports the written file and names its path.
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_NE(q.boite.messages[0].find(texte_chemin(*extrait)), std::string::npos);

    p.choix_colonne().setCurrentText(QStringLiteral("pH"));
    const auto extrait2 = p.extrait();
    ASSERT_TRUE(extrait2);
    lu = lit_lignes_texte(*extrait2);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->lignes[1], "Source \tForage");
}

// The list callback names "Absente", which is not a column of the table. The write callback
// records what the window saves, and the assign callback counts its calls.
TEST(fenetre_chd, relit_le_tableau_change_et_affecte_les_classes) {
    test::application_qt();
    document_ondavia doc = document_essai();
    std::vector<std::string> cochees_ecrites;
    int affectations = 0;
    fenetre_chd f({doc,
                   [] {
                       return resultat<std::vector<std::string>>(
                           std::vector<std::string>{"TDS", "pH", "Absente"});
                   },
                   [&](const std::vector<std::string>& c) {
                       cochees_ecrites = c;
                       return statut::succes();
                   },
                   {},
                   [&] { ++affectations; },
                   [] { return std::string("essai.ond"); }});
    f.montre();
    ASSERT_TRUE(f.resultat());
    EXPECT_EQ(f.resultat()->donnees.n, 5);
    // Only the two names that match a column of the table enter the parameter list.
    EXPECT_EQ(f.liste_parametres().count(), 2);
    EXPECT_FALSE(f.image().isNull());
    EXPECT_TRUE(f.ligne_parametres().text().contains(QStringLiteral("TDS , pH")));

    // A row added since the run: the assignment reads the table again first.
    doc.table.ajoute_analyse();
    doc.table.ecrit(doc.table.cherche_colonne("TDS"), 6, "600");
    doc.table.ecrit(doc.table.cherche_colonne("pH"), 6, "5");
    {
        questions_essai oui({'O'});
        // The table now has a sixth row, so the assignment reads the table again before assigning.
        // It asks one question, answered 'O'.
        f.affecte();
        ASSERT_EQ(oui.boite.questions.size(), 1u);
    }
    EXPECT_EQ(f.resultat()->donnees.n, 6);
    EXPECT_EQ(affectations, 1);
    // After the assignment every row, the new one included, has a group, and group 1's legend is
    // set to "gr1".
    for (int l = 1; l <= 6; ++l)
        EXPECT_FALSE(doc.table.cellule(doc.table.cherche_colonne("Groupe"), l).empty());
    EXPECT_EQ(doc.legendes.cellule(leg_legende, 1), "gr1");

    // One parameter left: not enough.
    f.parametre_change(1, false);
    // Unticking pH saves the list through the callback. With a single parameter there is no
    // result, and the log reports P = 1.
    EXPECT_EQ(cochees_ecrites, std::vector<std::string>{"TDS"});
    EXPECT_FALSE(f.resultat());
    EXPECT_TRUE(f.journal().toPlainText().startsWith(QStringLiteral(" P = 1")));

    // Random mode: N "0" becomes 25 samples of 15 parameters at 50 %.
    f.definit_aleatoire(true);
    // In random mode an N of "0" gives 25 samples of 15 parameters, and the threshold field is set
    // to 50.
    f.champ_n().setText(QStringLiteral("0"));
    f.calcule();
    ASSERT_TRUE(f.resultat());
    EXPECT_EQ(f.resultat()->donnees.n, 25);
    EXPECT_EQ(f.resultat()->donnees.p, 15);
    EXPECT_EQ(f.champ_seuil().text(), QStringLiteral("50"));
}

} // namespace
} // namespace ondavia
