// Where the table export goes: the folder of presse_papier.txt, its shown name, and the
// writing with the fallback to the program's directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_presse_papier = "presse_papier.txt";

// The folder of the setting `repertoire_presse_papier` as a full path without final
// separator (a root such as "/" or "C:\" keeps it). An empty setting names the program's
// directory.
std::filesystem::path repertoire_export(std::string_view reglage,
                                        const std::filesystem::path& repertoire_programme);

// The text shown beside the export buttons: folder + separator + presse_papier.txt; when the
// folder has 51 characters or more, the first 3 characters, "..." and the last 41 of it.
std::string texte_cible(const std::filesystem::path& repertoire);

// What writing presse_papier.txt gave.
struct ecriture_presse_papier {
    bool ok = false;
    std::filesystem::path chemin; // the file written (the fallback when the folder failed)
    // Failed attempts, in order: the file tried and the writer's reason.
    struct echec {
        std::filesystem::path chemin;
        std::string raison;
    };
    std::vector<echec> echecs;
};

// Writes the lines (Windows-1252, CR LF, atomic replacement) into `repertoire`; when that
// fails, into the program's directory. A failed attempt leaves the previous file whole.
ecriture_presse_papier ecrit_presse_papier(const std::filesystem::path& repertoire,
                                           const std::filesystem::path& repertoire_programme,
                                           const std::vector<std::string>& lignes);

// The messages the user reads about the failed attempts: "impossible d'ouvrir <file>",
// "err=" + reason, then "tentative avec ..." when the program's directory is tried next.
std::vector<std::string> messages_echecs(const ecriture_presse_papier& ecriture);

} // namespace ondavia
