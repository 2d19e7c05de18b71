// Debye-Hückel constants and the five activity models of the "Approximation" choice.
#pragma once

#include "core/computation/computation_options.hpp"

#include <cmath>

namespace ondavia {

// Dielectric constant of water used for A and B.
inline constexpr long double constante_dielectrique_eau = 80.3L;

// A = 1 820 000 (ε T)^-1.5 and B = 50.3 (ε T)^-0.5 at `t_kelvin` (> 0).
struct constantes_debye_huckel {
    long double a = 0;
    long double b = 0;
};
constantes_debye_huckel debye_huckel(long double t_kelvin);

// 10^x. The pass takes some two hundred powers of ten per analysis; exp2 of x log2(10)
// keeps the long double's precision far beyond the five digits written, at a small part
// of the cost of powl.
inline long double puissance_10(long double x) {
    return std::exp2(x * 3.321928094887362347870319429489390175865L);
}

// log10 of the activity coefficient of an ion of charge `charge`, ion size `a0` and WATEQ
// parameter `b`, at ionic strength `force_ionique` (mol/L, >= 0; `racine` its square root).
long double coefficient_activite(modele_activite modele, int charge, long double a0, long double b,
                                 long double force_ionique, long double racine,
                                 const constantes_debye_huckel& dh);

} // namespace ondavia
