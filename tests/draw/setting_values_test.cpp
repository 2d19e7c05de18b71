// Settings typed as text: captions, booleans, integers, reals and colours, and what is refused.
#include "draw/setting_values.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(valeurs_de_reglages, lues_ou_refusees) {
    // Surrounding spaces and the trailing "=" are dropped, and the letters are lowered: "  Max
    // (MEQ) = " becomes "max (meq)".
    EXPECT_EQ(normalise_reglage("  Max (MEQ) = "), "max (meq)");
    EXPECT_EQ(normalise_reglage("\xC3\x89" "cart"), "\xC3\xA9" "cart"); // "Écart" is "écart"
    bool b = false;
    EXPECT_TRUE(lit_booleen_reglage(" oui ", b) && b);
    // Empty text is read as false rather than refused.
    EXPECT_TRUE(lit_booleen_reglage("", b) && !b);
    EXPECT_FALSE(lit_booleen_reglage("peut-être", b));
    int n = 7;
    EXPECT_TRUE(lit_entier_reglage("-12", n) && n == -12);
    for (const char* refus : {"", "1.5", "12x", "100000"}) EXPECT_FALSE(lit_entier_reglage(refus, n)) << refus;
    long double x = 0;
    // A comma is taken as the decimal point; a second comma, as in "1,5,2", is refused.
    EXPECT_TRUE(lit_reel_reglage("0,5", x) && x == 0.5L);
    EXPECT_TRUE(lit_reel_reglage("1e-3", x));
    for (const char* refus : {"", "inf", "nan", "1,5,2", "abc"}) EXPECT_FALSE(lit_reel_reglage(refus, x)) << refus;
    couleur c{};
    EXPECT_TRUE(lit_couleur_reglage("#0A2087", c) && c == rgb(10, 32, 135));
    EXPECT_TRUE(lit_couleur_reglage("10,32,135", c) && c == rgb(10, 32, 135));
    // A colour is "#" with six hex digits, or three decimal parts each from 0 to 255.
    for (const char* refus : {"#12345", "256,0,0", "1,2", "1,2,3,4"}) EXPECT_FALSE(lit_couleur_reglage(refus, c)) << refus;
}

} // namespace
} // namespace ondavia
