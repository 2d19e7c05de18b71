// Numbers written with patterns of optional decimals.
#include "core/cell_numbers.hpp"
#include "core/number_patterns.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Values are rounded half away from zero at the given number of decimals, and trailing zeros and a
// bare point are dropped. A result that rounds to zero loses its sign, so -0.001 at 2 decimals
// gives "0". 1e17 is still written in full, while 1e20 and beyond switch to mantissa, E, exponent.
TEST(motif, decimales_facultatives_arrondies_loin_de_zero) {
    const struct {
        long double x;
        int decimales;
        const char* attendu;
    } cas[] = {
        {-1.4679398914L, 2, "-1.47"},  {-16.54L, 2, "-16.54"},   {2.5L, 2, "2.5"},
        {3.0L, 4, "3"},                {1.005L, 2, "1.01"},      {-1.005L, 2, "-1.01"},
        {0.125L, 2, "0.13"},           {0.5L, 0, "1"},           {-0.5L, 0, "-1"},
        {9.999L, 2, "10"},             {0.996L, 2, "1"},         {123456.789L, 0, "123457"},
        {-0.001L, 2, "0"},             {0, 4, "0"},              {1e-10L, 10, "0.0000000001"},
        {5e-11L, 10, "0.0000000001"},  {4e-11L, 10, "0"},        {1e-300L, 10, "0"},
        {0.0340452L, 10, "0.0340452"}, {1e17L, 2, "100000000000000000"},
        {1e20L, 2, "1E20"},            {-1.5e20L, 4, "-1.5E20"}, {1e4000L, 10, "1E4000"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(formate_motif(c.x, c.decimales), c.attendu) << static_cast<double>(c.x) << " " << c.decimales;
}

TEST(motif, separateur_de_la_table) {
    // The decimal separator is a global setting that formate_motif also uses inside the E form. It
    // is set back to '.' at the end so that later tests see the default.
    definit_separateur_decimal(',');
    EXPECT_EQ(formate_motif(-1.4679L, 2), "-1,47");
    EXPECT_EQ(formate_motif(-10.32885L, 4), "-10,3289");
    EXPECT_EQ(formate_motif(2.5e25L, 2), "2,5E25");
    definit_separateur_decimal('.');
}

} // namespace
} // namespace ondavia
