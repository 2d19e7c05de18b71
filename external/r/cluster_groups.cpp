// Bringing the clusters computed by R back into the Groupe column.
#include "external/r/cluster_groups.hpp"

#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <unordered_map>

namespace ondavia {

resultat<affectation_clusters> associe_clusters(const std::vector<ligne_cluster>& lignes,
                                                const std::vector<std::string>& index_analyses,
                                                std::string_view nom) {
    using R = resultat<affectation_clusters>;
    // Index -> first row, and the second row when the index is not unique.
    std::unordered_map<std::string_view, std::pair<int, int>> rangs;
    // The map's string_view keys point into index_analyses, which outlives the map inside this
    // call. Rows are counted from 1.
    rangs.reserve(index_analyses.size());
    for (std::size_t k = 0; k < index_analyses.size(); ++k) {
        const int rang = static_cast<int>(k) + 1;
        // The first occurrence of an index stores (row, 0); the second records its row as .second;
        // later ones change nothing. For example, "X" at rows 4, 9 and 12 gives (4, 9).
        auto [it, nouveau] = rangs.try_emplace(index_analyses[k], rang, 0);
        if (!nouveau && it->second.second == 0) it->second.second = rang;
    }
    affectation_clusters a;
    // Maps an analysis row to the file line that first named it, so a repeat can cite that line.
    std::unordered_map<int, int> ligne_de_rang; // analysis -> file line that named it
    for (const auto& l : lignes) {
        const std::string numero = std::to_string(l.ligne);
        const auto it = rangs.find(l.index);
        if (it == rangs.end())
            return R::echec(texte_message_ou(1869,
                                             "%1, ligne %2 : l'index <%3> ne correspond à aucune "
                                             "analyse du tableau ; aucun groupe n'a été modifié",
                                             {nom, numero, l.index}));
        // An index shared by several analyses fails even when a single file line names it. The
        // message cites the first two rows.
        if (it->second.second != 0)
            return R::echec(
                texte_message_ou(1870,
                                 "%1, ligne %2 : l'index <%3> désigne plusieurs analyses (lignes "
                                 "%4 et %5 du tableau) ; aucun groupe n'a été modifié",
                                 {nom, numero, l.index, std::to_string(it->second.first),
                                  std::to_string(it->second.second)}));
        const int rang = it->second.first;
        // A second line naming the same analysis fails and cites the earlier file line.
        if (auto [deja, nouveau] = ligne_de_rang.try_emplace(rang, l.ligne); !nouveau)
            return R::echec(texte_message_ou(1871,
                                             "%1, ligne %2 : l'analyse <%3> a déjà reçu un cluster "
                                             "en ligne %4 ; aucun groupe n'a été modifié",
                                             {nom, numero, l.index, std::to_string(deja->second)}));
        a.lignes.emplace_back(rang, l.cluster);
        // plus_grand stays 0 when the file has no data line.
        a.plus_grand = std::max(a.plus_grand, l.cluster);
    }
    return a;
}

std::string legende_cluster(int k) {
    return "cluster " + std::to_string(k);
}

bilan_clusters applique_clusters(table_analyses& table, grille_texte& legendes,
                                 const affectation_clusters& affectation, bool garde_anciens,
                                 int groupe_courant) {
    bilan_clusters bilan;
    // groupes reports the largest cluster even when it exceeds nb_groupes.
    bilan.groupes = affectation.plus_grand;
    if (!affectation.lignes.empty()) {
        // Automatic addition is switched on only for the two column lookups, so missing columns
        // can be added; the previous setting is restored at once.
        const bool ajout = table.ajout_automatique();
        table.definit_ajout_automatique(true);
        const int groupe = table.indice_colonne("Groupe");
        // With libelle = -1 the copy of the old group is skipped.
        const int libelle = garde_anciens ? table.indice_colonne("Libellé") : -1;
        table.definit_ajout_automatique(ajout);
        for (const auto& [rang, cluster] : affectation.lignes) {
            // The old Groupe is copied into Libellé before it is overwritten; reversing the two
            // writes would copy the new cluster number instead.
            if (libelle >= 0) table.ecrit(libelle, rang, table.cellule(groupe, rang));
            table.ecrit(groupe, rang, std::to_string(cluster));
            // Every assignment counts, even when the cluster number equals the current group.
            ++bilan.reaffectations;
        }
    }
    // The clamp keeps premier within 1..nb_groupes+1. For example, 0 empties every legend, while
    // nb_groupes+1 empties none.
    const int premier = std::clamp(groupe_courant, 1, nb_groupes + 1);
    // Legends are touched even when the file had no data line. g < nb_lignes() keeps writes inside
    // the grid.
    for (int g = premier; g <= nb_groupes && g < legendes.nb_lignes(); ++g)
        legendes.ecrit(leg_legende, g, "");
    // Clusters above nb_groupes get no legend. For example, with plus_grand 4 and groupe_courant
    // 3, rows 3 to nb_groupes are emptied first, then rows 1 to 4 receive "cluster 1" to "cluster
    // 4".
    for (int g = 1; g <= std::min(affectation.plus_grand, nb_groupes) && g < legendes.nb_lignes();
         ++g)
        legendes.ecrit(leg_legende, g, legende_cluster(g));
    return bilan;
}

std::optional<bilan_clusters> clusters_vers_groupes(table_analyses& table, grille_texte& legendes,
                                                    const std::filesystem::path& dossier_export,
                                                    const std::vector<std::string>& index_analyses,
                                                    int groupe_courant) {
    boite_questions& boite = questions_courantes();
    const std::filesystem::path chemin = dossier_export / fichier_clusters;
    std::error_code ec;
    // The file's existence is checked before any question is asked.
    if (!std::filesystem::is_regular_file(chemin, ec)) {
        boite.information(
            texte_message_ou(1867, "le fichier %1 est introuvable : aucun groupe n'a été modifié",
                             {texte_chemin(chemin)}));
        return std::nullopt;
    }
    // Only 'O' continues; the third button also abandons.
    if (boite.boite_message(
            texte_message_ou(1863, "Ré-affectation des Groupes en fonction des Clusters"), "ONE",
            texte_message_ou(1864, "à partir du fichier acp_res_clusters.txt écrit par R dans %1 ?",
                             {texte_chemin(dossier_export)})) != 'O')
        return std::nullopt;
    // Both questions come before the file is read, so a bad file is reported only after the user
    // has answered them.
    const bool garde =
        boite.boite_message(
            "", "ON",
            texte_message_ou(1865, "stocker le n° des Groupes existants dans la colonne Libellé ? "
                                   "Ceci permet la comparaison des deux tris, Groupes<>Clusters (à "
                                   "ne faire qu'une seule fois lors d'essais successifs)")) == 'O';
    // The whole file is parsed and matched before applique_clusters runs, so any error leaves the
    // table and the legends unchanged.
    auto lignes = lit_fichier_clusters(chemin);
    if (!lignes) {
        boite.information(lignes.message());
        return std::nullopt;
    }
    auto affectation = associe_clusters(*lignes, index_analyses, texte_chemin(chemin));
    if (!affectation) {
        boite.information(affectation.message());
        return std::nullopt;
    }
    const bilan_clusters bilan =
        applique_clusters(table, legendes, *affectation, garde, groupe_courant);
    boite.information(message_bilan_clusters(bilan));
    return bilan;
}

std::string message_bilan_clusters(const bilan_clusters& bilan) {
    return texte_message_ou(1866, "%1 ré-affectations effectuées dans %2 Groupes = clusters...",
                            {std::to_string(bilan.reaffectations), std::to_string(bilan.groupes)});
}

} // namespace ondavia
