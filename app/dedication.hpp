// The optional dedication file "ondavia.~ded" shown on the main window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_dedicace = "ondavia.~ded";

// The first three lines of the dedication file of `repertoire` when it exists and the
// first "di" of its first line starts at its third character; nothing otherwise.
std::optional<std::vector<std::string>> lit_dedicace(const std::filesystem::path& repertoire);

} // namespace ondavia
