// ondavia-cli's commands, callable in-process (the executable's main and the tests).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ondavia {

// Runs one command line (without the program name). Returns the exit status: 0 success,
// 1 an input or output that could not be read or written (one line on `erreurs` naming the
// file and line), 2 a usage error. Nothing is written to OUTPUT when the run fails.
// `repertoire_programme` is the program's directory (supplementary columns, settings) and
// `donnees_installees` the data folder the program ships (the last place the equilibrium
// constants are looked for); either may be empty.
int lance_ondavia_cli(const std::vector<std::string>& arguments, std::ostream& sortie,
                      std::ostream& erreurs, const std::filesystem::path& repertoire_programme = {},
                      const std::filesystem::path& donnees_installees = {});

} // namespace ondavia
