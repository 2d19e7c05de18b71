// Writing several files as one: every file is written beside its target under a temporary
// name, and only when all of them are complete are they renamed over their targets.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ondavia {

// Writes each (target, bytes) pair. A failure while writing removes the temporary files and
// leaves every target as it was; a failure while renaming puts back the targets already
// replaced (their previous content, or no file). The message names the file and the reason.
statut
ecrit_fichiers_ensemble(const std::vector<std::pair<std::filesystem::path, std::string>>& fichiers);

// Text in Windows-1252 when every character fits, otherwise UTF-8 as it is.
std::string octets_cp1252_ou_utf8(std::string_view texte);

} // namespace ondavia
