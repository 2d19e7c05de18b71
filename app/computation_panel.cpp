// The values of the main window's computation panel and the pass options built from them.
#include "app/computation_panel.hpp"

#include "app/computation_run.hpp"
#include "core/cell_numbers.hpp"
#include "core/correction_factors.hpp"

#include <cmath>

namespace ondavia {

namespace {

// A reference into the panel is returned so that coche_case can write through it. calcul_al breaks
// out to the final return, which also catches any value outside the enum.
bool& champ(panneau_calcul& p, case_exclusive quelle) {
    switch (quelle) {
    case case_exclusive::correction_bca:
        return p.correction_bca;
    case case_exclusive::facteurs_correctifs:
        return p.facteurs_correctifs;
    case case_exclusive::calcul_hco3:
        return p.calcul_hco3;
    case case_exclusive::calcul_al:
        break;
    }
    return p.calcul_al;
}

void met_avec_h(panneau_calcul& p) {
    p.mode_avec_h = true;
    p.case_avec_h = true;
    p.case_sans_h = false;
}

// An item outside 0..nombre-1 gets the default, e.g. item 7 of a 5-item list, or -1 from a list
// with no selection.
int item_valide(int item, int nombre, int defaut) {
    return item >= 0 && item < nombre ? item : defaut;
}

} // namespace

// Each list is built once, on first call. Its order matters: the item index is cast directly to
// the enum value in options_du_panneau.
const std::vector<std::string>& items_approximation() {
    static const std::vector<std::string> items = {"WATEQ Debye-Hückel", "Debye-Hückel simple",
                                                   "Debye-Hückel", "Güntelberg", "Davies"};
    return items;
}

const std::vector<std::string>& items_hco3() {
    static const std::vector<std::string> items = {
        "HCO3 = H+", "HCO3 = ka1 x CO2 / H+   (si CO2<>0)", "ne pas modifier", "HCO3 = 0",
        "HCO3 tel que Bal=0%"};
    return items;
}

const std::vector<std::string>& items_al() {
    static const std::vector<std::string> items = {"Al 3+ = H+", "Al 3+ = 4 H+ Al(OH)4-",
                                                   "ne pas modifier", "Al 3+ = 0"};
    return items;
}

const std::vector<std::string>& items_limite_groupes() {
    static const std::vector<std::string> items = {
        "groupe 2 (TDS dessous la limite)", "groupe 2 et 3 (TDS dessous et dessus la limite)"};
    return items;
}

void coche_case(panneau_calcul& p, case_exclusive quelle, bool cochee) {
    // Checking a box clears all four and then sets the chosen one. Unchecking clears only that
    // one, so it can leave all four unchecked.
    if (cochee)
        for (auto autre : {case_exclusive::correction_bca, case_exclusive::facteurs_correctifs,
                           case_exclusive::calcul_hco3, case_exclusive::calcul_al})
            champ(p, autre) = false;
    champ(p, quelle) = cochee;
}

bool case_cochee(const panneau_calcul& p, case_exclusive quelle) {
    // The const_cast only lets the shared accessor be reused; nothing is written through it.
    return champ(const_cast<panneau_calcul&>(p), quelle);
}

void applique_cases_h(panneau_calcul& p) {
    // Because "sans" is tested first it wins when both boxes are checked.
    if (p.case_sans_h)
        p.mode_avec_h = false;
    else if (p.case_avec_h)
        p.mode_avec_h = true;
}

void choisit_hco3(panneau_calcul& p, int item) {
    p.choix_hco3 = item;
    // met_avec_h also sets the two boxes, so a later applique_cases_h keeps the "avec H+" mode.
    met_avec_h(p);
}

void choisit_al(panneau_calcul& p, int item) {
    p.choix_al = item;
    met_avec_h(p);
}

void choisit_limite_groupes(panneau_calcul& p, int item) {
    p.limite_groupes = item;
    met_avec_h(p);
}

bool accorde_facteurs(panneau_calcul& p, const table_analyses& table) {
    // The new row starts from the table's current columns with their default factors; row 0 holds
    // the names.
    grille_texte nouvelle = construit_facteurs_correctifs(table);
    for (int c = 0; c < nouvelle.nb_colonnes(); ++c) {
        // Factors are matched by column name, not by position, so a typed factor follows its
        // column when columns move.
        const int ancienne = indice_colonne(p.facteurs, nouvelle.cellule(c, 0));
        if (ancienne >= 0) nouvelle.ecrit(c, 1, p.facteurs.cellule(ancienne, 1));
    }
    // The whole grid is compared, so the caller learns whether anything needs to be redrawn.
    if (nouvelle == p.facteurs) return false;
    p.facteurs = std::move(nouvelle);
    return true;
}

long double temperature_du_panneau(const panneau_calcul& p) {
    // A field that is empty or holds only spaces and tabs, or one that does not read as a number
    // (e.g. "abc"), gives 25.
    if (p.temperature_table.find_first_not_of(" \t") == std::string::npos ||
        !est_nombre(p.temperature_table))
        return 25;
    const long double t = lire_nombre(p.temperature_table);
    // A number that reads as infinite or NaN also falls back to 25.
    return std::isfinite(t) ? t : 25;
}

options_calcul options_du_panneau(const panneau_calcul& p, const reglages_programme& reglages) {
    // The settings' values come first; the panel's choices below override the fields they share.
    options_calcul o = options_depuis_reglages(reglages);
    o.avec_h = p.mode_avec_h;
    o.modele = static_cast<modele_activite>(
        item_valide(p.approximation, static_cast<int>(items_approximation().size()), 0));
    constexpr int ne_pas_modifier_hco3 = static_cast<int>(calcul_hco3::ne_pas_modifier);
    // With "Calcul de HCO3-" unchecked the stored item is ignored and 'ne pas modifier' is passed,
    // whatever the list shows.
    o.choix_hco3 = static_cast<calcul_hco3>(
        p.calcul_hco3
            ? item_valide(p.choix_hco3, static_cast<int>(items_hco3().size()), ne_pas_modifier_hco3)
            : ne_pas_modifier_hco3);
    o.calcul_al_actif = p.calcul_al;
    // The Al item is passed whatever the box's state; calcul_al_actif carries the box separately.
    o.choix_al = static_cast<calcul_al>(item_valide(p.choix_al, static_cast<int>(items_al().size()),
                                                    static_cast<int>(calcul_al::ne_pas_modifier)));
    o.facteurs_correctifs = p.facteurs_correctifs;
    // The factor grid is copied only when its box is checked; otherwise the options keep their own
    // factors.
    if (p.facteurs_correctifs) o.facteurs = p.facteurs;
    o.correction_bca = p.correction_bca;
    o.reaffecter_groupes = p.reaffecter_groupes;
    o.limite = static_cast<limite_bca>(
        item_valide(p.limite_groupes, static_cast<int>(items_limite_groupes().size()), 0));
    o.temperature_table = temperature_du_panneau(p);
    return o;
}

} // namespace ondavia
