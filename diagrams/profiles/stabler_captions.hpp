// The Stabler window's settings named by their captions: what the window (and ondavia-cli
// draw --set) accepts, and the message that refuses the rest.
#pragma once

#include "core/result.hpp"
#include "diagrams/profiles/stabler_drawing.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Sets the setting named by `legende` (a caption of reglages_stabler_connus(), case and
// blanks around ignored, a final "=" too) from the typed `valeur`. Refuses with one message,
// leaving r unchanged, an unknown caption and a value the window would refuse ("Hauteur d'un
// élément" below 1, sizes out of range, an empty alkalinity column, a colour that is neither
// "#rrggbb" nor "r,g,b"...). A segment's caption ("Ca", "Alcalinité", "H+", ...) sets its fill
// colour; followed by " texte" ("Ca texte"), its text colour.
statut applique_reglage_stabler(std::string_view legende, std::string_view valeur,
                                reglages_fenetre_stabler& r);

// The captions applique_reglage_stabler knows, as the window writes them.
std::vector<std::string> reglages_stabler_connus();

} // namespace ondavia
