// Group colours: the shared table of 31 (fill, border) pairs, colour modes and the text
// colour readable on a group colour.
#pragma once

#include <array>
#include <cstdint>

namespace ondavia {

// A colour as the data file stores it: blue * 65536 + green * 256 + red.
using couleur = std::int32_t;

constexpr couleur rgb(int r, int g, int b) { return b * 65536 + g * 256 + r; }
constexpr int rouge(couleur c) { return c & 0xFF; }
constexpr int vert(couleur c) { return (c >> 8) & 0xFF; }
constexpr int bleu(couleur c) { return (c >> 16) & 0xFF; }

struct couleurs_groupe {
    couleur fond = 0;
    couleur bord = 0;
    bool operator==(const couleurs_groupe&) const = default;
};

inline constexpr int nb_groupes = 30;

// Entry 0 serves analyses without a group; entries 1..30 the groups.
using table_couleurs_groupes = std::array<couleurs_groupe, nb_groupes + 1>;

// The default colours of entries 0..30.
table_couleurs_groupes couleurs_groupes_par_defaut();

// Colour modes of the symbol diagrams: 0 colour, 1 black and white, 2 grey.
enum class mode_couleur { couleur = 0, noir_et_blanc = 1, gris = 2 };

// The (fill, border) with which a group is drawn in a colour mode.
couleurs_groupe couleurs_pour_mode(const couleurs_groupe& c, mode_couleur mode);

// Black text on a fill whose brightness is at least 130, white otherwise.
couleur couleur_texte_sur(couleur fond);

} // namespace ondavia
