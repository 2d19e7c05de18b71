// The FI column: ionic strength from the ions and as estimated from the conductivity.
#pragma once

#include <string>

namespace ondavia {

// Ionic strength (mmol/L) per µS/cm of conductivity, the estimate of the second field.
inline constexpr long double force_ionique_par_conductivite = 0.016230838593327322L;

// formate_nombre(I × 1000, 5, 5) + "  |  " + formate_nombre(S × 0.016230838593327322, 5, 5):
// I in mol/L (the first field is in mmol/L) and S the computed conductivity in µS/cm.
// Empty when either value is not finite.
std::string texte_force_ionique(long double force_ionique, long double conductivite_calculee);

} // namespace ondavia
