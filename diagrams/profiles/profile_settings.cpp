// Defaults of the Schoeller-Berkaloff style table.
#include "diagrams/profiles/schoeller_settings.hpp"

#include "groups/group_colours.hpp"

namespace ondavia {

grille_texte table_style_schoeller_par_defaut() {
    // Style rows 1 to 14 take these RGB triples in order; rows 15 to 25 are black.
    static constexpr int couleurs[14][3] = {
        {152, 60, 3},  {5, 88, 30},   {120, 125, 13}, {5, 61, 190},  {136, 6, 151},
        {139, 12, 44}, {0, 145, 137}, {252, 130, 53}, {105, 48, 30}, {180, 85, 43},
        {105, 31, 190}, {236, 6, 151}, {239, 6, 44},  {100, 75, 137}};
    // Four cells per row: a heading row, then one row for each of the 25 styles.
    grille_texte t(4, 26);
    t.remplace_ligne(0, {"couleur", "n", "style tirets", "épaisseur"});
    for (int p = 1; p <= 25; ++p) {
        const couleur c = p <= 14 ? rgb(couleurs[p - 1][0], couleurs[p - 1][1], couleurs[p - 1][2])
                                  : rgb(0, 0, 0);
        // The colour is written as number text, n is left empty, the dash style is the row number,
        // and the width is 3.
        t.remplace_ligne(p, {std::to_string(c), "", std::to_string(p), "3"});
    }
    return t;
}

} // namespace ondavia
