// The Stabler diagram's drawing pass: for each analysis selected in the Stiff column, a bar of
// the cation percentages (Ca, Mg, K, Na, H3O+) over a bar of the anion percentages
// (alkalinity, SO4, NO3, Cl, OH−), in meq/L; and the window's settings.
#pragma once

#include "diagrams/profiles/profile_data.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_settings.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <string>

namespace ondavia {

// The ten segments, in the order of the window's colour swatches.
enum segment_stabler {
    seg_ca,
    seg_mg,
    seg_na,
    seg_k,
    seg_alcalinite,
    seg_so4,
    seg_cl,
    seg_no3,
    seg_h3o,
    seg_oh,
    nb_segments_stabler
};

struct couleurs_segment {
    couleur fond = 0;
    couleur texte = 0;
    bool operator==(const couleurs_segment&) const = default;
};

// The segments' fill and text colours of a new window (the window text colour is black, its
// background colour white).
std::array<couleurs_segment, nb_segments_stabler> couleurs_stabler_par_defaut();

// The Stabler window's settings (the data file keeps none of them; the selection is the Stiff
// column's). Sizes in drawing units.
struct reglages_fenetre_stabler {
    bool titre = true;
    std::string texte_titre = "Lieu";
    int taille_titre = 32;
    bool gras = true;
    alignement_titre alignement = alignement_titre::droite;
    bool titre_2 = true; // the word "Stabler"
    format_profil format = format_profil::a4;
    int hauteur_element = 100; // "Hauteur d'un élément": from one analysis to the next
    etiquette_profil etiquette = etiquette_profil::nom;
    int taille_etiquette = 30;
    couleur couleur_textes = rgb(0, 0, 128); // title, labels and the names written outside
    bool ecriture_exterieure = true;         // "écriture extérieure"
    std::string texte_alcalinite = "Alcalinité";
    std::string colonne_alcalinite = "HCO3"; // "données alcalinité"
    std::array<couleurs_segment, nb_segments_stabler> segments = couleurs_stabler_par_defaut();
    std::string police = "Arial";
    bool operator==(const reglages_fenetre_stabler&) const = default;
};

// Whole percentages of five values that add up to 100: each round(value / sum × 100)
// (halves to even); then, in the given order, a percentage equal to the largest of the five
// becomes 100 minus the other four. All 0 when the sum is not above 1e-5. The values must be
// finite and not negative (the pass counts others 0).
std::array<int, 5> pourcentages_stabler(const std::array<long double, 5>& valeurs);

// Where the bars go, in drawing units.
struct disposition_stabler {
    int colonnes = 1;
    std::array<int, 2> analyses{}; // the second column gets N div 2
    int V = 100;                   // from one analysis to the next
    int h = 0, t = 0;              // column height, top
    std::array<int, 2> x0{350, 0}; // left end of the bars of each column
    int E = 300;                   // bar length
};

// The layout of n analyses on a page R units high (A4: the drawing's height in units; square:
// 1000), V units apart (at least 1): one column when (R − 160) div V ≥ n, so that the title
// (80 units above the first bar) stays on the page; otherwise two, the second holding n div 2.
// t = (R − column height) div 2.
disposition_stabler dispose_stabler(int n, int R, int V);

// Draws the Stabler diagram on `c` at its size, from the analyses of the filled Stiff slots
// (the slot table of `stiff` is rebuilt). The background is never painted. With no selected
// analysis (while the table holds analyses) only the titles are drawn and message 816 is
// returned as a notice; negative or unreadable concentrations count 0 (a notice counts the
// analyses) and an alkalinity column that the table lacks counts 0 (a notice names it).
avis_profil traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                          reglages_stiff& stiff, const reglages_fenetre_stabler& r);

} // namespace ondavia
