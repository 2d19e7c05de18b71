// The language of ondavia-cli's messages: the message catalogue loaded as the desktop
// program loads it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

// The language file for --lang ("fr", "en", "de", "es"), or the one the settings file of
// `repertoire_programme` names (French when there is none or its file is missing).
std::string fichier_langue_cli(const std::optional<std::string>& langue,
                               const std::filesystem::path& repertoire_programme);

// Loads the numbered messages from the language files of the program's directory, else of
// the installed data folder, so that the messages the commands print read as text. Without
// any language file the catalogue stays as it was (the messages then show their numbers).
void charge_catalogue_cli(const std::optional<std::string>& langue, const std::filesystem::path& repertoire_programme,
                          const std::filesystem::path& donnees_installees);

} // namespace ondavia
