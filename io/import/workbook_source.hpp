// The chosen sheet of a workbook as the import reads it, and the supplementary columns an
// imported table keeps.
#pragma once

#include "core/analysis_table.hpp"
#include "io/import/heading_match.hpp"
#include "io/workbook/workbook.hpp"

#include <string>
#include <vector>

namespace ondavia {

class feuille_de_classeur : public source_feuille {
  public:
    explicit feuille_de_classeur(const classeur& c) : classeur_(c) {}
    std::string texte(int ligne, int colonne) const override { return classeur_.texte_cellule(ligne, colonne); }

  private:
    const classeur& classeur_;
};

// The names of the columns of `table` after the catalogue: those an import keeps.
std::vector<std::string> colonnes_supplementaires_de(const table_analyses& table);

} // namespace ondavia
