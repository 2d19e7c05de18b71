// The Piper window's settings named by the captions of its boxes, as ondavia-cli's --set
// gives them.
#pragma once

#include "core/result.hpp"
#include "diagrams/piper/piper_drawing.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Sets the window setting whose caption is `legende` (case, surrounding blanks and a final
// "=" ignored) from `valeur`. Fails, leaving `r` as it was, for an unknown caption or a
// value the window would refuse; the message names the caption and the value.
statut applique_reglage_piper(std::string_view legende, std::string_view valeur, reglages_fenetre_piper& r);

// The captions applique_reglage_piper knows, for the usage text.
std::vector<std::string> reglages_piper_connus();

} // namespace ondavia
