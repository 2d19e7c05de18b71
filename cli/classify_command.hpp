// `ondavia-cli classify`: every analysis given the group of the ternary zone it falls in.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>

namespace ondavia {

// Reads the zone file of --zones, refuses one that cannot classify (fewer than two zones,
// a missing keyword, more than 10 lines, a quantity that names no column of the table:
// exit 1 with one line on `erreurs` naming the file and line), then writes into the
// Groupe cell of each analysis of the (computed) document the group of its zone, with the
// points placed at a drawing width of 1000 pixels. The zone file's group legends, when it
// has any, become the legends of those groups. A summary goes to `erreurs`. Returns 0 or 1;
// the document is left unchanged on failure.
int lance_classement(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
