// Filling a sheet read from a file cell by cell, within the bound on non-empty cells.
#pragma once

#include "core/result.hpp"
#include "io/workbook/workbook.hpp"

#include <string>

namespace ondavia {

class constructeur_feuille {
  public:
    // `description` names the file and the sheet in messages.
    explicit constructeur_feuille(std::string description) : description_(std::move(description)) {}

    // Puts `texte` at (ligne, colonne), both 1-based; an empty text is skipped. False, with
    // erreur() set, once the sheet would exceed the bounds.
    bool place(long long ligne, long long colonne, std::string texte);
    const std::string& erreur() const { return erreur_; }
    feuille_lue termine() { return std::move(feuille_); }

  private:
    std::string description_;
    std::string erreur_;
    feuille_lue feuille_;
    std::size_t cellules_ = 0;
};

// The largest addresses a sheet may use (those of the spreadsheet programs).
inline constexpr long long lignes_max_feuille = 1'048'576;
inline constexpr long long colonnes_max_feuille = 16'384;

} // namespace ondavia
