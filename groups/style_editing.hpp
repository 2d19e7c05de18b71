// Editing the group style table of a diagram window: flag toggles, copying a cell or a
// colour down to the following groups, and keeping the diagram copies and the legend table
// in step.
#pragma once

#include "core/text_grid.hpp"
#include "groups/group_colours.hpp"

namespace ondavia {

// True for the columns toggled by a double click: Affiche, Penché, Plein, Croix.
bool est_colonne_drapeau(int colonne);
// Double click on a flag cell: "x" when it is empty (after trimming), empty otherwise.
// Returns false (nothing changed) for other columns and rows outside 1..30.
bool bascule_drapeau(grille_texte& style, int colonne, int groupe);

// F9 on one cell: its text is copied into the same column of every group below. Column Gr.
// is never copied (the group numbers are fixed). Returns the number of cells changed.
int recopie_style_vers_le_bas(grille_texte& style, int colonne, int groupe);

// F9 on Gr. (fill) or Bord (border) in the Piper window: the group's colour is copied to
// every group below. Returns the number of entries changed.
int recopie_couleur_vers_le_bas(table_couleurs_groupes& couleurs, int groupe, bool bord);

// Leaving one copy of the style table: all ten columns of rows 1..30 are copied into the
// other copy, and its legends into the legend table.
void recopie_style(const grille_texte& source, grille_texte& cible);

} // namespace ondavia
