// The species table and the species records rebuilt from it.
#include "core/species_table.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ondavia {

namespace {

// Charge cell rounded to an int, halves away from zero; out-of-range values saturate.
int charge_arrondie(long double x) {
    // NaN gives 0 because converting NaN to int is undefined. std::round takes halves away from
    // zero, so 2.5 gives 3 and -1.5 gives -2. The two limit tests keep the cast in range.
    if (std::isnan(x)) return 0;
    const long double r = std::round(x);
    if (r >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace

// Cells stay text, as typed; relit_especes reads them with lire_nombre, so an empty cell such as
// the conductivity of SiO2 gives 0 and "+2" gives a charge of 2.
grille_texte grille_especes_par_defaut() {
    std::vector<std::vector<std::string>> lignes = {
        {std::string(entete_especes[0]), std::string(entete_especes[1]), std::string(entete_especes[2]),
         std::string(entete_especes[3]), std::string(entete_especes[4]), std::string(entete_especes[5])},
        {"Cl", "35.453", "-1", "68", "5", "0.05"},
        {"F", "18.998403", "-1", "55.4", "3.5", "0.0"},
        {"Br", "79.904", "-1", "78.1", "4", "0.0"},
        {"SO4", "96.0576", "-2", "76", "16", "-0.04"},
        {"PO4", "94.97136", "-3", "57", "5", "0.0"},
        {"NO3", "62.0049", "-1", "71.44", "2.5", "0.0"},
        {"NO2", "46.0055", "-1", "72", "2.5", "0.0"},
        {"NH4", "18.0383", "+1", "73.4", "2.5", "0"},
        {"Ca", "40.08", "+2", "56", "5", "0.165"},
        {"Mg", "24.305", "+2", "53.1", "5.5", "0.20"},
        {"Na", "22.98977", "+1", "50.11", "4", "0.075"},
        {"K", "39.0983", "+1", "73.5", "3.5", "0.015"},
        {"Fer", "55.847", "+3", "70", "9", "0"},
        {"Fe(II)", "55.847", "+2", "70", "9", "0"},
        {"Fe(III)", "55.847", "+3", "70", "9", "0"},
        {"Mn", "54.9", "+4", "", "9", "0.0"},
        {"Sr", "87.62", "+2", "59.45", "", "0.0"},
        {"Li+", "6.941", "+1", "38.7", "", "0.0"},
        {"SiO2", "60.0843", "0", "", "", "0"},
        {"HCO3", "61.0171", "-1", "44.5", "5.4", "0.0"},
        {"CO3", "60.0092", "-2", "72", "5.4", "0.0"},
        {"H2CO3", "62.025", "0", "", "", "0"},
        {"H3O+", "19.02322", "+1", "349.85", "", "0"},
        {"OH-", "17.00734", "-1", "199.18", "", "0"},
        {"CO2", "44.00", "0", "", "", "0"},
        {"Al", "26.9815", "+3", "70", "", "0"},
        {"H2SiO4", "94.0843", "-2", "70", "", "0"},
        {"H3SiO4", "95.0843", "-1", "45", "", "0"},
        {"H4SiO4", "96.0843", "0", "", "", "0"},
        {"HS-", "33.073", "-1", "70", "", "0"},
        {"S2-", "32.065", "-2", "70", "", "0"},
    };
    return grille_texte::depuis_lignes(std::move(lignes));
}

// grille_ is declared before the records, so the grid is complete when relit_especes reads it in
// the constructor body.
table_especes::table_especes() : grille_(grille_especes_par_defaut()) { relit_especes(); }

void table_especes::remplace_grille(grille_texte grille) {
    grille_ = std::move(grille);
    relit_especes();
}

// Row 0, the header, is skipped. Grid row r gives the record of index r at especes_[r - 1]. A row
// without a name still makes a record, so the indices stay equal to the grid rows.
void table_especes::relit_especes() {
    especes_.clear();
    for (int r = 1; r < grille_.nb_lignes(); ++r) {
        espece e;
        e.indice = r;
        e.nom = coupe_espaces(grille_.cellule(0, r));
        e.masse_texte = grille_.cellule(1, r);
        e.masse = lire_nombre(e.masse_texte);
        e.charge = charge_arrondie(lire_nombre(grille_.cellule(2, r)));
        e.conductivite_texte = grille_.cellule(3, r);
        e.conductivite = lire_nombre(e.conductivite_texte);
        e.a0 = lire_nombre(grille_.cellule(4, r));
        e.b = lire_nombre(grille_.cellule(5, r));
        especes_.push_back(std::move(e));
    }
    // The index is rebuilt in full from the new records, so names that were removed or renamed
    // cannot linger.
    index_.clear();
    // A row without a name is no species: an empty name finds nothing.
    for (const auto& e : especes_)
        if (!e.nom.empty()) index_.emplace_back(e.nom, e.indice);
    // Sorted by name, then by index, so that the first of equal names comes first.
    std::sort(index_.begin(), index_.end());
    // std::unique keeps the first of each run of equal names. The sort puts the lowest index first
    // in each run, so rows 13 and 40 both named "Fer" leave only index 13.
    index_.erase(std::unique(index_.begin(), index_.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 index_.end());
}

// 0, which indice_espece returns for an unknown name, falls outside and gives nullptr.
const espece* table_especes::espece_d_indice(int indice) const {
    if (indice < 1 || indice > static_cast<int>(especes_.size())) return nullptr;
    return &especes_[static_cast<std::size_t>(indice - 1)];
}

// The lookup compares through string_view, so no string is built for each search. A name that is
// only a prefix of a stored name fails the equality test.
int table_especes::indice_espece(std::string_view nom) const {
    const auto it = std::lower_bound(index_.begin(), index_.end(), nom,
                                     [](const auto& entree, std::string_view n) { return std::string_view(entree.first) < n; });
    if (it == index_.end() || it->first != nom) return 0;
    return it->second;
}

// An unknown name gives index 0, then nullptr, then 0. The int charge is widened to long double.
long double table_especes::valeur_espece(char lettre, std::string_view nom) const {
    const espece* e = espece_d_indice(indice_espece(nom));
    if (!e) return 0;
    switch (lettre) {
    case 'M': return e->masse;
    case 'Q': return e->charge;
    case 'X': return e->conductivite;
    case 'A': return e->a0;
    case 'B': return e->b;
    default: return 0;
    }
}

} // namespace ondavia
