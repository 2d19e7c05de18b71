// Finding an analysis by a piece of its name or label, and the frozen first columns.
#pragma once

#include "core/analysis_table.hpp"

#include <optional>
#include <string_view>

namespace ondavia {

// "suivant" (vers_le_bas) or "précédent": from the row after (or before) `ligne_courante`
// towards the last (or first) analysis, the first row whose upper-cased Nom or Libellé
// contains the trimmed, upper-cased text (letters a-z only change case). Nothing for an
// empty text or when no row matches.
std::optional<int> cherche_analyse(const table_analyses& table, std::string_view texte, int ligne_courante,
                                   bool vers_le_bas);

// Frozen columns after a double click on the heading of column `colonne` with `figees`
// columns frozen: the headings of n, Nom, Libellé, Date and Groupe (positions 0..4) freeze
// the columns up to and including theirs, or one fewer when exactly that many are frozen;
// any other heading changes nothing.
int figees_apres_double_clic(int figees, int colonne);

} // namespace ondavia
