// Assigning groups from the main window.
#include "groups/group_assignment.hpp"

#include "core/cell_text.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Result shared by every operation here when the table has no Groupe column: no cell counted,
// erreur set to catalogue message 347.
bilan_affectation sans_colonne_groupe() { return {0, texte_message(347)}; }

// Writes `valeur` into a Groupe cell and counts the change.
void ecrit_groupe(table_analyses& table, int colonne, int ligne, const std::string& valeur,
                  bilan_affectation& bilan) {
    // An equal cell is neither rewritten nor counted, so modifiees is the number of cells that
    // actually changed and a repeated operation reports 0.
    if (table.cellule(colonne, ligne) == valeur) return;
    table.ecrit(colonne, ligne, valeur);
    ++bilan.modifiees;
}

} // namespace

int colonne_groupe(const table_analyses& table) { return table.cherche_colonne("Groupe"); }

bilan_affectation inverse_groupe(table_analyses& table, int ligne, int groupe_courant) {
    const int c = colonne_groupe(table);
    if (c < 0) return sans_colonne_groupe();
    // Rows outside 1..nb_analyses() give message 379 before the cell is read.
    if (ligne < 1 || ligne > table.nb_analyses()) return {0, texte_message(379)};
    const std::string numero = std::to_string(groupe_courant);
    const std::string& cellule = table.cellule(c, ligne);
    bilan_affectation bilan;
    // Toggle: with group 3, a cell "3" becomes empty, while an empty cell or a cell "5" becomes
    // "3".
    ecrit_groupe(table, c, ligne, (!est_vide(cellule) && cellule == numero) ? std::string() : numero,
                 bilan);
    return bilan;
}

bilan_affectation groupe_pour_toutes(table_analyses& table, int groupe_courant) {
    const int c = colonne_groupe(table);
    if (c < 0) return sans_colonne_groupe();
    bilan_affectation bilan;
    const std::string numero = std::to_string(groupe_courant);
    for (int r = 1; r <= table.nb_analyses(); ++r) ecrit_groupe(table, c, r, numero, bilan);
    return bilan;
}

bilan_affectation vide_tous_les_groupes(table_analyses& table) {
    const int c = colonne_groupe(table);
    if (c < 0) return sans_colonne_groupe();
    bilan_affectation bilan;
    for (int r = 1; r <= table.nb_analyses(); ++r) ecrit_groupe(table, c, r, {}, bilan);
    return bilan;
}

bilan_affectation groupes_cycliques(table_analyses& table, int ligne_depart, int nb_groupes_cycle) {
    const int c = colonne_groupe(table);
    if (c < 0) return sans_colonne_groupe();
    // The cycle length is clamped to 1..30, so a length of 1 or less writes "1" everywhere. With
    // length 3 from row 2, rows 2, 3, 4, 5 get 1, 2, 3, 1.
    const int cycle = std::clamp(nb_groupes_cycle, 1, nb_groupes);
    bilan_affectation bilan;
    int g = 0;
    // A start below 1 counts as row 1. A start past the last analysis writes nothing and still
    // succeeds.
    for (int r = std::max(ligne_depart, 1); r <= table.nb_analyses(); ++r) {
        ecrit_groupe(table, c, r, std::to_string(g + 1), bilan);
        g = (g + 1) % cycle;
    }
    return bilan;
}

int nombre_legendes_remplies(const grille_texte& legendes) {
    int n = 0;
    // Only groups 1..30 are counted; row 0 of the legend grid is not read.
    for (int g = 1; g <= nb_groupes; ++g)
        if (!est_vide(legendes.cellule(leg_legende, g))) ++n;
    return n;
}

std::string chiffres_seulement(std::string_view texte) {
    std::string chiffres;
    for (char ch : texte)
        if (ch >= '0' && ch <= '9') chiffres += ch;
    return chiffres;
}

} // namespace ondavia
