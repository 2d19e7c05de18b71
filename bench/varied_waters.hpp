// A table of varied analyses for the computation benchmarks: waters from dilute granite
// springs to brines, drawn from a fixed seed so that every run computes the same table.
#pragma once

#include "core/analysis_table.hpp"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace ondavia::banc {

inline std::string nombre(long double x, int decimales) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*Lf", decimales, x);
    return tampon;
}

// n analyses at 2 to 80 °C; some cells missing as in real tables (no SiO2, no
// conductivity, no temperature ...). Numbers are written with a '.' separator.
inline table_analyses table_variee(int n) {
    table_analyses t;
    std::mt19937_64 alea(20261212);
    std::uniform_real_distribution<double> u(0, 1);
    const auto col = [&](const char* nom) { return t.cherche_colonne(nom); };
    const int c_t = col("T°C"), c_ph = col("pH"), c_c25 = col("c25°C"), c_tac = col("TAC");
    const struct {
        const char* nom;
        double minimum, maximum; // mg/L, drawn on a log scale
        double presence;
    } ions[] = {
        {"Ca", 2, 900, 0.98},   {"Mg", 0.5, 1400, 0.95}, {"Na", 1, 11000, 0.97},
        {"K", 0.2, 400, 0.9},   {"Sr", 0.01, 10, 0.3},   {"Fer", 0.01, 5, 0.2},
        {"Mn", 0.001, 1, 0.1},  {"NH4", 0.01, 5, 0.2},   {"HCO3", 5, 1200, 0.97},
        {"CO3", 0.1, 30, 0.1},  {"Cl", 1, 20000, 0.98},  {"SO4", 1, 3000, 0.95},
        {"NO3", 0.1, 120, 0.8}, {"NO2", 0.01, 1, 0.1},   {"PO4", 0.01, 2, 0.2},
        {"F", 0.05, 10, 0.5},   {"Br", 0.01, 70, 0.3},   {"CO2", 1, 100, 0.2},
        {"SiO2", 2, 100, 0.7},
    };
    for (int r = 1; r <= n; ++r) {
        t.ajoute_analyse();
        t.ecrit(0, r, std::to_string(r));
        if (u(alea) < 0.9) t.ecrit(c_t, r, nombre(2 + 78 * u(alea) * u(alea), 1));
        t.ecrit(c_ph, r, nombre(5.5 + 3.5 * u(alea), 2));
        if (u(alea) < 0.8) t.ecrit(c_c25, r, nombre(30 + 5000 * u(alea), 0));
        if (u(alea) < 0.3) t.ecrit(c_tac, r, nombre(0.5 + 8 * u(alea), 2));
        for (const auto& ion : ions) {
            if (u(alea) >= ion.presence) continue;
            const double x = ion.minimum * std::pow(ion.maximum / ion.minimum, u(alea));
            t.ecrit(col(ion.nom), r, nombre(x, x < 1 ? 3 : 1));
        }
    }
    return t;
}

} // namespace ondavia::banc
