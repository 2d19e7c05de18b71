// The XY window's settings named by their captions, as ondavia-cli draw XY --set gives them:
// the boxes of the window, the cells of its axis table ("mini X", "pas Y"...), and the commands
// that act before drawing (a preset, "Zoom tout", the regression, the frequencies).
#pragma once

#include "core/result.hpp"
#include "diagrams/xy/xy_window_settings.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// What the typed settings ask to be done before a drawing, in this order: the axis titles
// and cells, the Durov or Chadha plot, the isotope preset, the mode "y = a.x + b", zoom all,
// the frequencies' "Calcul", the regression's "Valider les choix".
struct commandes_xy {
    std::optional<std::string> titre_x, titre_y;
    std::vector<std::pair<std::pair<int, int>, std::string>> cellules_axes; // ((column, row), text)
    bool durov = false, chadha = false;
    std::optional<preset_isotopes> isotopes;
    bool a_x_b = false;
    bool zoom = false;
    bool frequences = false;
    bool regression = false;
};

struct options_xy {
    reglages_fenetre_xy r;
    commandes_xy c;
};

// Sets the setting whose caption is `legende` (case, blanks around and a final "=" ignored)
// from `valeur`; refuses an unknown caption or a value the window would refuse, naming it,
// and leaves `o` unchanged then.
statut applique_reglage_xy(std::string_view legende, std::string_view valeur, options_xy& o);

// The captions applique_reglage_xy knows.
std::vector<std::string> reglages_xy_connus();

} // namespace ondavia
