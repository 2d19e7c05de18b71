// The group legend table, the group style table and the resolution of an analysis's group.
#pragma once

#include "core/text_grid.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Columns of the group legend table (31 rows: headings, then groups 1..30).
enum colonne_legende { leg_groupe = 0, leg_legende = 1, leg_fond = 2, leg_bord = 3 };
// Columns of the group style table (31 rows: headings, then groups 1..30).
enum colonne_style {
    sty_groupe = 0,
    sty_bord = 1,
    sty_legende = 2,
    sty_affiche = 3,
    sty_taille = 4,
    sty_polygone = 5,
    sty_penche = 6,
    sty_plein = 7,
    sty_epaisseur = 8,
    sty_croix = 9,
};

// "Groupe", "Légende", "Fond", "Bord" and the numbers 1..30, legends empty.
grille_texte table_legendes_par_defaut();
// Headings and, for group r, r / "" / "" / "x" / "9" / (r + 2) mod 15 / "" / "x" / "2" / "".
grille_texte table_style_par_defaut();

// The group row (1..30) named by a Groupe cell: the trimmed text compared as text with
// column 0 of `table` (a legend or style table); "07", "0", "31" and "" name no group.
std::optional<int> resout_groupe(std::string_view cellule, const grille_texte& table);

// Colour entry of a Groupe cell for painting the analysis table: its decimal digits read
// as a number, 0 (the no-group entry) when there are none or the value is outside 1..30.
int entree_couleur_groupe(std::string_view cellule);

// Style of a group read from its row of a style table.
struct style_groupe {
    bool affiche = false;
    int taille = 0;
    int polygone = 0; // 3..49: regular polygon; anything else: circle
    bool penche = false;
    bool plein = false;
    int epaisseur = 0;
    bool croix = false;
    bool est_cercle() const { return polygone < 3 || polygone > 49; }
};
style_groupe lit_style_groupe(const grille_texte& table, int groupe);

// Rows (groups) of a style table whose Affiche and Légende are both non-empty, in order.
std::vector<int> entrees_legende(const grille_texte& table);

// Copies the group numbers and legends of the legend table into a style table.
void copie_legendes_vers_style(const grille_texte& legendes, grille_texte& style);
// Fills the empty Légende cells of a style table from the group legend table, never
// overwriting a name: a file written by another program may hold the group names only in
// its legend table, and a diagram's legend then takes them from there.
void complete_legendes_du_style(const grille_texte& legendes, grille_texte& style);
// Copies the legends of a style table into the legend table.
void copie_style_vers_legendes(const grille_texte& style, grille_texte& legendes);

} // namespace ondavia
