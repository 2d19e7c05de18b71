// Debye-Hückel constants and the five activity models of the "Approximation" choice.
#include "core/computation/activity_models.hpp"

#include <cmath>

namespace ondavia {

// A and B are recomputed from ε·T on each call. At 298.15 K, ε·T is about 23941, which gives A ≈
// 0.491 and B ≈ 0.325.
constantes_debye_huckel debye_huckel(long double t_kelvin) {
    const long double et = constante_dielectrique_eau * t_kelvin;
    return {1820000.0L / (et * std::sqrt(et)), 50.3L / std::sqrt(et)};
}

long double coefficient_activite(modele_activite modele, int charge, long double a0, long double b,
                                 long double force_ionique, long double racine,
                                 const constantes_debye_huckel& dh) {
    // A·z² is shared by all five formulas. For example, with z = 2 it is four times A.
    const long double az2 =
        dh.a * static_cast<long double>(charge) * static_cast<long double>(charge);
    switch (modele) {
    case modele_activite::wateq_debye_huckel:
        return -az2 * racine / (1 + dh.b * a0 * racine) + b * force_ionique;
    case modele_activite::debye_huckel_simple:
        return -az2 * racine;
    case modele_activite::debye_huckel:
        return -az2 * racine / (1 + dh.b * a0 * racine);
    case modele_activite::guntelberg:
        return -az2 * racine / (1 + racine);
    case modele_activite::davies:
        return -az2 * (racine / (1 + racine) - 0.3L * force_ionique);
    }
    // Reached only for a value outside the enumeration: a log γ of 0, that is γ = 1.
    return 0;
}

} // namespace ondavia
