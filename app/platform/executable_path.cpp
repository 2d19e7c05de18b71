// The folder of the running program's executable.
#include "app/platform/executable_path.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// The folder is found from the system first and from argv0 only as a fallback, so a program
// started through a link or from another folder still finds its own folder on Linux.
fs::path repertoire_executable(const char* argv0) {
    std::error_code ec;
#ifdef __linux__
    const fs::path lien = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !lien.empty()) return lien.parent_path();
#endif
    // An absent or empty argv0 gives the current folder, which is an empty path if it cannot be
    // read.
    if (!argv0 || !*argv0) return fs::current_path(ec);
    const fs::path absolu = fs::absolute(fs::u8path(argv0), ec);
    // A relative argv0 is resolved against the current folder, and any error gives an empty path.
    return ec ? fs::path() : absolu.parent_path();
}

} // namespace ondavia
