// Assigning groups from the main window: double-click toggle, whole-column fill and clear,
// cyclic assignment, and the digits-only rule of typed group cells.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// What an operation on the Groupe column did. `erreur` non-empty: nothing was changed and
// the text says why (message of the catalogue in force).
struct bilan_affectation {
    int modifiees = 0; // analyses whose Groupe cell changed
    std::string erreur;
    bool reussi() const { return erreur.empty(); }
};

// The Groupe column of the table, or -1 (never asks, never adds).
int colonne_groupe(const table_analyses& table);

// Double-click on the Groupe cell of analysis `ligne`: a non-empty cell equal to the
// current group's number is emptied, any other cell receives that number.
bilan_affectation inverse_groupe(table_analyses& table, int ligne, int groupe_courant);

// Every analysis (rows 1..N) receives the current group.
bilan_affectation groupe_pour_toutes(table_analyses& table, int groupe_courant);
// Every Groupe cell of rows 1..N is emptied.
bilan_affectation vide_tous_les_groupes(table_analyses& table);

// Cyclic assignment: the analyses from `ligne_depart` to the last one receive the groups
// 1, 2, ..., nb_groupes_cycle, 1, 2, ... in turn; group 1 throughout when the number is
// below 1. The number is capped at 30, the highest group.
bilan_affectation groupes_cycliques(table_analyses& table, int ligne_depart, int nb_groupes_cycle);

// Number of groups whose legend is non-empty (the proposal of the cyclic assignment).
int nombre_legendes_remplies(const grille_texte& legendes);

// A typed group cell reduced to its decimal digits ("1a2" -> "12").
std::string chiffres_seulement(std::string_view texte);

} // namespace ondavia
