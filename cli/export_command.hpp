// `ondavia-cli export`: the export panel's text for the given options, written to a file.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>

namespace ondavia {

// Builds the export of the document's (computed) table as the panel would for the options
// and writes it to o.sortie. "What" 0 and 1 take the whole table as their selection. The
// list of --columns ticks the columns and gives the value kind (unless --values is given);
// --what then defaults to 4, otherwise to 3. Returns the exit status (1 with one line on
// `erreurs` for a list that cannot be read or an output that cannot be written; the
// previous output file is then kept).
int lance_export(const document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
