// Editing the group style table of a diagram window.
#include "groups/style_editing.hpp"

#include "core/cell_text.hpp"
#include "groups/group_tables.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// The group must be in 1..nb_groupes and its row must exist in this style table.
bool groupe_valide(const grille_texte& style, int groupe) {
    return groupe >= 1 && groupe <= nb_groupes && groupe < style.nb_lignes();
}

} // namespace

bool est_colonne_drapeau(int colonne) {
    return colonne == sty_affiche || colonne == sty_penche || colonne == sty_plein || colonne == sty_croix;
}

// Returns false and writes nothing for a non-flag column or an invalid group. Otherwise an empty
// cell becomes "x" and any non-empty cell becomes empty.
bool bascule_drapeau(grille_texte& style, int colonne, int groupe) {
    if (!est_colonne_drapeau(colonne) || !groupe_valide(style, groupe)) return false;
    style.ecrit(colonne, groupe, est_vide(style.cellule(colonne, groupe)) ? "x" : "");
    return true;
}

int recopie_style_vers_le_bas(grille_texte& style, int colonne, int groupe) {
    // Column 0 holds the group numbers and is never copied down; columns outside the table are
    // refused.
    if (colonne <= sty_groupe || colonne >= style.nb_colonnes() || !groupe_valide(style, groupe)) return 0;
    const std::string texte = style.cellule(colonne, groupe);
    int n = 0;
    // Stops at the last row that is both a group and present in the table; only cells that differ
    // are written and counted.
    for (int g = groupe + 1; g <= std::min(nb_groupes, style.nb_lignes() - 1); ++g) {
        if (style.cellule(colonne, g) == texte) continue;
        style.ecrit(colonne, g, texte);
        ++n;
    }
    return n;
}

int recopie_couleur_vers_le_bas(table_couleurs_groupes& couleurs, int groupe, bool bord) {
    if (groupe < 1 || groupe > nb_groupes) return 0;
    // couleurs is indexed by the group number itself. Only the chosen colour, border or
    // background, is copied.
    const auto& source = couleurs[static_cast<std::size_t>(groupe)];
    const couleur c = bord ? source.bord : source.fond;
    int n = 0;
    for (int g = groupe + 1; g <= nb_groupes; ++g) {
        couleur& cible = bord ? couleurs[static_cast<std::size_t>(g)].bord : couleurs[static_cast<std::size_t>(g)].fond;
        if (cible == c) continue;
        cible = c;
        ++n;
    }
    return n;
}

void recopie_style(const grille_texte& source, grille_texte& cible) {
    // Row 0 headings are skipped. Only rows and columns present in both tables are copied, column
    // 0 included.
    const int fin = std::min({source.nb_lignes(), cible.nb_lignes(), nb_groupes + 1});
    const int colonnes = std::min(source.nb_colonnes(), cible.nb_colonnes());
    for (int r = 1; r < fin; ++r)
        for (int c = 0; c < colonnes; ++c) cible.ecrit(c, r, source.cellule(c, r));
}

} // namespace ondavia
