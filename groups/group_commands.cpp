// The main window's group and legend commands with their questions.
#include "groups/group_commands.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "groups/legend_editing.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace {

// Shorthand for the catalogue text of message n.
std::string m(int n) { return texte_message(n); }

// Cancelled result: annulee set, modifie false, no message.
bilan_commande annulee() {
    bilan_commande b;
    b.annulee = true;
    return b;
}

// Shows an error or a report and keeps it in the result.
bilan_commande montre(std::string texte, bool modifie) {
    bilan_commande b;
    b.modifie = modifie;
    // An empty text shows no box; the text is kept in message either way.
    if (!texte.empty()) questions_courantes().information(texte);
    b.message = std::move(texte);
    return b;
}

// Title of the 30-legend questions: messages 170 and 171 around the number of groups.
std::string titre_legendes_30() { return m(170) + " " + std::to_string(nb_groupes) + " " + m(171); }

} // namespace

bilan_commande commande_colonne_groupe(table_analyses& table, const grille_texte& legendes,
                                       int groupe_courant, memoire_groupes& memoire) {
    // Without a Groupe column the error is shown and no question is asked.
    if (colonne_groupe(table) < 0) return montre(m(347), false);
    const std::string texte = m(136) + "\n\n" + m(137) + " " + std::to_string(groupe_courant) + "  " +
                              legendes.cellule(leg_legende, groupe_courant) + "\n\n" + m(138);
    const char r = questions_courantes().boite_message(m(135), "ONE", texte, m(140), m(139));
    // 'E' cancels, 'O' fills with the current group, and any other answer empties the column.
    if (r == 'E') return annulee();
    // The groups are saved only after the answer and before the change. Cancelling therefore
    // leaves the undo memory as it was, and commande_annule can restore this state.
    memorise_groupes(table, memoire);
    const auto bilan = r == 'O' ? groupe_pour_toutes(table, groupe_courant) : vide_tous_les_groupes(table);
    bilan_commande b;
    // Only the modified flag is returned; the counts of the operation are not reported.
    b.modifie = bilan.modifiees > 0;
    return b;
}

bilan_commande commande_noms_vers_legendes(table_analyses& table, grille_texte& legendes,
                                           std::optional<colonne_cle>& cle_choisie) {
    const std::string n30 = " " + std::to_string(nb_groupes) + " ";
    const std::string texte = m(172) + "\n\n" + m(173) + n30 + m(174);
    const char r = questions_courantes().boite_message(titre_legendes_30(), "ONE", texte, m(316), m(315));
    if (r == 'E') return annulee();
    // 'O' chooses the Names column, and the other non-cancel answer chooses the Labels column.
    const colonne_cle cle = r == 'O' ? colonne_cle::noms : colonne_cle::libelles;
    const auto bilan = noms_vers_legendes(table, legendes, cle);
    // On failure the chosen key is left as it was.
    if (!bilan.reussi()) return montre(bilan.erreur, false);
    cle_choisie = cle;
    bilan_commande b;
    b.modifie = bilan.legendes_ecrites > 0 || bilan.analyses_modifiees > 0;
    return b;
}

bilan_commande commande_echantillons_vers_legendes(const table_analyses& table, grille_texte& legendes,
                                                   const reglage_echantillons& reglage,
                                                   memoire_groupes& memoire) {
    const grille_texte avant = legendes;
    // The legends are saved into a copy of the memory, which replaces memoire only once the
    // operation succeeds. A failure keeps the earlier undo state.
    memoire_groupes essai = memoire;
    memorise_legendes(legendes, essai);
    const auto bilan = echantillons_vers_legendes(table, legendes, reglage);
    if (!bilan.reussi()) return montre(bilan.erreur, false);
    memoire = std::move(essai);
    // Whether the data changed is judged by comparing the legend grid with its copy from before,
    // not by the operation's counts.
    return montre(bilan.message, !(legendes == avant));
}

bilan_commande commande_traite(table_analyses& table, const grille_texte& legendes,
                               const reglage_regroupement& reglage, memoire_groupes& memoire) {
    // 'O' passes true to traite_regroupement's flag, and the other non-cancel answer passes false.
    const char r = questions_courantes().boite_message(m(312), "ONE", m(1119) + "\n\n" + m(1120) + "\n\n" + m(1121));
    if (r == 'E') return annulee();
    const auto bilan = traite_regroupement(table, legendes, reglage, r == 'O', memoire);
    if (!bilan.reussi()) return montre(bilan.erreur, false);
    return montre(bilan.message, bilan.modifiees > 0);
}

bilan_commande commande_annule(table_analyses& table, grille_texte& legendes,
                               const memoire_groupes& memoire) {
    // With neither groups nor legends saved, message 357 is shown and no question is asked.
    if (!memoire.groupes && !memoire.legendes) return montre(m(357), false);
    const char r = questions_courantes().boite_message(m(336), "ON", m(337));
    // Any answer other than 'O' counts as cancelling.
    if (r != 'O') return annulee();
    const grille_texte avant = legendes;
    const auto bilan = annule_derniere_modification(table, legendes, memoire);
    if (!bilan.reussi()) return montre(bilan.erreur, false);
    bilan_commande b;
    // Either a changed Groupe cell or a changed legend grid marks the data modified, since the
    // memory can hold groups, legends or both.
    b.modifie = bilan.modifiees > 0 || !(legendes == avant);
    return b;
}

bilan_commande commande_desaffecte_tout(table_analyses& table, memoire_groupes& memoire) {
    if (colonne_groupe(table) < 0) return montre(m(347), false);
    const char r = questions_courantes().boite_message(m(338), "ON", m(339) + "\n\n" + m(340));
    if (r != 'O') return annulee();
    const auto bilan = desaffecte_tout(table, memoire);
    bilan_commande b;
    b.modifie = bilan.modifiees > 0;
    return b;
}

bilan_commande commande_efface_legendes(grille_texte& legendes, int groupe_courant) {
    const char r = questions_courantes().boite_message(m(170), "ON", m(813), m(134), m(292));
    if (r != 'O') return annulee();
    bilan_commande b;
    b.modifie = efface_legendes(legendes, groupe_courant) > 0;
    return b;
}

bilan_commande commande_trie_legendes(grille_texte& legendes, int groupe_courant) {
    const char r = questions_courantes().boite_message(m(170), "ON", m(936) + " ?");
    if (r != 'O') return annulee();
    bilan_commande b;
    b.modifie = trie_legendes(legendes, groupe_courant);
    return b;
}

bilan_commande commande_recopie_legende(grille_texte& legendes, int groupe_courant) {
    const std::string& legende = legendes.cellule(leg_legende, groupe_courant);
    // An empty legend is shown as "< >" in the question.
    const std::string texte = (est_vide(legende) ? std::string("< >") : legende) + " " + m(303);
    const char r = questions_courantes().boite_message(m(170), "ON", texte);
    if (r != 'O') return annulee();
    bilan_commande b;
    b.modifie = recopie_legende_vers_le_bas(legendes, groupe_courant) > 0;
    return b;
}

bilan_commande commande_colle_legendes(grille_texte& legendes, int groupe_courant,
                                       const std::string& presse_papier) {
    // The clipboard text itself is shown in the question before anything is pasted.
    const std::string texte = m(334) + "\n\n" + m(335) + "\n\n" + presse_papier;
    const char r = questions_courantes().boite_message(m(333), "ON", texte);
    if (r != 'O') return annulee();
    const grille_texte avant = legendes;
    const auto bilan = colle_legendes(legendes, groupe_courant, presse_papier);
    const bool modifie = !(legendes == avant);
    // Ignored entries are reported as their count followed by message 358. The modified flag still
    // comes from comparing the grid with its earlier copy.
    if (bilan.ignorees > 0) return montre(std::to_string(bilan.ignorees) + " " + m(358), modifie);
    bilan_commande b;
    b.modifie = modifie;
    return b;
}

} // namespace ondavia
