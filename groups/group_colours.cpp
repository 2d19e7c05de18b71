// Group colours: defaults, colour modes and readable text colour.
#include "groups/group_colours.hpp"

#include <cmath>

namespace ondavia {

table_couleurs_groupes couleurs_groupes_par_defaut() {
    // (fill r, g, b, border r, g, b) for entries 0..30.
    static constexpr int valeurs[nb_groupes + 1][6] = {
        {255, 255, 255, 0, 0, 128},   {255, 115, 50, 112, 50, 3},   {51, 231, 101, 15, 78, 30},
        {255, 229, 61, 130, 115, 13}, {98, 127, 250, 15, 51, 190},  {248, 121, 250, 146, 0, 151},
        {254, 0, 6, 149, 2, 44},      {52, 245, 244, 10, 135, 137}, {50, 255, 115, 3, 112, 50},
        {101, 51, 231, 30, 15, 78},   {71, 145, 209, 13, 130, 115}, {250, 98, 127, 190, 15, 51},
        {6, 254, 0, 44, 149, 2},      {250, 204, 121, 151, 146, 0}, {244, 52, 245, 137, 10, 135},
        {155, 115, 50, 155, 15, 50},  {1, 231, 101, 1, 131, 101},   {155, 229, 61, 155, 129, 61},
        {0, 127, 250, 0, 27, 250},    {148, 121, 250, 148, 21, 250}, {154, 0, 6, 124, 22, 86},
        {255, 15, 50, 112, 50, 3},    {151, 31, 101, 15, 78, 30},   {255, 29, 61, 130, 115, 13},
        {98, 27, 250, 15, 51, 190},   {248, 21, 250, 146, 0, 151},  {254, 100, 6, 149, 2, 44},
        {152, 45, 244, 10, 135, 137}, {50, 55, 115, 3, 112, 50},    {121, 151, 131, 30, 15, 78},
        {71, 145, 209, 13, 130, 115},
    };
    table_couleurs_groupes t{};
    for (int g = 0; g <= nb_groupes; ++g) {
        const auto& v = valeurs[g];
        // Row g of the table becomes entry g: its first three values pack into the fill, its last
        // three into the border.
        t[static_cast<std::size_t>(g)] = {rgb(v[0], v[1], v[2]), rgb(v[3], v[4], v[5])};
    }
    return t;
}

couleurs_groupe couleurs_pour_mode(const couleurs_groupe& c, mode_couleur mode) {
    switch (mode) {
    case mode_couleur::noir_et_blanc:
        // Black and white ignores the group's colours: every group gets a white fill and a black
        // border.
        return {rgb(255, 255, 255), rgb(0, 0, 0)};
    case mode_couleur::gris: {
        // Integer mean of the fill's channels: fill (255, 115, 50) gives 420 / 3 = 140, drawn as
        // (140, 140, 140) with a black border.
        const int m = (rouge(c.fond) + vert(c.fond) + bleu(c.fond)) / 3;
        return {rgb(m, m, m), rgb(0, 0, 0)};
    }
    case mode_couleur::couleur:
        break;
    }
    // Colour mode keeps the pair as given.
    return c;
}

couleur couleur_texte_sur(couleur fond) {
    const double r = rouge(fond), g = vert(fond), b = bleu(fond);
    // Weighted root-mean-square brightness, rounded. For fill (98, 127, 250) the sum is about
    // 17710, whose root 133 gives black text; pure white gives 255.
    const long clarte = std::lround(std::sqrt(0.241 * r * r + 0.691 * g * g + 0.068 * b * b));
    return clarte >= 130 ? rgb(0, 0, 0) : rgb(255, 255, 255);
}

} // namespace ondavia
