// Geometry of the ternary view: placing a point, the equations of the lines, the
// signature of a point, the elementary surfaces and their polygons.
#pragma once

#include "diagrams/piper/ternary_zones.hpp"
#include "groups/group_colours.hpp"

#include <string>
#include <vector>

namespace ondavia {

// A position in drawing units (thousandths of the drawing width, y downward) or pixels.
struct point_entier {
    int x = 0, y = 0;
    bool operator==(const point_entier&) const = default;
};

struct point_reel {
    long double x = 0, y = 0;
    bool operator==(const point_reel&) const = default;
};

// The triangle of the ternary view, in drawing units of a 1000-unit drawing.
inline constexpr int ternaire_x0 = 50; // lower-left corner
inline constexpr int ternaire_y0 = 900;
inline constexpr int ternaire_cote = 900; // side

// u drawing units in pixels at drawing width `largeur` (truncated), and back.
int en_pixels(int unites, int largeur);
int en_unites(int pixels, int largeur);

// Pixel position of the point (p, q) in percent in a triangle of lower-left corner
// (x0, y0) and side s, all in drawing units, at drawing width `largeur`: p runs along the
// base, q towards the apex; rounding halves to even. Percentages beyond ±10^6 are held
// there, so that no position overflows.
point_entier place_dans_triangle(long double p, long double q, int x0, int y0, int cote,
                                 int largeur);

// (p, q) of three corner quantities (bas lower left, droite lower right, gauche top):
// p = droite / S × 100, q = gauche / S × 100, S their sum; both 0 when S is 0.
struct pourcentages {
    long double p = 0, q = 0;
};
pourcentages pourcentages_ternaires(long double bas, long double droite, long double gauche);

// The point of three quantities in the ternary view, in unmirrored drawing units, as the
// drawing at width `largeur` places it: mirrored, bas and droite change corners and the
// drawn x is read back as 1000 − x.
point_entier point_ternaire(long double bas, long double droite, long double gauche, bool inverse,
                            int largeur);

// y = pente × x + ordonnee: line k of a set-up, with the letter "A" + k − 1. A vertical
// line (X1 = X2) is taken through (X1 + 1, Y2).
struct equation_droite {
    long double pente = 0;
    long double ordonnee = 0;
    char lettre = 'A';
};
equation_droite equation_de(const droite_ternaire& d, int rang);
std::vector<equation_droite> equations(const ternaire& t);

// The signature of a point in unmirrored drawing units: for each line "+" and its letter
// when y ≥ pente × x + ordonnee, "-" and its letter otherwise ("" with no line).
std::string signature(const std::vector<equation_droite>& droites, long double x, long double y);
// The same, written into `sortie` (no allocation once it has the room).
void signature_dans(const std::vector<equation_droite>& droites, long double x, long double y,
                    std::string& sortie);

// True when the scan point (x, y) lies inside the triangle as the surface detection
// tests it (the two sides through (500, 120) and y ≤ 900).
bool dans_triangle_de_balayage(int x, int y);

// The distinct signatures of the scan points of the triangle (y = 124, 126 … 900;
// x = 53, 55 … 949), sorted.
std::vector<std::string> signatures_detectees(const ternaire& t);

// "Détecter toutes les surfaces": one zones row per detected signature, in sorted order,
// row r getting group (count − r + 1) and the text "g" + that group; the positions of the
// marks of the existing rows are kept row by row; the counts follow. Returns the count.
int detecte_surfaces(ternaire& t);

// The polygon of the elementary surface of `signature` inside the triangle of corners
// (50, 900), (950, 900), (500, 121), in unmirrored drawing units; empty when the signature
// does not fit the lines (wrong letters or count) or the surface lies outside.
std::vector<point_reel> polygone_surface(const ternaire& t, const std::string& signature);

// A zones row ready to paint: its polygon (mirrored when the set-up is: x := 1000 − x),
// its group and the group's fill colour (entry 0 for a group outside 1..30).
struct surface_coloriee {
    int rang = 0; // index in t.zones
    std::string signature;
    int groupe = 0;
    couleur fond = 0;
    std::vector<point_reel> polygone;
};
std::vector<surface_coloriee> surfaces_colorees(const ternaire& t,
                                                const table_couleurs_groupes& couleurs);

// A line of the set-up as drawn: from (X1, Y1) to (X2, Y2), X := 1000 − X when mirrored.
struct segment_entier {
    point_entier debut, fin;
};
std::vector<segment_entier> segments_droites(const ternaire& t);

// The dashes of a dashed line from `debut` to `fin`, in pixels at drawing width `largeur`:
// the line cut into m equal parts, m = round(L / 12 units in pixels) made odd, and the 1st,
// 3rd, ... parts kept, so that it starts and ends with a dash. The 12 units count at least one
// pixel, so a very narrow drawing never divides by zero.
struct segment_reel {
    point_reel debut, fin;
};
std::vector<segment_reel> tirets(point_entier debut, point_entier fin, int largeur);

// A zone mark to write: its text, the point where it is written and the middle of the text
// (the centre of the square or circle around it), in drawing units of the view (mirrored
// when the set-up is: written at 1000 − X − 12 × length, middle at 1000 − X − 6 × length).
struct sigle_zone {
    int rang = 0; // index in t.zones
    std::string texte;
    point_entier position;
    int milieu_x = 0;
};
// No mark when the set-up has a single elementary surface; otherwise one per zones row
// whose X is not 0.
std::vector<sigle_zone> sigles_a_dessiner(const ternaire& t);

} // namespace ondavia
