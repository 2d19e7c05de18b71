// δ13C of the dissolved inorganic carbon in open and closed systems, and of the soil CO2.
#include "core/indicators_carbon13.hpp"

#include "core/indicators_text.hpp"

#include <cmath>
#include <initializer_list>

namespace ondavia {

namespace {

// The temperature must be positive because every fractionation divides by it. Without carbonate
// equilibria there are no alpha fractions to weight.
bool modele_possible(const valeurs_analyse& v) {
    return v.carbonates.calcules && v.carbonates.carbone_total > 0 && v.temperature_kelvin > 0;
}

// Numbers joined by " | ", each formate_nombre(x, 4, 3); an absent number leaves its field
// empty; a number that is not finite empties the whole cell.
std::string joint(std::initializer_list<std::optional<long double>> valeurs) {
    std::string cellule;
    bool premier = true;
    for (const auto& x : valeurs) {
        // The separator goes before every field after the first, even an absent one. The field
        // count stays fixed, so a missing gas value gives "δ |  | ε1 …".
        if (!premier) cellule += " | ";
        premier = false;
        if (!x) continue;
        const std::string t = texte_indicateur(x, 4, 3);
        // One non-finite number empties the whole cell rather than shifting or dropping a field.
        if (t.empty()) return {};
        cellule += t;
    }
    return cellule;
}

} // namespace

fractionnements_c13 fractionnements(long double t) {
    fractionnements_c13 e;
    // At 298.15 K: ε1 = −373 / 298.15 + 0.19 ≈ −1.061 and ε2 = −9552 / 298.15 + 24.1 ≈ −7.938.
    e.eps1 = -373 / t + 0.19L;
    e.eps2 = -9552 / t + 24.1L;
    e.eps3 = 9037 / t - 22.73L;
    // ε4 adds its own temperature terms to ε3, so it must be computed after ε3.
    e.eps4 = e.eps3 + (-2988000 / (t * t) + 7666.3L / t - 2.4612L);
    e.eps5 = -4232 / t + 15.1L;
    return e;
}

std::optional<modele_c13_ouvert> c13_systeme_ouvert(const valeurs_analyse& v,
                                                    std::optional<long double> delta_mesure) {
    if (!modele_possible(v)) return std::nullopt;
    const auto& c = v.carbonates;
    modele_c13_ouvert m;
    m.eps = fractionnements(v.temperature_kelvin);
    const long double g = delta_c13_gaz_sol;
    // Each form carries the soil-gas δ13C shifted by its fractionation, weighted by its fraction:
    // H2CO3 by ε1, HCO3 by minus ε2, CO3 by ε4.
    m.delta =
        c.alpha0 * (m.eps.eps1 + g) + c.alpha1 * (g - m.eps.eps2) + c.alpha2 * (m.eps.eps4 + g);
    // Only set when the 13C cell gave a number. The alpha-weighted fractionations are taken off
    // the measured value.
    if (delta_mesure)
        m.gaz =
            *delta_mesure - (c.alpha0 * m.eps.eps1 - c.alpha1 * m.eps.eps2 + c.alpha2 * m.eps.eps3);
    return m;
}

std::optional<modele_c13_ferme> c13_systeme_ferme(const valeurs_analyse& v,
                                                  std::optional<long double> delta_mesure) {
    if (!modele_possible(v)) return std::nullopt;
    const auto& c = v.carbonates;
    const fractionnements_c13 e = fractionnements(v.temperature_kelvin);
    modele_c13_ferme m;
    m.carbone_total = c.carbone_total;
    // The carbon of each form is the total inorganic carbon times that form's alpha fraction.
    m.carbone_h2co3 = c.carbone_total * c.alpha0;
    m.carbone_hco3 = c.carbone_total * c.alpha1;
    m.carbone_co3 = c.carbone_total * c.alpha2;
    const long double g = delta_c13_gaz_sol;
    const long double r = delta_c13_carbonate;
    // Half of the bicarbonate and carbonate carbon comes from the rock, the rest from the gas.
    m.delta = (c.alpha1 / 2 + c.alpha0 + c.alpha2 / 2) * (g + e.eps1) +
              (c.alpha1 / 2 + c.alpha2 / 2) * (r + e.eps4);
    if (delta_mesure) {
        // Gas-derived carbon is all the H2CO3 plus half of the HCO3 and CO3. The mass balance δ ×
        // CT = gas carbon × (g + ε1) + rock carbon × (r + ε4) is solved here for g.
        const long double carbone_gaz = m.carbone_hco3 / 2 + m.carbone_h2co3 + m.carbone_co3 / 2;
        m.gaz = (*delta_mesure * m.carbone_total -
                 (m.carbone_hco3 / 2 + m.carbone_co3 / 2) * (r + e.eps4)) /
                    carbone_gaz -
                e.eps1;
    }
    return m;
}

std::string texte_c13_ouvert(const std::optional<modele_c13_ouvert>& m) {
    // No model means empty cells in every C13 column.
    if (!m) return {};
    return joint(
        {m->delta, m->gaz, m->eps.eps1, m->eps.eps2, m->eps.eps3, m->eps.eps4, m->eps.eps5});
}

std::string texte_c13_ferme(const std::optional<modele_c13_ferme>& m) {
    if (!m) return {};
    return joint(
        {m->delta, m->gaz, m->carbone_h2co3, m->carbone_hco3, m->carbone_co3, m->carbone_total});
}

std::string texte_c13_gaz(const std::optional<long double>& gaz) {
    // An absent gas value leaves the gas column empty.
    return texte_indicateur(gaz, 4, 3);
}

} // namespace ondavia
