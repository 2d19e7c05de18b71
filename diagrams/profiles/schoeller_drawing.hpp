// The Schoeller-Berkaloff diagram's drawing pass: seven logarithmic columns between two meq/L
// scales, titles, and up to 25 analyses as profiles in their slot's colour, width and style.
#pragma once

#include "diagrams/profiles/profile_data.hpp"
#include "diagrams/profiles/schoeller_columns.hpp"
#include "diagrams/profiles/schoeller_settings.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <optional>
#include <string>

namespace ondavia {

// The settings of the Schoeller-Berkaloff window that the data file does not keep. Sizes are
// drawing units; scales are meq/L. applique_reglage_schoeller checks typed values; the pass
// holds any remaining ones within drawable bounds (an unusable scale is replaced by the
// default one, with a notice).
struct reglages_fenetre_schoeller {
    bool titre = true;                // "Titre": the title line (the document's title)
    bool titre_2 = true;              // "Schöeller-Berkaloff": the words Schoeller and Berkaloff
    int taille_legende = 22;          // "Taille": text height of the legend lines
    bool gras = true;                 // "Gras": bold title and legend text
    long double echelle_haut = 300;   // value at the top of every column, meq/L
    long double echelle_bas = 0.001L; // value at the bottom, meq/L
    bool cellule_vide = false;        // "cellule vide (meq) =": plot missing or zero values at...
    long double valeur_cellule_vide = 0.001L;           // ... this meq/L value
    etiquette_profil etiquette = etiquette_profil::nom; // "afficher"
    mode_couleur mode = mode_couleur::couleur;
    bool tirets = false;          // draw the profiles in their slot's line style
    int ecart = 15;               // "écart": spacing of the markers of a marker style
    std::string police = "Arial"; // "Fonte": face of every text
    bool operator==(const reglages_fenetre_schoeller&) const = default;
};

// The legend rows, drawing units: slot P has its text's top at 200 + 30 × P and its line at
// 210 + 30 × P, from x 730 on.
inline constexpr int haut_legende_schoeller = 200;
inline constexpr int pas_legende_schoeller = 30;
inline constexpr int gauche_legende_schoeller = 730;

// The last pass's profile of one slot: its analysis row (0: free slot) and its point in each
// species column (pixels; none where the analysis has no value).
struct profil_schoeller {
    int ligne = 0;
    std::array<std::optional<point_pixel>, nb_colonnes_especes_schoeller> points{};
};

// What a pass returns: its notices, the values read for the "Max." and "Min." boxes (the
// largest and smallest meq/L value plotted; 0 and 40000 when nothing was plotted), and the
// profiles of the 25 slots with the drawing width, for the mouse.
struct avis_schoeller : avis_profil {
    long double maximum_lu = 0;
    long double minimum_lu = 40000;
    bool valeurs_lues = false;
    int largeur = 0;
    std::array<profil_schoeller, 25> profils{};
};

// Draws the Schoeller-Berkaloff diagram on `c` at its size. The slots of `s` are rebuilt from
// the analyses' `Schoeller` cells (an integer 1..25; a later row takes a slot back) and the
// "n" column of its style table shows each slot's row (empty for a free slot). A column's
// value is the sum of the meq/L of its species (Na + K, HCO3 + CO3); a species that is empty,
// zero, negative or unreadable adds nothing; a column whose sum is not positive has no point
// unless "cellule vide" gives one. Points are placed by meq/L on the meq/L scale, which is the
// same height as the mg/L value on the column's mg/L graduation.
avis_schoeller traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                             reglages_schoeller& s, const reglages_fenetre_schoeller& r);

// The line style, width (drawing units) and colour of slot p (1..25) from the style table; an
// empty or unreadable cell gives the slot's default (style p, width 3, the default colour).
struct trait_schoeller {
    couleur teinte = 0;
    int style = 1;
    int epaisseur = 3;
};
trait_schoeller trait_de_place_schoeller(const grille_texte& style, int p);

} // namespace ondavia
