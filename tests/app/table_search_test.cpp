// Finding an analysis by name or label; the frozen columns after a heading double click.
#include "app/table_search.hpp"

#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(recherche, suivant_et_precedent) {
    document_ondavia d = test::document_exemple(5);
    auto& t = d.table;
    t.ecrit(t.cherche_colonne("Libellé"), 2, "Source du Lez");
    t.ecrit(t.cherche_colonne("Nom"), 4, "lez aval");
    const struct {
        const char* texte;
        int courante;
        bool bas;
        std::optional<int> trouvee;
    } cas[] = {
        {"lez", 0, true, 2},        {" LEZ ", 2, true, 4},     {"lez", 4, true, std::nullopt},
        {"lez", 5, false, 4},       {"Lez", 4, false, 2},      {"s3", 1, true, 3},
        {"", 0, true, std::nullopt}, {"   ", 0, true, std::nullopt},
    };
    // The search ignores case and outer spaces, matches the Nom or Libellé text, skips the current
    // row and does not wrap around: from row 4 downwards, "lez" finds nothing. Empty or blank text
    // finds nothing.
    for (const auto& c : cas)
        EXPECT_EQ(cherche_analyse(t, c.texte, c.courante, c.bas), c.trouvee) << c.texte << " " << c.courante;
    EXPECT_FALSE(cherche_analyse(table_analyses{}, "a", 0, true));
}

TEST(colonnes_figees, double_clic_sur_les_entetes) {
    const struct {
        int figees, colonne, attendu;
    } cas[] = {
        {1, 2, 3}, {3, 2, 2}, {2, 2, 3}, {0, 0, 1}, {1, 0, 0}, {5, 4, 4}, {0, 4, 5}, {2, 5, 2}, {2, -1, 2},
    };
    // A double click on column c inside the frozen part freezes c columns, and from c upwards it
    // freezes c + 1. Column 5 with two columns frozen, and column -1, leave the count as it is.
    for (const auto& c : cas)
        EXPECT_EQ(figees_apres_double_clic(c.figees, c.colonne), c.attendu) << c.figees << " " << c.colonne;
}

} // namespace
} // namespace ondavia
