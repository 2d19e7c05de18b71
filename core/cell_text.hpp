// Text routines on cells: trimming, padding and bar fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Text without the space characters at both ends (tabs are kept).
std::string coupe_espaces(std::string_view texte);
// The same, as a view into the given text (no copy).
std::string_view vue_sans_espaces(std::string_view texte);
// True when the text is empty after coupe_espaces: a missing cell.
bool est_vide(std::string_view texte);

// Padding: two spaces for each character by which the text is shorter than `largeur`,
// before (cadre_gauche) or after (cadre_droite) the text.
std::string cadre_gauche(std::string_view texte, int largeur);
std::string cadre_droite(std::string_view texte, int largeur);
// Pads before the text so that its decimal separator lines up at `largeur`; a text
// without separator is padded with cadre_gauche.
std::string aligne_decimale(std::string_view texte, int largeur);

// The fields of the text between separators, as extrait numbers them: a run of separators
// counts as one, leading separators open the first field, fields are trimmed.
std::vector<std::string> decoupe_champs(std::string_view texte, std::string_view separateur);

// Field k (1-based) of the text, separators collapsed, trimmed; an empty text gives the
// marker "_extraitUTIL<>", a missing field an empty text.
std::string extrait(std::string_view texte, int k, std::string_view separateur);
// Bar field k of a cell ("|" separated).
std::string champ(std::string_view texte, int k);
// The cell with its bar field k replaced by `valeur` (the whole cell when it has fewer
// than k-1 bars).
std::string remplace_champ(std::string_view texte, int k, std::string_view valeur);

// Appends to a tab-separated line the tabs that `cellule` lacks to span as many cells as its
// column heading: Ryznar's heading holds four tab-separated names, and an analysis without
// those values must still fill four cells, or the columns after it move left.
void complete_tabulations(std::string& ligne, std::string_view intitule, std::string_view cellule);

} // namespace ondavia
