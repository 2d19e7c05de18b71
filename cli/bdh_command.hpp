// `ondavia-cli bdh`: the three BDH+ files from the (computed) table and a formatting workbook.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <ostream>

namespace ondavia {

// Reads the workbook of --workbook (.xlsx, .ods or .xls), takes the site and the e-mail
// addresses from oreHplus.ini of the program's directory when there is one, then runs the
// export of the BDH+ panel with --prefix and --out: checks answered Yes (go on, create the
// folder), existing files replaced only with --force, repeated Libellé stop the run after
// writing their report. Messages go to `erreurs`, one line each. Returns 0 when the three
// files were written, 1 otherwise (nothing written but the report).
int lance_bdh(const document_ondavia& doc, const options_cli& o,
              const std::filesystem::path& repertoire_programme, std::ostream& erreurs);

} // namespace ondavia
