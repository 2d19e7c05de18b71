// Where a water sits in the Piper diagram: its cation and anion percentages for each corner
// arrangement, and its pixel position in the two triangles and the diamond of each view.
#pragma once

#include "core/analysis_table.hpp"
#include "core/computation/concentrations.hpp"
#include "core/species_table.hpp"
#include "diagrams/piper/ternary_geometry.hpp"

namespace ondavia {

enum class vue_piper { globale, cations, anions, ternaire };

// The major ions of one analysis in meq/L (empty cells 0; NO3 0 with "sans NO3-").
struct ions_piper {
    long double ca = 0, mg = 0, na_k = 0;
    long double cl_no3 = 0, so4 = 0, hco3_co3 = 0;
};
ions_piper lit_ions_piper(const table_analyses& table, const table_especes& especes, int ligne,
                          bool sans_no3);
// The same for every analysis of a pass, the nine columns looked up once.
class lecteur_ions_piper {
  public:
    lecteur_ions_piper(const table_analyses& table, const table_especes& especes, bool sans_no3);
    ions_piper lit(int ligne) const;

  private:
    colonne_meq ca_, mg_, na_, k_, cl_, no3_, so4_, hco3_, co3_;
    bool sans_no3_;
};

// The position of a water in one triangle: p along the base, q towards the apex, in percent.
// `place` is false when the side has nothing to place (sum 0, a negative or non-finite value):
// such a water is not drawn in that triangle nor in the diamond.
struct coordonnees_piper {
    long double p = 0, q = 0;
    bool place = false;
};

// The cation triangle's (p, q) for the corner arrangement 0, 1 or 2 (0: Ca left, Na+K right,
// Mg at the apex; 1: Mg left, Ca right, Na+K apex; 2: Na+K left, Mg right, Ca apex).
coordonnees_piper triangle_cations(const ions_piper& ions, int option);
// The anion triangle's (p, q) for arrangement 0, 1 or 2 (0: HCO3+CO3 left, Cl+NO3 right, SO4
// apex; 1: SO4 left, HCO3+CO3 right, Cl+NO3 apex; 2: Cl+NO3 left, SO4 right, HCO3+CO3 apex).
coordonnees_piper triangle_anions(const ions_piper& ions, int option);
// The diamond's (p, q): p = 100 − the cation triangle's p of arrangement 0-style reading
// (100 − (Na+K)%, 100 − Ca%, 100 − Mg%), q = 100 − the anion triangle's left-corner percentage.
// Placed only when both triangles are.
coordonnees_piper losange(const ions_piper& ions, int option_cations, int option_anions);

// A triangle by its lower-left corner and side, or the diamond by its lower corner and side,
// all in drawing units.
struct figure_piper {
    int x0 = 0, y0 = 0, cote = 0;
};
inline constexpr int piper_i = 450, piper_j = 25, piper_k = 50, piper_l = 900;
figure_piper triangle_cations_de(vue_piper vue);
figure_piper triangle_anions_de(vue_piper vue);
figure_piper losange_de();

// Pixel of a triangle's point given in pixels of triangle coordinates (a along the base,
// b towards the apex) at drawing width `largeur`.
point_entier sommet_triangle(const figure_piper& f, int a, int b, int largeur);
// Pixel of the diamond's point given in pixels of diamond coordinates.
point_entier sommet_losange(const figure_piper& f, int a, int b, int largeur);
// Pixel of the diamond's point (p, q) in percent; rounding halves to even.
point_entier place_dans_losange(long double p, long double q, const figure_piper& f, int largeur);

} // namespace ondavia
