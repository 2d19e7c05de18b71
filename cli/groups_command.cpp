// `ondavia-cli groups --from-clusters`: the clusters that R computed, read back as groups.
#include "cli/groups_command.hpp"

#include "app/r_export.hpp"
#include "cli/cli_messages.hpp"
#include "external/r/cluster_groups.hpp"
#include "groups/group_tables.hpp"

namespace ondavia {

int lance_groupes_clusters(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto lignes = lit_fichier_clusters(std::filesystem::u8path(*o.clusters));
    if (!lignes) {
        erreurs << "ondavia-cli : " << sur_une_ligne(lignes.message()) << "\n";
        return 1;
    }
    const reglages_export defaut;
    // Only the index kind comes from --index; the linking character and missing-value text stay
    // those of the default export, so the keys match what that export writes.
    const index_unique index = o.index ? static_cast<index_unique>(*o.index) : defaut.index;
    const auto index_analyses =
        index_exportes_r(doc.table, index, defaut.liaison, defaut.texte_manquant);
    auto affectation = associe_clusters(*lignes, index_analyses, *o.clusters);
    if (!affectation) {
        erreurs << "ondavia-cli : " << sur_une_ligne(affectation.message()) << "\n";
        return 1;
    }
    // Reached only once every line matched, so a failure above leaves the table and legends as
    // they were.
    const bilan_clusters bilan =
        applique_clusters(doc.table, doc.legendes, *affectation, o.anciens_groupes, 1);
    // Legends are copied into both the Piper and XY styles so those diagrams show the new group
    // names.
    copie_legendes_vers_style(doc.legendes, doc.piper.style);
    copie_legendes_vers_style(doc.legendes, doc.xy.style);
    erreurs << "ondavia-cli : " << sur_une_ligne(message_bilan_clusters(bilan)) << "\n";
    return 0;
}

} // namespace ondavia
