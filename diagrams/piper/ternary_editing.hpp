// Editing a ternary set-up from its window: the zone under the cursor, points of lines and
// marks placed with the mouse, and sorting the zones table.
#pragma once

#include "diagrams/piper/ternary_zones.hpp"

namespace ondavia {

// The index (in t.zones) of the row of the surface under the point (x, y) of the view, in
// drawing units (mirrored when the set-up is: x is read as 1000 − x); -1 when no row has
// its signature.
int zone_au_point(const ternaire& t, int x, int y);

// Ctrl + left click (premier) or Ctrl + right click: the first or the second point of line
// `rang` (0-based) becomes the clicked point of the view, unmirrored. Nothing happens for
// a row that does not exist.
void place_point_de_droite(ternaire& t, int rang, bool premier, int x, int y);

// Alt + right click: the mark of every zones row of the same group as row `rang` moves to
// the clicked point of the view, unmirrored.
void deplace_sigles(ternaire& t, int rang, int x, int y);

// Columns of the zones table.
enum class colonne_zones { n = 0, signature = 1, groupe = 2, texte = 3, x = 4, y = 5 };

// Sorts the zones rows by a column, ascending or descending (numbers for n, groupe, x and
// y; text, byte by byte, for the others); rows move whole and keep their order among equals;
// "n" is renumbered 1, 2, ... afterwards.
void trie_zones(ternaire& t, colonne_zones colonne, bool croissant);

} // namespace ondavia
