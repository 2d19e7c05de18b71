// Comma text: one table row per line, cells joined by commas and quoted when needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The cells joined by ",". A cell holding a space, a character below the space, a double
// quote or a comma is written between double quotes with its quotes doubled; a line break
// inside a cell is written as a space so that one row stays one line. A row of exactly
// one empty cell is written as two double quotes.
std::string ecrit_comma_text(const std::vector<std::string>& cellules);

// Splits a line into its cells: blanks before and after a cell are skipped, a quoted cell
// runs to its closing quote (a doubled quote stands for one), any other cell runs to the
// next blank or comma. Two commas in a row give an empty cell; a final comma gives none.
std::vector<std::string> lit_comma_text(std::string_view ligne);

} // namespace ondavia
