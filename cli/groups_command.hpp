// `ondavia-cli groups --from-clusters`: the clusters that R computed, read back as groups.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>

namespace ondavia {

// Reads the cluster file of --from-clusters whole, matches each line to its analysis by the
// unique index the export for R (format a, index --index, linking character "_") wrote,
// then writes the clusters into Groupe (with --keep-old-groups the old groups first go to
// Libellé) and names groups 1..m "cluster k", the other legends emptied. A file that is
// missing or holds a bad line is exit 1 with one line on `erreurs` naming the file and the
// line; the document is then unchanged. The summary goes to `erreurs`. Returns 0 or 1.
int lance_groupes_clusters(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
