// The least-squares line of the XY diagram over all groups or one, its texts, and the
// reference line y = A·x + B (the meteoric water line, or TDS against conductivity).
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"
#include "diagrams/xy/xy_values.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// Which analyses the regression takes.
struct choix_groupes_xy {
    bool tous = true;            // "Tous les groupes"
    bool groupe = false;         // "Groupe n°"
    std::string texte_groupe = "1";
};

struct resultat_regression {
    int n = 0;
    long double a = 0;  // slope
    long double b = 0;  // intercept
    long double r2 = 0; // cov² ÷ (vx × vy), 0 when either variance is 0
    // False when every X is the same (or fewer than two analyses): no line can be fitted.
    bool droite = false;
    bool operator==(const resultat_regression&) const = default;
};

// Least squares over the pairs (x[i], y[i]).
resultat_regression moindres_carres(const std::vector<long double>& x, const std::vector<long double>& y);

// True when the analysis of `ligne` belongs to the chosen groups: all, or the one whose trimmed
// Groupe cell equals the trimmed group text.
bool analyse_choisie(const table_analyses& table, int colonne_groupe, int ligne, const choix_groupes_xy& choix);

// The regression of the table: the chosen analyses whose group is shown (a style row with a
// non-empty Affiche), skipping those whose X or Y is missing or not a number, or an isotope
// left empty, as the points skip them.
resultat_regression regression_xy(const table_analyses& table, const grille_texte& style, const lecteur_axe_xy& x,
                                  const lecteur_axe_xy& y, const choix_groupes_xy& choix);

// "Y = a . x  + |b|" (or " - "), numbers in the shortest general form.
std::string texte_modele(const resultat_regression& r);
// "a . X  + |b|   R²=r²" with at most 4 decimals for a and b and 2 for R².
std::string titre_regression(const resultat_regression& r);
// "n = " + n.
std::string texte_effectif(const resultat_regression& r);

// The one-line text of the "y = a.x + b" mode: Y + " = " + A + " x " + X, then " + " + B when
// B is not "0", then "  +-" + band when the band is neither empty nor "0".
std::string texte_a_x_b(const std::string& nom_y, const std::string& nom_x, const std::string& a,
                        const std::string& b, const std::string& bande);

} // namespace ondavia
