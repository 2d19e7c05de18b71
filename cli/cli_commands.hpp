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
// `repertoire_programme` is the program's directory (supplementary columns, settings); empty
// when there is none.
int lance_ondavia_cli(const std::vector<std::string>& arguments, std::ostream& sortie,
                      std::ostream& erreurs, const std::filesystem::path& repertoire_programme = {});

} // namespace ondavia
