// Writing the classes of a clustering into the Groupe column, with legends gr1, gr2, ...
#include "stats/cluster_assignment.hpp"

#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

resultat<issue_affectation> affecte_classes(table_analyses& table, grille_texte& legendes,
                                            const resultat_chd& r, boite_questions& questions) {
    using R = resultat<issue_affectation>;
    // Random data carries fingerprint 0, so its clustering can never be assigned. A different
    // fingerprint or analysis count means the table rows no longer line up with the clustered
    // samples.
    if (r.empreinte == 0 || r.empreinte != empreinte_table(table) ||
        r.donnees.n != table.nb_analyses())
        return R::echec(
            texte_message_ou(1793, "Le tableau a changé depuis la classification : elle doit être "
                                   "refaite avant d'affecter les groupes."));
    const int ng = r.classes.nb_classes();
    const int n = r.donnees.n;
    const std::string texte =
        texte_message_ou(1785, " Affecter ces %1 groupes aux %2 échantillons ?",
                         {std::to_string(ng), std::to_string(n)});
    // Any answer other than 'O' counts as a refusal, and nothing has been written yet.
    if (questions.boite_message(texte_message_ou(1786, "affectation du tableau"), "ON", texte) !=
        'O')
        return issue_affectation::refusee;
    if (ng > nb_groupes) {
        const std::string au_dela =
            texte_message_ou(1790,
                             "%1 groupes : seuls les groupes 1 à 30 ont une légende et un style ; "
                             "les analyses des groupes au-delà ne "
                             "seront pas dessinées. Affecter quand même ?",
                             {std::to_string(ng)});
        if (questions.boite_message(texte_message_ou(1786, "affectation du tableau"), "ON",
                                    au_dela) != 'O')
            return issue_affectation::refusee;
    }
    // An existing Groupe column is used. Otherwise one is added only when the table accepts
    // automatic additions; -1 then leads to the failure just below, still before any write.
    const int groupe = table.cherche_colonne("Groupe") >= 0
                           ? table.cherche_colonne("Groupe")
                           : (table.ajout_automatique() ? table.indice_colonne("Groupe") : -1);
    if (groupe < 0)
        return R::echec(texte_message_ou(1794, "Le tableau n'a pas de colonne Groupe."));
    // Classes count from 0 while groups count from 1, so a sample in class 0 gets Groupe "1".
    // Analyses sit on rows 1..N, hence i + 1.
    for (int i = 0; i < n; ++i)
        table.ecrit(groupe, i + 1,
                    std::to_string(r.classes.classe[static_cast<std::size_t>(i)] + 1));
    // All nb_groupes legends are rewritten, so legends left by an earlier assignment with more
    // groups are emptied. Classes beyond nb_groupes get no legend.
    for (int g = 1; g <= nb_groupes; ++g)
        legendes.ecrit(leg_legende, g, g <= ng ? "gr" + std::to_string(g) : std::string());
    return issue_affectation::affectee;
}

} // namespace ondavia
