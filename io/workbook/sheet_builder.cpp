// Filling a sheet cell by cell, bounded.
#include "io/workbook/sheet_builder.hpp"

namespace ondavia {

bool constructeur_feuille::place(long long ligne, long long colonne, std::string texte) {
    // An empty text returns true before any check, so it neither counts towards the bound nor
    // fails at an out-of-range address.
    if (texte.empty()) return true;
    if (ligne < 1 || colonne < 1 || ligne > lignes_max_feuille || colonne > colonnes_max_feuille) {
        erreur_ = description_ + " : adresse de cellule hors de la feuille (ligne " + std::to_string(ligne) +
                  ", colonne " + std::to_string(colonne) + ").";
        return false;
    }
    // The counter grows before the test and also counts a cell placed twice; the 2,000,001st call
    // fails, and so does every later one, since cellules_ never goes down.
    if (++cellules_ > cellules_max_feuille) {
        erreur_ = description_ + " : plus de " + std::to_string(cellules_max_feuille) +
                  " cellules remplies, la feuille est trop grande pour être importée.";
        return false;
    }
    auto& lignes = feuille_.lignes;
    // Rows and cells are created up to the address: placing at (5, 3) on an empty sheet adds four
    // empty rows and a fifth row of three cells.
    if (lignes.size() < static_cast<std::size_t>(ligne)) lignes.resize(static_cast<std::size_t>(ligne));
    auto& l = lignes[static_cast<std::size_t>(ligne - 1)];
    if (l.size() < static_cast<std::size_t>(colonne)) l.resize(static_cast<std::size_t>(colonne));
    l[static_cast<std::size_t>(colonne - 1)] = std::move(texte);
    // colonnes follows the longest row, as feuille_lue requires.
    if (colonne > feuille_.colonnes) feuille_.colonnes = static_cast<int>(colonne);
    return true;
}

} // namespace ondavia
