// The diagrams' per-row records (moved labels of the Piper figures and of the XY diagram,
// Schoeller and Stiff slots) moved along with the analysis rows they belong to.
#pragma once

#include "io/document.hpp"

#include <vector>

namespace ondavia {

// Applies a move of the analysis rows to the document's per-row records. `nouvelle[r]` is
// the new row of former row r (1..size-1); 0 means that row was removed, and its records
// are dropped (a moved label forgotten, a slot freed). Index 0 is ignored. Rows beyond the
// vector keep their records unchanged.
void deplace_enregistrements(document_ondavia& document, const std::vector<int>& nouvelle);

// Rebuilds the slots of a Schoeller or Stiff window from its marker column: slot k holds
// the analysis whose cell reads k (the cell's text and its row); the others are free.
template <std::size_t N>
void reconstruit_places(const table_analyses& table, int colonne, std::array<place_diagramme, N>& places,
                        int& utilisees);

} // namespace ondavia
