// The call point of the derived indicators: the pass's state as the indicators' numbers.
#include "core/computation/indicators_hook.hpp"

namespace ondavia {

namespace {

quantite_ion quantite(const contexte_indicateurs& c, int indice) {
    // An index of 0 means no such species; that case and an out-of-range index give a
    // value-initialized quantite_ion.
    if (indice <= 0 || indice >= static_cast<int>(c.etat.especes.size())) return {};
    const etat_espece& e = c.etat.especes[static_cast<std::size_t>(indice)];
    return {e.mg, e.mmol, e.meq};
}

valeurs_analyse valeurs_de(const contexte_indicateurs& c) {
    valeurs_analyse v;
    // Every ion is looked up through the indices found once per pass in especes_indicateurs.
    const especes_indicateurs& i = c.ions;
    v.ca = quantite(c, i.ca);
    v.mg = quantite(c, i.mg);
    v.na = quantite(c, i.na);
    v.k = quantite(c, i.k);
    v.sr = quantite(c, i.sr);
    v.cl = quantite(c, i.cl);
    v.so4 = quantite(c, i.so4);
    v.hco3 = quantite(c, i.hco3);
    v.co3 = quantite(c, i.co3);
    v.no3 = quantite(c, i.no3);
    v.br = quantite(c, i.br);
    v.temperature_kelvin = c.etat.temperature_k;
    v.force_ionique = c.etat.force_ionique;
    v.conductivite_calculee = c.etat.conductivite_calculee;
    const etat_carbonates& e = c.etat.carbonates;
    // Copied field by field, so the indicators see the carbonate state only as
    // equilibres_carbonates last left it.
    v.carbonates = {e.calcules,      e.alpha0,      e.alpha1,        e.alpha2,
                    e.carbone_total, e.log_a_h2co3, e.co3_calcule_mg};
    return v;
}

} // namespace

especes_indicateurs::especes_indicateurs(const table_especes& e)
    : ca(e.indice_espece("Ca")), mg(e.indice_espece("Mg")), na(e.indice_espece("Na")),
      k(e.indice_espece("K")), sr(e.indice_espece("Sr")), cl(e.indice_espece("Cl")),
      so4(e.indice_espece("SO4")), hco3(e.indice_espece("HCO3")), co3(e.indice_espece("CO3")),
      no3(e.indice_espece("NO3")), br(e.indice_espece("Br")) {}

void calcule_indicateurs(etape_indicateurs etape, const contexte_indicateurs& c) {
    // The values are rebuilt on each call, so the second step reads the state as it stands after
    // the balancing values. Only that step gets the tritium parameters.
    const valeurs_analyse v = valeurs_de(c);
    if (etape == etape_indicateurs::durete_rapports)
        ecrit_durete_et_rapports(c.table, c.colonnes, c.ligne, v);
    else
        ecrit_redox_carbone_tritium(c.table, c.colonnes, c.ligne, v,
                                    {c.tritium_initial, c.demi_vie_tritium});
}

} // namespace ondavia
