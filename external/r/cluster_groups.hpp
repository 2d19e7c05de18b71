// Bringing the clusters computed by R back into the Groupe column: each line of the cluster
// file is matched to its analysis by the unique index the export wrote, the whole file is
// checked before any group changes, then the groups and legends are written.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "core/text_grid.hpp"
#include "external/r/cluster_file.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// The assignments a cluster file gives, checked.
struct affectation_clusters {
    std::vector<std::pair<int, int>> lignes; // (table row 1..N, cluster number), in file order
    int plus_grand = 0;                      // the largest cluster number
};

// Matches every data line to the analysis whose index, as the export for R wrote it, equals
// the line's index (`index_analyses[r - 1]` is that of analysis r). Fails with a message
// naming the file `nom`, the line and the index when an index names no analysis, names
// several, or names an analysis that an earlier line already named. Lines may come in any
// order; analyses that no line names keep their groups.
resultat<affectation_clusters> associe_clusters(const std::vector<ligne_cluster>& lignes,
                                                const std::vector<std::string>& index_analyses,
                                                std::string_view nom);

// What applique_clusters did.
struct bilan_clusters {
    int reaffectations = 0; // analyses whose Groupe was written
    int groupes = 0;        // the largest cluster number
};

// Legend of the group of cluster k: "cluster k".
std::string legende_cluster(int k);

// Writes the clusters: for each assignment, when `garde_anciens` the analysis's Libellé
// first receives its current Groupe (so the two sortings can be compared), then its Groupe
// becomes the cluster number. The legends from group `groupe_courant` to 30 are emptied and
// groups 1 to the largest cluster (at most 30) get legend_cluster(k). The Groupe and
// Libellé columns are created when the table lacks them.
bilan_clusters applique_clusters(table_analyses& table, grille_texte& legendes,
                                 const affectation_clusters& affectation, bool garde_anciens,
                                 int groupe_courant);

// "clusters -> Groupes": when the cluster file of `dossier_export` exists, asks whether to
// reassign the groups (only Yes goes on) and whether to keep the old groups in Libellé; reads
// and checks the whole file, then applies it and shows the summary. A missing file, a bad
// line or a No changes nothing (the message says why). Questions and messages go through
// questions_courantes(). Returns the summary when groups were written.
std::optional<bilan_clusters> clusters_vers_groupes(table_analyses& table, grille_texte& legendes,
                                                    const std::filesystem::path& dossier_export,
                                                    const std::vector<std::string>& index_analyses,
                                                    int groupe_courant);

// The message that ends the command: count + " ré-affectations effectuées dans " + m +
// " Groupes = clusters...".
std::string message_bilan_clusters(const bilan_clusters& bilan);

} // namespace ondavia
