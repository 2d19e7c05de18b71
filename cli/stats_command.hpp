// `ondavia-cli stats` and `ondavia-cli cluster`: the statistics windows' results without
// windows.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>

namespace ondavia {

// The correlation matrix (--correlation), the summary table (--groups, --all) or the
// extraction by group (--extract) of the computed table, written to o.sortie. Returns the
// exit status: 1 with one line on `erreurs` for a list or a column that cannot be used or an
// output that cannot be written (the previous file is then kept).
int lance_statistiques(const document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

// The clustering of the computed table on the ticked columns of --columns, cut at --threshold;
// the classes go to Groupe with the legends gr1, gr2, ... (the caller writes the data file).
// The log and the dendrogram go to --log and --image when given. Returns the exit status.
int lance_classification(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
