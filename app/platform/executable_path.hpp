// The folder of the running program's executable.
#pragma once

#include <filesystem>

namespace ondavia {

// The executable's folder, from the system when it tells (/proc/self/exe on Linux), else
// from the program's first argument `argv0`.
std::filesystem::path repertoire_executable(const char* argv0);

} // namespace ondavia
