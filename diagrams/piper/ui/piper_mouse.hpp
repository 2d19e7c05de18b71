// What the mouse tools of the Piper window find and change, without the window: the label
// or point nearest to a click, a moved label, the legend placed by a release, the scroll of
// a drag, and the analyses of a painted selection.
#pragma once

#include "diagrams/piper/piper_settings.hpp"
#include "draw/canvas.hpp"
#include "draw/units.hpp" // pas_defilement

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// A record of one figure: its table (A, L, C) and its entry (the analysis row).
struct fiche_choisie {
    char figure = 'C'; // 'C', 'A' or 'B' (the diamond)
    int ligne = 0;
};

// Squared pixel distances within which a label and a point are picked.
inline constexpr long long limite_etiquette = 1000;
inline constexpr long long limite_point = 500000;

// The label nearest to `clic` (pixels of a drawing `largeur` pixels wide) among the records
// of the latest pass, measured to its stored position (drawing units, converted to pixels);
// none when no label lies within limite_etiquette. Records of points not placed are skipped.
std::optional<fiche_choisie> etiquette_proche(const reglages_piper& piper, int nb_analyses,
                                              int largeur, point_pixel clic);

// The point nearest to `clic` among the three figures (analyses in table order, and within
// an analysis the anion, diamond, cation records in that order; the first found wins on
// ties); none beyond limite_point.
std::optional<fiche_choisie> point_proche(const reglages_piper& piper, int nb_analyses, point_pixel clic);

// The record of a choice.
etiquette_point& fiche_de(reglages_piper& piper, const fiche_choisie& f);
const etiquette_point& fiche_de(const reglages_piper& piper, const fiche_choisie& f);

// Moves the label of `f` to the release point `lache` (pixels): its position in drawing units
// and its moved flag. Returns false when nothing changed.
bool deplace_etiquette(reglages_piper& piper, const fiche_choisie& f, point_pixel lache, int largeur);

// Clears the moved flag of every record of the three figures; returns how many were set.
int remet_etiquettes(reglages_piper& piper);

// The legend position for a release at `lache` (pixels): the point in drawing units when
// both coordinates lie strictly between 0 and 1000; none otherwise.
std::optional<point_pixel> position_legende(point_pixel lache, int largeur);

// The analyses of a painted selection: those with a point (of any figure) whose pixel
// `pixel(x, y)` has the marker colour; rows in table order, and the figure letters found
// ("C", "A", "L" in that order, each once).
struct selection_peinte {
    std::vector<int> lignes;
    std::string lettres;
};
selection_peinte analyses_peintes(const reglages_piper& piper, int nb_analyses,
                                  const std::function<std::optional<couleur>(int, int)>& pixel,
                                  couleur marqueur);

// The text of the label panel: figure letter ("L" for the diamond), n and name.
std::string texte_fiche(char figure, const std::string& numero, const std::string& nom);

} // namespace ondavia
