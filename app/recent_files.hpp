// The reopen list: up to five full paths of recently opened or saved files, most recent
// first, kept in "~ondavia.~rvr" of the program's directory.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_liste_recents = "~ondavia.~rvr";
inline constexpr int nb_recents = 5;
// Entries longer than this (in characters) are shortened for display.
inline constexpr std::size_t longueur_affichage_max = 100;

struct liste_recents {
    std::vector<std::string> chemins;   // at most nb_recents, most recent first
    statut ecriture = statut::succes(); // outcome of rewriting the file
};

// The list at start: lines that repeat an earlier entry or name a file that no longer
// exists are skipped, at most five are kept, and the file is rewritten with exactly five
// lines (empty ones for missing entries). A missing file gives an empty list.
liste_recents charge_liste_recents(const std::filesystem::path& fichier);

// Puts `chemin` at the head of the list after an open or a save. A path already in the
// file changes nothing; otherwise the entries move one place down, the last is dropped,
// and the file is rewritten (five lines) with the entries whose files exist.
liste_recents liste_recents_ajoute(const std::filesystem::path& fichier, const std::string& chemin);

// A path as shown in menus and titles: when longer than 100 characters, its first three
// characters + "..." + separator + file name.
std::string nom_court(std::string_view chemin);

} // namespace ondavia
