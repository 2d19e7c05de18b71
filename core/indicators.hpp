// Writing the derived indicators of one analysis into the analysis table, by column name.
#pragma once

#include "core/analysis_table.hpp"
#include "core/indicators_values.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// Positions of the indicator columns and of the measured cells they read (eH, 13C, 3H) in
// one table, found once for a whole pass; a column that the table lacks is -1.
class colonnes_indicateurs {
  public:
    explicit colonnes_indicateurs(const table_analyses& table);
    // Position of the column named `nom`, -1 when the table lacks it or the name is not one
    // of the indicators' columns.
    int indice(std::string_view nom) const;

  private:
    std::vector<std::pair<std::string_view, int>> positions_;
};

// Hardness, ratios, sums of ions, residual alkalinity, Chadha and Durov coordinates of the
// analysis in row `ligne`. A cell whose indicator cannot be computed is emptied; a column
// that the table lacks is skipped, never created.
void ecrit_durete_et_rapports(table_analyses& table, const colonnes_indicateurs& colonnes,
                              int ligne, const valeurs_analyse& v);

// pe beside eH, carbon sampling volumes (C14calc, C13calc), tritium ages (age3H, from the 3H
// cell), δ13C models (C13Ouvert, C13Fermé, C13gazOuvert, C13gazFermé, from the 13C cell) and
// the ionic strength (FI) of the analysis in row `ligne`. Missing columns are skipped.
void ecrit_redox_carbone_tritium(table_analyses& table, const colonnes_indicateurs& colonnes,
                                 int ligne, const valeurs_analyse& v,
                                 const reglages_indicateurs& reglages);

// Both of the above, looking the columns up in the table.
void ecrit_indicateurs(table_analyses& table, int ligne, const valeurs_analyse& v,
                       const reglages_indicateurs& reglages);

} // namespace ondavia
