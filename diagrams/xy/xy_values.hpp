// The values of the XY diagram's axes: which columns are concentrations that the unit mode
// converts, how a cell gives a point's value, a regression's value and a histogram's value,
// and the unit label that goes with a column.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The unit mode ("unités"): meq/L, mg/L, or the concentration factor on X with mmol/L on Y.
enum class unite_xy { meq = 0, mg = 1, facteur_concentration = 2 };

// True for the columns of the column catalogue from Ca to SiO2 inclusive: concentrations in
// mg/L.
bool dans_bloc_ions(std::string_view nom);

// The unit labels of an axis, in the order of its choice list.
const std::vector<std::string>& libelles_unites();
// The unit label (its rank in libelles_unites()) that choosing column `nom` gives its axis,
// by the column's place in the standard column list (a column the catalogue lacks: the empty
// entry).
int unite_de_colonne(std::string_view nom, unite_xy unite);

// One axis read over many analyses: its column looked up once.
class lecteur_axe_xy {
  public:
    // `nom`: the chosen column; an axis X reads the concentration factor in mode 2.
    lecteur_axe_xy(const table_analyses& table, const table_especes& especes, std::string_view nom,
                   unite_xy unite, bool axe_x, bool valeur_absolue);

    // The column in the table, −1 when the table lacks it.
    int colonne() const { return colonne_; }
    const std::string& nom() const { return nom_; }

    // The point's value: the row number for the first column (n); 0 for a missing column; the
    // cell's number converted by the unit mode in the ion block; elsewhere the cell's number
    // (absolute value when asked), in mode mg/L its second bar field when it has one.
    long double valeur(int ligne) const;
    // The cell's first bar field is empty (a missing value).
    bool vide(int ligne) const;
    // An isotope column (18O, 2H, 3H) whose cell is empty: never drawn.
    bool isotope_absent(int ligne) const;
    // The regression's value: meq/L (second field), the first field or the concentration
    // factor (fifth field) in the ion block by the unit mode; the first word of cCALC and
    // "Bal=0% si HCO3="; the first field elsewhere. None when the first field is empty or the
    // text is not a number.
    std::optional<long double> valeur_regression(int ligne) const;
    // The histogram's value: as the regression reads it, an empty or unreadable field giving 0.
    long double valeur_histogramme(int ligne) const;

  private:
    std::string texte_regression(int ligne) const;

    const table_analyses& table_;
    std::string nom_;
    int colonne_ = -1;
    unite_xy unite_;
    bool axe_x_;
    bool absolue_;
    bool ions_ = false;
    bool isotope_ = false;
    bool premier_mot_ = false;
    long double masse_ = 0;
    int charge_ = 0;
};

} // namespace ondavia
