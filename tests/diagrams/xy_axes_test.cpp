// The axes of the XY diagram: value to drawing units on linear and logarithmic scales, the
// ticks of both scales, the checks that correct an axis a pass could not draw, and zoom all.
#include "core/cell_numbers.hpp"
#include "diagrams/xy/xy_axes.hpp"
#include "diagrams/xy/xy_settings.hpp"

#include <gtest/gtest.h>


namespace ondavia {
namespace {

axe_xy axe(long double mini, long double maxi, long double pas = 1, bool log = false, long double debut = 0,
           int modulo = 1) {
    axe_xy a;
    a.mini = mini;
    a.maxi = maxi;
    a.pas = pas;
    a.debut_pas = debut;
    a.modulo = modulo;
    a.logarithmique = log;
    return a;
}

TEST(xy_axes, position_d_une_valeur) {
    const struct {
        const char* nom;
        axe_xy a;
        long double v;
        int x, y;
    } cas[] = {
        {"linéaire, début", axe(0, 100), 0, 100, 900},
        {"linéaire, fin", axe(0, 100), 100, 900, 100},
        {"linéaire, milieu", axe(0, 100), 50, 500, 500},
        {"Ca 2 meq/L sur 0..4", axe(0, 4), 2, 500, 500},
        {"linéaire, hors du cadre", axe(0, 100), 200, 1700, -700},
        {"mini = maxi : étendue 1000", axe(5, 5), 505, 500, 500},
        {"moitié arrondie au pair", axe(0, 1600), 1, 100, 900}, // 0.5 → 0
        {"moitié arrondie au pair (2)", axe(0, 1600), 3, 102, 898}, // 1.5 → 2
        {"log, décade du milieu", axe(1, 100, 1, true), 10, 500, 500},
        {"log, fin", axe(1, 100, 1, true), 100, 900, 100},
        {"log, valeur nulle au bord", axe(1, 100, 1, true), 0, 100, 900},
        {"log, valeur négative au bord", axe(1, 100, 1, true), -5, 100, 900},
        {"log, minimum nul : au bord", axe(0, 100, 1, true), 10, 100, 900},
        {"log, bornes égales : au bord", axe(10, 10, 1, true), 10, 100, 900},
        {"valeur énorme tenue", axe(0, 1), 1e30L, 1000000, -1000000},
    };
    for (const auto& k : cas) {
        EXPECT_EQ(position_x(k.a, k.v), k.x) << k.nom;
        EXPECT_EQ(position_y(k.a, k.v), k.y) << k.nom;
    }
    // The mouse's inverse is linear on either scale.
    EXPECT_DOUBLE_EQ(static_cast<double>(valeur_x(axe(0, 100), 500)), 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(valeur_y(axe(-100, 100), 100)), 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(valeur_x(axe(1, 101, 1, true), 500)), 51);
}

TEST(xy_axes, graduations_lineaires) {
    // Modulo 5, step 10 from 0: only 0, 50, 100… are major (0 itself is the minimum, skipped).
    const auto g = graduations_lineaires(axe(0, 100, 10, false, 0, 5));
    ASSERT_EQ(g.size(), 10u);
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_DOUBLE_EQ(static_cast<double>(g[i].valeur), 10.0 * (i + 1));
        EXPECT_EQ(g[i].majeure, (i + 1) % 5 == 0) << i;
    }
    // The sequence passes through "déb pas" and starts at the first value not above mini.
    const auto h = graduations_lineaires(axe(1, 30, 10, false, 25));
    ASSERT_EQ(h.size(), 3u);
    EXPECT_DOUBLE_EQ(static_cast<double>(h[0].valeur), 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(h[2].valeur), 25);
    // A "déb pas" very far from the axis is not walked to.
    const auto loin = graduations_lineaires(axe(1e12L, 1e12L + 100, 10, false, 0));
    EXPECT_EQ(loin.size(), 10u);
    EXPECT_TRUE(graduations_lineaires(axe(0, 100, 0)).empty());
    EXPECT_TRUE(graduations_lineaires(axe(0, 100, -5)).empty());
}

TEST(xy_axes, marques_logarithmiques) {
    // 0.03 … 500: 0.04 … 0.09, decades 0.1, 1, 10, 100, minor marks up to 400, and the end mark
    // at 500.
    const auto m = marques_logarithmiques(axe(0.03L, 500, 1, true));
    std::vector<double> mineures, decades, fins;
    for (const auto& x : m) {
        auto& l = x.sorte == sorte_marque_log::mineure ? mineures : x.sorte == sorte_marque_log::decade ? decades : fins;
        l.push_back(static_cast<double>(x.valeur));
    }
    ASSERT_EQ(decades.size(), 4u);
    EXPECT_NEAR(decades[0], 0.1, 1e-12);
    EXPECT_NEAR(decades[3], 100, 1e-9);
    ASSERT_EQ(fins.size(), 1u);
    EXPECT_EQ(fins[0], 500);
    EXPECT_NEAR(mineures.front(), 0.04, 1e-12);
    EXPECT_NEAR(mineures[5], 0.09, 1e-12);
    EXPECT_NEAR(mineures.back(), 400, 1e-9);
    EXPECT_EQ(mineures.size(), 6u + 8 + 8 + 8 + 3);
    // Tick positions: the decade 10 of an axis 1 … 1000 lies at a third of the box.
    const axe_xy a = axe(1, 1000, 1, true);
    const auto n = marques_logarithmiques(a);
    std::vector<int> positions;
    for (const auto& x : n)
        if (x.sorte != sorte_marque_log::mineure) positions.push_back(position_x(a, x.valeur));
    EXPECT_EQ(positions, (std::vector<int>{367, 633, 900}));
    // A minor mark's number follows the label step, which grows tenfold with each decade.
    const axe_xy b = axe(1, 1000, 2, true);
    int ecrits = 0;
    for (const auto& x : marques_logarithmiques(b))
        if (x.sorte == sorte_marque_log::mineure && marque_avec_nombre(b, x)) ++ecrits;
    EXPECT_EQ(ecrits, 4 + 4 + 4); // 2, 4, 6, 8; 20 … 80; 200 … 800
}

TEST(xy_axes, corrections_d_un_axe) {
    definit_separateur_decimal('.');
    const struct {
        const char* nom;
        const char *mini, *maxi, *pas;
        bool log;
        const char *mini_attendu, *maxi_attendu, *pas_attendu;
        const char* extrait_avis; // empty: no notice
    } cas[] = {
        {"log, mini = maxi = 0", "0", "0", "1", true, "1", "100", "1", "X ! 0"},
        {"log, mini négatif", "-3", "-500", "1", true, "5", "500", "1", "X ! -3"},
        {"pas nul", "0", "100", "0", false, "0", "100", "10", "doit être supérieur à 0"},
        {"pas négatif", "0", "100", "-20", false, "0", "100", "20", "-20"},
        {"trop de graduations", "0", "1000", "0.0001", false, "0", "1000", "100", "2000"},
        {"log, bornes égales", "5", "5", "1", true, "5", "500", "1", "500"},
        {"correct", "0", "100", "10", false, "0", "100", "10", ""},
    };
    for (const auto& k : cas) {
        grille_texte axes = table_axes_xy_par_defaut();
        axes.ecrit(axe_mini, 1, k.mini);
        axes.ecrit(axe_maxi, 1, k.maxi);
        axes.ecrit(axe_pas, 1, k.pas);
        const auto avis = verifie_axe(axes, 1, k.log, 'X');
        EXPECT_EQ(axes.cellule(axe_mini, 1), k.mini_attendu) << k.nom;
        EXPECT_EQ(axes.cellule(axe_maxi, 1), k.maxi_attendu) << k.nom;
        EXPECT_EQ(axes.cellule(axe_pas, 1), k.pas_attendu) << k.nom;
        if (std::string(k.extrait_avis).empty()) {
            EXPECT_TRUE(avis.empty()) << k.nom;
        } else {
            ASSERT_FALSE(avis.empty()) << k.nom;
            EXPECT_NE(avis.front().find(k.extrait_avis), std::string::npos) << k.nom << ": " << avis.front();
        }
        // Once corrected, the axis passes the check.
        EXPECT_TRUE(verifie_axe(axes, 1, k.log, 'X').empty()) << k.nom;
    }
}

TEST(xy_axes, zoom_tout) {
    definit_separateur_decimal('.');
    const struct {
        const char *min_lu, *max_lu;
        const char *mini, *maxi, *pas;
    } cas[] = {
        {"3.2", "237", "0", "300", "30"},
        {"-8.3", "0", "-9", "0", "0.9"},
        {"1", "1070", "0", "2000", "200"},
        {"0.1", "0.5", "0", "0.6", "0.06"},
        {"-250", "1000", "-300", "2000", "200"},
        {"0", "999.99999", "0", "10000", "1000"},
    };
    for (const auto& k : cas) {
        grille_texte axes = table_axes_xy_par_defaut();
        axes.ecrit(axe_debut_pas, 1, "7");
        axes.ecrit(axe_min_lu, 1, k.min_lu);
        axes.ecrit(axe_max_lu, 1, k.max_lu);
        EXPECT_TRUE(zoom_axe(axes, 1)) << k.min_lu;
        EXPECT_EQ(axes.cellule(axe_mini, 1), k.mini) << k.min_lu << " " << k.max_lu;
        EXPECT_EQ(axes.cellule(axe_maxi, 1), k.maxi) << k.min_lu << " " << k.max_lu;
        EXPECT_EQ(axes.cellule(axe_pas, 1), k.pas) << k.min_lu << " " << k.max_lu;
        EXPECT_EQ(axes.cellule(axe_debut_pas, 1), "0");
    }
    // Nothing read, or a single value: the axis stays as it is.
    for (const auto& [a, b] : {std::pair{"", ""}, std::pair{"", "5"}, std::pair{"5", "5"}}) {
        grille_texte axes = table_axes_xy_par_defaut();
        axes.ecrit(axe_min_lu, 1, a);
        axes.ecrit(axe_max_lu, 1, b);
        EXPECT_FALSE(zoom_axe(axes, 1));
        EXPECT_EQ(axes, [&] {
            grille_texte t = table_axes_xy_par_defaut();
            t.ecrit(axe_min_lu, 1, a);
            t.ecrit(axe_max_lu, 1, b);
            return t;
        }());
    }
}

TEST(xy_axes, controle_du_pas) {
    definit_separateur_decimal('.');
    const struct {
        const char *mini, *maxi, *pas, *attendu;
    } cas[] = {
        {"0", "300", "30", "30"},   // 10 ticks: kept
        {"0", "300", "10", "30"},   // 30 ticks: corrected
        {"0", "300", "200", "30"},  // 1.5 ticks: corrected
        {"0", "300", "0", "30"},    // no division by zero
        {"0", "0", "10", "0"},      // no range: step 0, the pass's check corrects it
    };
    for (const auto& k : cas) {
        grille_texte axes = table_axes_xy_par_defaut();
        axes.ecrit(axe_mini, 2, k.mini);
        axes.ecrit(axe_maxi, 2, k.maxi);
        axes.ecrit(axe_pas, 2, k.pas);
        controle_pas(axes, 2);
        EXPECT_EQ(axes.cellule(axe_pas, 2), k.attendu) << k.pas;
    }
}

} // namespace
} // namespace ondavia
