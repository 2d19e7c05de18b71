// The Stiff window's settings named by their captions: what the window (and ondavia-cli draw
// --set) accepts, and the message that refuses the rest.
#pragma once

#include "core/result.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// Largest "Max (meq) " and "Pas (meq)" accepted, meq/L.
inline constexpr double max_meq_maximum = 1e6;

// Sets the setting named by `legende` (a caption of reglages_stiff_connus(), case and blanks
// around ignored, a final "=" too) from the typed `valeur`. Refuses with one message, leaving
// r unchanged, an unknown caption, a value the window would refuse (not a number, "Max (meq)"
// or "Pas (meq)" not above 0, sizes out of range, an interline below 10 units...) and a
// "Max (meq)" or "Pas (meq)" that would give more than 500 scale steps with the other one.
statut applique_reglage_stiff(std::string_view legende, std::string_view valeur,
                              reglages_fenetre_stiff& r);

// Several settings at once (a window's "Valider", the --set options of a command): each is
// read as applique_reglage_stiff reads it, the number of scale steps is checked once all are
// set, so their order does not matter. On refusal r is unchanged.
statut applique_reglages_stiff(const std::vector<std::pair<std::string, std::string>>& reglages,
                               reglages_fenetre_stiff& r);

// The captions applique_reglage_stiff knows, as the window writes them.
std::vector<std::string> reglages_stiff_connus();

} // namespace ondavia
