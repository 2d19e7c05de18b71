// Which sheet column feeds a catalogue column: the heading rules of spreadsheet imports and
// the search along the header row.
#pragma once

#include "io/import/column_correspondence.hpp"

#include <string>
#include <string_view>

namespace ondavia {

// A sheet as the import reads it: cell texts by row and column, both 1-based ("???" for a
// cell that cannot be read).
class source_feuille {
  public:
    virtual ~source_feuille() = default;
    virtual std::string texte(int ligne, int colonne) const = 0;
};

// What one column search learns on the way.
struct etat_recherche {
    bool co3_exclu = false;       // a "CO3H" heading was met: nothing stands for CO3
    bool conductivite_ms = false; // the conductivity heading says mS/cm
};

// Whether the heading `cellule` stands for the catalogue column `nom`. `libell_dans_entete`:
// some cell of the header row contains "LIBELL" (then "SAMPLESITENAME" is no Libellé).
bool entete_designe(std::string_view cellule, std::string_view nom, const table_correspondance& correspondance,
                    etat_recherche& etat, bool libell_dans_entete);

// The sheet column (1..255) of the header row `ligne` that stands for `nom`, 0 when none.
// With `seconde_occurrence` (pH, c25°C, c25Lab), a heading whose cell below is empty gives
// way to a later matching heading. `ms` tells whether the heading found says mS/cm.
int colonne_de(const source_feuille& feuille, int ligne, std::string_view nom,
               const table_correspondance& correspondance, bool seconde_occurrence, bool* ms = nullptr);

} // namespace ondavia
