// The options of the computation pass, as the main window and ondavia-cli set them.
#pragma once

#include "core/text_grid.hpp"

#include <functional>
#include <string>

namespace ondavia {

// Activity model of the "Approximation" choice, items 0..4.
enum class modele_activite : int {
    wateq_debye_huckel = 0,
    debye_huckel_simple = 1,
    debye_huckel = 2,
    guntelberg = 3,
    davies = 4,
};

// "calcul de HCO3=" items; they act only with H3O+ and OH- computed.
enum class calcul_hco3 : int {
    egal_h = 0,          // HCO3 = H+
    depuis_co2 = 1,      // HCO3 = K1 x CO2 / H+, when CO2 is given
    ne_pas_modifier = 2, // the default
    zero = 3,            // HCO3 = 0
    balance_nulle = 4,   // HCO3 such that the balance is 0 % (the pass runs twice)
};

// "calcul de Al 3+" items; they act only with the "Calcul de Al 3+" box checked.
enum class calcul_al : int {
    egal_h = 0,   // Al = H+
    quatre_h = 1, // Al = 4 H+ (Al(OH)4-)
    ne_pas_modifier = 2,
    zero = 3,
};

// "Calcul limité aux Groupe suivants" of the calcium-bicarbonate correction.
enum class limite_bca : int {
    groupe_2 = 0,       // corrected values for case 2 only
    groupes_2_et_3 = 1, // 'groupe 2 et 3 (TDS dessous et dessus la limite)'
};

struct options_calcul {
    bool avec_h = true; // "avec H+ et OH-"; false: H3O+ and OH- are 0
    modele_activite modele = modele_activite::wateq_debye_huckel;
    calcul_hco3 choix_hco3 = calcul_hco3::ne_pas_modifier;
    bool calcul_al_actif = false; // "Calcul de Al 3+"
    calcul_al choix_al = calcul_al::ne_pas_modifier;
    // "Facteurs correctifs ": each concentration from Ca to SiO2 is multiplied by the factor
    // under its name in `facteurs` (row 0 the column names, row 1 the factors).
    bool facteurs_correctifs = false;
    grille_texte facteurs;
    bool tds_sans_sio2 = false; // "TDS sans SiO2", settings key TDS_sans_SiO2
    // Temperature for a missing T°C and the one to which cCALC is referred, °C.
    long double temperature_table = 25;
    // "calcul du facteur de concentration", settings key calcul_facteur_concentration.
    bool facteur_concentration = false;

    // Calcium-bicarbonate correction ("Calcul précipitation BCa").
    bool correction_bca = false;
    bool reaffecter_groupes = false; // "Réaffecter tous les Groupes"
    limite_bca limite = limite_bca::groupe_2;
    long double coef_085_tds_ec = 0.85L;
    long double limite_correction_tds = 20;
    std::string limite_correction_tds_texte = "20"; // as typed, for the group legends
    long double balance_limite_correction = 5;
    long double floutage_gaussien = 20;
    long double floutage_balance = 5;
    // Message 970 of the catalogue, written in BCa_tds for a water that is not a
    // calcium-bicarbonate one.
    std::string texte_eau_non_bicarbonatee;
    // The group legend table (column 1 the legends, rows 1.. the groups), written when the
    // groups are reassigned and its first legend is empty; not owned, may be null.
    grille_texte* legendes = nullptr;

    // A pH outside 0..14 is reported per analysis (not while the XY frequency histogram is
    // shown).
    bool signale_ph_errone = true;

    // Settings of the derived indicators: tritium content C0 (key "CO") and half-life
    // (key "T1/2", years).
    long double tritium_initial = 8.1L;
    long double demi_vie_tritium = 12.32L;
};

} // namespace ondavia
