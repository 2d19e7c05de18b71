// Whole waters of the indicator tests: ion amounts built from mg/L as the computation pass does.
#pragma once

#include "core/indicators_values.hpp"

namespace ondavia::test {

// mg/L, mmol/L = mg / M and meq/L = mmol × |z|, with the molar masses of the species table.
inline quantite_ion ion(long double mg, long double masse, int charge) {
    const long double mmol = mg / masse;
    return {mg, mmol, mmol * (charge < 0 ? -charge : charge)};
}
inline quantite_ion ca(long double mg) {
    return ion(mg, 40.08L, 2);
}
inline quantite_ion mg(long double mg) {
    return ion(mg, 24.305L, 2);
}
inline quantite_ion na(long double mg) {
    return ion(mg, 22.98977L, 1);
}
inline quantite_ion k(long double mg) {
    return ion(mg, 39.0983L, 1);
}
inline quantite_ion sr(long double mg) {
    return ion(mg, 87.62L, 2);
}
inline quantite_ion cl(long double mg) {
    return ion(mg, 35.453L, -1);
}
inline quantite_ion so4(long double mg) {
    return ion(mg, 96.0576L, -2);
}
inline quantite_ion hco3(long double mg) {
    return ion(mg, 61.0171L, -1);
}
inline quantite_ion co3(long double mg) {
    return ion(mg, 60.0092L, -2);
}
inline quantite_ion br(long double mg) {
    return ion(mg, 79.904L, -1);
}

// Water A, a mixed water of round amounts: Ca 1 mmol (2 meq), Mg 1 mmol (2 meq), Na 1 meq,
// K 1 meq, Sr 0.01 mmol; Cl 1 meq, SO4 1 mmol (2 meq), HCO3 2 meq, no CO3, Br 0.01 mmol.
inline valeurs_analyse eau_a() {
    valeurs_analyse v;
    v.ca = ca(40.08L);
    v.mg = mg(24.305L);
    v.na = na(22.98977L);
    v.k = k(39.0983L);
    v.sr = sr(0.8762L);
    v.cl = cl(35.453L);
    v.so4 = so4(96.0576L);
    v.hco3 = hco3(2 * 61.0171L);
    v.br = br(0.79904L);
    return v;
}

// Water B, a sodium water without Ca, K, Cl or Br: Mg 0.5 mmol (1 meq), Na 2 meq; HCO3 1 meq,
// SO4 0.5 mmol (1 meq).
inline valeurs_analyse eau_b() {
    valeurs_analyse v;
    v.mg = mg(12.1525L);
    v.na = na(2 * 22.98977L);
    v.hco3 = hco3(61.0171L);
    v.so4 = so4(48.0288L);
    return v;
}

// Water C, a bicarbonate water with its carbonate equilibria at 25 °C: HCO3 5 meq, SO4 1 meq,
// a(H2CO3) = 10^-3 mol/L, 6 mg/L of calculated CO3, CT = 5 mmol/L of which 20 % H2CO3 and
// 80 % HCO3.
inline valeurs_analyse eau_c() {
    valeurs_analyse v;
    v.hco3 = hco3(5 * 61.0171L);
    v.so4 = so4(48.0288L);
    v.temperature_kelvin = 298.15L;
    v.carbonates.calcules = true;
    v.carbonates.alpha0 = 0.2L;
    v.carbonates.alpha1 = 0.8L;
    v.carbonates.alpha2 = 0;
    v.carbonates.carbone_total = 5;
    v.carbonates.log_a_h2co3 = -3;
    v.carbonates.co3_calcule_mg = 6;
    return v;
}

} // namespace ondavia::test
