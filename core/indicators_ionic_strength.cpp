// The FI column: ionic strength from the ions and as estimated from the conductivity.
#include "core/indicators_ionic_strength.hpp"

#include "core/indicators_text.hpp"

namespace ondavia {

std::string texte_force_ionique(long double force_ionique, long double conductivite_calculee) {
    const std::string ions = texte_indicateur(force_ionique * 1000, 5, 5);
    const std::string estimee =
        texte_indicateur(conductivite_calculee * force_ionique_par_conductivite, 5, 5);
    if (ions.empty() || estimee.empty()) return {};
    return ions + "  |  " + estimee;
}

} // namespace ondavia
