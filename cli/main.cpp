// ondavia-cli: the batch command over the same libraries as the desktop program.
#include "app/platform/executable_path.hpp"
#include "app/program_directory.hpp"
#include "cli/cli_commands.hpp"

#include <iostream>

int main(int argc, char** argv) {
    using namespace ondavia;
    namespace fs = std::filesystem;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The program's directory is found as the desktop program finds it; without one the
    // command still runs, with the catalogue's columns only.
    const fs::path executable = repertoire_executable(argc > 0 ? argv[0] : nullptr);
    const fs::path donnees = donnees_installees(executable, fs::u8path(ONDAVIA_DONNEES_SOURCE));
    auto repertoire = resout_repertoire_programme(sources_depuis_environnement(executable, donnees));
    return lance_ondavia_cli(arguments, std::cout, std::cerr, repertoire ? *repertoire : fs::path(), donnees);
}
