// The two small files of the program's directory that remember the last zone file:
// "~ondavia.~ter" (its full name) and "~ondavia.~t" (its folder).
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

inline constexpr const char* fichier_dernier_ternaire = "~ondavia.~ter";
inline constexpr const char* fichier_dossier_ternaire = "~ondavia.~t";

// Writes `valeur` as the file's only line (atomically). A value holding "a:" or "A:" (a
// floppy drive) is not remembered and the file is left as it was. On failure the message
// names the file; the window sounds its beep.
statut ecrit_memoire_ternaire(const std::filesystem::path& fichier, const std::string& valeur);

// The first line of the file; none when the file is missing, empty or its first line is
// blank.
std::optional<std::string> lit_memoire_ternaire(const std::filesystem::path& fichier);

// Creates the two files empty in the program's directory when they do not exist, and
// empties "~ondavia.~ter" when the zone file it names does not exist (the Piper window
// does this when it is created).
statut prepare_memoire_ternaire(const std::filesystem::path& repertoire_programme);

} // namespace ondavia
