// The species table (molar mass, charge, molar conductivity, size parameters of each
// dissolved species) and the species records that the computations read.
#pragma once

#include "core/text_grid.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// Column headers of the species grid, in order.
inline constexpr std::string_view entete_especes[] = {"espèce", "g/Mol", "charge", "Cond Mol.", "R[nm]", "coef-b"};

// One species as the computations use it, built from one row of the grid. Numbers are read
// with lire_nombre, so an empty cell gives 0.
struct espece {
    int indice = 0;                // the grid row, 1..N
    std::string nom;               // the "espèce" cell, trimmed
    std::string masse_texte;       // "g/Mol" as typed
    long double masse = 0;         // molar mass, g/mol
    int charge = 0;                // "charge" rounded, halves away from zero
    std::string conductivite_texte; // "Cond Mol." as typed
    long double conductivite = 0;  // molar conductivity, µS/cm per mmol/L
    long double a0 = 0;            // "R[nm]": ion size a° of the Debye-Hückel models
    long double b = 0;             // "coef-b": b of the WATEQ Debye-Hückel model
};

// The species grid (row 0 the header) and the records rebuilt from it. Edits of the grid
// reach the records only through relit_especes(), as when the user leaves the grid.
class table_especes {
public:
    // The default table of 31 species, records built.
    table_especes();

    const grille_texte& grille() const { return grille_; }
    // Writes one cell of the grid (an address outside the grid is ignored).
    void ecrit(int colonne, int ligne, std::string texte) { grille_.ecrit(colonne, ligne, std::move(texte)); }
    // Replaces the whole grid (row 0 the header) and rebuilds the records.
    void remplace_grille(grille_texte grille);

    // Rebuilds the records from the grid rows 1..N, in row order.
    void relit_especes();

    // The records; especes()[i - 1] is the record of index i.
    const std::vector<espece>& especes() const { return especes_; }
    // The record of index 1..N, or nullptr outside.
    const espece* espece_d_indice(int indice) const;

    // Index 1..N of the first record whose name is exactly `nom` (case-sensitive, the asked
    // name is not trimmed), or 0.
    int indice_espece(std::string_view nom) const;
    // A value of the record named `nom` (compared with the trimmed stored names): 'M' molar
    // mass, 'Q' charge, 'X' molar conductivity, 'A' a°, 'B' b. 0 when no record has that name
    // or for another letter.
    long double valeur_espece(char lettre, std::string_view nom) const;

private:
    grille_texte grille_;
    std::vector<espece> especes_;
    // Names and indices sorted by name, first index of a name only: the lookups run for every
    // species of every analysis.
    std::vector<std::pair<std::string, int>> index_;
};

// The default species grid: header and 31 rows.
grille_texte grille_especes_par_defaut();

} // namespace ondavia
