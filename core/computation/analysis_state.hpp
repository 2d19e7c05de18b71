// The state the computation pass keeps for the analysis being computed.
#pragma once

#include "core/species_table.hpp"

#include <string_view>
#include <vector>

namespace ondavia {

// One species of the species records, for the current analysis. Species that are no column
// of the summed range (H2CO3, the silica ions) stay 0.
struct etat_espece {
    long double mmol = 0;        // mmol/L
    long double mg = 0;          // mg/L, after the correction factor
    long double meq = 0;         // meq/L (|charge| x mmol)
    long double terme_force = 0; // ionic-strength term mmol / 1000 x z², mol/L
    long double log_gamma = 0;
    long double gamma = 0;    // activity coefficient
    long double activite = 0; // gamma x mmol, mmol/L
};

// The carbonate equilibria, computed when the activity of HCO3 is positive; otherwise
// `calcules` is false and the values are 0 (no carbonic acid, no carbonate).
struct etat_carbonates {
    bool calcules = false;
    long double alpha0 = 0, alpha1 = 0, alpha2 = 0;
    long double carbone_total = 0;  // CT, mmol/L
    long double log_a_h2co3 = 0;    // log10 of the H2CO3 activity in mol/L
    long double co3_calcule_mg = 0; // carbonate of the CO3calc column, mg/L
    long double log_k0 = 0, log_k1 = 0, log_k2 = 0;
};

struct etat_analyse {
    int ligne = 0;
    // especes[i] is the state of the species of index i (1..N); especes[0] is unused.
    std::vector<etat_espece> especes;
    long double cations = 0;            // meq/L
    long double anions = 0;             // meq/L
    long double tds = 0;                // mg/L
    long double force_ionique = 0;      // I, mol/L
    long double racine_force = 0;       // sqrt(I)
    long double somme_conductivite = 0; // from the activities at 25 °C, µS/cm
    long double ph = 7;
    long double h_ph = 1E-7L; // 10^-pH, taken once per analysis (silica, hydronium, carbonates)
    long double temperature_c = 25; // T°C, or the table temperature when missing
    long double temperature_k = 298.15L;
    long double mg_h3o = 0, mg_oh = 0;
    long double a_debye = 0, b_debye = 0; // Debye-Hückel A and B at the current temperature
    bool balance_calculee = false;
    long double balance = 0;               // %
    long double conductivite_calculee = 0; // S of cCALC, µS/cm at the table temperature
    bool ecart_conductivite_calcule = false;
    long double ecart_conductivite = 0; // cC, %
    etat_carbonates carbonates;

    // The state of the species named `nom` (nullptr when it is no species).
    const etat_espece* espece(const table_especes& table, std::string_view nom) const {
        const int i = table.indice_espece(nom);
        return i > 0 && i < static_cast<int>(especes.size()) ? &especes[static_cast<std::size_t>(i)]
                                                             : nullptr;
    }
    long double mmol(const table_especes& table, std::string_view nom) const {
        const auto* e = espece(table, nom);
        return e ? e->mmol : 0;
    }
    long double meq(const table_especes& table, std::string_view nom) const {
        const auto* e = espece(table, nom);
        return e ? e->meq : 0;
    }
    long double mg(const table_especes& table, std::string_view nom) const {
        const auto* e = espece(table, nom);
        return e ? e->mg : 0;
    }
};

} // namespace ondavia
