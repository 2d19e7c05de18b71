// The data file: round trips, both forms, missing and broken sections, adding analyses.
#include "core/cell_numbers.hpp"
#include "core/comma_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// A document in which every section differs from the defaults.
document_ondavia document_exemple() {
    // Builds three analyses with a numbered column 0, names S1 to S3 and groups 1 to 3, plus
    // changed settings in every window section, so a round trip covers every part of the file.
    document_ondavia d;
    auto& t = d.table;
    // These values hold commas, quotes, outer spaces, a tab, nothing at all, non-ASCII letters, a
    // decimal comma and pipes: characters a comma-separated writer has to quote or keep.
    const char* cellules_piegees[] = {"virgule, ici", "guillemet \"dit\"", " espaces ", "tab\tulé",
                                      "", "Libellé °±", "<0,5", "12,5 | 0,5 | 1 | 2"};
    for (int r = 1; r <= 3; ++r) {
        t.ajoute_analyse();
        t.ecrit(0, r, formate_nombre(r, 4, 0));
        t.ecrit(t.cherche_colonne("Nom"), r, "S" + std::to_string(r));
        t.ecrit(t.cherche_colonne("Groupe"), r, std::to_string(r));
        // Row r writes them to columns 21+r to 28+r, so row 1 uses 21 to 28 and row 3 uses 23 to
        // 30, and each value lands in a different column on each row.
        for (int k = 0; k < 8; ++k) t.ecrit(20 + k + r, r, cellules_piegees[k]);
    }
    // A value in the last column checks that the full table width is written and read back.
    t.ecrit(t.nb_colonnes() - 1, 3, "dernière");
    d.legendes.ecrit(leg_legende, 1, "Karst, amont");
    d.legendes.ecrit(leg_legende, 2, "Granite");
    d.couleurs[1] = {rgb(1, 2, 3), rgb(4, 5, 6)};
    d.couleurs[30] = {-1, 16777215};
    d.piper.titre = "Vallée \"test\"";
    d.piper.sous_titre = "";
    d.piper.titre_cations = "Cat";
    d.piper.style.ecrit(sty_taille, 4, "12");
    auto& a = d.piper.etiquettes_a.entrees[7];
    a = {10, -20, 0, -30, 40, 'A', true};
    // Index 10500 reads back without a warning, while 10501 in a Piper label section is reported
    // and dropped (see etiquette_hors_table_signalee_et_ignoree).
    d.piper.etiquettes_c.entrees[10500] = {1, 2, 0, 3, 4, 'C', true};
    d.schoeller.titre = "Lieu S";
    d.schoeller.style.ecrit(sch_epaisseur, 2, "5");
    d.schoeller.places[0] = {"1", 2};
    d.schoeller.places_utilisees = 1;
    d.stiff.titre = "Stiff X";
    d.stiff.noms = rgb(9, 9, 9);
    d.stiff.places[39] = {"40", 3};
    d.stiff.places_utilisees = 1;
    d.xy.titre_x = "Ca";
    d.xy.titre_y = "HCO3";
    // The XY labels below are reapplied on reading only while these X and Y choices still match
    // the file's columns (see etiquettes_xy_seulement_pour_les_memes_choix).
    d.xy.choix_x = 10;
    d.xy.choix_y = 12;
    d.xy.axes.ecrit(1, 1, "0,5");
    d.xy.style.ecrit(sty_croix, 3, "x");
    d.xy.droites.ecrit(3, 2, "x");
    d.xy.etiquettes.entrees[1] = {100, 200, 0, 110, 190, ' ', true};
    d.xy.etiquettes.entrees[3] = {300, 400, 0, 310, 390, ' ', true};
    return d;
}

// Cells compare after trimming: an empty cell may come back as a single space.
void compare_documents(const document_ondavia& a, const document_ondavia& b) {
    // Row 0 is compared along with analyses 1 to nb_analyses.
    ASSERT_EQ(a.table.nb_analyses(), b.table.nb_analyses());
    ASSERT_EQ(a.table.nb_colonnes(), b.table.nb_colonnes());
    for (int r = 0; r <= a.table.nb_analyses(); ++r)
        for (int c = 0; c < a.table.nb_colonnes(); ++c)
            EXPECT_EQ(a.table.cellule(c, r), b.table.cellule(c, r)) << "cell " << c << "," << r;
    EXPECT_EQ(a.legendes, b.legendes);
    EXPECT_EQ(a.couleurs, b.couleurs);
    EXPECT_EQ(a.piper, b.piper);
    EXPECT_EQ(a.schoeller, b.schoeller);
    EXPECT_EQ(a.stiff, b.stiff);
    EXPECT_EQ(a.xy, b.xy);
}

TEST(fichier_donnees, aller_retour_complet) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier / "essai.ond";
    const auto original = document_exemple();
    ASSERT_TRUE(sauve_fichier_donnees(chemin, original));
    const std::string octets = test::lit_octets(chemin);
    // The section count of 4 is the header line plus the 3 analyses; "Libellé" is written with é
    // as the single byte E9.
    EXPECT_EQ(octets.rfind("~DONNEES\r\n4\r\nn,Nom,Libell\xE9,Date,", 0), 0u);
    EXPECT_NE(octets.find("~XY_tableaau_1\r\n"), std::string::npos);
    // The file ends with the "~END" marker on its own line.
    EXPECT_NE(octets.find("\r\n~END\r\n"), std::string::npos);

    document_ondavia relu;
    auto r = lit_fichier_donnees(chemin.string(), true, relu);
    ASSERT_TRUE(r) << r.message();
    EXPECT_TRUE(r->avertissements.empty());
    compare_documents(original, relu);

    // Written again, the file is byte for byte the same.
    ASSERT_TRUE(sauve_fichier_donnees(dossier / "bis.ond", relu));
    EXPECT_EQ(test::lit_octets(dossier / "bis.ond"), octets);
}

TEST(fichier_donnees, lecture_des_donnees_seules_garde_les_reglages) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier / "essai.ond";
    ASSERT_TRUE(sauve_fichier_donnees(chemin, document_exemple()));
    document_ondavia d;
    // With false, only the data section is taken: the analyses are read, while the document's
    // legends and window settings, here the defaults, are kept.
    ASSERT_TRUE(lit_fichier_donnees(chemin.string(), false, d));
    EXPECT_EQ(d.table.nb_analyses(), 3);
    EXPECT_EQ(d.legendes, table_legendes_par_defaut());
    EXPECT_EQ(d.piper, reglages_piper{});
    EXPECT_EQ(d.xy, reglages_xy{});
}

TEST(fichier_donnees, sections_absentes_sautees_et_entetes_voisines) {
    test::dossier_temporaire dossier;
    // No "~PIPER" section: "~PIPER_tableau" must not be taken for it; "~XY" is found before
    // "~XY_tableaau_1".
    const auto chemin = dossier.ecrit("court.ond",
        "~DONNEES\r\n2\r\nn,Nom,Libell\xE9,Date\r\n1,A,B,C\r\n"
        "~PIPER_tableau\r\n1\r\nG,B,L\r\n"
        "~XY\r\n4\r\nTx\r\nTy\r\n-1\r\n3\r\n~XY_tableaau_1\r\n1\r\nh\r\n~END\r\n");
    document_ondavia d;
    // The "~PIPER_tableau" header must not be matched as "~PIPER", so the Piper title keeps its
    // default.
    auto r = lit_fichier_donnees(chemin.string(), true, d);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(d.piper.titre, reglages_piper{}.titre);
    // A short style section keeps a row for every group.
    EXPECT_EQ(d.piper.style.nb_lignes(), 31);
    // Row 0 of the style table takes "G,B,L", so column 2 holds "L".
    EXPECT_EQ(d.piper.style.cellule(2, 0), "L");
    EXPECT_EQ(d.piper.style.ligne(30), table_style_par_defaut().ligne(30));
    EXPECT_EQ(d.xy.titre_x, "Tx");
    EXPECT_EQ(d.xy.choix_x, -1); // integers keep their sign
    EXPECT_EQ(d.xy.choix_y, 3);
    // The "~XY" section counts 4 lines, two titles and two choices; the axes table then takes its
    // single line "h".
    EXPECT_EQ(d.xy.axes.cellule(0, 0), "h");
    // The header had 4 columns: the table keeps its width, the others are empty headers
    // that the lookup fills on first use.
    EXPECT_EQ(d.table.nb_colonnes(), 113);
    EXPECT_EQ(d.table.nom_colonne(4), "");
    d.table.definit_ajout_automatique(true);
    EXPECT_EQ(d.table.indice_colonne("Groupe"), 4);
}

TEST(fichier_donnees, plus_de_colonnes_que_la_table_rien_n_est_perdu) {
    test::dossier_temporaire dossier;
    std::string entete = "n,Nom,Libell\xE9,Date";
    std::string ligne = "1,A,B,C";
    // The header names columns 0 to 129, and the row carries one more field, "extra", at index
    // 130.
    for (int c = 4; c < 130; ++c) {
        entete += ",c" + std::to_string(c);
        ligne += "," + std::to_string(c);
    }
    const auto chemin = dossier.ecrit("large.ond", "~DONNEES\r\n2\r\n" + entete + "\r\n" + ligne + ",extra\r\n");
    document_ondavia d;
    ASSERT_TRUE(lit_fichier_donnees(chemin.string(), true, d));
    // The table widens past its usual 113 columns to 131, holding both the named columns and the
    // unnamed extra field.
    EXPECT_EQ(d.table.nb_colonnes(), 131);
    EXPECT_EQ(d.table.cellule(129, 1), "129");
    EXPECT_EQ(d.table.cellule(130, 1), "extra");
    EXPECT_EQ(d.table.cherche_colonne("c129"), 129);
}

TEST(fichier_donnees, ancien_format) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier.ecrit("ancien.ond",
        "n,Nom,Libell\xE9,Date,Groupe\r\n1,A,,,2\r\n2,B,\"x y\",,\r\n~\r\nignoré\r\n");
    document_ondavia d;
    auto r = lit_fichier_donnees(chemin.string(), true, d);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(d.table.nb_analyses(), 2);
    EXPECT_EQ(d.table.cellule(2, 2), "x y");
    // Column 4 is "Groupe" in this header, so analysis 1 gets group 2.
    EXPECT_EQ(d.table.cellule(4, 1), "2");
}

TEST(fichier_donnees, z_exe_ne_lit_rien) {
    document_ondavia d;
    auto r = lit_fichier_donnees("z_exe.ond", true, d);
    ASSERT_TRUE(r);
    // Reading this name succeeds, but the result reports that nothing was read.
    EXPECT_FALSE(r->lu);
}

TEST(fichier_donnees, fichiers_defectueux_laissent_la_table_intacte) {
    test::dossier_temporaire dossier;
    const std::string debut = "~DONNEES\r\n2\r\nn,Nom,Libell\xE9,Date\r\n1,A,B,C\r\n";
    const struct {
        const char* nom;
        std::string octets;
        const char* message;
    } cas[] = {
        {"vide.ond", "", "est vide"},
        {"entete.ond", "bonjour\r\n", "semble ne pas avoir été créé avec Ondavia"},
        {"compte.ond", "~DONNEES\r\ndeux\r\nn,Nom,Libell\xE9\r\n", "ligne 2 : section ~DONNEES : le nombre de lignes <deux>"},
        {"tronque.ond", "~DONNEES\r\n9\r\nn,Nom,Libell\xE9\r\n1\r\n", "ligne 2 : section ~DONNEES tronquée"},
        {"negatif.ond", "~DONNEES\r\n-1\r\nn,Nom,Libell\xE9\r\n", "n'est pas un nombre"},
        {"legendes.ond", debut + "~GROUPES LEGENDES\r\n31\r\nGroupe,L\xE9gende\r\n", "section ~GROUPES LEGENDES tronquée"},
        {"etiquettes.ond", debut + "~& piper \xE9tiquettes xy_i_A\r\n2\r\n1\r\n2\r\n", "tronquée"},
        {"nul.ond", debut + std::string("a\0b\r\n", 5), "ligne 5, caractère 2 : octet nul"},
        {"schoeller.ond", debut + "~SCHOELLER_tableau\r\n1\r\nx\r\n", "~SCHOELLER_tableau tronquée"},
    };
    // Each broken file must fail with its expected text and its own file name in the message, and
    // leave the document equal to the copy taken before the read, so a failed read changes
    // nothing.
    for (const auto& c : cas) {
        const auto chemin = dossier.ecrit(c.nom, c.octets);
        document_ondavia d = document_exemple();
        const document_ondavia avant = d;
        auto r = lit_fichier_donnees(chemin.string(), true, d);
        ASSERT_FALSE(r) << c.nom;
        EXPECT_NE(r.message().find(c.message), std::string::npos) << c.nom << ": " << r.message();
        EXPECT_NE(r.message().find(c.nom), std::string::npos) << r.message();
        EXPECT_TRUE(d == avant) << c.nom;
    }
    // A missing file fails with "n'existe pas"; "table.csv", never created, is refused as well.
    document_ondavia d;
    auto absent = lit_fichier_donnees((dossier / "absent.ond").string(), true, d);
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.message().find("n'existe pas"), std::string::npos);
    EXPECT_FALSE(lit_fichier_donnees((dossier / "table.csv").string(), true, d));
}

TEST(fichier_donnees, tableau_demesure_refuse_sans_prendre_la_memoire) {
    test::dossier_temporaire dossier;
    // A small file whose one row of 30,000 fields would widen 11,000 rows.
    std::string octets = "~DONNEES\r\n11002\r\nn,Nom,Libell\xE9\r\n" + std::string(30000, ',') + "\r\n";
    // The count of 11002 covers the header, the row of 30,000 commas (30,001 fields) and these
    // 11,000 rows.
    for (int r = 0; r < 11000; ++r) octets += "1\r\n";
    const auto large = dossier.ecrit("large.ond", octets);
    document_ondavia d;
    auto r = lit_fichier_donnees(large.string(), true, d);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("ligne 4 : tableau trop grand"), std::string::npos) << r.message();
    EXPECT_EQ(d.table.nb_analyses(), 0);
    // Adding copies only the fields of named columns: the same file adds without widening.
    ASSERT_TRUE(ajoute_fichier_donnees(large.string(), d));
    EXPECT_EQ(d.table.nb_colonnes(), 113);
    // The same in a window table.
    const auto xy = dossier.ecrit("xy.ond", "~DONNEES\r\n1\r\nn,Nom,Libell\xE9\r\n~XY_tableaau_3\r\n1\r\n" +
                                                std::string(20000, ',') + "\r\n");
    // A window table row of 20,001 fields is refused the same way.
    EXPECT_FALSE(lit_fichier_donnees(xy.string(), true, d));
}

TEST(fichier_donnees, etiquette_hors_table_signalee_et_ignoree) {
    test::dossier_temporaire dossier;
    // The Piper label section holds 2 entries of 6 lines each: an index, four numbers and a marker
    // letter.
    const auto chemin = dossier.ecrit("e.ond",
        "~DONNEES\r\n2\r\nn,Nom,Libell\xE9\r\n1,A\r\n~& piper \xE9tiquettes xy_i_L\r\n2\r\n"
        "10501\r\n1\r\n2\r\n3\r\n4\r\nB\r\n5\r\n-1\r\n-2\r\n-3\r\n-4\r\nB\r\n");
    document_ondavia d;
    auto r = lit_fichier_donnees(chemin.string(), true, d);
    ASSERT_TRUE(r) << r.message();
    // Index 10501 is past the table, so one warning names it and the entry is skipped, while entry
    // 5 with negative values is still read.
    ASSERT_EQ(r->avertissements.size(), 1u);
    EXPECT_NE(r->avertissements[0].find("10501"), std::string::npos);
    // The third field isn't in the file and reads as 0, and a read entry is marked as moved.
    EXPECT_EQ(d.piper.etiquettes_l.entrees[5], (etiquette_point{-1, -2, 0, -3, -4, 'B', true}));
}

// Moved XY labels of rows beyond 10500 are saved and read back: the label table grows with the
// analysis table.
TEST(fichier_donnees, etiquettes_xy_au_dela_de_10500) {
    test::dossier_temporaire dossier;
    document_ondavia d;
    // 10601 analyses, past the 10500 Piper label limit, with column 0 numbered.
    d.table.definit_nb_analyses(10601);
    for (int r = 1; r <= 10601; ++r) d.table.ecrit(0, r, std::to_string(r));
    d.xy.choix_x = 10;
    d.xy.choix_y = 12;
    // The size of 10602 makes index 10601, the last analysis, exist.
    d.xy.etiquettes.entrees.resize(10602);
    d.xy.etiquettes.entrees[2] = {100, 200, 0, 110, 190, ' ', true};
    d.xy.etiquettes.entrees[10601] = {300, 400, 0, 310, 390, ' ', true};
    const auto chemin = dossier / "grand.ond";
    ASSERT_TRUE(sauve_fichier_donnees(chemin, d));
    document_ondavia relu;
    auto r = lit_fichier_donnees(chemin.string(), true, relu);
    ASSERT_TRUE(r) << r.message();
    // Unlike Piper labels, XY labels beyond 10500 raise no warning.
    EXPECT_TRUE(r->avertissements.empty());
    ASSERT_GT(relu.xy.etiquettes.entrees.size(), 10601u);
    EXPECT_EQ(relu.xy.etiquettes.entrees[10601], d.xy.etiquettes.entrees[10601]);
    EXPECT_EQ(relu.xy.etiquettes.entrees[2], d.xy.etiquettes.entrees[2]);
}

TEST(fichier_donnees, legendes_presentes_question) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier / "g.ond";
    ASSERT_TRUE(sauve_fichier_donnees(chemin, document_exemple()));
    // d already has a legend, so reading a file that has legends asks once which to keep.
    for (const char reponse : {'O', 'N'}) {
        reponses_scriptees boite({reponse});
        definit_questions_courantes(&boite);
        document_ondavia d;
        d.legendes.ecrit(leg_legende, 1, "Déjà là");
        ASSERT_TRUE(lit_fichier_donnees(chemin.string(), true, d));
        // The box is a local of this loop turn, so it is detached as soon as the read is done.
        definit_questions_courantes(nullptr);
        ASSERT_EQ(boite.questions.size(), 1u);
        EXPECT_EQ(boite.questions[0].titre, "Groupes");
        // The second button (No) takes the file's legends.
        EXPECT_EQ(d.legendes.cellule(leg_legende, 1), reponse == 'N' ? "Karst, amont" : "Déjà là");
    }
}

TEST(fichier_donnees, etiquettes_xy_seulement_pour_les_memes_choix) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier / "xy.ond";
    auto original = document_exemple();
    ASSERT_TRUE(sauve_fichier_donnees(chemin, original));
    // The same file with another column at the X choice's place: the labels do not apply.
    auto lignes = *lit_lignes_texte(chemin);
    // This is the text saved for the X choice; every line equal to it is replaced by "autre".
    const std::string x = texte_choix_xy(original.table, original.xy.choix_x);
    for (auto& l : lignes.lignes)
        if (l == x) l = "autre";
    ASSERT_TRUE(ecrit_lignes_texte(dossier / "xy2.ond", lignes.lignes));
    document_ondavia d;
    ASSERT_TRUE(lit_fichier_donnees((dossier / "xy2.ond").string(), true, d));
    // The saved choice no longer matches, so labels 1 and 3 are read as not moved.
    EXPECT_FALSE(d.xy.etiquettes.entrees[1].deplacee);
    EXPECT_FALSE(d.xy.etiquettes.entrees[3].deplacee);
}

TEST(fichier_donnees, ajout_des_analyses_d_un_fichier) {
    test::dossier_temporaire dossier;
    const auto ancien = dossier.ecrit("ajout.ond",
        "n,Nom,Libell\xE9,DATE,ca,\"Colonne inconnue\"\r\n9,A1,x,,12,u\r\n\r\n9,A2,y,,13,v\r\n~\r\n9,Z\r\n");
    document_ondavia d = document_exemple();
    auto r = ajoute_fichier_donnees(ancien.string(), d);
    ASSERT_TRUE(r) << r.message();
    // The old-form file gives two rows, A1 and A2; the blank line between them is skipped and
    // "9,Z" after "~" is ignored, so 3 + 2 = 5 analyses.
    EXPECT_EQ(d.table.nb_analyses(), 5);
    // Column 0 is renumbered from the table rather than copied, so row 4 gets 4 in place of the
    // file's 9.
    EXPECT_EQ(d.table.cellule(0, 4), formate_nombre(4, 4, 0));
    EXPECT_EQ(d.table.cellule(d.table.cherche_colonne("Nom"), 5), "A2");
    // The header "ca" fills the column that cherche_colonne("Ca") finds.
    EXPECT_EQ(d.table.cellule(d.table.cherche_colonne("Ca"), 4), "12");
    // The unknown name gets a column of its own, and row 5 gets "v".
    EXPECT_EQ(d.table.cellule(d.table.cherche_colonne("Colonne inconnue"), 5), "v");
    EXPECT_EQ(d.table.cellule(d.table.cherche_colonne("Nom"), 1), "S1");

    // The sectioned form that every save writes is taken too.
    const auto sectionne = dossier / "sectionne.ond";
    ASSERT_TRUE(sauve_fichier_donnees(sectionne, document_exemple()));
    ASSERT_TRUE(ajoute_fichier_donnees(sectionne.string(), d));
    // The sectioned save adds its three analyses, 5 + 3 = 8, with S3 last.
    EXPECT_EQ(d.table.nb_analyses(), 8);
    EXPECT_EQ(d.table.cellule(d.table.cherche_colonne("Nom"), 8), "S3");

    const auto mauvais = dossier.ecrit("mauvais.ond", "rien\r\n");
    auto echec = ajoute_fichier_donnees(mauvais.string(), d);
    ASSERT_FALSE(echec);
    // A file in neither form fails with "(1)" in the message and adds nothing.
    EXPECT_NE(echec.message().find("(1)"), std::string::npos);
    EXPECT_EQ(d.table.nb_analyses(), 8);
}

// Files that read must save and read back with the same analyses (cases found by fuzzing).
TEST(fichier_donnees, fichier_lu_se_relit_apres_sauvegarde) {
    test::dossier_temporaire dossier;
    const std::string debut = "~DONNEES\r\n2\r\nn,Nom,Libell\xE9,Date\r\n1,A,B,C\r\n";
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        // The last Piper title names the next section: it stays a title.
        {"titre.ond", debut + "~PIPER\r\n4\r\nT\r\nS\r\nC\r\n~PIPER_tableau\r\n~PIPER_tableau\r\n1\r\nG,B,L\r\n"},
        // A quote in the third name: the writer quotes the cell.
        {"guillemet.ond", "~DONNEES\r\n2\r\nn,Nom,Libell\xE9\"court\r\n1,A,B\r\n"},
        {"ancien_guillemet.ond", "n,Nom,Libell\xE9\"court,Date\r\n1,A,B,C\r\n"},
        // A byte order mark before bytes that are not UTF-8.
        {"marque.ond", "\xEF\xBB\xBF~DONNEES\r\n2\r\nn,Nom,Libell\xE9\r\n1,\xFF\xE9\r\n"},
        // An accented label marker: a marker holds one ASCII letter.
        {"marqueur.ond", debut + "~& piper \xE9tiquettes xy_i_A\r\n1\r\n1\r\n10\r\n20\r\n30\r\n40\r\n\xE9\r\n"},
    };
    // Each case is read, saved, read again and added to an empty document; the tables, the anion
    // title and the analysis counts must agree.
    for (const auto& c : cas) {
        const auto chemin = dossier.ecrit(c.nom, c.octets);
        document_ondavia lu;
        auto r = lit_fichier_donnees(chemin.string(), true, lu);
        ASSERT_TRUE(r) << c.nom << ": " << r.message();
        ASSERT_TRUE(sauve_fichier_donnees(dossier / "copie.ond", lu)) << c.nom;
        document_ondavia relu;
        auto r2 = lit_fichier_donnees((dossier / "copie.ond").string(), true, relu);
        ASSERT_TRUE(r2) << c.nom << ": " << r2.message();
        EXPECT_TRUE(lu.table == relu.table) << c.nom;
        EXPECT_EQ(lu.piper.titre_anions, relu.piper.titre_anions) << c.nom;
        // The saved file adds to a table too.
        document_ondavia ajout;
        auto r3 = ajoute_fichier_donnees((dossier / "copie.ond").string(), ajout);
        ASSERT_TRUE(r3) << c.nom << ": " << r3.message();
        EXPECT_EQ(ajout.table.nb_analyses(), lu.table.nb_analyses()) << c.nom;
    }
    document_ondavia d;
    ASSERT_TRUE(lit_fichier_donnees((dossier / "titre.ond").string(), true, d));
    // The Piper section counts 4 lines, so the first "~PIPER_tableau" is its fourth title, the
    // anion title, and the second one starts the style section.
    EXPECT_EQ(d.piper.titre_anions, "~PIPER_tableau");
    EXPECT_EQ(d.piper.style.cellule(2, 0), "L");
    ASSERT_TRUE(lit_fichier_donnees((dossier / "guillemet.ond").string(), true, d));
    EXPECT_EQ(d.table.nom_colonne(2), "Libellé\"court");
    ASSERT_TRUE(lit_fichier_donnees((dossier / "marque.ond").string(), true, d));
    EXPECT_EQ(d.table.cellule(1, 1), "ÿé"); // read as Windows-1252
    ASSERT_TRUE(lit_fichier_donnees((dossier / "marqueur.ond").string(), true, d));
    // The accented marker isn't kept and reads back as a space.
    EXPECT_EQ(d.piper.etiquettes_a.entrees[1], (etiquette_point{10, 20, 0, 30, 40, ' ', true}));
}

// The header row that makes a file a data file is the one of "~DONNEES", on the first line.
TEST(fichier_donnees, section_donnees_en_premiere_ligne) {
    test::dossier_temporaire dossier;
    const auto chemin = dossier.ecrit("decale.ond", "a\r\nb\r\nn,Nom,Libell\xE9\r\n~DONNEES\r\n1\r\nx\r\n");
    document_ondavia d;
    auto r = lit_fichier_donnees(chemin.string(), true, d);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("ligne 1 : section ~DONNEES absente"), std::string::npos) << r.message();
}

} // namespace
} // namespace ondavia
