// Editing the group legends from the main window: erase, sort, copy down, copy to and
// paste from the clipboard text.
#pragma once

#include "core/text_grid.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// Empties the legends from `groupe_courant` to 30; returns how many were not empty.
int efface_legendes(grille_texte& legendes, int groupe_courant);

// Sorts the non-empty trimmed legends from `groupe_courant` to 30 (ascending, ignoring
// letter case) and writes them back from `groupe_courant` on, the rest of that range
// emptied; the groups above `groupe_courant` are untouched. Returns true when a legend moved.
bool trie_legendes(grille_texte& legendes, int groupe_courant);

// Copies the current group's legend into every group below it; returns the number of
// legends that changed.
int recopie_legende_vers_le_bas(grille_texte& legendes, int groupe_courant);

// The legends of groups 1, 2, ... one per line ("\n" separated, no line break after the
// last), up to the last non-empty legend; empty legends between are empty lines, so that
// pasting the text back from group 1 restores every legend. Empty when no legend is set.
std::string texte_des_legendes(const grille_texte& legendes);

struct bilan_collage {
    int ecrites = 0;  // legends written
    int ignorees = 0; // lines that found no group (beyond group 30)
};
// Line i of `texte` (i = 0, 1, ...; "\r\n", "\n" or "\r" line ends; a final line end adds no
// line) becomes the legend of group groupe_courant + i, as far as group 30. Each line is
// trimmed of spaces at both ends.
bilan_collage colle_legendes(grille_texte& legendes, int groupe_courant, std::string_view texte);

} // namespace ondavia
