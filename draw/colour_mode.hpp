// Colour modes of the diagrams: how a colour is drawn in colour, black and white or grey.
#pragma once

#include "groups/group_colours.hpp"

#include <optional>
#include <string_view>

namespace ondavia {

// A colour through a mode: colour keeps it; black and white keeps white and turns every
// other colour black; grey gives each channel (R + G + B) div 3.
couleur applique_mode(couleur c, mode_couleur mode);

// The mode of a colour-mode caption, by its first letter (case ignored): "n" black and
// white ("n && b", "noir et blanc"), "g" grey, anything else colour.
mode_couleur mode_depuis_libelle(std::string_view libelle);

// The mode of the item position in a colour-mode choice: 1 black and white, 2 grey, any
// other item (colour, transparent, "couleur groupe") colour. The group colours of symbols
// follow the position; windows should use it for every colour so both rules agree.
mode_couleur mode_depuis_position(int item);

// The mode named on the command line: "couleur", "nb" or "gris"; none for anything else.
std::optional<mode_couleur> lit_mode_couleur(std::string_view nom);

} // namespace ondavia
