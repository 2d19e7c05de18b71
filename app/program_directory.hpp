// The program's directory: where the settings, the reopen list, the recovery copy and the
// language files live, resolved once at start.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

// The French language file: its presence marks a folder as a complete program folder.
inline constexpr const char* fichier_langue_francais = "Ondavia_lng.fr.txt";

// What the choice of the program's directory depends on.
struct sources_repertoire {
    std::optional<std::string> ondavia_home;     // ONDAVIA_HOME
    std::filesystem::path repertoire_executable; // folder of the running program
    std::optional<std::string> xdg_config_home;  // XDG_CONFIG_HOME
    std::optional<std::string> home;             // HOME
    std::filesystem::path donnees_installees;    // the installed data folder (may be empty)
};

// The sources from the environment variables, with the given program folder and data folder.
sources_repertoire sources_depuis_environnement(std::filesystem::path repertoire_executable,
                                                std::filesystem::path donnees_installees);

// The program's directory: ONDAVIA_HOME when set (created when missing); otherwise the
// executable's folder when it is writable and holds the French language file; otherwise
// $XDG_CONFIG_HOME/ondavia (~/.config/ondavia by default), created and seeded from the
// installed data folder. Fails with a message when no folder can be created. When
// ONDAVIA_HOME or a portable install's folder cannot be written to, the per-user folder is
// used instead (seeded from that folder) and `avis`, when given, receives one sentence for
// the user saying so.
resultat<std::filesystem::path> resout_repertoire_programme(const sources_repertoire& sources,
                                                            std::string* avis = nullptr);

// Copies the regular files at the top of `donnees` into `cible` when `cible` lacks them;
// an existing file is never overwritten. A missing data folder copies nothing.
statut amorce_repertoire(const std::filesystem::path& cible, const std::filesystem::path& donnees);

// True when a file can be created in the folder (checked by creating and removing one).
bool repertoire_inscriptible(const std::filesystem::path& dossier);

// The data folder the program ships: <bin>/../share/ondavia beside an installed program,
// else the source tree's data folder `source` when it exists; empty when neither exists.
std::filesystem::path donnees_installees(const std::filesystem::path& repertoire_executable,
                                         const std::filesystem::path& source);

// The folder as text, with a final separator when `separateur_final`.
std::string texte_repertoire(const std::filesystem::path& dossier, bool separateur_final);

} // namespace ondavia
