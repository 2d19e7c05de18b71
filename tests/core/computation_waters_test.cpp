// Whole waters checked by hand from the formulas: the main computed columns of the pass.
#include "tests/core/computation_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondavia {
namespace {

// Values worked out from the formulas of the balance, the activities (WATEQ Debye-Hückel,
// A and B at 25 °C for the conductivity and at the water's temperature for the indices), the
// default constants (analytical expressions, van 't Hoff for dolomite) and the default
// species table, with H3O+ and OH- computed and the table temperature 25 °C.
struct eau_verifiee {
    const char* nom;
    test::analyse cellules;
    long double cations, anions; // meq/L
    const char* balance;
    const char* tds;                  // first field
    long double ccalc;                // µS/cm
    const char* ecart;                // cC±%
    long double force_ionique;        // mmol/L, first field of FI
    long double gamma_ca, gamma_hco3; // at the water's temperature
    long double is_calcite, phs_calcite, is_dolomite, is_gypse, log_pco2;
};

const eau_verifiee eaux[] = {
    {"karst Ca-HCO3 à 12 °C, près de l'équilibre avec la calcite",
     {{"T°C", "12"},
      {"pH", "7.2"},
      {"c25°C", "560"},
      {"Ca", "100"},
      {"Mg", "5"},
      {"Na", "5"},
      {"K", "1"},
      {"HCO3", "320"},
      {"Cl", "10"},
      {"SO4", "15"},
      {"NO3", "8"}},
     5.644593L,
     5.968006L,
     " -3%",
     "464",
     530.51L,
     "-3%",
     8.663L,
     0.679307L,
     0.908047L,
     0.06L,
     7.14L,
     -1.62L,
     -2.12L,
     -1.78L},
    {"eau gypseuse à 15 °C",
     {{"T°C", "15"},
      {"pH", "7.1"},
      {"c25°C", "2200"},
      {"Ca", "560"},
      {"Mg", "60"},
      {"Na", "15"},
      {"K", "3"},
      {"HCO3", "250"},
      {"SO4", "1500"},
      {"Cl", "20"}},
     33.610668L,
     35.892769L,
     " -3%",
     "2408",
     2739.2L,
     "+11%",
     66.808L,
     0.432982L,
     0.810125L,
     0.40L,
     6.70L,
     -0.53L,
     0.33L,
     -1.82L},
    {"eau de type mer Na-Cl à 10 °C",
     {{"T°C", "10"},
      {"pH", "8.1"},
      {"c25°C", "50000"},
      {"Na", "10770"},
      {"K", "399"},
      {"Ca", "412"},
      {"Mg", "1290"},
      {"Cl", "19350"},
      {"SO4", "2710"},
      {"HCO3", "142"},
      {"Br", "67"}},
     605.384184L,
     605.38646L,
     "+0%",
     "35140",
     49081,
     "-1%",
     696.953L,
     0.236612L,
     0.665275L,
     0.60L,
     7.50L,
     1.26L,
     0.08L,
     -3.18L},
    {"eau thermale Na-HCO3 à 60 °C",
     {{"T°C", "60"},
      {"pH", "7.8"},
      {"c25°C", "1700"},
      {"Na", "350"},
      {"K", "25"},
      {"Ca", "20"},
      {"Mg", "2"},
      {"HCO3", "600"},
      {"Cl", "150"},
      {"SO4", "80"},
      {"F", "8"}},
     17.026174L,
     16.151752L,
     "+3%",
     "1235",
     1668,
     "-1%",
     18.003L,
     0.657524L,
     0.900243L,
     0.88L,
     6.92L,
     0.85L,
     -2.04L,
     -1.78L},
};

TEST(eaux_verifiees, colonnes_principales) {
    test::separateur_point point;
    for (const auto& e : eaux) {
        SCOPED_TRACE(e.nom);
        auto b = test::banc({e.cellules});
        b.calcule();
        EXPECT_NEAR(b.nombre("Cations[meq]"), e.cations, 5e-5 * e.cations);
        EXPECT_NEAR(b.nombre("Anions[meq]"), e.anions, 5e-5 * e.anions);
        EXPECT_EQ(b.cellule("Balance"), e.balance);
        EXPECT_EQ(b.champ_de("TDS", 1), e.tds);
        EXPECT_NEAR(b.nombre("cCALC"), e.ccalc, 1e-4 * e.ccalc + 0.5);
        EXPECT_EQ(b.cellule("cC±%"), e.ecart);
        EXPECT_NEAR(b.nombre("FI"), e.force_ionique, 1e-4 * e.force_ionique);
        EXPECT_NEAR(b.nombre("Ca", 3), e.gamma_ca, 1e-5);
        EXPECT_NEAR(b.nombre("HCO3", 3), e.gamma_hco3, 1e-5);
        EXPECT_NEAR(b.nombre("IsCalcite"), e.is_calcite, 0.0051);
        EXPECT_NEAR(b.nombre("pHs calcite"), e.phs_calcite, 0.0051);
        EXPECT_NEAR(b.nombre("IsDolomite"), e.is_dolomite, 0.0051);
        EXPECT_NEAR(b.nombre("IsGypse"), e.is_gypse, 0.0051);
        EXPECT_NEAR(b.nombre("pCO2 éq.[atm]", 2), e.log_pco2, 0.0051);
    }
}

} // namespace
} // namespace ondavia
