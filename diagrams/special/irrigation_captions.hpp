// The irrigation window's settings named by their captions, as ondavia-cli draw Riverside
// --set gives them.
#pragma once

#include "core/result.hpp"
#include "diagrams/special/irrigation_drawing.hpp"

#include <string_view>

namespace ondavia {

// Sets the setting whose caption is `legende` (case, blanks around and a final "=" ignored);
// refuses an unknown caption or a value the window would refuse, naming it, and leaves `r`
// unchanged then. Choosing a diagram sets the index it takes, as the window does.
statut applique_reglage_irrigation(std::string_view legende, std::string_view valeur, reglages_irrigation& r);

} // namespace ondavia
