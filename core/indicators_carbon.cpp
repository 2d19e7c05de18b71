// Carbon sampling volumes: the water to sample for a 14C or a 13C measurement.
#include "core/indicators_carbon.hpp"

#include "core/indicators_text.hpp"

#include <cmath>

namespace ondavia {

namespace {

// Returns 0 instead of dividing by zero, so a water with no counted carbon gets a volume of 0
// rather than an infinite one; a negative divisor still passes through.
long double quotient_ou_zero(long double numerateur, long double diviseur) {
    return diviseur == 0 ? 0 : numerateur / diviseur;
}

} // namespace

carbone_dissous carbone_inorganique(const valeurs_analyse& v) {
    carbone_dissous c;
    // Each meq of HCO3 carries one mmol of carbon at 12 mg: 5 meq gives 60 mg C/L.
    c.bicarbonate = v.hco3.meq * 12;
    c.total = c.bicarbonate;
    // Without carbonate equilibria (no HCO3 activity) there is no carbonic acid and no
    // carbonate to count.
    if (v.carbonates.calcules) {
        // The activity 10^log a(H2CO3) times 12 × 1000 turns into mg C/L, and mg of CO3 times 12 /
        // 60 keeps only the carbon share of the carbonate's mass.
        c.total += std::pow(10.0L, v.carbonates.log_a_h2co3) * 12 * 1000 +
                   v.carbonates.co3_calcule_mg * 12 / 60;
    }
    return c;
}

volumes_carbone14 volumes_c14(const valeurs_analyse& v) {
    return volumes_c14(v, carbone_inorganique(v));
}

volumes_carbone14 volumes_c14(const valeurs_analyse& v, const carbone_dissous& c) {
    volumes_carbone14 r;
    // 3 g is 3000 mg of carbon, so mg C/L into 3000 gives litres: a total of 60 mg/L gives 50 L.
    r.litres = quotient_ou_zero(3000, c.total);
    r.litres_bicarbonate = quotient_ou_zero(3000, c.bicarbonate);
    // The sulphate is taken over the bicarbonate-only volume: 2 meq SO4 with 50 L gives 2 × 50 /
    // 1000 × 208.3 = 20.83 g.
    r.grammes_bacl2 = v.so4.meq * r.litres_bicarbonate / 1000 * 208.3L;
    return r;
}

std::string texte_c14(const volumes_carbone14& volumes) {
    const std::string l = texte_indicateur(volumes.litres, 5, 1);
    const std::string h = texte_indicateur(volumes.litres_bicarbonate, 5, 1);
    const std::string b = texte_indicateur(volumes.grammes_bacl2, 5, 1);
    // One unwritable number blanks the whole cell instead of leaving a partial sentence.
    if (l.empty() || h.empty() || b.empty()) return {};
    return l + " L d eau pour 3g de C ( HCO3 seul => " + h + " L ) BaSO4 <= " + b + "g BaCl2";
}

volumes_carbone13 volumes_c13(const valeurs_analyse& v) { return volumes_c13(carbone_inorganique(v)); }

volumes_carbone13 volumes_c13(const carbone_dissous& c) {
    volumes_carbone13 r;
    // 1 mmol of carbon is 12 mg: a total of 60 mg/L gives 0.2 L, that is 200 mL.
    r.millilitres = quotient_ou_zero(12, c.total) * 1000;
    r.millilitres_bicarbonate = quotient_ou_zero(12, c.bicarbonate) * 1000;
    return r;
}

std::string texte_c13(const volumes_carbone13& volumes) {
    const std::string l = texte_indicateur(volumes.millilitres, 4, 0);
    const std::string h = texte_indicateur(volumes.millilitres_bicarbonate, 4, 0);
    if (l.empty() || h.empty()) return {};
    return l + " mL d eau pour 1 mmole de C ( HCO3 seul => " + h + " mL )";
}

} // namespace ondavia
