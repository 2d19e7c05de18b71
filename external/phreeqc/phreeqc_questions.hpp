// The question that starts a PHREEQC run: the interactive program or the batch run.
#pragma once

#include "core/analysis_table.hpp"

namespace ondavia {

// Asks, through the question box, whether to send the marked analyses (ligne 0) or the
// analysis of row `ligne` to the interactive program ('O', button "WinPhreeq") or to the batch
// run ('N', button "Phreeq"); 'E' when the user closes the question.
char question_phreeqc(const table_analyses& table, int ligne);

} // namespace ondavia
