// Cleaning an instrument's workbook (an ion chromatograph's export, say) before its import:
// placeholders "n.a" emptied and numbers written with the other decimal mark made numbers,
// in a copy written beside the file. The user's file is never changed.
#pragma once

#include "core/result.hpp"
#include "io/workbook/workbook.hpp"

#include <filesystem>

namespace ondavia {

struct bilan_nettoyage {
    int remplacements = 0; // "n.a" cells emptied
    int numerisations = 0; // texts with the other decimal mark made numbers
    std::filesystem::path copie;
};

// The cleaned copy of `source`: beside it, "<name> nettoyé.xlsx".
std::filesystem::path chemin_copie_nettoyee(const std::filesystem::path& source);

// The cleaning of one sheet: rows 10 onwards down to the first row whose column-1 cell is
// empty (row 100 at most), columns 1 to 20. A cell beginning with "=" is left alone; a cell
// whose first 3 characters are "n.a" is emptied; a cell holding `separateur_systeme`'s
// counterpart ("," for ".", "." for ",") that then reads whole as a number is written as
// that number.
bilan_nettoyage nettoie_feuille(feuille_lue& feuille, char separateur_systeme);

// Reads every sheet of `source`, cleans sheet `numero` (1-based) and writes all the sheets'
// values to `copie` (.xlsx). Formulas keep their last computed value; formats and merged
// cells are not carried over. A failure names the file and leaves no copy.
resultat<bilan_nettoyage> nettoie_classeur(const std::filesystem::path& source, int numero,
                                           char separateur_systeme, const std::filesystem::path& copie);

} // namespace ondavia
