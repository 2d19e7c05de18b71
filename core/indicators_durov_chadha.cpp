// Coordinates of the Chadha and Durov diagrams, from the meq/L of the major ions.
#include "core/indicators_durov_chadha.hpp"

#include "core/indicators_text.hpp"

namespace ondavia {

namespace {

// The meq/L of the four major cations. The same total C serves the Chadha cation coordinate and
// Durov Y.
long double total_cations(const valeurs_analyse& v) {
    return v.ca.meq + v.mg.meq + v.na.meq + v.k.meq;
}

long double total_anions(const valeurs_analyse& v) {
    return v.co3.meq + v.hco3.meq + v.cl.meq + v.so4.meq;
}

} // namespace

// Written as !(c > 0) so that zero, negative and NaN totals all give nothing.
std::optional<coordonnee_chadha> chadha_cations(const valeurs_analyse& v) {
    const long double c = total_cations(v);
    if (!(c > 0)) return std::nullopt;
    const long double d = (v.ca.meq + v.mg.meq) - v.na.meq - v.k.meq;
    // With Ca 3, Mg 1, Na 1.5 and K 0.5 meq/L: C = 6, d = 2, percentage 33.33.
    return coordonnee_chadha{d / c * 100, d};
}

std::optional<coordonnee_chadha> chadha_anions(const valeurs_analyse& v) {
    const long double a = total_anions(v);
    if (!(a > 0)) return std::nullopt;
    const long double e = (v.co3.meq + v.hco3.meq) - v.cl.meq - v.so4.meq;
    return coordonnee_chadha{e / a * 100, e};
}

std::optional<long double> durov_y(const valeurs_analyse& v) {
    const long double c = total_cations(v);
    if (!(c > 0)) return std::nullopt;
    // Mg counts half toward the Na+K side. With the same ions: (0.5 + 1.5 + 0.5) / 6 ≈ 0.4167,
    // giving Y ≈ 58.33.
    return (1 - (v.mg.meq / 2 + v.na.meq + v.k.meq) / c) * 100;
}

std::optional<long double> durov_x(const valeurs_analyse& v) {
    const long double a = total_anions(v);
    if (!(a > 0)) return std::nullopt;
    // Cl counts half against HCO3+CO3 and SO4 counts fully: Cl 1, SO4 1 over A = 4 gives 62.5.
    return (1 - (v.cl.meq / 2 + v.so4.meq) / a) * 100;
}

std::string texte_chadha(const std::optional<coordonnee_chadha>& c) {
    if (!c) return {};
    const std::string p = texte_indicateur(c->pourcentage, 4, 3);
    const std::string d = texte_indicateur(c->difference, 4, 3);
    // Both numbers must be writable, or the cell is emptied.
    if (p.empty() || d.empty()) return {};
    return p + " | " + d;
}

std::vector<cellule_indicateur> cellules_durov_chadha(const valeurs_analyse& v) {
    // The first string of each pair is the table column name the cell is written to, so it must
    // match exactly.
    return {
        {"Ca+Mg-Na-K", texte_chadha(chadha_cations(v))},
        {"HCO3+CO3-Cl-SO4", texte_chadha(chadha_anions(v))},
        {"Durov_X_SO4_HCO3", texte_indicateur(durov_x(v), 4, 3)},
        {"Durov_Y_NaK_Ca", texte_indicateur(durov_y(v), 4, 3)},
    };
}

} // namespace ondavia
