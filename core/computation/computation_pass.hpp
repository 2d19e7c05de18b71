// The complete computation pass over the analyses (calcule_tout) and its summary.
#pragma once

#include "core/analysis_table.hpp"
#include "core/computation/computation_options.hpp"
#include "core/computation/normal_random.hpp"
#include "core/computation/progress.hpp"
#include "core/constants_table.hpp"
#include "core/species_table.hpp"

#include <string>
#include <vector>

namespace ondavia {

// A pH outside 0..14: the analysis's row and the cell as typed (trimmed). The pass went on
// with that value.
struct avis_ph {
    int ligne = 0;
    std::string valeur;
};

// Sum, extremes and count of a percentage over the analyses where it was computed.
struct statistique_ecart {
    int nombre = 0;
    long double somme = 0;
    long double minimum = 0;
    long double maximum = 0;
    void ajoute(long double x);
    // Mean over the analyses where it was computed (0 when none).
    long double moyenne() const { return nombre ? somme / nombre : 0; }
    long double etendue() const { return maximum - minimum; }
};

struct bilan_calcul {
    int nb_analyses = 0;          // N
    int nb_calculees = 0;         // analyses computed in the last run over the table
    int passes = 0;               // runs over the table (2 for 'HCO3 tel que Bal=0%')
    bool arrete = false;          // stopped by the user: no summary texts, no concentration factor
    int ligne_force_negative = 0; // > 0: the pass stopped at this row on a negative ionic strength
    statistique_ecart balance;    // Bal, %
    statistique_ecart conductivite; // cC, %
    std::vector<avis_ph> ph_errones;
    // The calcium-bicarbonate correction met a water that is not a calcium-bicarbonate one
    // (message 967 of the status line).
    bool bca_eau_non_bicarbonatee = false;
    double duree_calcul_s = 0; // wall time of the pass
};

// The complete pass over analyses 1..N: silica speciation, hydronium and hydroxide,
// activities, balance, TDS, computed conductivity, carbonate equilibria, saturation indices,
// the indicators' call points, the balancing values and the calcium-bicarbonate correction,
// each result written back as text into its column. In auto-add mode (a table read from a
// data file) the catalogue columns the table lacks are created first; otherwise they are
// skipped. `suivi` (may be null) gets the progress and is asked after each
// analysis whether to stop; `alea` (may be null: a generator seeded from the system) draws
// the normal numbers of the calcium-bicarbonate correction. With 'HCO3 tel que Bal=0%' and
// H3O+ computed the pass runs twice, the second run using the HCO3 written by the first.
// Cell texts use the table's decimal separator (separateur_decimal()).
bilan_calcul calcule_tout(table_analyses& table, const table_especes& especes,
                          const table_constantes& constantes, const options_calcul& options,
                          suivi_calcul* suivi = nullptr, generateur_normal* alea = nullptr);

} // namespace ondavia
