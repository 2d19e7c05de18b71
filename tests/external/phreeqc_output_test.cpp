// Reading PHREEQC's output: the real runs of the shared data against PHREEQC's own table of
// saturation indices, the failed runs, and the summary.
#include "external/phreeqc/phreeqc_output.hpp"

#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "phreeqc_test_support.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

namespace fs = std::filesystem;
using test::lit_octets;

// Splits a line at every tab and keeps empty fields: "1\t\t-0.5" gives {"1", "", "-0.5"}, a
// trailing tab adds a final empty field, and an empty line gives one empty field.
std::vector<std::string> champs_tab(const std::string& ligne) {
    std::vector<std::string> champs;
    std::size_t debut = 0;
    while (true) {
        const auto tab = ligne.find('\t', debut);
        champs.push_back(
            ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
        if (tab == std::string::npos) return champs;
        debut = tab + 1;
    }
}

TEST(sortie_phreeqc, quarante_eaux_comme_la_table_de_phreeqc) {
    const fs::path dossier = test::donnees_phreeqc();
    if (!fs::exists(dossier / "out.pqo")) GTEST_SKIP() << "no shared PHREEQC data";
    const auto& mineraux = mineraux_par_defaut();
    const sortie_phreeqc s = lit_sortie_phreeqc(lit_octets(dossier / "out.pqo"), mineraux);
    EXPECT_TRUE(s.erreurs_generales.empty());
    ASSERT_EQ(s.solutions.size(), 40u);
    EXPECT_EQ(s.solutions[0].description, "karstspringjura");
    const auto lignes = decoupe_lignes(lit_octets(dossier / "si_reference.tsv"));
    const auto entete = champs_tab(lignes[0]);
    // The reference header is a first column for the solution number, then the minerals in the
    // order of mineraux_par_defaut, so column m + 1 matches indices[m].
    ASSERT_EQ(entete.size(), mineraux.size() + 1);
    for (std::size_t m = 0; m < mineraux.size(); ++m)
        ASSERT_EQ(entete[m + 1], mineraux[m]);
    int comparees = 0, vides = 0;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].empty()) continue;
        const auto champs = champs_tab(lignes[i]);
        const int numero = std::stoi(champs[0]);
        // Reference rows are found by number, counting from 1, so the reader must keep the
        // solutions in output order with none skipped.
        const solution_lue& lue = s.solutions[static_cast<std::size_t>(numero - 1)];
        EXPECT_EQ(lue.numero, numero);
        EXPECT_TRUE(lue.reussie());
        for (std::size_t m = 0; m < mineraux.size(); ++m) {
            const std::string& attendu = champs[m + 1];
            const auto& valeur = lue.indices[m];
            // An empty reference cell means PHREEQC printed no index for that mineral, and the
            // reader must then leave the value empty too.
            if (attendu.empty()) {
                EXPECT_FALSE(valeur) << numero << " " << mineraux[m];
                ++vides;
                continue;
            }
            ASSERT_TRUE(valeur) << numero << " " << mineraux[m];
            // Values may differ by half a hundredth, and the extra 1e-9 absorbs the binary error
            // of stod: 0.13 against 0.125 differs by exactly 0.005 and still passes.
            EXPECT_LE(std::fabs(std::stod(*valeur) - std::stod(attendu)), 0.005 + 1e-9)
                << numero << " " << mineraux[m];
            ++comparees;
        }
    }
    // Every cell of the 40 rows is either compared or counted empty, which takes 16 minerals per
    // row; 24 of the 640 cells are expected to be empty.
    EXPECT_EQ(comparees + vides, 40 * 16);
    EXPECT_EQ(vides, 3 * 4 + 12);
}

TEST(sortie_phreeqc, erreur_de_donnees_avant_toute_solution) {
    const fs::path fichier = test::donnees_phreeqc() / "failing" / "out.pqo";
    if (!fs::exists(fichier)) GTEST_SKIP() << "no shared PHREEQC data";
    const sortie_phreeqc s = lit_sortie_phreeqc(lit_octets(fichier), mineraux_par_defaut());
    // A data error stops PHREEQC before any solution block, so the reader keeps its first ERROR
    // line among the general errors and returns no solution.
    EXPECT_TRUE(s.solutions.empty());
    ASSERT_FALSE(s.erreurs_generales.empty());
    EXPECT_EQ(s.erreurs_generales.front(),
              "ERROR: Concentration data error for ca in solution input.");
}

TEST(sortie_phreeqc, solution_qui_ne_converge_pas) {
    const fs::path fichier = test::donnees_phreeqc() / "failing_convergence" / "out.pqo";
    if (!fs::exists(fichier)) GTEST_SKIP() << "no shared PHREEQC data";
    const sortie_phreeqc s = lit_sortie_phreeqc(lit_octets(fichier), mineraux_par_defaut());
    // Only solutions 26 and 27 appear: 26 succeeded, with its Calcite index at position 2 of the
    // default list, while 27 keeps its description and ends on the convergence ERROR line.
    ASSERT_EQ(s.solutions.size(), 2u);
    EXPECT_EQ(s.solutions[0].numero, 26);
    EXPECT_TRUE(s.solutions[0].reussie());
    EXPECT_EQ(*s.solutions[0].indices[2], "0.56"); // Calcite
    EXPECT_EQ(s.solutions[1].numero, 27);
    EXPECT_EQ(s.solutions[1].description, "thermalgranitealkaline");
    ASSERT_FALSE(s.solutions[1].reussie());
    EXPECT_EQ(s.solutions[1].erreurs.back(),
              "ERROR: Model failed to converge for initial solution  27.");
}

// A small output: CR LF lines, "Sepiolite" beside "Sepiolite(d)", a phase without a number,
// the last block running to the end, and nothing read after the batch-reaction banner.
constexpr const char* petite_sortie =
    "\tSOLUTION 1 Initial solution echo\r\n"
    "Initial solution 1.\tun\r\n\r\n"
    "---------Saturation indices--------\r\n\r\n"
    "  Phase               SI** log IAP   log K(298 K,   1 atm)\r\n\r\n"
    "  Calcite           0.13     -8.28   -8.41  CaCO3\r\n"
    "  Sepiolite(d)     -9.03      9.63   18.66  Mg2Si3O7.5OH:3H2O\r\n"
    "  Sepiolite        -6.56      9.63   16.19  Mg2Si3O7.5OH:3H2O\r\n"
    "  Gypsum           n/a\r\n\r\n"
    "**For a gas, SI = log10(fugacity).\r\n"
    "  Halite           -1.00\r\n"
    "Initial solution 2.\tdeux  mots\r\n"
    "---------Saturation indices--------\r\n"
    "  Calcite          -0.50     -8.28   -8.41  CaCO3\r\n"
    "Beginning of batch-reaction calculations.\r\n"
    "Initial solution 3.\ttrois\r\n";

TEST(sortie_phreeqc, petite_sortie) {
    const std::vector<std::string> mineraux = {"Calcite", "Sepiolite", "Sepiolite(d)", "Gypsum",
                                               "Halite"};
    const sortie_phreeqc s = lit_sortie_phreeqc(petite_sortie, mineraux);
    // Solution 3 follows the batch-reaction banner and is not read, so only two blocks come back.
    ASSERT_EQ(s.solutions.size(), 2u);
    const auto& un = s.solutions[0];
    EXPECT_EQ(un.description, "un");
    EXPECT_EQ(*un.indices[0], "0.13");
    // Names are matched whole: Sepiolite takes -6.56 from its own line rather than -9.03 from
    // Sepiolite(d) above it, and each value lands at the list's position, not the output's.
    EXPECT_EQ(*un.indices[1], "-6.56");
    EXPECT_EQ(*un.indices[2], "-9.03");
    // Gypsum's "n/a" gives no value at all instead of text.
    EXPECT_FALSE(un.indices[3]);
    EXPECT_FALSE(un.indices[4]); // after the section's end
    // The description keeps its inner double space and loses the CR of the CR LF ending.
    EXPECT_EQ(s.solutions[1].description, "deux  mots");
    EXPECT_EQ(*s.solutions[1].indices[0], "-0.50");
}

TEST(resume_phreeqc, sans_solution_vide) {
    // With no "Initial solution" line there is nothing to summarise, even though an ERROR line is
    // present.
    EXPECT_TRUE(resume_phreeqc("rien\nERROR: x\n").empty());
}

TEST(resume_phreeqc, en_tete_composition_et_indices_sans_especes) {
    const std::string sortie = "\techo\n"
                               "Initial solution 1.\tun\n\n"
                               "------Solution composition------\n"
                               "\tCa  2.4e-03\n"
                               "------Distribution of species------\n"
                               "   OH-  6.8e-08\n\n"
                               "------Saturation indices------\n"
                               "  Calcite   0.13\n"
                               "Initial solution 2.\tdeux\n"
                               "------Distribution of species------\n"
                               "   H+  4e-08\n"
                               "------Saturation indices------\n"
                               "  Calcite   -0.20";
    // Each solution opens with 90 underscores, a blank line, its header and a blank line. Each
    // kept section header gets the solution's " N.\tdescription" prefix, while the species
    // sections and the echo before the first solution are dropped. A block followed by another
    // closes with 90 equals signs and two blank lines.
    const std::vector<std::string> attendu = {
        std::string(90, '_'),
        "",
        "Initial solution 1.\tun",
        "",
        " 1.\tun------Solution composition------",
        "\tCa  2.4e-03",
        " 1.\tun------Saturation indices------",
        "  Calcite   0.13",
        std::string(90, '='),
        "",
        "",
        std::string(90, '_'),
        "",
        "Initial solution 2.\tdeux",
        " 2.\tdeux------Saturation indices------",
        "  Calcite   -0.20",
    };
    EXPECT_EQ(resume_phreeqc(sortie), attendu);
}

} // namespace
} // namespace ondavia
