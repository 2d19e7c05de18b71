// Reading and writing the program's text files: Windows-1252 (or UTF-8) on disk, UTF-8 in
// memory, CR LF line ends, atomic replacement of the target.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

struct fichier_texte {
    std::vector<std::string> lignes; // UTF-8, without line ends
    bool etait_utf8 = false;         // the file was UTF-8 rather than Windows-1252
};

// Reads a whole text file. UTF-8 is recognised (valid UTF-8 holding non-ASCII characters,
// or a byte order mark before valid UTF-8); anything else is Windows-1252. Lines may end
// with CR LF, LF or CR.
resultat<fichier_texte> lit_lignes_texte(const std::filesystem::path& chemin);

// Splits already decoded text into lines (CR LF, LF or CR).
std::vector<std::string> decoupe_lignes(std::string_view texte);
// The same lines as views into `texte`, which must outlive them.
std::vector<std::string_view> vues_lignes(std::string_view texte);

// A whole file decoded to UTF-8 as lit_lignes_texte does, in one text.
resultat<std::string> lit_texte_decode(const std::filesystem::path& chemin, bool* etait_utf8 = nullptr);

// Decodes file bytes as lit_lignes_texte does.
std::string decode_octets(std::string_view octets, bool* etait_utf8 = nullptr);

// Writes lines with CR LF ends, in Windows-1252 when every character fits, otherwise in
// UTF-8 so that nothing is lost. The file is written beside the target under a temporary
// name, then renamed over it: a failed write leaves the previous file as it was.
statut ecrit_lignes_texte(const std::filesystem::path& chemin,
                          const std::vector<std::string>& lignes);

// Writes bytes exactly as given, with the same atomic replacement.
statut ecrit_octets_atomique(const std::filesystem::path& chemin, std::string_view octets);

// Path as UTF-8 text for messages.
std::string texte_chemin(const std::filesystem::path& chemin);

} // namespace ondavia
