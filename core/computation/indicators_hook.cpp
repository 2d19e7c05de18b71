// The call point of the derived indicators: the pass's state as the indicators' numbers.
#include "core/computation/indicators_hook.hpp"

namespace ondavia {

namespace {

quantite_ion quantite(const contexte_indicateurs& c, std::string_view nom) {
    const etat_espece* e = c.etat.espece(c.especes, nom);
    return e ? quantite_ion{e->mg, e->mmol, e->meq} : quantite_ion{};
}

valeurs_analyse valeurs_de(const contexte_indicateurs& c) {
    valeurs_analyse v;
    v.ca = quantite(c, "Ca");
    v.mg = quantite(c, "Mg");
    v.na = quantite(c, "Na");
    v.k = quantite(c, "K");
    v.sr = quantite(c, "Sr");
    v.cl = quantite(c, "Cl");
    v.so4 = quantite(c, "SO4");
    v.hco3 = quantite(c, "HCO3");
    v.co3 = quantite(c, "CO3");
    v.no3 = quantite(c, "NO3");
    v.br = quantite(c, "Br");
    v.temperature_kelvin = c.etat.temperature_k;
    v.force_ionique = c.etat.force_ionique;
    v.conductivite_calculee = c.etat.conductivite_calculee;
    const etat_carbonates& e = c.etat.carbonates;
    v.carbonates = {e.calcules,      e.alpha0,      e.alpha1,        e.alpha2,
                    e.carbone_total, e.log_a_h2co3, e.co3_calcule_mg};
    return v;
}

} // namespace

void calcule_indicateurs(etape_indicateurs etape, const contexte_indicateurs& c) {
    const valeurs_analyse v = valeurs_de(c);
    if (etape == etape_indicateurs::durete_rapports)
        ecrit_durete_et_rapports(c.table, c.colonnes, c.ligne, v);
    else
        ecrit_redox_carbone_tritium(c.table, c.colonnes, c.ligne, v,
                                    {c.tritium_initial, c.demi_vie_tritium});
}

} // namespace ondavia
