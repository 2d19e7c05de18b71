// ondavia-cli classify: analyses computed then given the group of their ternary zone; zone
// files it cannot use and usage errors, with the previous output kept.
#include "cli/cli_commands.hpp"
#include "core/text_file.hpp"
#include "diagrams/piper/ternary_zones.hpp"
#include "io/data_file.hpp"

#include "tests/support/temp_dir.hpp"
#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Runs the classify command, mostly in-process through test::lance and once as the built
// executable, and checks the group each analysis gets from a ternary zone file. groupes_de reads
// an output .ond back into a document and returns its Groupe column, one entry per analysis
// starting at row 1. The tests cover the shipped facies zones applied to the five fixture waters,
// usage errors that must end with code 2 and write nothing, damaged zone files that end with code
// 1 and leave an existing output untouched, and zone groups above 30, which are still written but
// reported.
const fs::path source = fs::path(ONDAVIA_SOURCE_DIR);
const fs::path eaux = fs::path(ONDAVIA_FIXTURES) / "cli" / "classement" / "eaux.ond";
const fs::path facies = source / "data" / "zones" / "facies_hydrochimiques.ternaire.txt";

using execution = test::execution_cli;
using test::lance;

// doc is filled by the read, so callers can then inspect its legend and Piper style tables. A
// failed read is reported through EXPECT, and the function still returns whatever the table holds.
std::vector<std::string> groupes_de(const fs::path& fichier, document_ondavia& doc) {
    auto lu = lit_fichier_donnees(texte_chemin(fichier), true, doc);
    EXPECT_TRUE(lu) << lu.message();
    std::vector<std::string> g;
    // Rows count from 1, so for the five-analysis fixture index 1 of the result is row 2.
    const int c = doc.table.cherche_colonne("Groupe");
    for (int ligne = 1; ligne <= doc.table.nb_analyses(); ++ligne)
        g.push_back(doc.table.cellule(c, ligne));
    return g;
}

TEST(cli_classify, facies_des_eaux_et_legendes) {
    test::dossier_temporaire d;
    const fs::path sortie = d / "classees.ond";
    const auto r = lance({"classify", "--zones", texte_chemin(facies), texte_chemin(eaux), "-o",
                          texte_chemin(sortie), "--decimal", "."});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    // Four of the five analyses land in a zone, none fall outside (those would get group 30), and
    // one has no value.
    EXPECT_NE(
        r.erreurs.find(
            "4 analyse(s) classée(s) dans une zone, 0 hors des zones (groupe 30), 1 sans valeur"),
        std::string::npos)
        << r.erreurs;
    document_ondavia doc;
    // Karst: Ca-HCO3; sea water: Na-Cl; sodium bicarbonate water; gypsum water: Ca-Cl/SO4;
    // the empty analysis keeps its group.
    EXPECT_EQ(groupes_de(sortie, doc), (std::vector<std::string>{"1", "4", "2", "3", "7"}));
    // The zone names become labels: row g of the legends and of the Piper style table carries the
    // name of group g.
    EXPECT_EQ(doc.legendes.cellule(1, 1), "Ca-HCO3");
    EXPECT_EQ(doc.legendes.cellule(1, 4), "Na-Cl");
    EXPECT_EQ(doc.piper.style.cellule(2, 3), "Ca-Cl/SO4");
    // The computation ran: the sums that the zone file reads are in the output.
    EXPECT_FALSE(doc.table.cellule(doc.table.cherche_colonne("Na+K"), 2).empty());
}

TEST(cli_classify, par_l_executable) {
    test::dossier_temporaire d;
    const fs::path sortie = d / "classees.ond";
    // Single quotes keep the paths whole in the shell line, and the error output is discarded, so
    // only the process status is checked.
    const std::string env = "ONDAVIA_HOME='" + d.chemin().string() + "' ";
    const std::string commande = env + ONDAVIA_CLI + " classify --zones '" + facies.string() +
                                 "' '" + eaux.string() + "' -o '" + sortie.string() +
                                 "' 2>/dev/null";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    document_ondavia doc;
    EXPECT_EQ(groupes_de(sortie, doc)[1], "4");
    const std::string sans_zones = env + ONDAVIA_CLI + " classify '" + eaux.string() + "' -o '" +
                                   sortie.string() + "' 2>/dev/null";
    // WEXITSTATUS takes the exit code out of system's status; leaving out --zones must give 2.
    EXPECT_EQ(WEXITSTATUS(std::system(sans_zones.c_str())), 2);
}

TEST(cli_classify, erreurs_d_usage) {
    test::dossier_temporaire d;
    const std::string sortie = texte_chemin(d / "s.ond");
    const std::string zones = texte_chemin(facies), entree = texte_chemin(eaux);
    // Each case pairs some arguments with part of the expected message. Every case must exit with
    // 2 and never create s.ond.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cas[] = {
        {{"classify", entree, "-o", sortie}, "classify demande --zones FILE.ternaire.txt"},
        {{"classify", "--zones", zones, entree}, "classify demande -o OUTPUT.ond"},
        {{"classify", entree, "-o", sortie, "--zones"}, "--zones demande un fichier de zones"},
        {{"compute", entree, "--zones", zones}, "option inconnue pour compute : --zones"},
        {{"classify", "--zones", zones, entree, "-o", texte_chemin(d / "s.png")},
         "extension de sortie inconnue"},
    };
    for (const auto& c : cas) {
        const auto r = lance(c.arguments);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_FALSE(fs::exists(sortie));
    }
}

TEST(cli_classify, fichiers_de_zones_inutilisables_sortie_intacte) {
    auto lu = lit_lignes_texte(facies);
    ASSERT_TRUE(lu) << lu.message();
    const std::vector<std::string> bonnes = lu->lignes;
    // Finds the position of the first line exactly equal to texte, which locates each keyword line
    // of the zone file.
    const auto rang = [](const std::vector<std::string>& l, const char* texte) {
        return static_cast<std::size_t>(std::find(l.begin(), l.end(), texte) - l.begin());
    };
    // abime damages a copy of the good lines. message is the text expected right after "Le fichier
    // <path>".
    const struct {
        const char* nom;
        std::function<void(std::vector<std::string>&)> abime;
        std::string message; // after the file name
    } cas[] = {
        {"une seule zone", [&](auto& l) { l[rang(l, "& nombre") + 2] = "1"; },
         ", ligne 51 : Il n'y a qu'une seule zone définie, l'affectation est inutile..."},
        {"mot-cle manquant", [&](auto& l) { l[rang(l, "& grandeurs")] = "& grandeur"; },
         " : le mot-clé « & grandeurs » manque"},
        {"plus de 10 droites", [&](auto& l) { l[rang(l, "& nombre") + 1] = "12"; },
         ", ligne 50 : 12 droites : un diagramme ternaire en compte au plus 10"},
        {"grandeur sans colonne", [&](auto& l) { l[rang(l, "& grandeurs") + 2] = "Sodium"; },
         ", ligne 21 : grandeur 2 non trouvée <Sodium>"},
        {"nombre illisible", [&](auto& l) { l[rang(l, "& points") + 2] = "50,640,950,six cent"; },
         ", ligne 69 : Y2 de la droite 2 : <six cent> n'est pas un nombre"},
    };
    test::dossier_temporaire d;
    // The output exists beforehand, so each failure can be shown to leave its bytes unchanged.
    const fs::path sortie = d.ecrit("sortie.ond", "ancien contenu");
    for (const auto& c : cas) {
        std::vector<std::string> l = bonnes;
        c.abime(l);
        // Every case rewrites the same zone file path, so the next case replaces the previous
        // damage.
        const fs::path zones = d / "abime.ternaire.txt";
        ASSERT_TRUE(ecrit_lignes_texte(zones, l));
        const auto r = lance({"classify", "--zones", texte_chemin(zones), texte_chemin(eaux), "-o",
                              texte_chemin(sortie)});
        // A zone file that cannot be used ends with 1, not with the usage code 2.
        EXPECT_EQ(r.code, 1) << c.nom;
        EXPECT_NE(r.erreurs.find("Le fichier <" + texte_chemin(zones) + ">" + c.message),
                  std::string::npos)
            << c.nom << " : " << r.erreurs;
        EXPECT_EQ(test::lit_octets(sortie), "ancien contenu") << c.nom;
    }
    // A missing zone file is treated like a damaged one: code 1 and the old output kept.
    const auto absent = lance({"classify", "--zones", texte_chemin(d / "absent.ternaire.txt"),
                               texte_chemin(eaux), "-o", texte_chemin(sortie)});
    EXPECT_EQ(absent.code, 1);
    EXPECT_NE(absent.erreurs.find("absent.ternaire.txt> n'existe pas"), std::string::npos)
        << absent.erreurs;
    EXPECT_EQ(test::lit_octets(sortie), "ancien contenu");
}

TEST(cli_classify, groupes_au_dela_de_30_signales) {
    // A set-up just detected numbers its surfaces up to their count: above 30 with many
    // lines. The analyses are classified, and the command says they will not be drawn.
    auto t = lire_ternaire(facies);
    ASSERT_TRUE(t) << t.message();
    // Renumbering group 4 to 33 moves only the sea water, which was group 4 in the first test, so
    // exactly one analysis is reported above 30.
    for (auto& z : t->zones)
        if (z.groupe == 4) z.groupe = 33;
    test::dossier_temporaire d;
    const fs::path zones = d / "detectees.ternaire.txt";
    ASSERT_TRUE(sauve_ternaire(zones, *t));
    const fs::path sortie = d / "s.ond";
    const auto r = lance({"classify", "--zones", texte_chemin(zones), texte_chemin(eaux), "-o",
                          texte_chemin(sortie)});
    // Groups above 30 do not fail the command: it still ends with 0 and writes the file.
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find(
                  "1 analyse(s) dans le groupe 33, au-delà de 30 : elles ne seront pas dessinées"),
              std::string::npos)
        << r.erreurs;
    document_ondavia doc;
    EXPECT_EQ(groupes_de(sortie, doc)[1], "33");
}

} // namespace
} // namespace ondavia
