// Sorting the analyses by one column: text, number or date order, ascending or descending.
#pragma once

#include "io/document.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

enum class mode_tri { texte_croissant, texte_decroissant, nombre_croissant, nombre_decroissant };

// Days from 1 January 1900 of a date written day/month/year ("/", "." or "-" between the
// parts; a two-digit year is 19yy from 50, 20yy below) or year-month-day (ISO). Nothing for
// an empty text, a text that is not such a date, or a day that does not exist.
std::optional<long> jours_depuis_1900(std::string_view texte);

// What a sort did.
struct bilan_tri {
    bool deplace = false;  // some row moved
    int ligne_invalide = 0; // a date sort found this row's Date cell unreadable (nothing moved)
};

// The order of rows 1..N after sorting by `colonne`: result[i] is the former row that
// becomes row i + 1. The gap method: gap (N - 1) div 2, passes comparing rows r and r + gap
// and swapping them when out of order until a pass swaps nothing, the gap halved, until a
// stage with gap <= 1 has finished. Text order is byte order, number order that of the
// numbers read from the cells (empty and non-numeric read 0); the number modes on the Date
// column compare days. A Date cell that is not a date gives nothing and its row in
// `ligne_invalide`.
std::optional<std::vector<int>> ordre_tri(const table_analyses& table, mode_tri mode, int colonne,
                                          int* ligne_invalide = nullptr);

// Sorts rows 1..N of the document's table and moves the diagrams' per-row records with
// them. On an unreadable date nothing moves and the row is reported.
bilan_tri trier(document_ondavia& document, mode_tri mode, int colonne);

} // namespace ondavia
