// The call point of the derived indicators (hardness, ratios, Durov and Chadha coordinates,
// redox, carbon volumes, δ13C, tritium ages) inside the computation pass.
#pragma once

#include "core/analysis_table.hpp"
#include "core/computation/analysis_state.hpp"
#include "core/indicators.hpp"
#include "core/species_table.hpp"

namespace ondavia {

// Where in the pass the indicators are asked for.
enum class etape_indicateurs {
    durete_rapports, // after the carbonate equilibria: hardness, ratios, coordinates, residual
                     // alkalinity
    redox_carbone_tritium, // after the balancing values: eH, carbon volumes, δ13C, tritium ages
};

// Species indices of the ions the indicators read, found once per pass (0: no such species).
struct especes_indicateurs {
    explicit especes_indicateurs(const table_especes& especes);
    int ca, mg, na, k, sr, cl, so4, hco3, co3, no3, br;
};

struct contexte_indicateurs {
    table_analyses& table;
    int ligne; // the analysis, 1..N
    const table_especes& especes;
    const etat_analyse& etat;             // amounts, temperature, ionic strength, carbonates
    long double tritium_initial;          // C0, tritium units
    long double demi_vie_tritium;         // T1/2, years
    const colonnes_indicateurs& colonnes; // the indicator columns, found once per pass
    const especes_indicateurs& ions;      // the ions' species, found once per pass
};

// Writes the indicator cells of one analysis for the given step (FI included in the second):
// the pass calls it once per step and analysis. Only the indicators' own columns are
// written; columns the table lacks are skipped.
void calcule_indicateurs(etape_indicateurs etape, const contexte_indicateurs& contexte);

} // namespace ondavia
