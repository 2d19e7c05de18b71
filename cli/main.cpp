// ondavia-cli: the batch command over the same libraries as the desktop program.
#include "cli/cli_commands.hpp"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return ondavia::lance_ondavia_cli(arguments, std::cout, std::cerr);
}
