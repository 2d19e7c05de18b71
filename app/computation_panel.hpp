// The values of the main window's computation panel and the pass options built from them.
#pragma once

#include "app/settings.hpp"
#include "core/analysis_table.hpp"
#include "core/computation/computation_options.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <vector>

namespace ondavia {

// The four check boxes that exclude each other.
enum class case_exclusive {
    correction_bca,      // "Calcul précipitation BCa"
    facteurs_correctifs, // "Facteurs correctifs "
    calcul_hco3,         // "Calcul de HCO3-"
    calcul_al,           // "Calcul de Al 3+"
};

// What the panel shows, as plain values; the window mirrors it and the session keeps it,
// so the pass after a read uses the same options as "Calculer".
struct panneau_calcul {
    bool mode_avec_h = true;  // the H+ mode in force
    bool case_avec_h = true;  // "avec H+ et OH-"
    bool case_sans_h = false; // "sans"
    int approximation = 0;    // item of "Approximation" (modele_activite)
    bool calcul_hco3 = false;
    int choix_hco3 = static_cast<int>(calcul_hco3::ne_pas_modifier);
    bool calcul_al = false;
    int choix_al = static_cast<int>(calcul_al::ne_pas_modifier);
    bool facteurs_correctifs = false;
    grille_texte facteurs; // row 0 the column names Ca..SiO2, row 1 the factors
    bool correction_bca = false;
    bool reaffecter_groupes = false;      // "Réaffecter tous les Groupes"
    int limite_groupes = 0;               // item of "Calcul limité aux Groupe suivants"
    std::string temperature_table = "25"; // "cCALC=f(Tc)  Tc =", as typed
};

// The items of the panel's choice lists, in item order.
const std::vector<std::string>& items_approximation();
const std::vector<std::string>& items_hco3();
const std::vector<std::string>& items_al();
const std::vector<std::string>& items_limite_groupes();

// Checks or unchecks one of the four exclusive boxes; checking one unchecks the others.
void coche_case(panneau_calcul& panneau, case_exclusive quelle, bool cochee);
bool case_cochee(const panneau_calcul& panneau, case_exclusive quelle);

// "Calculer": the H+ mode from its two boxes; "sans" wins when both are checked, and with
// neither checked the mode stays as it was.
void applique_cases_h(panneau_calcul& panneau);
// Choosing an HCO3 or Al item, or an item of the group limit: sets the H+ mode to "avec H+",
// and the two boxes with it, so that the next "Calculer" keeps that mode.
void choisit_hco3(panneau_calcul& panneau, int item);
void choisit_al(panneau_calcul& panneau, int item);
void choisit_limite_groupes(panneau_calcul& panneau, int item);

// The correction factor row for the table's columns Ca..SiO2: the factors typed for a
// column that is still there are kept, new columns get "1.0". True when the row changed.
bool accorde_facteurs(panneau_calcul& panneau, const table_analyses& table);

// The table temperature, °C: the field's number; an empty or unreadable field gives 25.
long double temperature_du_panneau(const panneau_calcul& panneau);

// The options of the pass: the panel's choices over the settings' values (the five values
// of the calcium-bicarbonate correction, tritium, concentration factor, "TDS sans SiO2").
// The HCO3 choice acts only while "Calcul de HCO3-" is checked, the Al choice only while
// "Calcul de Al 3+" is; out-of-range items count as 'ne pas modifier'.
options_calcul options_du_panneau(const panneau_calcul& panneau,
                                  const reglages_programme& reglages);

} // namespace ondavia
