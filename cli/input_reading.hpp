// Reading ondavia-cli's INPUT as the program reads it: a data file, a text table or a sheet
// of a workbook.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <ostream>

namespace ondavia {

// Reads `o.entree` into `doc`: .txt and .csv tables through the text import (unit from the
// "#unit=" line, else --unit, else mg/L, said on `erreurs`), .xlsx, .ods and .xls workbooks
// through the sheet import (--sheet, --unit, --filter, --from, --to), .prn files of the
// spectrometer with the PRN panel's options, anything else as a data file. Notices go to `erreurs`, one line each; false, with the reason there, when
// the input cannot be read.
bool lit_entree(const options_cli& o, document_ondavia& doc, const std::filesystem::path& repertoire_programme,
                std::ostream& erreurs);

} // namespace ondavia
