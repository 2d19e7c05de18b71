// The cluster file that the R script of format a writes, acp_res_clusters.txt: a heading
// line, then one line per analysis: its unique index, a tab, its cluster number.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_clusters = "acp_res_clusters.txt";

// One data line of the file.
struct ligne_cluster {
    int ligne = 0;     // line number in the file, from 1
    std::string index; // first field, trimmed: the unique index of the export
    int cluster = 0;   // second field: 1, 2, ...
};

// Reads the whole file before anything uses it. The first line that is neither empty nor
// a comment (beginning with "'") is the heading; the other such lines are data lines. A
// data line without a second field, or whose trimmed second field is not a whole number
// from 1, fails with a message naming the file, the line and the field. A file without any
// data line is valid (no cluster). A missing file fails with its own message.
resultat<std::vector<ligne_cluster>> lit_fichier_clusters(const std::filesystem::path& chemin);

// The same from lines already in memory; `nom` names the file in messages.
resultat<std::vector<ligne_cluster>> lit_lignes_clusters(const std::vector<std::string>& lignes,
                                                         std::string_view nom);

} // namespace ondavia
