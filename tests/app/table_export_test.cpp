// The lines of the table export: what, value kind and heading against the expected text,
// the R adjustments, the balance layout, and presse_papier.txt with its fallback folder.
#include "app/export_target.hpp"
#include "app/r_export.hpp"
#include "app/table_export.hpp"
#include "core/cell_numbers.hpp"
#include "core/column_catalogue.hpp"
#include "core/text_file.hpp"
#include "groups/group_tables.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// A table whose file put the ion columns first: n, Nom, Ca, Na, SiO2, Libellé, Date, Groupe,
// TDS, pH, Débit, IsCalcite; two analyses whose ion cells hold the five fields of a pass.
table_analyses table_compacte() {
    table_analyses t;
    // Each ion cell holds five fields separated by "|"; the cases below read them as mg/L, meq/L,
    // activity coefficient, activity and the F.C. value, so Ca of S1 gives 40.08, 2.0, 0.85, 1.7
    // and 1.2. Row 2 mixes an empty Na, an "n.a." SiO2, a padded " na " TDS and a comma pH, which
    // the cleaning rules work on.
    t.grille() = grille_texte::depuis_lignes({
        {"n", "Nom", "Ca", "Na", "SiO2", "Libellé", "Date", "Groupe", "TDS", "pH", "Débit",
         "IsCalcite"},
        {"1", "S1", "40.08|2.0|0.85|1.7|1.2", "23|1.0|0.9|0.9|1", "12.5|0.208|1|0.208|1", "lib a",
         "01/02/2003", "1", "250", "7.2", "3", "0.1"},
        {"2", "S2", "20.04|1.0|0.9|0.9|1", "", "n.a.", "lib b", "01/02/2003", "2", " na ", "7,5",
         "", "-0.2"},
    });
    // Rows 1 and 2 are the analyses; row 0 of the grid holds the headings.
    t.definit_nb_analyses(2);
    return t;
}

// Builds one tick string per column of t, texte_coche at each named column and empty elsewhere;
// every name must be a heading of t.
std::vector<std::string> coches_de(const table_analyses& t, const std::vector<const char*>& noms) {
    std::vector<std::string> coches(static_cast<std::size_t>(t.nb_colonnes()));
    for (const char* n : noms)
        coches[static_cast<std::size_t>(t.cherche_colonne(n))] = texte_coche;
    return coches;
}

// Each test starts with "." as the decimal separator and with "Karst" as the legend of group 1;
// TearDown puts back the system's separator so the global setting does not carry into later tests.
class export_tableau : public ::testing::Test {
  protected:
    void SetUp() override {
        definit_separateur_decimal('.');
        legendes.ecrit(leg_legende, 1, "Karst");
    }
    void TearDown() override { definit_separateur_decimal(separateur_decimal_du_systeme()); }

    // Runs construit_export on the fixture's table, legends and species. sortie is the decimal
    // separator written into the numbers of the spreadsheet file, and pour_r switches to the file
    // for R. r is taken by reference because format a can rewrite its ticks.
    lignes_exportees exporte(reglages_export& r, selection_tableau s = {}, bool pour_r = false,
                             char sortie = '.') {
        const donnees_export d{table, legendes, especes, sortie};
        return construit_export(d, r, s, pour_r);
    }

    table_analyses table = table_compacte();
    grille_texte legendes = table_legendes_par_defaut();
    table_especes especes;
};

// One row of the table-driven test: selection gives first row, last row, first column and last
// column, and cochees names the ticked columns.
struct cas_export {
    const char* nom;
    quoi_exporter quoi;
    sorte_valeur valeurs;
    bool sans_intitule;
    selection_tableau selection;
    std::vector<const char*> cochees;
    bool legendes;
    std::vector<std::string> attendu;
};

TEST_F(export_tableau, chaque_mode_chaque_valeur_et_intitule_donnent_le_texte_attendu) {
    using q = quoi_exporter;
    using v = sorte_valeur;
    // {1, 2, 2, 3} is rows 1 to 2 and columns Ca to Na. In the inverted case {7, 0, 3, 2}, the
    // ends are swapped and clipped to the two analyses, which gives the F.C. values of Ca and Na
    // for rows 1 and 2. With "what" selection, a Nom column inside the range is not written. The
    // usual columns ignore the ticks and leave out Date and Groupe.
    const std::vector<cas_export> cas = {
        {"selection sur Nom et Ca : les valeurs de Ca seules",
         q::selection,
         v::mg,
         false,
         {1, 2, 1, 2},
         {},
         false,
         {"40.08", "20.04"}},
        {"selection + n et Nom, intitules avec unites",
         q::selection_avec_nom,
         v::mg,
         false,
         {1, 2, 2, 3},
         {},
         false,
         {"n\tNom\tCa[mg/L]\tNa[mg/L]", "1\tS1\t40.08\t23", "2\tS2\t20.04\t"}},
        {"mg/L et meq/L double la colonne",
         q::selection_avec_nom,
         v::mg_et_meq,
         false,
         {1, 1, 2, 2},
         {},
         false,
         {"n\tNom\tCa[mg/L]\tCa[meq/L]", "1\tS1\t40.08\t2.0"}},
        {"meq/L de SiO2 en mmol/L",
         q::selection_avec_nom,
         v::meq,
         false,
         {1, 1, 4, 4},
         {},
         false,
         {"n\tNom\tSiO2[mmol/L]", "1\tS1\t0.208"}},
        {"mmol/L par la masse molaire",
         q::selection_avec_nom,
         v::mmol,
         false,
         {1, 2, 2, 2},
         {},
         false,
         {"n\tNom\tCa[mmol/L]", "1\tS1\t1.00000", "2\tS2\t0.50000"}},
        {"coef d'activite : premiere valeur des autres colonnes",
         q::selection,
         v::gamma,
         false,
         {1, 1, 2, 9},
         {},
         false,
         {"0.85\t0.9\t1\tlib a\t01/02/2003\t1\t250\t7.2"}},
        {"selection inversee et hors du tableau",
         q::selection,
         v::fc,
         false,
         {7, 0, 3, 2},
         {},
         false,
         {"1.2\t1", "1\t"}},
        {"colonnes cochees en meq/L",
         q::colonnes_cochees,
         v::meq,
         false,
         {},
         {"Nom", "Ca", "Groupe", "pH"},
         false,
         {"Nom\tCa[meq/L]\tGroupe\tpH", "S1\t2.0\t1\t7.2", "S2\t1.0\t2\t7.5"}},
        {"colonnes cochees sans intitule",
         q::colonnes_cochees,
         v::activite,
         true,
         {},
         {"Nom", "Ca"},
         false,
         {"S1\t1.7", "S2\t0.9"}},
        {"legendes a la place des numeros",
         q::colonnes_cochees,
         v::mg,
         false,
         {},
         {"Nom", "Groupe"},
         true,
         {"Nom\tGroupe", "S1\tKarst", "S2\t2"}},
        {"colonnes usuelles",
         q::colonnes_usuelles,
         v::mg,
         false,
         {},
         {"Groupe"},
         false,
         {"n\tNom\tCa[mg/L]\tNa[mg/L]\tSiO2[mg/L]\tLibellé\tTDS\tpH\tDébit\tIsCalcite",
          "1\tS1\t40.08\t23\t12.5\tlib a\t250\t7.2\t3\t0.1",
          "2\tS2\t20.04\t\tn.a.\tlib b\tna\t7.5\t\t-0.2"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages_export r;
        r.quoi = c.quoi;
        r.valeurs = c.valeurs;
        r.sans_intitule = c.sans_intitule;
        // A case without ticks still gets one empty tick per column.
        r.coches = coches_de(table, c.cochees);
        r.legendes_groupes = c.legendes;
        EXPECT_EQ(exporte(r, c.selection).lignes, c.attendu);
    }
}

TEST_F(export_tableau, le_tableau_entier_exporte_chaque_colonne) {
    // Two spare slots without heading: the one holding a value is exported, the empty one not.
    table.grille().ajoute_colonne();
    table.grille().ajoute_colonne();
    table.ecrit(table.nb_colonnes() - 1, 2, "orphelin");
    reglages_export r;
    r.quoi = quoi_exporter::tableau_entier;
    r.valeurs = sorte_valeur::mg_et_meq;
    const auto e = exporte(r);
    // One heading line and one line per analysis. The trailing tab of the first two lines is the
    // cell of the spare column that holds "orphelin" in row 2.
    ASSERT_EQ(e.lignes.size(), 3u);
    EXPECT_EQ(e.lignes[0], "n\tNom\tCa[mg/L]\tCa[meq/L]\tNa[mg/L]\tNa[meq/L]\tSiO2[mg/"
                           "L]\tSiO2[mmol/L]\tLibellé\tDate\t"
                           "Groupe\tTDS\tpH\tDébit\tIsCalcite\t");
    EXPECT_EQ(e.lignes[1],
              "1\tS1\t40.08\t2.0\t23\t1.0\t12.5\t0.208\tlib a\t01/02/2003\t1\t250\t7.2\t3\t0.1\t");
    // Only the end of row 2 is checked: the value sits in the last column, after an empty heading.
    EXPECT_EQ(e.lignes[2].substr(e.lignes[2].size() - 9), "\torphelin");
}

TEST_F(export_tableau,
       le_fichier_pour_tableurs_met_le_separateur_du_systeme_dans_les_nombres_seuls) {
    // The comma inside this text cell must survive when numbers are written with ",".
    table.ecrit(table.cherche_colonne("Libellé"), 1, "Source, village");
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    r.coches = coches_de(table, {"Libellé", "pH", "Date"});
    // Ticked columns come out in table order, Date before pH, whatever the order of the names. ","
    // replaces "." in 7.2 and 7.5, but not in the label or the date.
    EXPECT_EQ(exporte(r, {}, false, ',').lignes,
              (std::vector<std::string>{"Libellé\tDate\tpH", "Source, village\t01/02/2003\t7,2",
                                        "lib b\t01/02/2003\t7,5"}));
}

TEST_F(export_tableau, un_groupe_non_entier_est_ecrit_tel_quel_avec_les_legendes) {
    table.ecrit(table.cherche_colonne("Groupe"), 1, "karst haut");
    table.ecrit(table.cherche_colonne("Groupe"), 2, "1");
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    r.coches = coches_de(table, {"Groupe"});
    r.legendes_groupes = true;
    // The text group of row 1 stays as written, and group 1 of row 2 becomes its legend "Karst".
    EXPECT_EQ(exporte(r).lignes, (std::vector<std::string>{"Groupe", "karst haut", "Karst"}));
}

TEST_F(export_tableau, mmol_sans_masse_ou_sans_nombre_ne_devient_pas_zero) {
    table.grille().ecrit(table.cherche_colonne("Na"), 0, "Xy");
    reglages_export r;
    r.quoi = quoi_exporter::selection;
    // Columns 3 and 4 are Xy and SiO2. SiO2 of S1 gives 12.5 / 60.0843 = 0.20804 with five
    // decimals. Xy has no molar mass, so its cell stays empty rather than 0, and "n.a." passes
    // through unchanged.
    r.valeurs = sorte_valeur::mmol;
    // Na renamed to a name no species has: no molar mass; SiO2 of row 2 is "n.a."; Xy of row 2
    // empty.
    EXPECT_EQ(exporte(r, {1, 2, 3, 4}).lignes, (std::vector<std::string>{"\t0.20804", "\tn.a."}));
}

// A value below a detection limit ("<40.08") is read as its number for every value kind and
// keeps its mark before the value written; the spreadsheet file gets the system's separator
// and the file for R the number alone.
TEST_F(export_tableau, une_limite_de_detection_garde_sa_marque_dans_chaque_sorte_de_valeur) {
    table.ecrit(table.cherche_colonne("Ca"), 1, "<40.08|2.0|0.85|1.7|1.2");
    // Rows 1 to 1 and columns 2 to 2: the Ca cell of S1 alone.
    const selection_tableau ca_de_s1{1, 1, 2, 2};
    const struct {
        sorte_valeur valeurs;
        const char* attendu;
    } cas[] = {{sorte_valeur::mg, "<40.08"},     {sorte_valeur::meq, "<2.0"},
               {sorte_valeur::gamma, "0.85"},    {sorte_valeur::activite, "<1.7"},
               {sorte_valeur::mmol, "<1.00000"}, {sorte_valeur::mg_et_meq, "<40.08\t<2.0"}};
    // Every kind but the activity coefficient keeps the "<" mark. mmol divides the number 40.08
    // and puts the mark on 1.00000, and mg_et_meq marks both of its cells.
    for (const auto& c : cas) {
        reglages_export r;
        r.quoi = quoi_exporter::selection;
        r.valeurs = c.valeurs;
        EXPECT_EQ(exporte(r, ca_de_s1).lignes, std::vector<std::string>{c.attendu}) << static_cast<int>(c.valeurs);
    }
    reglages_export r;
    r.quoi = quoi_exporter::selection;
    r.valeurs = sorte_valeur::mmol;
    // The spreadsheet file with "," writes both the mark and the comma number.
    EXPECT_EQ(exporte(r, ca_de_s1, false, ',').lignes, std::vector<std::string>{"<1,00000"});
    // The file for R drops the mark and keeps the number.
    EXPECT_EQ(exporte(r, ca_de_s1, true).lignes, std::vector<std::string>{"1.00000"});
    table.ecrit(table.cherche_colonne("SiO2"), 1, "<0,05");
    r.valeurs = sorte_valeur::mg;
    // The cell written with "," comes out as 0.05 in both files, with the mark only in the
    // spreadsheet one.
    EXPECT_EQ(exporte(r, {1, 1, 4, 4}, true).lignes, std::vector<std::string>{"0.05"});
    EXPECT_EQ(exporte(r, {1, 1, 4, 4}, false, '.').lignes, std::vector<std::string>{"<0.05"});
}

// Selected columns that do not touch (the batch command's ticked list) give their values in
// table order, n and Nom leading the lines of "what" 1 only.
TEST_F(export_tableau, une_selection_de_colonnes_separees) {
    reglages_export r;
    r.quoi = quoi_exporter::selection_avec_nom;
    // Rows 1 to 2; the columns come from the list set just below.
    selection_tableau s{1, 2, 0, 0};
    s.colonnes = {table.cherche_colonne("pH"), table.cherche_colonne("Ca"), table.cherche_colonne("Nom")};
    // The list is handed over in ascending column order. Nom in the list is not written a second
    // time after the leading n and Nom.
    std::sort(s.colonnes.begin(), s.colonnes.end());
    EXPECT_EQ(exporte(r, s).lignes,
              (std::vector<std::string>{"n\tNom\tCa[mg/L]\tpH", "1\tS1\t40.08\t7.2", "2\tS2\t20.04\t7.5"}));
}

// For R: values of the ion columns and of the columns from TDS on trimmed and "NA" when they
// read so once upper-cased; headings without spaces; decimal "," of numbers turned into ".".
TEST_F(export_tableau, le_fichier_pour_r_nettoie_valeurs_et_intitules) {
    // The global separator becomes ",", so the pH "7,5" of row 2 is a number in the system's
    // format; the R file still writes 7.5.
    definit_separateur_decimal(',');
    table.ecrit(table.cherche_colonne("Na"), 2, "na");
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    table.ecrit(table.cherche_colonne("Ca"), 2, "");
    r.coches = coches_de(table, {"Nom", "Ca", "Na", "SiO2", "TDS", "pH"});
    // Row 2 traces the rules: the empty Ca stays empty, "na" and " na " become NA, "n.a." keeps
    // its dots and "7,5" becomes 7.5.
    const auto e = exporte(r, {}, true);
    EXPECT_EQ(e.lignes, (std::vector<std::string>{"Nom\tCa[mg/L]\tNa[mg/L]\tSiO2[mg/L]\tTDS\tpH",
                                                  "S1\t40.08\t23\t12.5\t250\t7.2",
                                                  "S2\t\tNA\tn.a.\tNA\t7.5"}));
    // With the default format, no duplicate is counted and no tick is corrected.
    EXPECT_EQ(e.doublons, 0);
    EXPECT_FALSE(e.coches_acp_corrigees);
    // The spaces in the unit of the activity heading become underscores.
    r.valeurs = sorte_valeur::activite;
    EXPECT_EQ(
        exporte(r, {}, true).lignes[0],
        "Nom\tCa[activité_(mmol/L)]\tNa[activité_(mmol/L)]\tSiO2[activité_(mmol/L)]\tTDS\tpH");
}

TEST_F(export_tableau, format_a_index_unique_sans_intitule_de_la_premiere_colonne_et_doublons) {
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    r.format = format_r::a;
    r.index = index_unique::nom_date;
    r.coches = coches_de(table, {"Nom", "Ca"});
    // Format a writes the index as the first cell of each line and gives it no heading, so the
    // heading line starts with Ca. nom_date joins Nom and Date with the default link "_".
    auto e = exporte(r, {}, true);
    EXPECT_EQ(e.lignes, (std::vector<std::string>{"Ca[mg/L]", "S1_01/02/2003\t40.08",
                                                  "S2_01/02/2003\t20.04"}));
    EXPECT_EQ(e.doublons, 0);
    EXPECT_FALSE(e.coches_acp_corrigees);

    // Naming row 2 "S1" makes both indexes S1_01/02/2003, which counts as one duplicate.
    table.ecrit(table.cherche_colonne("Nom"), 2, "S1");
    e = exporte(r, {}, true);
    EXPECT_EQ(e.doublons, 1);
}

TEST_F(export_tableau, format_a_corrige_les_coches_de_n_libelle_date_et_nom) {
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    r.format = format_r::a;
    r.index = index_unique::n_nom;
    r.liaison = "-";
    // n and Libellé are ticked and Nom is not. Format a rewrites r.coches to Nom and Ca and
    // reports that it did so.
    r.coches = coches_de(table, {"n", "Libellé", "Ca"});
    const auto e = exporte(r, {}, true);
    EXPECT_TRUE(e.coches_acp_corrigees);
    EXPECT_EQ(r.coches, coches_de(table, {"Nom", "Ca"}));
    // Index n_nom with the link "-" gives 1-S1 and 2-S2.
    EXPECT_EQ(e.lignes, (std::vector<std::string>{"Ca[mg/L]", "1-S1\t40.08", "2-S2\t20.04"}));
}

TEST_F(export_tableau, une_cellule_a_tabulations_ne_decale_pas_les_colonnes_suivantes) {
    // Two tritium ages in one cell (a space, a tab and a space between them) under a heading
    // without tab: the line keeps one cell per heading, for spreadsheets and for R.
    table.grille().ajoute_colonne();
    const int age = table.nb_colonnes() - 1;
    table.ecrit(age, 0, "age3H");
    // The tab inside this cell is written as a space, so row 1 reads 5.0, three spaces, then 5.8.
    table.ecrit(age, 1, "5.0 \t 5.8");
    reglages_export r;
    r.quoi = quoi_exporter::colonnes_cochees;
    r.coches = coches_de(table, {"Nom", "age3H", "pH"});
    r.coches.resize(static_cast<std::size_t>(table.nb_colonnes()));
    r.coches[static_cast<std::size_t>(age)] = texte_coche;
    for (const bool pour_r : {false, true}) {
        SCOPED_TRACE(pour_r);
        // Each pass uses a fresh copy, since the export may rewrite the ticks it is given.
        reglages_export rr = r;
        const auto e = exporte(rr, {}, pour_r);
        ASSERT_EQ(e.lignes.size(), 3u);
        for (const auto& l : e.lignes)
            EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 2) << l;
        // The appended column comes last, after pH, in table order.
        EXPECT_EQ(e.lignes[1], "S1\t7.2\t5.0   5.8");
    }
}

TEST(index_unique_export, index_de_chaque_analyse_comme_le_fichier_pour_r) {
    table_analyses t;
    t.grille() = grille_texte::depuis_lignes({{"n", "Nom", "Libellé", "Date"},
                                              {" 1", "Source d'Arcy ", "L1", "01/02/2003"},
                                              {"2", "", "", ""},
                                              {"3", "<S3>", "L3", "02/02/2003"}});
    t.definit_nb_analyses(3);
    // An apostrophe turns into a space and the outer spaces go. The empty row 2 gives the link
    // alone with nom_libelle and an empty text with nom. "<S3>" comes out as "S3 ".
    EXPECT_EQ(index_exportes_r(t, index_unique::nom_libelle, "_", "NA"),
              (std::vector<std::string>{"Source d Arcy_L1", "_", "S3 _L3"}));
    EXPECT_EQ(index_exportes_r(t, index_unique::nom, "_", "NA"),
              (std::vector<std::string>{"Source d Arcy", "", "S3"}));
}

TEST(index_unique_export, chaque_index_joint_ses_cellules) {
    const struct {
        index_unique index;
        const char* attendu;
    } cas[] = {{index_unique::nom, "S1"},
               {index_unique::nom_date, "S1+2003"},
               {index_unique::nom_libelle, "S1+lib"},
               {index_unique::nom_n, "S1+7"},
               {index_unique::n_nom, "7+S1"},
               {index_unique::n, "7"},
               {index_unique::libelle, "lib"}};
    for (const auto& c : cas)
        EXPECT_EQ(index_unique_de(c.index, " 7", "S1 ", "lib", "2003", "+"), c.attendu);
}

TEST(lignes_pour_r, finition_de_chaque_ligne) {
    definit_separateur_decimal(',');
    // Cells are trimmed, "," numbers get ".", quotes become spaces and a "<" before a number is
    // dropped; the comma in a text cell stays.
    EXPECT_EQ(finit_ligne_r(" 1,5\t'x'\t<5\tSource, village ", "NA"),
              "1.5\t x \t5\tSource, village");
    // A limit keeps its number, with ".": R reads the column as numbers.
    EXPECT_EQ(finit_ligne_r("<0,05\t> 1000\t<n.d.", "NA"), "0.05\t1000\t n.d.");
    // The spreadsheet line keeps the marks and writes its numbers with the given separator.
    EXPECT_EQ(finit_ligne_tableur("<0,05\t<n.d.\t1,5", '.'), "<0.05\t<n.d.\t1.5");
    // A line of spaces alone becomes the NA text.
    EXPECT_EQ(finit_ligne_r("   ", "NA"), "NA");
    EXPECT_EQ(finit_ligne_r("\t1,5", "NA"), "\t1.5"); // the empty first cell keeps its place
    // A trimmed "na" matches NA whatever its case; "n.a." and the empty text do not.
    EXPECT_EQ(valeur_pour_r(" na ", "NA"), "NA");
    EXPECT_EQ(valeur_pour_r("n.a.", "NA"), "n.a.");
    EXPECT_EQ(valeur_pour_r("", "NA"), "");
    EXPECT_EQ(intitule_pour_r("Ca[activité (mmol/L)]"), "Ca[activité_(mmol/L)]");
    // Restores the global separator that this test changed.
    definit_separateur_decimal(separateur_decimal_du_systeme());
}

TEST(export_balance, disposition_fixe_et_colonnes_manquantes) {
    definit_separateur_decimal('.');
    table_analyses table;
    // One analysis, with T°C, HCO3, TOC and SiO2 filled and the rest empty.
    table.definit_nb_analyses(1);
    table.ecrit(table.cherche_colonne("Nom"), 1, "S1");
    table.ecrit(table.cherche_colonne("T°C"), 1, "12");
    table.ecrit(table.cherche_colonne("HCO3"), 1, "305|5.0|0.9|4.5|1");
    table.ecrit(table.cherche_colonne("TOC"), 1, "1.5");
    table.ecrit(table.cherche_colonne("SiO2"), 1, "12|0.2|1|0.2|1");
    // A table read from a file may lack a column of the layout.
    table.grille().ecrit(table.cherche_colonne("Br"), 0, "Brome");
    const grille_texte legendes = table_legendes_par_defaut();
    const table_especes especes;
    const donnees_export d{table, legendes, especes, '.'};
    reglages_export r;
    // The balance layout is fixed: the heading lists its own columns in its own order, ions with
    // their unit and the others bare.
    r.quoi = quoi_exporter::balance_avec_intitule;
    r.valeurs = sorte_valeur::meq;
    const auto e = construit_export(d, r, {}, false);
    ASSERT_EQ(e.lignes.size(), 2u);
    // The renamed Br column is missing, so both its heading and its cell read "problème <Br>".
    // HCO3 gives its meq field 5.0, TOC its text 1.5, and SiO2 its second field 0.2 under mmol/L.
    EXPECT_EQ(
        e.lignes[0],
        "Nom\tLibellé\tDate\tT°C\tpH\tc25°C\tO2\tc25Lab\tHCO3[meq/L]\tF[meq/L]\tCl[meq/L]\tNO2[meq/"
        "L]\t"
        "problème "
        "<Br>\tNO3[meq/L]\tPO4[meq/L]\tSO4[meq/L]\tNa[meq/L]\tNH4[meq/L]\tK[meq/L]\tMg[meq/L]\t"
        "Ca[meq/L]\tTOC\tSiO2[mmol/L]");
    EXPECT_EQ(e.lignes[1],
              "S1\t\t\t12\t\t\t\t\t5.0\t\t\t\tproblème <Br>\t\t\t\t\t\t\t\t\t1.5\t0.2");

    r.quoi = quoi_exporter::balance_sans_intitule;
    r.valeurs = sorte_valeur::mmol;
    // Without a heading, only the analysis line is written; mmol divides the mg field by the molar
    // mass.
    const auto sans = construit_export(d, r, {}, false);
    ASSERT_EQ(sans.lignes.size(), 1u);
    EXPECT_NE(sans.lignes[0].find("\t0.19972"), std::string::npos)
        << sans.lignes[0]; // 12 / 60.0843
}

TEST(unites_export, etiquette_par_sorte_de_valeur) {
    EXPECT_EQ(unite_valeur(sorte_valeur::mg, "Ca"), "mg/L");
    EXPECT_EQ(unite_valeur(sorte_valeur::meq, "Ca"), "meq/L");
    EXPECT_EQ(unite_valeur(sorte_valeur::meq, "SiO2"), "mmol/L");
    EXPECT_EQ(unite_valeur(sorte_valeur::gamma, "Ca"), "coef activité");
    EXPECT_EQ(unite_valeur(sorte_valeur::activite, "Ca"), "activité (mmol/L)");
    EXPECT_EQ(unite_valeur(sorte_valeur::fc, "Ca"), "F.C.");
    // mg_et_meq gives the mg/L label of its first column.
    EXPECT_EQ(unite_valeur(sorte_valeur::mg_et_meq, "Ca"), "mg/L");
    EXPECT_EQ(unite_valeur(sorte_valeur::mmol, "Ca"), "mmol/L");
}

TEST(cible_export, repertoire_complet_sans_separateur_final_et_texte_raccourci) {
    // A trailing separator is dropped, an empty folder falls back to the program's directory, and
    // the root stays "/".
    EXPECT_EQ(repertoire_export("/tmp/donnees/", "/prog"), fs::path("/tmp/donnees"));
    EXPECT_EQ(repertoire_export("", "/prog/"), fs::path("/prog"));
    EXPECT_EQ(repertoire_export("/", "/prog"), fs::path("/"));
    // The file name is appended after a single "/".
    EXPECT_EQ(texte_cible("/tmp/d"), "/tmp/d/presse_papier.txt");
    const std::string long_dossier =
        "/home/utilisateur/hydrochimie/campagnes/été_2025/résultats"; // 58 characters
    // The 76-character text is shortened to its first 3 characters, "..." and its last 41.
    const std::string t = texte_cible(fs::u8path(long_dossier));
    EXPECT_EQ(t.substr(0, 6), "/ho...");
    const std::string fin = "/presse_papier.txt";
    EXPECT_EQ(t.substr(t.size() - fin.size()), fin);
    // 3 + 3 + 41 characters, counted as characters, not bytes.
    std::size_t caracteres = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" counts once.
    for (const char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    EXPECT_EQ(caracteres, 47u);
    // A 68-character text is short enough to stay whole.
    EXPECT_EQ(texte_cible(fs::u8path(std::string(50, 'a'))),
              std::string(50, 'a') + "/presse_papier.txt");
}

TEST(cible_export, repli_sur_le_repertoire_du_programme_puis_echec_sans_rien_abimer) {
    // prog stands for the program's directory, and ailleurs holds the folder that is missing.
    test::dossier_temporaire prog, ailleurs;
    const std::vector<std::string> lignes = {"Ca[mg/L]", "40.08"};
    // A folder that does not exist cannot be written: the program's directory takes the file.
    auto e = ecrit_presse_papier(ailleurs.chemin() / "absent", prog.chemin(), lignes);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.chemin, prog.chemin() / "presse_papier.txt");
    // The failure of the first folder is recorded once.
    ASSERT_EQ(e.echecs.size(), 1u);
    EXPECT_EQ(test::lignes(e.chemin), lignes);

    // Both folders unwritable: nothing exported, the previous good copy is kept.
    const fs::path bloque = prog.chemin() / "presse_papier.txt" / "x";
    e = ecrit_presse_papier(bloque, bloque, {"autre"});
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.echecs.size(), 1u); // the same folder is not tried twice
    EXPECT_EQ(test::lignes(prog.chemin() / "presse_papier.txt"), lignes);
}

TEST(cible_export, messages_des_echecs) {
    ecriture_presse_papier e;
    e.ok = true;
    e.chemin = "/prog/presse_papier.txt";
    e.echecs.push_back({"/d/presse_papier.txt", "refusé"});
    // One failure and one success: a message for the failure, with its path, ">" and the reason
    // after "err=", then a message naming where the file went.
    const auto m = messages_echecs(e);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("/d/presse_papier.txt>\nerr=refusé"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("/prog/presse_papier.txt"), std::string::npos) << m[1];
}

} // namespace
} // namespace ondavia
