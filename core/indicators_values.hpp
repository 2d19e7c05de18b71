// The per-analysis numbers and the settings from which the derived indicators are computed.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// Amount of one ion in an analysis, as the computation pass holds it: mg/L (the cell's
// number, negative values counted as 0), mmol/L (mg / molar mass) and meq/L (mmol × |charge|).
// All 0 for an ion that the analysis does not give.
struct quantite_ion {
    long double mg = 0;
    long double mmol = 0;
    long double meq = 0;
};

// The carbonate equilibria of the analysis, computed when the activity of HCO3 is positive.
// When they were not computed (`calcules` false) the other members are not read: the
// analysis has no carbonic acid, no carbonate and no total inorganic carbon.
struct carbonates_analyse {
    bool calcules = false;
    long double alpha0 = 0;         // fraction of H2CO3 in the inorganic carbon
    long double alpha1 = 0;         // fraction of HCO3
    long double alpha2 = 0;         // fraction of CO3
    long double carbone_total = 0;  // CT, total inorganic carbon, mmol/L
    long double log_a_h2co3 = 0;    // decimal log of the H2CO3 activity in mol/L
    long double co3_calcule_mg = 0; // carbonate of the CO3calc column, mg/L
};

// Everything the indicators of one analysis are computed from; the pass fills it from its
// per-analysis state before writing the indicator cells.
struct valeurs_analyse {
    quantite_ion ca, mg, na, k, sr;
    quantite_ion cl, so4, hco3, co3, no3, br;
    long double temperature_kelvin = 298.15L; // water temperature (T°C, or the table's)
    long double force_ionique = 0;            // I, mol/L
    long double conductivite_calculee = 0;    // S of the cCALC column, µS/cm
    carbonates_analyse carbonates;
};

// Settings of the tritium ages: the initial content C0 (key "CO", tritium units) and the
// half-life T1/2 (key "T1/2", years).
struct reglages_indicateurs {
    long double tritium_initial = 8.1L;
    long double demi_vie_tritium = 12.32L;
};

// One cell an indicator writes: the column's name and its text (empty: the cell is emptied).
struct cellule_indicateur {
    std::string_view colonne;
    std::string texte;
};

} // namespace ondavia
