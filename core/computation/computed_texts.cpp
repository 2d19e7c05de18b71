// Texts of computed cells that depend only on one number.
#include "core/computation/computed_texts.hpp"

#include <cmath>
#include <cstdio>

namespace ondavia {

namespace {

// As with the summary's integers, the r == 0 test keeps a negative zero from printing as "-0%".
std::string entier_pourcent(long double x) {
    char tampon[64];
    const long double r = arrondi_entier(x);
    std::snprintf(tampon, sizeof tampon, "%.0Lf%%", r == 0 ? 0.0L : r);
    return tampon;
}

} // namespace

long double arrondi_entier(long double x) {
    return std::round(x);
}

std::string texte_balance(long double balance) {
    // Every value above -0.5 rounds to zero or more, so it gets "+". The fabs also turns -0.3 into
    // "+0%". At exactly -0.5, rounding away from zero gives " -1%".
    if (balance > -0.5L) return "+" + entier_pourcent(std::fabs(balance));
    return " " + entier_pourcent(balance);
}

std::string texte_ecart_conductivite(long double ecart) {
    if (ecart > -0.5L) return "+" + entier_pourcent(std::fabs(ecart));
    return entier_pourcent(ecart);
}

// Each bound is exclusive on its upper side. So 7.5 falls into "Fortement corrosive", and 4 falls
// into "Très incrustante".
std::string_view classe_ryznar(long double ri) {
    if (ri < 4) return "hors cadre";
    if (ri < 5) return "Très incrustante";
    if (ri < 6) return "Faiblement incrustante";
    if (ri < 7) return "Equilibre";
    if (ri < 7.5L) return "Légèrement corrosive";
    if (ri < 9) return "Fortement corrosive";
    return "Très fortement corrosive";
}

// An LSI of exactly 0 counts as "eau incrustante".
std::string_view tendance_langelier(long double lsi) {
    return lsi < 0 ? "eau agressive" : "eau incrustante";
}

} // namespace ondavia
