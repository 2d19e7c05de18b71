// The least-squares line of the XY diagram.
#include "diagrams/xy/xy_regression.hpp"

#include "core/cell_text.hpp"
#include "core/computation/typed_cells.hpp"
#include "core/number_patterns.hpp"
#include "groups/group_tables.hpp"

#include <cmath>
#include <unordered_map>

namespace ondavia {

// All five sums are gathered in one pass. Values beyond the shorter vector are ignored.
resultat_regression moindres_carres(const std::vector<long double>& x, const std::vector<long double>& y) {
    resultat_regression r;
    long double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
    }
    r.n = static_cast<int>(n);
    // With no pair, only n is set and the remaining fields keep their defaults.
    if (n == 0) return r;
    const long double N = static_cast<long double>(n);
    const long double mx = sx / N, my = sy / N;
    // Covariance and variances are population values taken from the means of the sums.
    const long double cov = sxy / N - mx * my;
    const long double vx = sxx / N - mx * mx;
    const long double vy = syy / N - my * my;
    // Variances that are rounding noise of equal values count as 0.
    const bool x_constant = !(vx > 1e-15L * std::max<long double>(sxx / N, 1e-300L));
    const bool y_constant = !(vy > 1e-15L * std::max<long double>(syy / N, 1e-300L));
    // R² is cov² ÷ (vx·vy), and 0 when either side is constant.
    r.r2 = !x_constant && !y_constant ? cov * cov / (vx * vy) : 0;
    // With constant X or a single point, no line is fitted.
    if (x_constant || n < 2) return r;
    // D equals N²·vx. For (0,1), (1,3), (2,5): N 3, sx 3, sy 9, sxy 13, sxx 5, so D = 6, a = 12/6
    // = 2 and b = 6/6 = 1.
    const long double D = N * sxx - sx * sx;
    r.a = (N * sxy - sx * sy) / D;
    r.b = (sy * sxx - sx * sxy) / D;
    // Sums that overflowed give a non-finite slope or intercept. The line is then refused and both
    // coefficients reset to 0.
    r.droite = std::isfinite(r.a) && std::isfinite(r.b);
    if (!r.droite) r.a = r.b = 0;
    return r;
}

bool analyse_choisie(const table_analyses& table, int colonne_groupe, int ligne, const choix_groupes_xy& choix) {
    // "All" wins over the group choice. With neither set, no analysis is chosen.
    if (choix.tous) return true;
    if (!choix.groupe) return false;
    // Without a Groupe column the group reads as empty, so only an empty chosen group text
    // matches.
    const std::string_view g = colonne_groupe < 0 ? std::string_view() : vue_sans_espaces(table.cellule(colonne_groupe, ligne));
    return g == vue_sans_espaces(choix.texte_groupe);
}

resultat_regression regression_xy(const table_analyses& table, const grille_texte& style, const lecteur_axe_xy& x,
                                  const lecteur_axe_xy& y, const choix_groupes_xy& choix) {
    std::vector<long double> vx, vy;
    const int colonne_groupe = table.cherche_colonne("Groupe");
    // Each distinct group's display flag is resolved once and cached.
    std::unordered_map<std::string, bool> affiches;
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
        if (!analyse_choisie(table, colonne_groupe, ligne, choix)) continue;
        const std::string groupe = colonne_groupe < 0 ? std::string() : coupe_espaces(table.cellule(colonne_groupe, ligne));
        auto it = affiches.find(groupe);
        if (it == affiches.end()) {
            const auto rang = resout_groupe(groupe, style);
            // A group counts as shown only when it resolves to a rank above 0 whose style is
            // displayed.
            it = affiches.emplace(groupe, rang && *rang > 0 && lit_style_groupe(style, *rang).affiche).first;
        }
        // Rows of hidden groups, rows lacking an isotope and rows without a regression value on
        // either axis are left out.
        if (!it->second || x.isotope_absent(ligne) || y.isotope_absent(ligne)) continue;
        const auto a = x.valeur_regression(ligne);
        const auto b = y.valeur_regression(ligne);
        if (!a || !b) continue;
        vx.push_back(*a);
        vy.push_back(*b);
    }
    return moindres_carres(vx, vy);
}

std::string texte_modele(const resultat_regression& r) {
    // The sign comes from b and the magnitude from |b|, giving e.g. "Y = 2 . x  + 1".
    return "Y = " + formate_general(r.a) + " . x " + (r.b >= 0 ? " + " : " - ") + formate_general(std::fabs(r.b));
}

std::string titre_regression(const resultat_regression& r) {
    // The coefficients go through formate_motif with 4 and R² with 2.
    return formate_motif(r.a, 4) + " . X " + (r.b >= 0 ? " + " : " - ") + formate_motif(std::fabs(r.b), 4) +
           "   R²=" + formate_motif(r.r2, 2);
}

std::string texte_effectif(const resultat_regression& r) { return "n = " + std::to_string(r.n); }

std::string texte_a_x_b(const std::string& nom_y, const std::string& nom_x, const std::string& a, const std::string& b,
                        const std::string& bande) {
    std::string t = nom_y + " = " + a + " x " + nom_x;
    // B is compared after trimming, so " 0 " is omitted too. The band is appended only when it is
    // non-empty and not "0".
    if (coupe_espaces(b) != "0") t += " + " + b;
    if (!est_vide(bande) && coupe_espaces(bande) != "0") t += "  +-" + bande;
    return t;
}

} // namespace ondavia
