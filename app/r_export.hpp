// The adjustments of the table export for the R scripts and for spreadsheets: the unique
// index of format a, the cleaning of values and the finishing of each line.
#pragma once

#include "app/table_export.hpp"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ondavia {

// The unique index of one analysis, from its raw n, Nom, Libellé and Date cells (trimmed),
// joined by `liaison` as the chosen index says.
std::string index_unique_de(index_unique index, std::string_view n, std::string_view nom,
                            std::string_view libelle, std::string_view date,
                            std::string_view liaison);

// The unique index of every analysis (rows 1..N, in order) as the file for R of format a
// writes it in its first column: index_unique_de of its cells, finished as a line for R and
// trimmed. The R scripts name the analyses by these texts in the files they write back.
std::vector<std::string> index_exportes_r(const table_analyses& table, index_unique index,
                                          std::string_view liaison, std::string_view texte_manquant);

// Counts the indexes met more than once.
class compteur_doublons {
  public:
    // Records `index`; true when it was already met.
    bool ajoute(const std::string& index);
    int doublons() const { return doublons_; }

  private:
    std::unordered_set<std::string> vus_;
    int doublons_ = 0;
};

// A value of an ion column or of a column from TDS on, for R: trimmed, and the missing-value
// text itself when it equals that text once upper-cased ("na" becomes "NA", "n.a." stays).
std::string valeur_pour_r(std::string_view valeur, std::string_view texte_manquant);

// A heading of an ion column for R: its spaces turned into "_".
std::string intitule_pour_r(std::string_view intitule);

// A finished line for R: in cells holding a number the decimal separator becomes "." (cells
// may hold either separator); a number after "<" or ">" is written alone ("<0,05" gives
// "0.05"); elsewhere "'", "<" and ">" become spaces; the line is trimmed of spaces (its tabs
// are kept, so no cell moves); an empty line becomes the missing-value text.
std::string finit_ligne_r(std::string_view ligne, std::string_view texte_manquant);

// A finished line for spreadsheets: in every cell holding a number, or a number after "<" or
// ">", "." and "," become `separateur`; text cells are left as they stand.
std::string finit_ligne_tableur(std::string_view ligne, char separateur);
// The same for one cell, appended to `sortie`.
void ajoute_cellule_tableur(std::string_view cellule, char separateur, std::string& sortie);

} // namespace ondavia
