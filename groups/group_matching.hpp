// The grouping panel: analyses matched to the group legends by their name or label, the
// undo memory of the Groupe column and of the legends, and "unassign all".
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"
#include "groups/legend_generation.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

enum class mode_comparaison { egalite_complete = 0, debut = 1, inclus = 2 };
enum class cible_regroupement { toutes = 0, sans_groupe = 1 };

// Settings of the grouping panel.
struct reglage_regroupement {
    colonne_cle cle = colonne_cle::noms;
    bool sans_casse = true; // "majuscule = minuscule"
    mode_comparaison comparaison = mode_comparaison::egalite_complete;
    cible_regroupement cible = cible_regroupement::toutes;
};

// Text compared with "majuscule = minuscule": è é ê ë -> e, à â ä -> a, ù ü -> u (and their
// capitals), then the ASCII letters in upper case.
std::string normalise_cle(std::string_view texte);

// The non-empty parts of a legend split at commas, each trimmed of spaces.
std::vector<std::string> parties_legende(std::string_view legende);

// True when the key of an analysis matches a legend part under the given comparison.
bool correspond(std::string_view cle, std::string_view partie, const reglage_regroupement& reglage);

// What was saved before an operation, for "Annuler la dernière modification".
struct memoire_groupes {
    std::optional<std::vector<std::string>> groupes;  // Groupe cells of rows 1..N
    std::optional<std::vector<std::string>> legendes; // legends of groups 1..30
};
// Saves the Groupe cells of every analysis (nothing when the column is missing).
void memorise_groupes(const table_analyses& table, memoire_groupes& memoire);
// Saves the 30 legends.
void memorise_legendes(const grille_texte& legendes, memoire_groupes& memoire);

struct bilan_regroupement {
    int correspondances = 0;
    int modifiees = 0;
    std::string message;
    std::string erreur;
    bool reussi() const { return erreur.empty(); }
};

// "Traiter": saves the Groupe column into `memoire`, empties it first when `vider_d_abord`,
// then, for every group g = 1..30 with a legend and each part of that legend, gives group g
// to every analysis (of the target) whose key matches. A later group overwrites an earlier
// one. The target "sans_groupe" takes the analyses whose Groupe cell named no group when
// the operation started.
bilan_regroupement traite_regroupement(table_analyses& table, const grille_texte& legendes,
                                       const reglage_regroupement& reglage, bool vider_d_abord,
                                       memoire_groupes& memoire);

// "Annuler la dernière modification": restores the saved Groupe cells (as far as the saved
// list and the table both reach) and, when legends were saved, the 30 legends. Returns the
// number of Groupe cells that changed; `erreur` when nothing was saved.
bilan_regroupement annule_derniere_modification(table_analyses& table, grille_texte& legendes,
                                                const memoire_groupes& memoire);

// "désaffecter tout": saves the Groupe column, then empties it.
bilan_regroupement desaffecte_tout(table_analyses& table, memoire_groupes& memoire);

} // namespace ondavia
