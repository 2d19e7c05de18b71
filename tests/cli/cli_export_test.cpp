// ondavia-cli export: the panel's text for each set of options, list files, usage errors,
// and the previous output kept when a run fails.
#include "cli/cli_commands.hpp"
#include "app/column_lists.hpp"
#include "app/table_export.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Fixture input shared by every run of this file, from the ONDAVIA_FIXTURES macro.
const std::string entree = (fs::path(ONDAVIA_FIXTURES) / "cli" / "calcul" / "entree.ond").string();

// Unlike the other CLI tests, this one keeps the lines of the written file rather than standard
// output.
struct execution {
    int code;
    std::string erreurs;
    std::vector<std::string> lignes;
};

// Every run exports the fixture with '.' as the decimal mark, with the case's options appended
// after the common ones. The output is read back as lines; if it cannot be read, the line list is
// empty.
execution exporte(std::vector<std::string> options, const fs::path& sortie) {
    std::vector<std::string> arguments = {"export",    entree, "-o", texte_chemin(sortie),
                                          "--decimal", "."};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::ostringstream out, err;
    const int code = lance_ondavia_cli(arguments, out, err);
    auto lu = lit_lignes_texte(sortie);
    return {code, err.str(), lu ? lu->lignes : std::vector<std::string>{}};
}

// Splits on tabs and keeps empty cells. "a\t" gives {"a", ""} and an empty line gives {""}, so
// cell counts stay comparable between lines.
std::vector<std::string> cellules(const std::string& ligne) {
    std::vector<std::string> c;
    std::size_t debut = 0;
    for (;;) {
        const auto tab = ligne.find('\t', debut);
        c.push_back(
            ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
        if (tab == std::string::npos) return c;
        debut = tab + 1;
    }
}

// A list ticking Nom, Ca and pH with the value kind meq/L.
fs::path liste_nom_ca_ph(const test::dossier_temporaire& d) {
    // valeurs = 1 is the meq/L kind. A tick with spaces around the x ("  x", " x ") still counts;
    // the empty tick leaves Libellé out.
    liste_colonnes l;
    l.valeurs = 1;
    l.noms = {"Nom", "Ca", "pH", "Libellé"};
    l.coches = {"  x", "x", " x ", ""};
    const fs::path p = d.chemin() / "choix.dls";
    EXPECT_TRUE(ecrit_liste_colonnes(p, l));
    return p;
}

TEST(cli_export, chaque_jeu_d_options_donne_le_texte_du_panneau) {
    test::dossier_temporaire d;
    const std::string liste = texte_chemin(liste_nom_ca_ph(d));
    // The expected headings run Nom, pH, Ca although the list order is Nom, Ca, pH, so the columns
    // follow the table's order. Ca 100 mg/L becomes 100 / 40.08 × 2 = 4.99 meq/L, or 2.495 mmol/L.
    // A2's 40.08 mg/L is 2 meq/L.
    const struct {
        const char* nom;
        std::vector<std::string> options;
        std::vector<std::string> premieres; // the first cells of the first two lines
    } cas[] = {
        {"tableau entier par defaut, mg/L", {}, {"n", "1"}},
        {"liste : colonnes cochees en meq/L",
         {"--columns", liste},
         {"Nom\tpH\tCa[meq/L]", "K1\t7.2\t4.99"}},
        {"liste et --values remplace la sorte de la liste",
         {"--columns", liste, "--values", "mmol"},
         {"Nom\tpH\tCa[mmol/L]", "K1\t7.2\t2.495"}},
        {"sans intitule",
         {"--columns", liste, "--no-heading", "--values", "mg"},
         {"K1\t7.2\t100", "A2\t15\t40.08"}},
        {"what 0 : tout le tableau sans n ni Nom ni intitule",
         {"--what", "0"},
         {"Karst\t12/05/2024", "Acide"}},
        {"what 1 : n et Nom en tete, intitule",
         {"--what", "1", "--values", "mg+meq"},
         {"n\tNom\tLibellé", "1\tK1\tKarst"}},
        {"liste et what 0 : les colonnes cochees sans n ni Nom, sans intitule",
         {"--columns", liste, "--what", "0"},
         {"7.2\t4.99", "15\t2"}},
        {"liste et what 1 : n et Nom en tete, puis les colonnes cochees",
         {"--columns", liste, "--what", "1"},
         {"n\tNom\tpH\tCa[meq/L]", "1\tK1\t7.2\t4.99"}},
        {"R format a : index nom + date, intitule de la 1re colonne omis",
         {"--columns", liste, "--values", "mg", "--r", "a", "--index", "nom+date"},
         {"pH\tCa[mg/L]", "K1_12/05/2024\t7.2\t100"}},
        {"balance avec intitule",
         {"--what", "5"},
         {"Nom\tLibellé\tDate\tT°C\tpH", "K1\tKarst\t12/05/2024\t12"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every case writes the same table.txt, each run replacing the last.
        const auto r = exporte(c.options, d.chemin() / "table.txt");
        ASSERT_EQ(r.code, 0) << r.erreurs;
        ASSERT_GE(r.lignes.size(), 2u);
        // Only as many lines as the case lists are checked, each as a prefix.
        for (std::size_t i = 0; i < c.premieres.size(); ++i)
            EXPECT_EQ(r.lignes[i].rfind(c.premieres[i], 0), 0u) << r.lignes[i];
    }
}

TEST(cli_export, tableau_entier_une_colonne_par_colonne_et_fichier_windows) {
    test::dossier_temporaire d;
    const fs::path sortie = d.chemin() / "table.txt";
    // mg+meq writes both kinds, so a Ca[meq/L] column must appear next to the mg one.
    const auto r = exporte({"--values", "mg+meq"}, sortie);
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 4u); // heading and three analyses
    const auto entete = cellules(r.lignes[0]);
    EXPECT_NE(std::find(entete.begin(), entete.end(), "Ca[meq/L]"), entete.end());
    // Every row has as many cells as the heading, so no column is missing from any analysis.
    for (const auto& l : r.lignes)
        EXPECT_EQ(cellules(l).size(), entete.size()) << l;
    const std::string octets = test::lit_octets(sortie);
    // The raw bytes show é written as the single byte 0xE9 and lines ending in CRLF.
    EXPECT_NE(octets.find("Libell\xE9"), std::string::npos);
    EXPECT_NE(octets.find("\r\n1\tK1\t"), std::string::npos);
}

TEST(cli_export, erreurs_d_usage_et_de_lecture_sans_toucher_la_sortie) {
    test::dossier_temporaire d;
    const fs::path sortie = d.ecrit("table.txt", "ancien contenu");
    // Bad values of --what, --values, --r and --index, a format-a index it refuses, and --columns
    // with no file. Each must be a usage error (exit 2).
    const std::vector<std::vector<std::string>> usages = {
        {"--what", "7"}, {"--what", "4"},    {"--values", "ppm"},
        {"--r", "d"},    {"--index", "nom"}, {"--r", "a", "--index", "date"},
        {"--columns"},
    };
    for (const auto& u : usages) {
        const auto r = exporte(u, sortie);
        EXPECT_EQ(r.code, 2) << u[0] << " " << r.erreurs;
        EXPECT_NE(r.erreurs.find("usage"), std::string::npos);
    }
    // A malformed list and a missing list are read errors (exit 1), and the message names the
    // file.
    const fs::path casse = d.ecrit("casse.dls", "9\r\n1\r\n2\r\nNom\r\nx\r\n");
    for (const fs::path& liste : {casse, d.chemin() / "absente.dls"}) {
        const auto r = exporte({"--columns", texte_chemin(liste)}, sortie);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.erreurs.find(texte_chemin(liste.filename())), std::string::npos) << r.erreurs;
    }
    // After all those failures the earlier output is byte for byte the same.
    EXPECT_EQ(test::lit_octets(sortie), "ancien contenu");
    // An output whose directory is missing is a write error, exit 1.
    const auto r = exporte({}, d.chemin() / "absent" / "table.txt");
    EXPECT_EQ(r.code, 1);
}

TEST(cli_export, format_a_signale_les_coches_corrigees_et_les_doublons) {
    test::dossier_temporaire d;
    liste_colonnes l;
    l.noms = {"n", "Date", "Ca"};
    l.coches = {"x", "x", "x"};
    const fs::path p = d.chemin() / "ids.dls";
    ASSERT_TRUE(ecrit_liste_colonnes(p, l));
    // Two analyses share a date: the index "n" alone is unique, the date alone is not asked
    // for, so no duplicate; Nom becomes ticked and n, Date unticked.
    const auto r =
        exporte({"--columns", texte_chemin(p), "--r", "a", "--index", "nom"}, d.chemin() / "t.txt");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("n, Libellé et Date décochés"), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.erreurs.find("doublon"), std::string::npos) << r.erreurs;
    // Format a omits the first column's heading, so only Ca's heading remains. The row starts with
    // the Nom index, K1.
    EXPECT_EQ(r.lignes[0], "Ca[mg/L]");
    EXPECT_EQ(r.lignes[1], "K1\t100");
}

// A legacy data file of five columns (no SiO2, no result column): the computation creates
// what it needs, so the export in mmol/L converts Ca under its unit.
TEST(cli_export, fichier_ancien_sans_silice_exporte_en_mmol) {
    test::dossier_temporaire d;
    // A comma-separated legacy file with CRLF line ends and a "~" terminator line, holding one
    // analysis with Ca 40.08 mg/L.
    const fs::path ancien = d.ecrit("ancien.ond", "n,Nom,Libell\xE9,Date,Ca\r\n1,S1,,,40.08\r\n~\r\n");
    const fs::path sortie = d.chemin() / "table.txt";
    std::ostringstream out, err;
    // Calls the command directly because exporte always exports the shared fixture.
    ASSERT_EQ(lance_ondavia_cli({"export", texte_chemin(ancien), "-o", texte_chemin(sortie), "--decimal", ".",
                                 "--values", "mmol", "--what", "1"},
                                out, err),
              0)
        << err.str();
    auto lu = lit_lignes_texte(sortie);
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->lignes.size(), 2u);
    const auto entete = cellules(lu->lignes[0]);
    const auto valeurs = cellules(lu->lignes[1]);
    const auto ca = std::find(entete.begin(), entete.end(), "Ca[mmol/L]");
    ASSERT_NE(ca, entete.end()) << lu->lignes[0];
    // 40.08 mg/L divided by 40.08 gives 1 mmol/L, written with five decimals. The cell is found by
    // the heading's position.
    EXPECT_EQ(valeurs[static_cast<std::size_t>(ca - entete.begin())], "1.00000");
    // The balance is computed too.
    const auto balance = std::find(entete.begin(), entete.end(), "Balance");
    ASSERT_NE(balance, entete.end());
    EXPECT_FALSE(valeurs[static_cast<std::size_t>(balance - entete.begin())].empty());
}

} // namespace
} // namespace ondavia
