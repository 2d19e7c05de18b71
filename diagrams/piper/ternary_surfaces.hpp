// "Détecter toutes les surfaces" and "colorer" of the ternary editing panel: the scan of the
// triangle as dots to paint on the screen image, the new zones rows, and the texts of the
// messages shown between the steps. The texts are numbered messages of the catalogue in force
// (the program's own French texts when none is loaded).
#pragma once

#include "diagrams/piper/ternary_geometry.hpp"
#include "diagrams/piper/ternary_zones.hpp"
#include "groups/group_colours.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// The colour of the dots of the counting scan, painted with the mask mix mode.
inline constexpr couleur couleur_decompte = rgb(184, 255, 255);
// Diameter in pixels of a scan dot, whatever the drawing size.
inline constexpr int diametre_point_balayage = 4;

// How a dot mixes with the image under it: the mask mode (the dot's colour AND the image's)
// or a plain copy.
enum class melange_points { masque, copie };

// One scan point: its position in drawing units of the view (as drawn, y downward) and the
// colour it is painted in.
struct point_colore {
    point_entier position;
    couleur teinte = 0;
    bool operator==(const point_colore&) const = default;
};

// Dots to paint on the screen image, row by row (y = 124, 126 … 900), each
// diametre_point_balayage pixels wide.
struct points_balayage {
    melange_points melange = melange_points::copie;
    std::vector<point_colore> points;
};

// The scan of the counting step: every point of the grid inside the triangle, in
// couleur_decompte, mask mode.
points_balayage balayage_decompte();

// The scan of the painting step: every inside point in the fill colour of the group of its
// zone (entry 0 of the table for a group outside 1..30; group 30 when no zones row holds the
// signature). The point is painted where it stands; its signature is taken at x, or at
// 1000 − x when the set-up is mirrored.
points_balayage balayage_couleurs(const ternaire& t, const table_couleurs_groupes& couleurs);

// Why detection and classification cannot run: fewer than two zones declared. None when
// they can.
std::optional<std::string> refus_une_seule_zone(const ternaire& t);
std::string message_une_seule_zone();

// Title and text of the confirmation asked before detection and before classification.
std::string titre_confirmation_detection();
std::string titre_confirmation_affectation();
std::string texte_confirmation_zones();

// The messages of detection, in order: before the scan (with the number of lines), after
// the count (with the number of surfaces) and at the end; and the one after "colorer".
std::string message_decompte(int nb_droites);
std::string message_decompte_termine(int nb_surfaces);
std::string message_fin_detection(int nb_surfaces);
std::string message_colorer();

} // namespace ondavia
