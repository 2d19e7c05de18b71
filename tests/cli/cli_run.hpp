// ondavia-cli run in the test process with the shipped language files: its exit code,
// standard output and standard error.
#pragma once

#include "cli/cli_commands.hpp"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace ondavia::test {

struct execution_cli {
    int code;
    std::string sortie, erreurs;
};

inline execution_cli lance(const std::vector<std::string>& arguments) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs, {},
                                       std::filesystem::path(ONDAVIA_SOURCE_DIR) / "data");
    return {code, sortie.str(), erreurs.str()};
}

} // namespace ondavia::test
