// Straight lines over a scatter diagram, given in axis values: the six-line table, a line
// y = a·x + b clipped to the axes, the free segment and its equation.
#pragma once

#include "core/text_grid.hpp"
#include "diagrams/xy/xy_axes.hpp"
#include "draw/canvas.hpp"
#include "groups/group_colours.hpp"

#include <optional>
#include <string>

namespace ondavia {

// Columns of the line table (rows 1..6).
enum colonne_droite {
    dro_numero = 0,
    dro_couleur = 1,
    dro_epaisseur = 2,
    dro_visible = 3,
    dro_texte = 4,
    dro_angle = 5,
    dro_x1 = 6,
    dro_y1 = 7,
    dro_x2 = 8,
    dro_y2 = 9,
    dro_xt = 10,
    dro_yt = 11,
};
// Line 5 receives the regression line, line 6 the reference line.
inline constexpr int droite_regression = 5;
inline constexpr int droite_reference = 6;

// A segment in axis values.
struct segment_valeurs {
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const segment_valeurs&) const = default;
};

// The part of the line y = a·x + b that lies within mini … maxi on both axes, from its left
// end to its right end. None when the line misses the box (a level line above or below it
// included, so no slope of 0 is ever divided by).
std::optional<segment_valeurs> droite_dans_axes(long double a, long double b, const axe_xy& x, const axe_xy& y);

// Writes the ends of line `ligne` (1..6) and shows it; with no segment, hides it.
void ecrit_droite(grille_texte& droites, int ligne, const std::optional<segment_valeurs>& s);
// Shows or hides line `ligne`.
void montre_droite(grille_texte& droites, int ligne, bool visible);
bool droite_visible(const grille_texte& droites, int ligne);

// How the lines are drawn.
struct parametres_droites {
    mode_couleur mode = mode_couleur::couleur;
    int taille_texte = 42; // drawing units (the title size)
    bool gras = false;
    long double bande = 0; // band half-width in Y values around line 6 (0: no band)
    cadre_xy cadre;
};

// Draws the shown lines of the table: segment by the axis mapping, the band, the angle
// written into "at", the text at (xt, yt) turned by that angle. Pen mix mode: mask.
void dessine_droites(canevas& c, grille_texte& droites, const axe_xy& x, const axe_xy& y,
                     const parametres_droites& p);

// The free segment: ends and text position in drawing units (0 until set).
struct segment_libre {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int xt = 0, yt = 0;
    couleur teinte = rgb(0, 0, 128);
    int epaisseur = 2; // pixels
    std::string texte = "y=a.x+b";
    int angle = 45; // degrees; the pass sets it from the ends
};

// The equation of the free segment through its ends turned into values by the linear
// inverse: "y = a . x + |b|" (or "- |b|"), a and |b| with 4 significant digits; none when the
// ends have the same x.
std::optional<std::string> equation_segment(const segment_libre& s, const axe_xy& x, const axe_xy& y,
                                            const cadre_xy& cadre = {});
// The angle in degrees of a segment between two points in drawing units; none for equal x.
std::optional<int> angle_segment(int x1, int y1, int x2, int y2);

// Draws the free segment and its text; sets its angle from the ends.
void dessine_segment_libre(canevas& c, segment_libre& s, mode_couleur mode, int taille_texte, bool gras);

// A number written with at most `chiffres` significant digits, the table's decimal separator.
std::string nombre_significatif(long double v, int chiffres);

} // namespace ondavia
