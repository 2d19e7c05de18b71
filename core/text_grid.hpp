// A rectangle of text cells addressed by (column, row): the shape of every table of the
// program (analysis table, group tables, diagram settings tables).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

class grille_texte {
public:
    grille_texte() = default;
    grille_texte(int colonnes, int lignes);
    // A grid whose rows are the given rows (each padded to the widest).
    static grille_texte depuis_lignes(std::vector<std::vector<std::string>> lignes);

    int nb_colonnes() const { return colonnes_; }
    int nb_lignes() const { return static_cast<int>(lignes_.size()); }

    // Cell text; an address outside the grid reads as an empty text.
    const std::string& cellule(int colonne, int ligne) const;
    // Writes a cell; an address outside the grid is ignored.
    void ecrit(int colonne, int ligne, std::string texte);
    // Writes a cell with a copy of `texte` (which must not point into the grid): the cell's
    // own buffer is reused when it is large enough, so a pass that rewrites its cells does
    // not allocate. An address outside the grid is ignored.
    void ecrit_copie(int colonne, int ligne, std::string_view texte);
    // The cell itself, to be rewritten in place (its buffer kept); nullptr for an address
    // outside the grid.
    std::string* cellule_a_ecrire(int colonne, int ligne);

    // New size; new cells are empty, cells outside the new size are dropped.
    void redimensionne(int colonnes, int lignes);
    void ajoute_colonne();
    // Inserts an empty row before `ligne` (appends when ligne == nb_lignes()).
    void insere_ligne(int ligne);
    void supprime_ligne(int ligne);

    // Whole row; valid rows only.
    const std::vector<std::string>& ligne(int ligne) const { return lignes_[static_cast<std::size_t>(ligne)]; }
    // Replaces row `ligne` by `cellules`: cells beyond the given ones are emptied; cells
    // beyond the grid's width widen the grid so that nothing is dropped.
    void remplace_ligne(int ligne, std::vector<std::string> cellules);

    bool operator==(const grille_texte&) const = default;

private:
    int colonnes_ = 0;
    std::vector<std::vector<std::string>> lignes_;
};

// Position of the column whose trimmed row-0 text equals the trimmed name (exact, last
// match wins), or -1; an empty name gives -1. Never adds a column.
int indice_colonne(const grille_texte& grille, std::string_view nom);

} // namespace ondavia
