// The drawing pass of the titration simulation: axes, pKa lines, indicator bands, the pH
// curve, the species shares, the second derivative and the Gran curve.
#pragma once

#include "diagrams/special/titration.hpp"
#include "draw/drawing_pass.hpp"

#include <array>
#include <string>
#include <vector>

namespace ondavia {

enum class style_courbe { points, lignes, cercles, aucune };

// The window's drawing choices (the inputs of the computation are in reglages_titration).
struct affichage_titration {
    style_courbe courbe = style_courbe::lignes;
    int epaisseur = 2;             // w
    style_courbe especes = style_courbe::points; // points, cercles or aucune
    int epaisseur_especes = 2;     // ws
    bool derivee_seconde = false;
    bool gran = false;
    long double ph_virage_1 = 4.5L;
    long double ph_virage_2 = 8.4L;
    bool titre = true;
    std::string texte_titre = "Dosage acido-basique";
    bool gras = false;
    int hauteur_titre = 32;        // drawing units
    std::array<couleur, 4> couleurs_especes{rgb(255, 0, 255), rgb(0, 255, 255), rgb(0, 128, 0), rgb(128, 0, 128)};
};

// What a pass reports: the refusals of its inputs (nothing is drawn but the frame and the
// title then), the first-point label "pH(v)=…", the turning-point labels, and the constants
// the mouse read-out uses.
struct avis_titration {
    std::vector<std::string> messages;
    std::string premier_point;
    std::vector<std::string> equivalences;
    constantes_titration constantes;
    bool dessinee = false;
};

// Largest resolution of a pass on a canvas: one step per pixel of the plot box's width, at
// least 1000.
long double resolution_maximum(int largeur_dessin);

// Draws the titration on the canvas (mode "E" outlines the drawing). The range table's
// steps of 0 or below are replaced in `r` as the pass reads them.
avis_titration traite_canvas(mode_passe mode, canevas& c, reglages_titration& r, const affichage_titration& a);

} // namespace ondavia
