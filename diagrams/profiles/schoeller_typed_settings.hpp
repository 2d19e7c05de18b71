// Settings of the Schoeller-Berkaloff window typed as text, named by the window's captions:
// what the window's boxes and `ondavia-cli draw Schoeller --set CAPTION=VALUE` hand over.
#pragma once

#include "core/result.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Sets the setting named by `caption` from the typed `value`. Captions are compared without
// the blanks around them, without case, with or without their accents and with or without a
// final "=" ("échelle haut", "ECHELLE HAUT", "cellule vide (meq)"). A value the window would
// refuse leaves `r` unchanged and gives one message (from the catalogue) naming the caption
// and the value: an unknown caption, a yes/no that is not one, an integer out of its range,
// a scale value that is not a finite number from 0.000001 to 1000000 meq/L or that would put
// the bottom at or above the top, an unknown label kind or colour mode, an empty font name.
statut applique_reglage_schoeller(std::string_view caption, std::string_view value,
                                  reglages_fenetre_schoeller& r);

// Both scale boxes at once (the window's "Valider"): the pair is checked together, so a scale
// can move past its former bounds in one step. `r` is unchanged on refusal.
statut applique_echelle_schoeller(std::string_view bas, std::string_view haut,
                                  reglages_fenetre_schoeller& r);

// The captions applique_reglage_schoeller knows, as the window writes them.
std::vector<std::string> reglages_schoeller_connus();

// A typed decimal number: blanks around ignored, "." or "," as the separator, an optional
// sign and exponent; none for anything else, and for a value that is not finite.
std::optional<long double> nombre_tape_schoeller(std::string_view texte);

} // namespace ondavia
