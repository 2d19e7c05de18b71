// The titration window's settings named by their captions, as ondavia-cli draw pH --set gives
// them: the boxes of the window and the cells of its range table ("mini v", "pas pH"...).
#pragma once

#include "core/result.hpp"
#include "diagrams/special/titration_drawing.hpp"

#include <string_view>

namespace ondavia {

struct options_titration {
    reglages_titration r;
    affichage_titration a;
};

// Sets the setting whose caption is `legende` (case, blanks around and a final "=" ignored)
// from `valeur`; refuses an unknown caption or a value the window would refuse, naming it,
// and leaves `o` unchanged then. A pKa or "pH initial" caption takes a number (the box,
// checked) or a yes/no (the check box).
statut applique_reglage_titration(std::string_view legende, std::string_view valeur, options_titration& o);
// True when `legende` names a setting (compared as applique_reglage_titration compares it).
bool legende_titration_connue(std::string_view legende);

} // namespace ondavia
