// Balance, pH solver, offset and curves of the simulated titration.
#include "diagrams/special/titration.hpp"

#include "core/computation/typed_cells.hpp"
#include "io/message_catalogue.hpp"

#include <cmath>

namespace ondavia {

namespace {

bool fini(long double x) { return std::isfinite(static_cast<double>(x)); }

// The French texts of the notices, used while no catalogue is loaded.
std::string_view francais(int numero) {
    switch (numero) {
    case 1950: return "La concentration de l'échantillon doit être positive (%1).";
    case 1951: return "Le volume initial de l'échantillon doit être positif (%1).";
    case 1952: return "La concentration du réactif doit être positive (%1).";
    case 1953: return "Un coefficient d'activité doit être positif (%1).";
    case 1954: return "La résolution doit être comprise entre 1 et %1.";
    case 1955: return "Un pKa n'est pas un nombre utilisable (%1).";
    case 1956: return "Volume : le mini doit être inférieur au maxi.";
    case 1957: return "pH : le mini doit être inférieur au maxi.";
    default: return "Le pas donnerait plus de %1 graduations.";
    }
}

std::string avec_valeur(int numero, long double v) {
    return texte_message_ou(numero, francais(numero), {formate_general(v)});
}

// Largest number of ticks an axis of the titration may get.
constexpr long double graduations_titration_maximum = 500;

} // namespace

std::vector<std::string> verifie_titration(reglages_titration& r, long double resolution_maximum) {
    std::vector<std::string> problemes;
    // The first `!fini` test also rejects NaN, which `v <= 0` alone would let through.
    const auto positif = [&](long double v, int numero) {
        if (!fini(v) || v <= 0)
            problemes.push_back(avec_valeur(numero, v));
    };
    positif(r.c0, 1950);
    positif(r.v0, 1951);
    positif(r.cr, 1952);
    if (r.activite)
        for (long double g : r.gamma)
            positif(g, 1953);
    if (!fini(r.resolution) || r.resolution < 1 || r.resolution > resolution_maximum)
        problemes.push_back(avec_valeur(1954, resolution_maximum));
    for (long double p : r.pka)
        if (!fini(p))
            problemes.push_back(avec_valeur(1955, p));
    const auto rangee = [&](long double& mini, long double& maxi, long double& pas, int numero) {
        // An unusable range returns before the step is touched, so the tick count below never
        // divides by a zero or reversed width.
        if (!fini(mini) || !fini(maxi) || mini >= maxi) {
            problemes.push_back(texte_message_ou(numero, francais(numero)));
            return;
        }
        // The default step is written back into the settings. Example: 0 … 50 mL with step 0
        // becomes 5 (10 ticks); a step of 0.05 would give 1000 ticks and the 1958 message.
        if (!fini(pas) || pas <= 0)
            pas = (maxi - mini) / 10;
        if ((maxi - mini) / pas > graduations_titration_maximum)
            problemes.push_back(avec_valeur(1958, graduations_titration_maximum));
    };
    rangee(r.mini_v, r.maxi_v, r.pas_v, 1956);
    rangee(r.mini_ph, r.maxi_ph, r.pas_ph, 1957);
    return problemes;
}

namespace {

// The balance in double precision: the solver needs 10⁻⁹ on the pH, and double keeps the
// 10,000-step curves fast.
struct bilan_double {
    // c0v0 is the product C0 × V0, base_moins_acide is the net reagent volume, and total is V0
    // plus both reagent volumes.
    double k1, k2, k3, kw, c0v0, cr, base_moins_acide, total;
    double operator()(double ph) const {
        const double h = std::pow(10.0, -ph);
        const double a1 = k1 / h, a2 = k2 / h, a3 = k3 / h;
        // n̄ in nested form, a1(1 + a2(2 + 3a3)) ÷ (1 + a1(1 + a2(1 + a3))), the same as
        // protons_cedes. Example: one acidity at pH = pKa1 has a1 = 1 and a2 ≈ 0, so n̄ ≈ 1 ÷ 2.
        const double n = a1 * (a2 * (3 * a3 + 2) + 1) / (a1 * (a2 * (a3 + 1) + 1) + 1);
        // The net reagent volume times Cr gives base minus acid, so an acid reagent counts
        // negatively.
        return h - kw / h + (base_moins_acide * cr - c0v0 * n) / total;
    }
};

bilan_double bilan_de(const constantes_titration& k, const volumes_reactifs& v) {
    return {static_cast<double>(k.k1), static_cast<double>(k.k2), static_cast<double>(k.k3), static_cast<double>(k.kw),
            static_cast<double>(k.c0 * k.v0), static_cast<double>(k.cr), static_cast<double>(v.base - v.acide),
            static_cast<double>(k.v0 + v.base + v.acide)};
}

} // namespace

long double protons_cedes(const constantes_titration& k, long double h) {
    const long double a1 = k.k1 / h, a2 = k.k2 / h, a3 = k.k3 / h;
    return a1 * (a2 * (3 * a3 + 2) + 1) / (a1 * (a2 * (a3 + 1) + 1) + 1);
}

volumes_reactifs volumes_a(const constantes_titration& k, long double vd) {
    if (k.reactif_acide)
        return {k.v_off, vd};
    return {k.v_off + vd, 0};
}

long double bilan_titration(const constantes_titration& k, long double ph, const volumes_reactifs& v) {
    return bilan_de(k, v)(static_cast<double>(ph));
}

long double resout_ph(const constantes_titration& k, const volumes_reactifs& v) {
    const bilan_double f = bilan_de(k, v);
    // d keeps the sign of the balance at lo. When the balance has one sign over all of 0 … 14, lo
    // climbs each time and the result ends just below 14.
    double lo = 0, hi = 14, mid = 7;
    double d = f(lo);
    // 34 halvings bring 14 below 10⁻⁹; the count also keeps a NaN balance from looping.
    for (int i = 0; i < 64 && std::fabs(hi - lo) >= 1e-9; ++i) {
        mid = (lo + hi) / 2;
        const double e = f(mid);
        // A zero balance at mid fails this test and moves hi, so an exact root stays inside the
        // interval.
        if (d * e > 0) {
            d = e;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The last midpoint is returned, which lies within the final interval width of the root.
    return mid;
}

long double ph_a(const constantes_titration& k, long double vd) { return resout_ph(k, volumes_a(k, vd)); }

long double decalage_volume(const constantes_titration& k, bool coche, long double ph_initial) {
    // dv ≤ 0 returns early, which also keeps 500 ÷ dv below from dividing by zero or going
    // negative.
    if (!coche || ph_initial <= 0 || k.dv <= 0)
        return 0;
    // The pH grows with the basic reagent: the first step k whose pH reaches pH_init is found by
    // halving (the same step as walking from 0), the offset is one step beyond it; the walk
    // stops at 500 mL.
    const long long dernier = static_cast<long long>(std::ceil(500 / k.dv));
    // A sample that already reaches pH_init with no base is found at step 0, so the offset is one
    // step.
    if (resout_ph(k, {0, 0}) >= ph_initial)
        return k.dv;
    // Steps 0 … dernier − 1 lie below 500 mL; when none reaches pH_init the walk ends at the
    // first step at or beyond 500 mL.
    long long bas = 0, haut = dernier - 1; // pH(bas) < pH_init
    // With dv ≥ 500 there is no step below 500 mL except 0, so haut is at most 0 and the walk ends
    // at once.
    if (haut <= 0 || resout_ph(k, {haut * k.dv, 0}) < ph_initial)
        return dernier * k.dv;
    // The search keeps pH(bas × dv) < pH_init ≤ pH(haut × dv), relying on the pH rising with the
    // base volume.
    while (haut - bas > 1) {
        const long long milieu = bas + (haut - bas) / 2;
        if (resout_ph(k, {milieu * k.dv, 0}) >= ph_initial)
            haut = milieu;
        else
            bas = milieu;
    }
    return (haut + 1) * k.dv;
}

constantes_titration constantes_de_titration(const reglages_titration& r) {
    constantes_titration k;
    int n = 0;
    // Checked pKa values are packed into the first slots; unused slots keep 20, so their K of
    // 10⁻²⁰ barely affects the balance. Example: only the second box checked gives {10.35, 20, 20}
    // and n_a = 1.
    for (int i = 0; i < 3; ++i)
        if (r.pka_coche[i])
            k.pka_prime[n++] = r.pka[i];
    k.n_a = n;
    k.k1 = std::pow(10.0L, -k.pka_prime[0]);
    k.k2 = std::pow(10.0L, -k.pka_prime[1]);
    k.k3 = std::pow(10.0L, -k.pka_prime[2]);
    if (r.activite) {
        // Each constant is scaled by the ratio of neighbouring coefficients, e.g. K1 × 0.5 ÷ 0.6
        // with the default γ.
        k.k1 = k.k1 * r.gamma[0] / r.gamma[1];
        k.k2 = k.k2 * r.gamma[1] / r.gamma[2];
        k.k3 = k.k3 * r.gamma[2] / r.gamma[3];
    }
    k.c0 = r.c0;
    k.v0 = r.v0;
    k.cr = r.cr;
    k.reactif_acide = r.reactif_acide;
    // The defaults give 50 ÷ 1000 = 0.05 mL. dv and the other constants must be set before the
    // offset, which solves pH with them.
    k.dv = (r.maxi_v - r.mini_v) / r.resolution;
    k.v_off = decalage_volume(k, r.ph_initial_coche, r.ph_initial);
    return k;
}

std::array<long double, 4> parts_especes(const constantes_titration& k, long double ph) {
    const long double h = std::pow(10.0L, -ph);
    std::array<long double, 4> p{};
    // p[0] is the fully protonated share; each next share is the previous one times K ÷ h.
    // Example: one acidity at pH = pKa1 gives 50 and 50.
    p[0] = 100 / (1 + k.k1 / h + k.k1 * k.k2 / (h * h) + k.k1 * k.k2 * k.k3 / (h * h * h));
    p[1] = k.k1 * p[0] / h;
    p[2] = k.k2 * p[1] / h;
    p[3] = k.k3 * p[2] / h;
    return p;
}

courbe_titration calcule_titration(const reglages_titration& r) {
    courbe_titration c;
    c.constantes = constantes_de_titration(r);
    const constantes_titration& k = c.constantes;
    // `!(dv > 0)` also catches a NaN step; the curve then holds the constants and no steps.
    if (!(k.dv > 0))
        return c;
    // The 10⁻⁹ slack keeps a quotient like 999.9999999 from losing the last step; steps 0 … n
    // cover both ends.
    const long long n = static_cast<long long>(std::floor((r.maxi_v - r.mini_v) / k.dv + 1e-9L));
    long double ph = 7;
    // The pH starts at 7 so the first step always runs; a step outside 0.1 … 13.9 is kept and ends
    // the loop.
    for (long long i = 0; i <= n && ph > 0.1L && ph < 13.9L; ++i) {
        pas_titration p;
        p.vd = r.mini_v + i * k.dv;
        p.ph = ph = ph_a(k, p.vd);
        if (!c.pas.empty()) {
            const pas_titration& avant = c.pas.back();
            p.derivee = (p.ph - avant.ph) / k.dv;
            // The second derivative needs two earlier steps, because the first step's derivative
            // is 0 and not a real slope.
            p.derivee_seconde = c.pas.size() > 1 ? (p.derivee - avant.derivee) / k.dv : 0;
        }
        const volumes_reactifs v = volumes_a(k, p.vd);
        const long double h = std::pow(10.0L, -p.ph);
        p.gran = 20 * h * (k.v0 + v.base + v.acide) / (k.v0 * k.c0);
        p.especes = parts_especes(k, p.ph);
        c.pas.push_back(p);
    }
    // Turning points: the steepest step of each steep stretch, in volume order.
    const long double seuil = (r.maxi_ph - r.mini_ph) / (r.maxi_v - r.mini_v);
    // The scan starts at 2 so `avant` is a real slope. Strict `>` before and `>=` after make two
    // equal steepest slopes give one point, at the first.
    for (std::size_t i = 2; i < c.pas.size() && c.equivalences.size() < 3; ++i) {
        const long double pente = std::fabs(c.pas[i].derivee);
        const long double avant = std::fabs(c.pas[i - 1].derivee);
        const long double apres = i + 1 < c.pas.size() ? std::fabs(c.pas[i + 1].derivee) : 0;
        if (pente > seuil && pente > avant && pente >= apres) {
            // The steepest segment joins steps i − 1 and i: its middle is the turning point.
            c.equivalences.push_back({(c.pas[i - 1].vd + c.pas[i].vd) / 2, (c.pas[i - 1].ph + c.pas[i].ph) / 2});
        }
    }
    return c;
}

} // namespace ondavia
