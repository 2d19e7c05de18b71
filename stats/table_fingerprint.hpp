// A fingerprint of the analysis table, to know whether it changed since a result was computed.
#pragma once

#include "core/analysis_table.hpp"

#include <cstdint>

namespace ondavia {

// FNV-1a over the size and every cell (headings included): edits, inserted or deleted
// analyses and sorts change it. A clustering is written back only onto the table it was
// computed from; the correlation window empties a matrix computed on another table.
std::uint64_t empreinte_table(const table_analyses& table);

} // namespace ondavia
