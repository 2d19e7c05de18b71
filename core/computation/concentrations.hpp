// Concentration accessors of the species columns (mg/L, mmol/L, meq/L) and the conversion of
// imported values to mg/L.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// The concentration of column `nom` in analysis `ligne`. mg_colonne is the cell's number
// (its first bar field); mmol_colonne divides it by the molar mass of the species of that
// name; meq_colonne multiplies the mmol/L by |charge| (a neutral species gives its mmol/L).
// A column that is no species (molar mass 0) gives the cell's number in all three; a column
// that the table lacks gives 0.
long double mg_colonne(const table_analyses& table, const table_especes& especes,
                       std::string_view nom, int ligne);
long double mmol_colonne(const table_analyses& table, const table_especes& especes,
                         std::string_view nom, int ligne);
long double meq_colonne(const table_analyses& table, const table_especes& especes,
                        std::string_view nom, int ligne);
// One column read for many analyses, the column and its species looked up once: meq(ligne)
// is meq_colonne(table, especes, nom, ligne). The table must outlive it, with its columns.
class colonne_meq {
  public:
    colonne_meq(const table_analyses& table, const table_especes& especes, std::string_view nom);
    long double meq(int ligne) const;

  private:
    const table_analyses* table_;
    int colonne_;
    long double masse_ = 0;
    int charge_ = 0;
};

// The cell's number taken as mmol/L, in mg/L (the cell's number for a column that is no species).
long double mg_depuis_mmol(const table_analyses& table, const table_especes& especes,
                           std::string_view nom, int ligne);

// Unit of an imported value.
enum class unite_import { mg, meq, mmol };

// An imported value converted to mg/L for the species `espece`: from meq/L value / |charge| x
// molar mass (value x molar mass for a neutral species), from mmol/L value x molar mass.
// Written with formate_nombre(x, 4, 3); a result of 0 gives an empty cell. A species of
// molar mass 0 (or no species at all, nullptr) keeps the value.
std::string en_mg(long double valeur, const espece* espece, unite_import unite);

} // namespace ondavia
