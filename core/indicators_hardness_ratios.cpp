// Hardness, base exchange index, ionic ratios, sums of ions and residual alkalinity.
#include "core/indicators_hardness_ratios.hpp"

#include "core/indicators_text.hpp"

namespace ondavia {

namespace {

// Zero, negative and NaN all give nothing, so the cell is emptied.
std::optional<long double> si_positif(long double x) {
    if (x > 0) return x;
    return std::nullopt;
}

} // namespace

std::optional<long double> durete_francaise(const valeurs_analyse& v) {
    // Ca 2 mmol and Mg 0.5 mmol give (2 + 0.5) × 10 = 25 °f.
    return si_positif((v.ca.mmol + v.mg.mmol) * 10);
}

std::optional<long double> indice_echange_base(const valeurs_analyse& v) {
    // The guard tests mmol of Cl while the quotient divides by meq of Cl.
    if (!(v.cl.mmol > 0)) return std::nullopt;
    // Na 1, K 0.2 and Cl 1.5 meq give 1 − 1.2 / 1.5 = 0.2.
    return 1 - (v.na.meq + v.k.meq) / v.cl.meq;
}

std::optional<long double> rapport_cl_cl_hco3(const valeurs_analyse& v) {
    if (!(v.cl.mmol > 0)) return std::nullopt;
    // With no HCO3 the ratio is 1.
    return v.cl.meq / (v.hco3.meq + v.cl.meq);
}

std::optional<long double> rapport_nak_nakca(const valeurs_analyse& v) {
    if (!(v.ca.mmol > 0)) return std::nullopt;
    // Ca 2, Na 1 and K 0.5 meq give 1.5 / 3.5 ≈ 0.4286.
    return (v.na.meq + v.k.meq) / (v.ca.meq + v.na.meq + v.k.meq);
}

std::optional<long double> rapport_mg_ca(const valeurs_analyse& v) {
    if (!(v.ca.mmol > 0 && v.mg.mmol > 0)) return std::nullopt;
    // Ca 2 and Mg 0.5 mmol give 0.25; rapport_ca_mg gives the inverse, 4.
    return v.mg.mmol / v.ca.mmol;
}

std::optional<long double> rapport_ca_mg(const valeurs_analyse& v) {
    if (!(v.mg.mmol > 0 && v.ca.mmol > 0)) return std::nullopt;
    return v.ca.mmol / v.mg.mmol;
}

std::optional<long double> rapport_na_k(const valeurs_analyse& v) {
    if (!(v.k.mmol > 0 && v.na.mmol > 0)) return std::nullopt;
    // A positive K is needed as the divisor, and a positive Na so that a zero ratio empties the
    // cell.
    return v.na.mmol / v.k.mmol;
}

std::optional<long double> rapport_cl_na(const valeurs_analyse& v) {
    if (!(v.na.mmol > 0 && v.cl.mmol > 0)) return std::nullopt;
    return v.cl.mmol / v.na.mmol;
}

std::optional<long double> rapport_sr_ca(const valeurs_analyse& v) {
    if (!(v.ca.mmol > 0 && v.sr.mmol > 0)) return std::nullopt;
    // Sr 0.01 and Ca 2 mmol give 0.005 × 1000 = 5.
    return v.sr.mmol / v.ca.mmol * 1000;
}

std::optional<long double> rapport_br_cl(const valeurs_analyse& v) {
    if (!(v.cl.mmol > 0 && v.br.mmol > 0)) return std::nullopt;
    // Presence is checked in mmol, but the ratio is taken in mg/L.
    return v.br.mg / v.cl.mg;
}

std::optional<long double> somme_na_k(const valeurs_analyse& v) {
    // Absent ions add nothing; only a non-positive sum empties the cell.
    return si_positif(v.na.meq + v.k.meq);
}

std::optional<long double> somme_ca_mg(const valeurs_analyse& v) {
    return si_positif(v.ca.meq + v.mg.meq);
}

long double alcalinite_residuelle_ca(const valeurs_analyse& v) {
    // No condition applies and the value may be negative. CO3 0, HCO3 4 and Ca 3 meq give 1; less
    // Mg 1.5 it gives −0.5.
    return v.co3.meq + v.hco3.meq - v.ca.meq;
}

long double alcalinite_residuelle_ca_mg(const valeurs_analyse& v) {
    return v.co3.meq + v.hco3.meq - v.ca.meq - v.mg.meq;
}

std::vector<cellule_indicateur> cellules_durete_rapports(const valeurs_analyse& v) {
    // Each column has its own width and decimals. Names must match the table columns exactly or
    // the cell is not written.
    return {
        {"dureté[°THf]", texte_indicateur(durete_francaise(v), 3, 0)},
        {"IEB", texte_indicateur(indice_echange_base(v), 4, 3)},
        {"Na+K/Na+K+Ca", texte_indicateur(rapport_nak_nakca(v), 5, 4)},
        {"Cl/Cl+HCO3", texte_indicateur(rapport_cl_cl_hco3(v), 5, 4)},
        {"Mg/Ca", texte_indicateur(rapport_mg_ca(v), 4, 3)},
        {"Sr/Ca", texte_indicateur(rapport_sr_ca(v), 4, 2)},
        {"Ca/Mg", texte_indicateur(rapport_ca_mg(v), 4, 3)},
        {"Na/K", texte_indicateur(rapport_na_k(v), 4, 3)},
        {"Ca+Mg", texte_indicateur(somme_ca_mg(v), 4, 3)},
        {"Na+K", texte_indicateur(somme_na_k(v), 4, 3)},
        {"Cl/Na", texte_indicateur(rapport_cl_na(v), 4, 3)},
        {"Br/Cl", texte_indicateur(rapport_br_cl(v), 4, 5)},
        {"Act.Rés.Ca", texte_indicateur(alcalinite_residuelle_ca(v), 4, 5)},
        {"Act.Rés.Ca+Mg", texte_indicateur(alcalinite_residuelle_ca_mg(v), 4, 5)},
    };
}

} // namespace ondavia
