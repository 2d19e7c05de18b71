// The legend of the groups: one row per shown group with a legend, its symbol then its text.
#pragma once

#include "core/text_grid.hpp"
#include "draw/canvas.hpp"
#include "groups/group_colours.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Where and how a diagram places its legend; all lengths in drawing units.
struct parametres_legende {
    int x = 0;
    int y = 0;
    int hauteur_texte = 25;   // t: the height of one row and of its text
    int decalage_symbole = 0; // a: symbol centre at X + a
    int decalage_texte = 20;  // b: text at X + b
    mode_couleur mode = mode_couleur::couleur;
    // The fixed text colour when the window asks for one; otherwise each text takes its
    // group's border colour through the mode.
    std::optional<couleur> couleur_texte;
};

// One row of a laid-out legend, in drawing units.
struct ligne_legende {
    int groupe = 0;    // row of the group style table
    int symbole_x = 0; // symbol centre
    int symbole_y = 0;
    int texte_x = 0; // top-left corner of the text
    int texte_y = 0;
    std::string texte;
    bool operator==(const ligne_legende&) const = default;
};

// Rows of the groups of `style` whose Affiche and Légende are both non-empty, in table
// order: row k has its symbol at (X + a, Y + k × t + t div 2) and its text at (X + b, Y + k × t).
std::vector<ligne_legende> dispose_legende(const grille_texte& style, const parametres_legende& p);

// The legend's place and row height brought inside the drawing (1000 units wide, as high as
// the canvas in units, with a margin of 5): a legend whose widest text or last row would
// leave the drawing is moved left (up) by the excess; one wider than the drawing keeps its
// left edge at the margin and takes a row height whose texts fit. Texts are measured in the
// canvas's current font face at the row height.
parametres_legende legende_dans_le_dessin(canevas& c, const grille_texte& style, parametres_legende p);

// The colours of the group named `nom` (a Gr. cell): the colour table entry at the row of
// the legend table whose first column holds the name; entry 0 when no row holds it.
couleurs_groupe couleurs_de_groupe(std::string_view nom, const grille_texte& legendes,
                                   const table_couleurs_groupes& couleurs);

// Draws the legend: each row's symbol from its style row, in its group's colours through the
// mode, then its text by dessine_etiquette (horizontal, transparent, mix mode copy) in the
// current font face at height t. The font is as before afterwards.
void dessine_legende(canevas& c, const grille_texte& style, const grille_texte& legendes,
                     const table_couleurs_groupes& couleurs, const parametres_legende& p);

} // namespace ondavia
