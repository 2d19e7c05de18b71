// The analysis table: row 0 holds the column names, rows 1..N the analyses, all cells text.
#pragma once

#include "core/text_grid.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

class table_analyses {
public:
    // A table with the column catalogue followed by the supplementary columns, one blank
    // data row and no analysis.
    explicit table_analyses(const std::vector<std::string>& colonnes_supplementaires = {});

    int nb_colonnes() const { return grille_.nb_colonnes(); }
    // Rows of the grid, header included (at least 2: an empty table shows one blank row).
    int nb_lignes() const { return grille_.nb_lignes(); }
    // N, the number of analyses (rows 1..N).
    int nb_analyses() const { return analyses_; }
    // Sets N and sizes the grid to N + 1 rows (2 when N is 0); new rows are empty.
    void definit_nb_analyses(int n);
    // Appends one empty analysis row and returns its row number.
    int ajoute_analyse();

    const std::string& cellule(int colonne, int ligne) const { return grille_.cellule(colonne, ligne); }
    void ecrit(int colonne, int ligne, std::string texte) { grille_.ecrit(colonne, ligne, std::move(texte)); }
    void ecrit_copie(int colonne, int ligne, std::string_view texte) { grille_.ecrit_copie(colonne, ligne, texte); }
    std::string* cellule_a_ecrire(int colonne, int ligne) { return grille_.cellule_a_ecrire(colonne, ligne); }
    const std::string& nom_colonne(int colonne) const { return grille_.cellule(colonne, 0); }

    grille_texte& grille() { return grille_; }
    const grille_texte& grille() const { return grille_; }

    // Column auto-add mode: a lookup of a missing name creates the column.
    bool ajout_automatique() const { return ajout_automatique_; }
    void definit_ajout_automatique(bool actif) { ajout_automatique_ = actif; }

    // Position of the column named `nom` (trimmed, exact, last match wins). A missing name
    // is created in auto-add mode (in the first empty header cell, else a new last column);
    // otherwise the user is asked whether to go on (-1) or to quit the program.
    int indice_colonne(std::string_view nom);
    // The plain lookup: -1 for a missing name, never asks, never adds.
    int cherche_colonne(std::string_view nom) const { return ondavia::indice_colonne(grille_, nom); }

    bool operator==(const table_analyses&) const = default;

private:
    grille_texte grille_;
    int analyses_ = 0;
    bool ajout_automatique_ = false;
};

} // namespace ondavia
