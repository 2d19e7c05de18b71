// The texts of the summary shown after the computation pass.
#include "core/computation/computation_summary.hpp"

#include "core/cell_numbers.hpp"
#include "core/computation/computed_texts.hpp"

#include <cmath>
#include <cstdio>

namespace ondavia {

namespace {

// Rounds halves away from zero through arrondi_entier. The r == 0 test turns a negative zero into
// a plain zero, so -0.4 prints as "0" rather than "-0".
std::string entier(long double x) {
    char tampon[64];
    const long double r = arrondi_entier(x);
    std::snprintf(tampon, sizeof tampon, "%.0Lf", r == 0 ? 0.0L : r);
    return tampon;
}

// The seconds are printed with one decimal, and the point is then swapped for the table's decimal
// separator, so 12.04 becomes "12.0 s" or "12,0 s".
std::string secondes(double s) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.1f s", s);
    std::string t(tampon);
    for (char& c : t)
        if (c == '.') c = separateur_decimal();
    return t;
}

// The duration is rounded to whole seconds first. For example, 3725.6 becomes 3726, which prints
// as "01:02:06". Hours are not wrapped at 24.
std::string heures(double s) {
    const long total = std::lround(s);
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                  total % 60);
    return tampon;
}

} // namespace

textes_bilan textes_du_bilan(const bilan_calcul& bilan,
                             const std::function<std::string(int)>& message,
                             std::optional<double> duree_lecture_s) {
    textes_bilan t;
    // Messages 968 and 966 always open the status line. Message 967 follows only when the
    // correction met a water that is not calcium-bicarbonate.
    t.statut = {message(968), message(966)};
    if (bilan.bca_eau_non_bicarbonatee) t.statut.push_back(message(967));
    // A figure computed for no analysis shows "-". Otherwise moyenne() would return 0 and the text
    // would claim a 0 % mean.
    const auto moyenne = [](const statistique_ecart& e) {
        return e.nombre ? entier(e.moyenne()) : std::string("-");
    };
    const auto etendue = [](const statistique_ecart& e) {
        return e.nombre ? entier(e.etendue()) : std::string("-");
    };
    t.balance = " Bal% = " + moyenne(bilan.balance) + " % ";
    t.conductivite = "  cC% = " + moyenne(bilan.conductivite) + " % ";
    t.etendue_balance = " " + message(1380) + " " + etendue(bilan.balance) + " % ";
    t.etendue_conductivite = " " + message(1380) + " " + etendue(bilan.conductivite) + " % ";
    t.nombre = std::to_string(bilan.nb_analyses) + " " + message(97);
    // The total adds the read time, when there is one, to the compute time. Both the TOTAL text
    // and the alert threshold use this sum.
    double total = bilan.duree_calcul_s;
    if (duree_lecture_s) {
        total += *duree_lecture_s;
        t.temps = "OK =>  " + message(972) + " : " + secondes(*duree_lecture_s) + "      " +
                  message(971) + " : " + secondes(bilan.duree_calcul_s);
    } else {
        t.temps = "OK     " + message(971) + " : " + secondes(bilan.duree_calcul_s);
    }
    t.total = "TOTAL   " + heures(total);
    // Past 30 s the alert lists both times. Without a read, the read time shows as 0.0 s.
    if (total > 30)
        t.alerte = message(973) + "\n" + message(972) + " : " +
                   secondes(duree_lecture_s.value_or(0)) + "\n" + message(971) + " : " +
                   secondes(bilan.duree_calcul_s);
    return t;
}

} // namespace ondavia
