// Comma text in both directions.
#include "core/comma_text.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

using cellules = std::vector<std::string>;

TEST(comma_text, lecture) {
    const struct {
        const char* ligne;
        cellules attendu;
    } cas[] = {
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"  a , b ", {"a", "b"}},
        {"\"x, y\",\"dit \"\"oui\"\"\"", {"x, y", "dit \"oui\""}},
        {"a b", {"a", "b"}},                  // a blank ends an unquoted cell
        {"\"ab\"cd,e", {"ab", "cd", "e"}},    // text after a closing quote is a new cell
        {"\"non fermé", {"non fermé"}},
        {"\"\"", {""}},
        {"", {}},
        {"Libellé,T°C", {"Libellé", "T°C"}},
    };
    for (const auto& c : cas) EXPECT_EQ(lit_comma_text(c.ligne), c.attendu) << c.ligne;
}

TEST(comma_text, ecriture_cite_ce_qu_il_faut) {
    EXPECT_EQ(ecrit_comma_text({"a", "b c", "", "x,y", "q\"r", "t\tu", "é"}),
              "a,\"b c\",,\"x,y\",\"q\"\"r\",\"t\tu\",é");
    EXPECT_EQ(ecrit_comma_text({""}), "\"\"");
    EXPECT_EQ(ecrit_comma_text({"", ""}), ",");
    // A line break inside a cell would split the row: it is written as a space.
    EXPECT_EQ(ecrit_comma_text({"deux\r\nlignes", "b"}), "\"deux  lignes\",b");
}

TEST(comma_text, aller_retour) {
    const cellules lignes[] = {
        {"1", "Source de l'Orbe", "Vallée, \"haute\"", "", " ", "  espaces  ", "\t", "12,5 | 0,5", "é°±"},
        {"", "", "x"},
        {"Ryznar\tR-tendance\tLangelier\tL-tendance", "pCO2 éq.[atm]"},
    };
    for (const auto& l : lignes) {
        auto lu = lit_comma_text(ecrit_comma_text(l));
        lu.resize(l.size()); // trailing empty cells come back as missing fields
        EXPECT_EQ(lu, l);
    }
}

} // namespace
} // namespace ondavia
