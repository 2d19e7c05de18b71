// Concentration accessors of the species columns and the conversion of imported values.
#include "core/computation/concentrations.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <cstdlib>

namespace ondavia {

namespace {

// Returns 0 when the column is missing or the row lies outside 1..nb_lignes()-1. So an absent
// species adds nothing to sums.
long double nombre_cellule(const table_analyses& table, std::string_view nom, int ligne) {
    const int c = table.cherche_colonne(nom);
    if (c < 0 || ligne < 1 || ligne >= table.nb_lignes()) return 0;
    return lire_nombre(table.cellule(c, ligne));
}

// The name is stripped of spaces before the lookup. Callers treat a null result as an unknown
// species.
const espece* espece_nommee(const table_especes& especes, std::string_view nom) {
    return especes.espece_d_indice(especes.indice_espece(vue_sans_espaces(nom)));
}

} // namespace

// The cell already holds mg, so the species table is not consulted.
long double mg_colonne(const table_analyses& table, const table_especes&, std::string_view nom,
                       int ligne) {
    return nombre_cellule(table, nom, ligne);
}

// The value is divided by the molar mass: with mass 20, a cell of 40 gives 2. An unknown species
// or a zero mass leaves the value unchanged.
long double mmol_colonne(const table_analyses& table, const table_especes& especes,
                         std::string_view nom, int ligne) {
    const long double x = nombre_cellule(table, nom, ligne);
    const espece* e = espece_nommee(especes, nom);
    if (!e || e->masse == 0) return x;
    return x / e->masse;
}

// The millimoles are multiplied by the absolute charge: 40 with mass 20 and charge -2 gives 4. A
// neutral species gives its millimoles.
long double meq_colonne(const table_analyses& table, const table_especes& especes,
                        std::string_view nom, int ligne) {
    const long double x = nombre_cellule(table, nom, ligne);
    const espece* e = espece_nommee(especes, nom);
    if (!e || e->masse == 0) return x;
    const long double mmol = x / e->masse;
    return e->charge == 0 ? mmol : mmol * std::abs(e->charge);
}

// The column index, mass and charge are looked up once here, so meq() can be called per row
// without repeated name lookups.
colonne_meq::colonne_meq(const table_analyses& table, const table_especes& especes, std::string_view nom)
    : table_(&table), colonne_(table.cherche_colonne(nom)) {
    if (const espece* e = espece_nommee(especes, nom)) {
        masse_ = e->masse;
        charge_ = e->charge;
    }
}

long double colonne_meq::meq(int ligne) const {
    // The same steps as meq_colonne, so that both give the same number.
    if (colonne_ < 0 || ligne < 1 || ligne >= table_->nb_lignes()) return 0;
    const long double x = lire_nombre(table_->cellule(colonne_, ligne));
    if (masse_ == 0) return x;
    const long double mmol = x / masse_;
    return charge_ == 0 ? mmol : mmol * std::abs(charge_);
}

// The cell is read as millimoles and multiplied by the molar mass to give mg. An unknown species
// or a zero mass leaves the value as it is.
long double mg_depuis_mmol(const table_analyses& table, const table_especes& especes,
                           std::string_view nom, int ligne) {
    const long double x = nombre_cellule(table, nom, ligne);
    const espece* e = espece_nommee(especes, nom);
    if (!e || e->masse == 0) return x;
    return x * e->masse;
}

// A meq value is divided by |charge| before the mass is applied: 3 meq with charge 2 and mass 20
// gives 30 mg. A zero charge is treated like mmol. A zero result gives an empty cell text.
std::string en_mg(long double valeur, const espece* espece, unite_import unite) {
    long double mg = valeur;
    if (espece && espece->masse != 0) {
        if (unite == unite_import::mmol)
            mg = valeur * espece->masse;
        else if (unite == unite_import::meq)
            mg = espece->charge == 0 ? valeur * espece->masse
                                     : valeur / std::abs(espece->charge) * espece->masse;
    }
    if (mg == 0) return {};
    return formate_nombre(mg, 4, 3);
}

} // namespace ondavia
