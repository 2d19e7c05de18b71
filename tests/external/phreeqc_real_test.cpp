// The round trip with a real PHREEQC: `phreeqc` on the PATH, else the shared copy; skipped
// when neither exists.
#include "app/platform/program_run.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_run.hpp"
#include "phreeqc_test_support.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> phreeqc_reel() {
    if (auto p = cherche_programme("phreeqc")) return p;
    const fs::path partage = fs::path(ONDAVIA_PARTAGE) / "tools" / "phreeqc" / "phreeqc";
    if (cherche_programme(partage.string())) return partage;
    return std::nullopt;
}

struct phreeqc_reel_lot : ::testing::Test {
    test::dossier_temporaire d;
    lanceur_du_systeme lanceur;
    demande_lot_phreeqc demande;
    void SetUp() override {
        const auto programme = phreeqc_reel();
        if (!programme) GTEST_SKIP() << "no PHREEQC on the PATH nor in the shared tools";
        if (!fs::exists(test::donnees_phreeqc() / "waters40.ond"))
            GTEST_SKIP() << "no shared PHREEQC data";
        demande.dossier = d.chemin();
        demande.programme = programme->string();
        demande.base = fs::path(ONDAVIA_DONNEES) / base_phreeqc_par_defaut;
        demande.mineraux = mineraux_par_defaut();
    }
};

TEST_F(phreeqc_reel_lot, quarante_eaux) {
    table_analyses table = test::table_de(test::donnees_phreeqc() / "waters40.ond");
    const entree_phreeqc entree = prepare_entree_phreeqc(table, {});
    auto bilan = lance_lot_phreeqc(entree, demande, lanceur);
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->calculees, 40);
    EXPECT_EQ(bilan->executions, 1);
    // Calcite of water 1 as PHREEQC's own table gives it (its output rounds to 2 decimals).
    const auto& calcite = bilan->indices.lignes[0].indices[2];
    ASSERT_TRUE(calcite);
    EXPECT_NEAR(std::stod(*calcite), 0.1331, 0.005);
    EXPECT_EQ(ecrit_indices_table(table, bilan->indices), 16);
    EXPECT_FALSE(table.cellule(table.cherche_colonne("SI Quartz"), 40).empty());
    EXPECT_TRUE(fs::exists(d / "resume.pq"));
}

// Water 27 with its alkalinity from HCO3 alone fails to converge: PHREEQC stops there, the
// program runs it again on 28, and only 27 is lost.
TEST_F(phreeqc_reel_lot, une_eau_qui_ne_converge_pas_ne_coute_rien_aux_autres) {
    table_analyses table = test::table_de(test::donnees_phreeqc() / "waters40.ond");
    const int co3 = table.cherche_colonne("CO3");
    ASSERT_GE(co3, 0);
    table.ecrit(co3, 27, "");
    options_entree_phreeqc o;
    o.premiere = 26;
    o.derniere = 28;
    const entree_phreeqc entree = prepare_entree_phreeqc(table, o);
    ASSERT_EQ(entree.solutions.size(), 3u);
    auto bilan = lance_lot_phreeqc(entree, demande, lanceur);
    ASSERT_TRUE(bilan.ok()) << bilan.message();
    EXPECT_EQ(bilan->executions, 2);
    EXPECT_EQ(bilan->calculees, 2);
    ASSERT_EQ(bilan->echecs.size(), 1u);
    EXPECT_EQ(bilan->echecs[0].ligne_table, 27);
    EXPECT_NE(bilan->echecs[0].raison.find("failed to converge"), std::string::npos)
        << bilan->echecs[0].raison;
    EXPECT_TRUE(bilan->indices.lignes[2].calculee);
}

} // namespace
} // namespace ondavia
