// The analysis table: catalogue, lookup, auto-add mode and the missing-column question.
#include "core/analysis_table.hpp"
#include "core/column_catalogue.hpp"
#include "core/correction_factors.hpp"
#include "core/questions.hpp"
#include "core/reserved_words.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Index 72 is one catalogue entry whose text holds four tab-separated headings.
TEST(catalogue, cent_treize_colonnes_de_n_a_fi) {
    const auto& c = catalogue_colonnes();
    ASSERT_EQ(c.size(), 113u);
    EXPECT_EQ(c[0], "n");
    EXPECT_EQ(c[12], "TDS");
    EXPECT_EQ(c[28], "Ca");
    EXPECT_EQ(c[56], "SiO2");
    EXPECT_EQ(c[72], "Ryznar\tR-tendance\tLangelier\tL-tendance");
    EXPECT_EQ(c[112], "FI");
}

TEST(table, nouvelle_table_et_colonnes_supplementaires) {
    test::dossier_temporaire dossier;
    // The quoted first line is a comment, the blank line is skipped and the spaced name is
    // trimmed, giving two columns: 113 + 2 = 115.
    const auto fichier = dossier.ecrit("colonnes_supplementaires.txt",
                                       "' mes colonnes\r\n  Cond terrain \r\n\r\nCl\r\n");
    table_analyses t(lit_colonnes_supplementaires(fichier));
    EXPECT_EQ(t.nb_colonnes(), 115);
    // The counts here and in lignes_d_analyses fit nb_lignes = max(2, nb_analyses + 1).
    EXPECT_EQ(t.nb_lignes(), 2);
    EXPECT_EQ(t.nb_analyses(), 0);
    EXPECT_EQ(t.nom_colonne(113), "Cond terrain");
    // A supplementary column repeating a catalogue name takes its place for every reader.
    EXPECT_EQ(t.cherche_colonne("Cl"), 114);
    EXPECT_TRUE(lit_colonnes_supplementaires(dossier / "absent.txt").empty());
}

// Lookup trims spaces but is case-sensitive, a blank name finds nothing, and writing "Cl" into
// header cell 100 makes that later column win over the catalogue's place.
TEST(table, recherche_exacte_coupee_la_derniere_gagne) {
    table_analyses t;
    EXPECT_EQ(t.cherche_colonne(" Ca "), 28);
    EXPECT_EQ(t.cherche_colonne("ca"), -1);
    EXPECT_EQ(t.cherche_colonne(""), -1);
    EXPECT_EQ(t.cherche_colonne("   "), -1);
    t.ecrit(100, 0, "Cl");
    EXPECT_EQ(t.cherche_colonne("Cl"), 100);
}

// In auto-add mode a header cell of spaces counts as empty and is filled first; once none is left,
// a new trimmed column is appended at the end.
TEST(table, ajout_automatique_remplit_la_premiere_entete_vide) {
    table_analyses t;
    t.definit_ajout_automatique(true);
    t.ecrit(40, 0, "  ");
    EXPECT_EQ(t.indice_colonne("Nouvelle"), 40);
    EXPECT_EQ(t.nom_colonne(40), "Nouvelle");
    const int avant = t.nb_colonnes();
    EXPECT_EQ(t.indice_colonne(" Autre "), avant);
    EXPECT_EQ(t.nb_colonnes(), avant + 1);
    EXPECT_EQ(t.nom_colonne(avant), "Autre");
}

// The columns of a short data file keep their places; the missing catalogue columns fill the
// empty header cells, the ions first, so that Ca..SiO2 holds the ions and no result column.
TEST(table, colonnes_manquantes_du_catalogue_creees_les_ions_d_abord) {
    table_analyses t;
    t.grille() = grille_texte::depuis_lignes({{"n", "Nom", "Libellé", "Date", "Mg", "Ca", "", ""},
                                              {"1", "S1", "", "", "12", "40.08", "", ""}});
    t.definit_nb_analyses(1);
    // The file names 6 catalogue columns, so 113 - 6 = 107 are created: two fill the empty header
    // cells 6 and 7, and the other 105 are appended, giving 8 + 105 = 113.
    EXPECT_EQ(complete_colonnes_catalogue(t), 113 - 6);
    EXPECT_EQ(t.nb_colonnes(), 113);
    EXPECT_EQ(t.cherche_colonne("Ca"), 5);
    EXPECT_EQ(t.cherche_colonne("Mg"), 4);
    EXPECT_EQ(t.nom_colonne(6), "Na"); // the first empty header cell
    const int ca = t.cherche_colonne("Ca"), sio2 = t.cherche_colonne("SiO2");
    for (int c = ca; c <= sio2; ++c) EXPECT_NE(t.nom_colonne(c), "Balance") << c;
    EXPECT_LT(sio2, t.cherche_colonne("Balance"));
    EXPECT_FALSE(t.ajout_automatique()); // the mode is put back
    // A second call finds nothing missing and creates no column.
    EXPECT_EQ(complete_colonnes_catalogue(t), 0);
}

TEST(table, colonne_absente_pose_la_question) {
    table_analyses t;
    // Each scripted answer replies to one question in turn: 'O' lets the run go on and 'N'
    // requests a stop.
    reponses_scriptees continuer({'O'});
    definit_questions_courantes(&continuer);
    EXPECT_EQ(t.indice_colonne("Xyz"), -1);
    ASSERT_EQ(continuer.questions.size(), 1u);
    EXPECT_EQ(continuer.questions[0].texte.rfind("0- indice_grid  113/13\nLa colonne <Xyz> n'existe pas \n", 0), 0u);
    EXPECT_FALSE(continuer.arret_demande);

    reponses_scriptees quitter({'N'});
    definit_questions_courantes(&quitter);
    EXPECT_EQ(t.indice_colonne("Xyz"), -1);
    EXPECT_TRUE(quitter.arret_demande);
    // Clears the global question handler before the local objects are destroyed, so later tests do
    // not reach them.
    definit_questions_courantes(nullptr);
    // Outside auto-add mode a missing column is never created, whatever the answer.
    EXPECT_EQ(t.nb_colonnes(), 113);
}

TEST(table, lignes_d_analyses) {
    table_analyses t;
    EXPECT_EQ(t.ajoute_analyse(), 1);
    EXPECT_EQ(t.ajoute_analyse(), 2);
    EXPECT_EQ(t.nb_lignes(), 3);
    t.definit_nb_analyses(0);
    EXPECT_EQ(t.nb_lignes(), 2);
}

TEST(table, facteurs_correctifs_de_ca_a_sio2) {
    table_analyses t;
    const auto f = construit_facteurs_correctifs(t);
    // The factors span catalogue columns Ca (28) to SiO2 (56), both included: 29 columns, with the
    // names in row 0 and "1.0" in row 1.
    EXPECT_EQ(f.nb_colonnes(), 56 - 28 + 1);
    EXPECT_EQ(f.cellule(0, 0), "Ca");
    EXPECT_EQ(f.cellule(f.nb_colonnes() - 1, 0), "SiO2");
    EXPECT_EQ(f.cellule(3, 1), "1.0");
}

TEST(table, liste_des_mots_reserves) {
    table_analyses t;
    const auto lignes = liste_mots_reserves(t, "Colonnes réservées");
    // The title, one blank line, then one numbered line per catalogue column: 2 + 113 = 115.
    ASSERT_EQ(lignes.size(), 115u);
    EXPECT_EQ(lignes[0], "Colonnes réservées");
    EXPECT_EQ(lignes[1], "");
    EXPECT_EQ(lignes[2], "1  \tn");
    EXPECT_EQ(lignes[114], "113  \tFI");
}

} // namespace
} // namespace ondavia
