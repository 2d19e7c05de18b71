// The mouse in the Schoeller-Berkaloff drawing: which slot a click picks, and how the picked
// profile is highlighted.
#pragma once

#include "core/analysis_table.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "draw/canvas.hpp"

#include <string>

namespace ondavia {

// Largest squared distance, in pixels, at which a click picks the nearest point.
inline constexpr long long distance_choix_schoeller = 500000;

// The slot (1..25) that a click at the pixel (x, y) picks in the drawing of the pass `passe`;
// 0 for none. In the legend area (x at 730 units or more) the slot of the legend row under the
// click (rows centred on their lines at 210 + 30 × P units), if it holds an analysis;
// elsewhere the slot whose point, in any column, is nearest, if its squared distance is below
// 500000 pixels (the first found wins between equals). Nothing is picked while no slot holds
// an analysis.
int place_schoeller_pointee(const avis_schoeller& passe, int x, int y);

// Highlights slot `place` of the pass on `c` (the screen image): a yellow XOR line of width 9
// units through its points and a yellow XOR bar of width 20 units from (750, 210 + 30 × P) to
// (720, 210 + 30 × P). Drawn twice, it disappears. Nothing for a free or unknown slot.
void dessine_surbrillance_schoeller(canevas& c, const avis_schoeller& passe, int place);

// The text of the panel that names a picked analysis: its row, " : ", its Nom and its Balance.
std::string texte_place_schoeller(const table_analyses& table, int ligne);

} // namespace ondavia
