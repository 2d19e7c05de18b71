// Settings of the Stiff window that the data file keeps.
#pragma once

#include "diagrams/profiles/schoeller_settings.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <string>

namespace ondavia {

struct reglages_stiff {
    std::string titre = "Lieu";
    couleur bord_polygone = rgb(10, 32, 135);
    couleur fond_polygone = rgb(128, 255, 255);
    couleur cadres = rgb(1, 125, 135);
    couleur noms = rgb(5, 9, 135);
    std::array<place_diagramme, 40> places{};
    int places_utilisees = 0;
    bool operator==(const reglages_stiff&) const = default;
};

} // namespace ondavia
