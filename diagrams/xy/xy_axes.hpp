// The axes of a scatter diagram: reading them from the axis table, the value-to-drawing
// mapping on linear and logarithmic scales, the tick sequences, the checks that keep a pass
// finite, and "Zoom tout". Shared by the XY window and the special diagrams that reuse its
// axes.
#pragma once

#include "core/text_grid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// Columns of the axis table (row 1 the X axis, row 2 the Y axis).
enum colonne_axe {
    axe_mini = 1,
    axe_maxi = 2,
    axe_pas = 3,
    axe_debut_pas = 4,
    axe_min_lu = 5,
    axe_max_lu = 6,
    axe_taille = 7,
    axe_modulo = 8,
};
inline constexpr int ligne_axe_x = 1;
inline constexpr int ligne_axe_y = 2;

// One axis as a pass uses it; values in the axis's own unit.
struct axe_xy {
    long double mini = 0;
    long double maxi = 1;
    long double pas = 1;       // tick step (linear); label step (logarithmic)
    long double debut_pas = 0; // a value the tick sequence passes through
    int taille = 22;           // font height of the numbers, drawing units
    int modulo = 1;            // every modulo-th tick is major (≤ 0 counts as 1)
    bool logarithmique = false;
};

// The plot box in drawing units: left x0, bottom y0, width and height.
struct cadre_xy {
    int x0 = 100;
    int y0 = 900;
    int largeur = 800;
    int hauteur = 800;
};

// The axis of row `ligne` of the axis table (numbers read as cells are read).
axe_xy lit_axe(const grille_texte& axes, int ligne, bool logarithmique);

// Where a value lies along an axis, as a fraction of its length: (v − mini) ÷ range on a
// linear axis (range = maxi − mini, or 1000 when they are equal); log10(v ÷ mini) ÷
// log10(maxi ÷ mini) on a logarithmic one, where v ≤ 0 (or a bound ≤ 0, or equal bounds)
// gives 0.
long double fraction_axe(const axe_xy& a, long double v);
// The drawing-unit position of v: x0 + round(f × width) horizontally, y0 − round(f × height)
// vertically, halves to even; held within ±10⁶ units so that no value overflows a canvas.
int position_x(const axe_xy& a, long double v, const cadre_xy& cadre = {});
int position_y(const axe_xy& a, long double v, const cadre_xy& cadre = {});
// The inverse used by the mouse, linear on either scale: mini − (x0 − px) × range ÷ width,
// (y0 − py) × range ÷ height + mini.
long double valeur_x(const axe_xy& a, int px, const cadre_xy& cadre = {});
long double valeur_y(const axe_xy& a, int py, const cadre_xy& cadre = {});

// One tick of a linear axis.
struct graduation_lineaire {
    long double valeur = 0;
    bool majeure = false; // h mod modulo = 0: long tick with its number
    bool operator==(const graduation_lineaire&) const = default;
};

// The ticks of a linear axis: start + h × pas for h = 0, 1, …, where start is the first of
// debut_pas, debut_pas − pas, … not above mini; values not above mini are skipped, the
// sequence stops beyond maxi. Computed arithmetically (no walk from a far debut_pas). Needs
// pas > 0; gives nothing otherwise.
std::vector<graduation_lineaire> graduations_lineaires(const axe_xy& a);
// Their number, without building them.
long long nombre_graduations_lineaires(const axe_xy& a);

// One mark of a logarithmic axis.
enum class sorte_marque_log { mineure, decade, fin };
struct marque_log {
    long double valeur = 0;
    sorte_marque_log sorte = sorte_marque_log::mineure;
    // The label step in force at this mark (pas, × 10 at each decade passed).
    long double pas_etiquettes = 1;
    bool operator==(const marque_log&) const = default;
};

// The marks of a logarithmic axis: from the largest n × 10^k not above mini (n = 1..10), the
// values (j + 1) × 10^k for j = n … 9 (the last one a decade), then the next decade with
// n = 1, while the values stay within maxi; a "fin" mark at maxi when the sequence passes
// it (the mark lying on maxi, if any, becomes it). Needs 0 < mini and at most 400 decades (verifie_axe makes sure); gives nothing else.
std::vector<marque_log> marques_logarithmiques(const axe_xy& a);
// A minor mark's number is written when (v − debut_pas) ÷ label step is a whole number.
bool marque_avec_nombre(const axe_xy& a, const marque_log& m);

// Largest number of ticks or marks an axis may have; beyond, the step is corrected.
inline constexpr long long graduations_maximum = 2000;

// p(v) = sign(v) × 10^⌊log10|v|⌋ (a log10 within 10⁻⁴ of a whole number counts as it); 0 for 0.
long double puissance_de_dix(long double v);
// The first significant digit of v as `texte` writes it (the digit 1..9 first met), plus 1 for
// a negative v; 0 when the text has no such digit.
int premier_chiffre(long double v, const std::string& texte);
// The step that suits a range R: d(R) × p(R) ÷ 10, or 0 when R ≤ 10⁻⁵.
long double pas_pour_etendue(long double etendue);

// A number as the axis table keeps it: shortest general form, "." as decimal separator.
std::string texte_axe(long double v);

// Checks row `ligne` of the axis table before a pass ('X' or 'Y' names it in the notices)
// and corrects what would make the pass divide by zero, take the logarithm of a value ≤ 0
// or draw an endless run of ticks; each correction is written into the table and described
// by a notice (message 1067 + 1068 for a logarithmic minimum ≤ 0, 1069 + 1070 for a step
// ≤ 0, our own numbers for the rest).
std::vector<std::string> verifie_axe(grille_texte& axes, int ligne, bool logarithmique, char nom);

// Zoom all of one axis from its "minLU" and "maxLU" texts: mini, maxi and pas written, déb pas
// 0. Nothing is changed (false) when either text is empty or they are equal.
bool zoom_axe(grille_texte& axes, int ligne);
// Enter in "maxi": with R = maxi − mini, a step giving more than 10 or fewer than 2 ticks
// becomes pas_pour_etendue(R).
void controle_pas(grille_texte& axes, int ligne);

} // namespace ondavia
