// Stepping the diagram marker cells (Piper, XY, Schoeller, Stiff, Korjinski, Phreeq, Stat)
// as a double-click in the table does.
#pragma once

#include "core/analysis_table.hpp"

#include <string>
#include <string_view>

namespace ondavia {

inline constexpr int nb_places_schoeller = 25;
inline constexpr int nb_places_stiff = 40;

// Piper label flag: empty, "CAL", "C", "A", "L", "CA", "CL", "AL", empty again; any other
// value stays as it is.
std::string etape_piper(std::string_view cellule);
// XY label flag: the first bar field toggles between "oui" and five spaces.
std::string etape_xy(std::string_view cellule);
// Korjinski, Phreeq, Stat: a marked cell is emptied, an empty one gets "oui".
std::string etape_oui(std::string_view cellule);

// Schoeller slot of analysis `ligne`: a set cell is freed; an empty one takes the smallest
// slot 1..25 that no analysis holds. Returns false when all 25 slots are taken.
bool etape_schoeller(table_analyses& table, int colonne, int ligne);
// Stiff slot: a set cell is freed and every higher slot moves one lower; an empty one takes
// the number of slots in use + 1. Returns false when all 40 slots are taken.
bool etape_stiff(table_analyses& table, int colonne, int ligne);

// Steps the marker cell at (colonne, ligne) according to its column's name. Returns false
// when the column is not a marker column or its slots are full.
bool etape_marqueur(table_analyses& table, int colonne, int ligne);

} // namespace ondavia
