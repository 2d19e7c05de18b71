// Silica speciation, saturation indices and carbonate equilibria of one analysis.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/computed_texts.hpp"
#include "core/computation/pass_context.hpp"

#include <cmath>

namespace ondavia::detail_calcul {

namespace {

// log10 of an activity in mmol/L taken in mol/L.
long double log_activite(long double activite_mmol) {
    // Divides by 1000 to go from mmol/L to mol/L, e.g. 2 mmol/L gives log10(0.002) = -2.699;
    // callers test the activity for > 0 first, since a zero or negative one has no finite
    // logarithm.
    return std::log10(activite_mmol / 1000);
}

// Writes "SI    |  10^SI" (an empty cell for an SI that is not a finite number).
void ecrit_indice_et_rapport(contexte_passe& c, int colonne, long double si) {
    // A negative column is one the table lacks: nothing is written, not even the scratch text.
    if (colonne < 0) return;
    std::string& t = c.nouvelle_cellule(colonne);
    // nouvelle_cellule has already cleared the cell, so a non-finite SI leaves it empty; for SI =
    // 0.5 the text holds 0.5 and 10^0.5 = 3.16.
    if (std::isfinite(si)) {
        ajoute_nombre_ou_rien(t, si, 5, 2);
        t += "    |  ";
        ajoute_nombre_ou_rien(t, puissance_10(si), 5, 2);
    }
}

} // namespace

std::string nombre_ou_vide(long double x, int largeur, int decimales) {
    return std::isfinite(x) ? formate_nombre(x, largeur, decimales) : std::string();
}

void ajoute_nombre_ou_rien(std::string& sortie, long double x, int largeur, int decimales) {
    if (std::isfinite(x)) ajoute_nombre(sortie, x, largeur, decimales);
}

void ecrit_nombre_seul(contexte_passe& c, int colonne, long double x, int largeur, int decimales) {
    if (colonne < 0) return;
    ajoute_nombre_ou_rien(c.nouvelle_cellule(colonne), x, largeur, decimales);
}

void ecrit_deux_nombres(contexte_passe& c, int colonne, long double x, int largeur_x,
                        int decimales_x, std::string_view separateur, long double y,
                        int largeur_y, int decimales_y) {
    if (colonne < 0) return;
    std::string& t = c.nouvelle_cellule(colonne);
    ajoute_nombre_ou_rien(t, x, largeur_x, decimales_x);
    t += separateur;
    ajoute_nombre_ou_rien(t, y, largeur_y, decimales_y);
}

long double lit_nombre(std::string_view cellule) {
    const std::string_view t = premier_champ(cellule);
    // An empty first field: a missing value, or a computed cell whose input was missing.
    if (t.empty()) return 0;
    unsigned long long entier = 0;
    int chiffres = 0, decimales = -1;
    bool negatif = false;
    std::size_t i = 0;
    // Only a leading minus is taken here; a plus sign or anything else that is no digit or
    // separator goes to lire_nombre.
    if (t[0] == '-') {
        negatif = true;
        i = 1;
    }
    for (; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch >= '0' && ch <= '9') {
            // Nineteen digits (at most 9.99e18) fit an unsigned long long; a twentieth could
            // overflow it, so longer numbers go to lire_nombre.
            if (++chiffres > 19) return lire_nombre(cellule);
            entier = entier * 10 + static_cast<unsigned>(ch - '0');
            if (decimales >= 0) ++decimales;
        } else if ((ch == '.' || ch == ',') && decimales < 0 && chiffres > 0) {
            decimales = 0;
        } else {
            return lire_nombre(cellule);
        }
    }
    // A lone "-" has no digit, and "12." ends on its separator (decimales 0); both are left to
    // lire_nombre.
    if (chiffres == 0 || decimales == 0) return lire_nombre(cellule);
    static constexpr long double puissances[] = {1E0L,  1E1L,  1E2L,  1E3L,  1E4L,  1E5L,  1E6L,
                                                 1E7L,  1E8L,  1E9L,  1E10L, 1E11L, 1E12L, 1E13L,
                                                 1E14L, 1E15L, 1E16L, 1E17L, 1E18L, 1E19L};
    long double x = static_cast<long double>(entier);
    // "12,5" gives entier 125 and decimales 1, so 125 / 10 = 12.5; decimales never passes 19, the
    // last entry of the table.
    if (decimales > 0) x /= puissances[decimales];
    return negatif ? -x : x;
}

std::string_view premier_champ(std::string_view cellule) {
    const auto barre = cellule.find('|');
    // "40.08 | 1.2" gives "40.08"; a cell without a bar is trimmed whole.
    return vue_sans_espaces(barre == std::string_view::npos ? cellule : cellule.substr(0, barre));
}

void speciation_silice(contexte_passe& c) {
    if (c.c_sio2 < 0) return;
    const std::string premier(premier_champ(c.cellule(c.c_sio2)));
    // Without an SiO2 column or value, the three silicate cells keep whatever they held.
    if (premier.empty()) return;
    const long double log_k13 = c.log_k(c.ki13);
    const long double log_k14 = c.log_k(c.ki14);
    const long double k13 = puissance_10(log_k13);
    // l is 10^(logK14 - logK13), so k13 * l is 10^logK14. Over the common denominator h² + k13·h +
    // k13·l, alpha0, alpha1 and alpha2 are h², k13·h and k13·l, and so they always add up to 1.
    const long double l = puissance_10(log_k14 - log_k13);
    const long double h = c.etat.h_ph;
    const long double alpha0 = 1 / (k13 / h + 1 + k13 * l / (h * h));
    const long double alpha1 = 1 / (h / k13 + 1 + l / h);
    const long double alpha2 = 1 / (h * h / (k13 * l) + h / l + 1);
    const long double m_sio2 = c.masse(c.e_sio2);
    // mmol/L of silica from its mg/L: 60.08 mg/L with a molar mass of 60.08 gives n = 1. A molar
    // mass of 0 gives n = 0, so the three species are written as 0.
    const long double n = m_sio2 > 0 ? lit_nombre(premier) / m_sio2 : 0;
    ecrit_nombre_seul(c, c.c_h4sio4, c.masse(c.e_h4sio4) * alpha0 * n, 5, 5);
    ecrit_nombre_seul(c, c.c_h3sio4, c.masse(c.e_h3sio4) * alpha1 * n, 5, 5);
    ecrit_nombre_seul(c, c.c_h2sio4, c.masse(c.e_h2sio4) * alpha2 * n, 5, 10);
    // `premier` is a copy: the SiO2 cell itself is rewritten.
    std::string& t = c.nouvelle_cellule(c.c_sio2);
    // The entered value stays first in the rewritten cell, so premier_champ finds it again on the
    // next pass; the fields after it are n, log K13 and the log of the ratio.
    t += premier;
    t += " | ";
    ajoute_nombre_ou_rien(t, n, 5, 4);
    t += " | ";
    ajoute_nombre_ou_rien(t, log_k13, 5, 3);
    t += " | ";
    ajoute_nombre_ou_rien(t, log_k14 - log_k13, 5, 3);
}

// log a(CO3) from bicarbonate: log a(HCO3) + log K2 + pH, or 0 without bicarbonate.
static long double log_carbonate(const contexte_passe& c, long double a_hco3, long double log_k2) {
    // From HCO3 = CO3 + H: log a(CO3) = log K2 + log a(HCO3) - log a(H), and -log a(H) is the pH.
    return a_hco3 > 0 ? log_activite(a_hco3) + log_k2 + c.etat.ph : 0;
}

void indices_saturation(contexte_passe& c) {
    // activite gives 1 for an index of 0, so a species the table lacks still passes the > 0 tests
    // below.
    const long double a_ca = c.activite(c.e_ca);
    const long double a_mg = c.activite(c.e_mg);
    const long double a_hco3 = c.activite(c.e_hco3);
    const long double a_so4 = c.activite(c.e_so4);
    const long double ph = c.etat.ph;
    const long double u = log_carbonate(c, a_hco3, c.log_k(c.k2));

    if (a_mg > 0 && a_hco3 > 0 && a_ca > 0) {
        // Dolomite takes two carbonates, hence 2u; its pHs below divides SI by 2 for the same
        // reason.
        const long double si = log_activite(a_mg) + log_activite(a_ca) + 2 * u - c.log_k(c.kd);
        ecrit_indice_et_rapport(c, c.c_is_dolomite, si);
        ecrit_nombre_seul(c, c.c_phs_dolomite, ph - si / 2, 5, 2);
    } else {
        c.vide(c.c_is_dolomite);
        c.vide(c.c_phs_dolomite);
    }

    if (a_ca > 0 && a_hco3 > 0) {
        const long double log_ca = log_activite(a_ca);
        // With pH 7.5 and SI 0.3, pHs is 7.2, Ryznar 2 × 7.2 − 7.5 = 6.9 and Langelier 7.5 − 7.2 =
        // 0.3, which is SI itself.
        const long double si_c = log_ca + u - c.log_k(c.kc);
        const long double phs = ph - si_c;
        ecrit_indice_et_rapport(c, c.c_is_calcite, si_c);
        ecrit_nombre_seul(c, c.c_phs_calcite, phs, 5, 2);
        const long double ri = 2 * phs - ph;
        const long double lsi = ph - phs;
        if (c.c_ryznar >= 0) {
            std::string& ryznar = c.nouvelle_cellule(c.c_ryznar);
            ajoute_nombre_ou_rien(ryznar, ri, 5, 2);
            ryznar += "  \t";
            ryznar += classe_ryznar(ri);
            ryznar += "  \t";
            ajoute_nombre_ou_rien(ryznar, lsi, 5, 2);
            ryznar += "  \t";
            ryznar += tendance_langelier(lsi);
        }
        // Aragonite shares the calcium and carbonate terms of calcite; only its constant differs.
        const long double si_r = log_ca + u - c.log_k(c.kr);
        ecrit_indice_et_rapport(c, c.c_is_aragonite, si_r);
        ecrit_nombre_seul(c, c.c_phs_aragonite, ph - si_r, 5, 2);
        if (a_so4 > 0) {
            const long double log_so4 = log_activite(a_so4);
            // Gypsum and anhydrite share the product log Ca + log SO4 and differ by their constant
            // alone; they get no pHs.
            ecrit_indice_et_rapport(c, c.c_is_gypse, log_ca + log_so4 - c.log_k(c.kg));
            ecrit_indice_et_rapport(c, c.c_is_anhydrite, log_ca + log_so4 - c.log_k(c.ka));
        } else {
            c.vide(c.c_is_gypse);
            c.vide(c.c_is_anhydrite);
        }
    } else {
        // All these indices need log a(Ca) and u, so without calcium or bicarbonate their cells
        // are emptied.
        for (const int col : {c.c_is_calcite, c.c_phs_calcite, c.c_is_aragonite, c.c_phs_aragonite,
                              c.c_ryznar, c.c_is_gypse, c.c_is_anhydrite})
            c.vide(col);
    }
}

void equilibres_carbonates(contexte_passe& c) {
    etat_carbonates& k = c.etat.carbonates;
    // Resets the state, including calcules, so that values from the previous analysis do not
    // outlive an early return.
    k = {};
    k.log_k0 = c.log_k(c.k0);
    k.log_k1 = c.log_k(c.k1);
    k.log_k2 = c.log_k(c.k2);
    // c_h2co3 is left out of the list below, so this line empties it on the early return;
    // otherwise it is rewritten further down.
    c.vide(c.c_h2co3);
    const long double a_hco3 = c.activite(c.e_hco3);
    // The negated test also catches a NaN activity.
    if (!(a_hco3 > 0)) {
        for (const int col : {c.c_pco2, c.c_co3calc, c.c_tac_calc, c.c_cmtd, c.c_h2co3_calc,
                              c.c_hco3_calc, c.c_co3_calc, c.c_pco2_calc})
            c.vide(col);
        return;
    }
    const long double ph = c.etat.ph;
    const long double u = log_carbonate(c, a_hco3, k.log_k2);
    // From H2CO3 = HCO3 + H: log a(H2CO3) = log a(HCO3) − pH − log K1, in mol/L.
    const long double w = log_activite(a_hco3) - ph - k.log_k1;
    const long double h2co3 = puissance_10(w);
    ecrit_deux_nombres(c, c.c_h2co3, h2co3 * 1000, 5, 3, "    | ",
                       c.masse(c.e_h2co3) * h2co3 * 1000, 5, 2);
    // pCO2 = a(H2CO3) / K0, and its log w − log K0 is the second field.
    const long double pco2 = puissance_10(w - k.log_k0);
    ecrit_deux_nombres(c, c.c_pco2, pco2, 6, 5, " | ", w - k.log_k0, 5, 2);
    const long double co3 = puissance_10(u);
    const long double co3_mg = c.masse(c.e_co3) * co3 * 1000;
    ecrit_deux_nombres(c, c.c_co3calc, co3 * 1000, 6, 5, "    | ", co3_mg, 5, 3);

    const long double k1 = puissance_10(k.log_k1);
    const long double k2 = puissance_10(k.log_k2);
    const long double h = c.etat.h_ph;
    // The same fractions as for silica: alpha0 for H2CO3, alpha1 for HCO3 and alpha2 for CO3,
    // which add up to 1.
    k.alpha0 = 1 / (k1 / h + 1 + k1 * k2 / (h * h));
    k.alpha1 = 1 / (h / k1 + 1 + k2 / h);
    k.alpha2 = 1 / (h * h / (k1 * k2) + h / k2 + 1);

    const auto mmol = [&](int e) {
        // A species the table lacks counts 0 mmol/L here, unlike activite, which counts 1.
        return e > 0 ? c.etat.especes[static_cast<std::size_t>(e)].mmol : 0.0L;
    };
    const long double mmol_hco3 = mmol(c.e_hco3);
    // A TAC that is not positive is no alkalinity: the bicarbonate stands for it.
    long double tac = c.c_tac >= 0 ? lit_nombre(c.cellule(c.c_tac)) : 0;
    if (!(tac > 0)) tac = mmol_hco3;
    ecrit_deux_nombres(c, c.c_tac_calc, tac, 9, 8, " | ", mmol_hco3, 9, 8);
    // Alkalinity counts carbonate twice: with alpha1 0.98, alpha2 0.005 and TAC 5, ct = 5 / 0.99 =
    // 5.05 mmol/L.
    const long double ct = tac / (2 * k.alpha2 + k.alpha1);
    if (c.c_cmtd >= 0) {
        std::string& t = c.nouvelle_cellule(c.c_cmtd);
        ajoute_nombre_ou_rien(t, ct, 9, 8);
        t += " | ";
        // The measured HCO3 + CO3 + CO2, set beside the computed ct.
        ajoute_nombre_ou_rien(t, mmol_hco3 + mmol(c.e_co3) + mmol(c.e_co2), 9, 8);
        t += " | k0=";
        ajoute_nombre_ou_rien(t, k.log_k0, 5, 3);
        t += "  k1=";
        ajoute_nombre_ou_rien(t, k.log_k1, 5, 3);
        t += "  k2=";
        ajoute_nombre_ou_rien(t, k.log_k2, 5, 3);
        t += " T=";
        ajoute_nombre_ou_rien(t, c.etat.temperature_c, 5, 2);
    }
    ecrit_deux_nombres(c, c.c_h2co3_calc, k.alpha0 * ct, 6, 5, " | ", k.alpha0, 5, 3);
    ecrit_deux_nombres(c, c.c_hco3_calc, k.alpha1 * ct, 6, 5, " | ", k.alpha1, 5, 3);
    ecrit_deux_nombres(c, c.c_co3_calc, k.alpha2 * ct, 6, 5, " | ", k.alpha2, 5, 3);
    // alpha0·ct is in mmol/L: /1000 turns it into mol/L and /K0 into a pressure. A ct of zero
    // gives a log that is not finite, which leaves its field empty.
    const long double pco2_ct = k.alpha0 * ct / puissance_10(k.log_k0) / 1000;
    ecrit_deux_nombres(c, c.c_pco2_calc, pco2_ct, 6, 5, " | ", std::log10(pco2_ct), 5, 2);

    // Read by the indicators through valeurs_de; calcules is true only when this full path ran.
    k.calcules = true;
    k.carbone_total = ct;
    k.log_a_h2co3 = w;
    k.co3_calcule_mg = co3_mg;
}

} // namespace ondavia::detail_calcul
