// `ondavia-cli phreeqc`: the PHREEQC input of the marked analyses, and with --run the batch
// run of PHREEQC and its saturation indices read back.
#pragma once

#include "cli/cli_options.hpp"
#include "core/external_programs.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <ostream>

namespace ondavia {

// Writes the input of the analyses whose Phreeq cell is not empty (all with --all) to -o.
// With --run, runs PHREEQC (--phreeqc, else the settings key programme_phreeqc, else
// `phreeqc` on the PATH) with --database (else wateq4f.dat of the program's directory, else
// of the installed data folder) and writes out.pqo, resume.pq and indices.txt beside the
// input; --table OUT saves the table with the columns "SI <mineral>". The lists
// phreeqc_elements.txt and phreeqc_indices.txt are those of the program's directory. Remarks
// and the report go to `erreurs`. Returns 0, or 1 when nothing could be written or run, or
// when PHREEQC failed on any solution (each named on its own line) or ended with an error
// status.
int lance_phreeqc(document_ondavia& doc, const options_cli& o, long double temperature_table,
                  const std::filesystem::path& repertoire_programme,
                  const std::filesystem::path& donnees_installees, lanceur_programmes& lanceur,
                  std::ostream& erreurs);

} // namespace ondavia
