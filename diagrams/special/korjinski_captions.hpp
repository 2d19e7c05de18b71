// The Korjinski window's settings named by their captions, as ondavia-cli draw Korj --set
// gives them.
#pragma once

#include "core/result.hpp"
#include "diagrams/special/korjinski_drawing.hpp"

#include <string_view>

namespace ondavia {

// Sets the setting whose caption is `legende` (case, blanks around and a final "=" ignored);
// refuses an unknown caption or a value the window would refuse, naming it, and leaves `r`
// unchanged then. Choosing the X or Y variable writes its text into the axis title, as the
// window does.
statut applique_reglage_korjinski(std::string_view legende, std::string_view valeur, reglages_korjinski& r);

} // namespace ondavia
