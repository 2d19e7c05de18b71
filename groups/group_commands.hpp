// The main window's group and legend commands with their questions: each asks through the
// question box in force (core/questions.hpp), then calls the operation. The window only
// passes its current group, the clipboard text and the grouping panel's settings, and
// marks the data modified when `modifie` is true.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"
#include "groups/group_matching.hpp"
#include "groups/legend_generation.hpp"

#include <optional>
#include <string>

namespace ondavia {

struct bilan_commande {
    bool modifie = false;  // the table or the legends changed: mark the data modified
    bool annulee = false;  // the user cancelled
    std::string message;   // already shown to the user (kept for tests and the status line)
};

// Right-click in the Groupe column: Fill gives the current group to every analysis, Empty
// clears the column.
bilan_commande commande_colonne_groupe(table_analyses& table, const grille_texte& legendes,
                                       int groupe_courant, memoire_groupes& memoire);

// "Nom/Libellé => Légende": asks Names or Labels; `cle_choisie` receives the choice (for the
// grouping panel's key).
bilan_commande commande_noms_vers_legendes(table_analyses& table, grille_texte& legendes,
                                           std::optional<colonne_cle>& cle_choisie);

// "Echantillons => Légende" once its dialog gave the key column, the minimum and the number
// of characters: saves the legends, writes them and shows the report.
bilan_commande commande_echantillons_vers_legendes(const table_analyses& table, grille_texte& legendes,
                                                   const reglage_echantillons& reglage,
                                                   memoire_groupes& memoire);

// "Traiter " of the grouping panel: asks whether to empty the groups first, then matches.
bilan_commande commande_traite(table_analyses& table, const grille_texte& legendes,
                               const reglage_regroupement& reglage, memoire_groupes& memoire);

// "Annuler la dernière modification".
bilan_commande commande_annule(table_analyses& table, grille_texte& legendes,
                               const memoire_groupes& memoire);

// "désaffecter tout (groupe=vide)".
bilan_commande commande_desaffecte_tout(table_analyses& table, memoire_groupes& memoire);

// "Effacer", "Trier", F9 and "Coller" of the legend table; "Copier" needs no question (the
// window puts texte_des_legendes() on the clipboard and shows message 332).
bilan_commande commande_efface_legendes(grille_texte& legendes, int groupe_courant);
bilan_commande commande_trie_legendes(grille_texte& legendes, int groupe_courant);
bilan_commande commande_recopie_legende(grille_texte& legendes, int groupe_courant);
bilan_commande commande_colle_legendes(grille_texte& legendes, int groupe_courant,
                                       const std::string& presse_papier);

} // namespace ondavia
