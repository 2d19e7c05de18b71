// A rectangle of text cells addressed by (column, row).
#include "core/text_grid.hpp"

#include "core/cell_text.hpp"

#include <algorithm>

namespace ondavia {

// Delegating to redimensionne means negative sizes give an empty grid rather than a failed
// allocation.
grille_texte::grille_texte(int colonnes, int lignes) { redimensionne(colonnes, lignes); }

// The width is the longest given row, and shorter rows are padded with empty cells. For example,
// rows of 2 and 4 cells both become 4 wide, with colonnes_ = 4. No rows gives a 0 × 0 grid.
grille_texte grille_texte::depuis_lignes(std::vector<std::vector<std::string>> lignes) {
    grille_texte g;
    std::size_t largeur = 0;
    for (const auto& l : lignes) largeur = std::max(largeur, l.size());
    for (auto& l : lignes) l.resize(largeur);
    g.colonnes_ = static_cast<int>(largeur);
    g.lignes_ = std::move(lignes);
    return g;
}

const std::string& grille_texte::cellule(int colonne, int ligne) const {
    // A function-local static lets an out-of-range read still return a reference that stays valid
    // for the whole program.
    static const std::string vide;
    if (colonne < 0 || ligne < 0 || colonne >= colonnes_ || ligne >= nb_lignes()) return vide;
    return lignes_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

void grille_texte::ecrit(int colonne, int ligne, std::string texte) {
    if (colonne < 0 || ligne < 0 || colonne >= colonnes_ || ligne >= nb_lignes()) return;
    lignes_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)] = std::move(texte);
}

void grille_texte::ecrit_copie(int colonne, int ligne, std::string_view texte) {
    if (colonne < 0 || ligne < 0 || colonne >= colonnes_ || ligne >= nb_lignes()) return;
    lignes_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)].assign(texte);
}

// The pointer is for immediate use: a later widening resize of the rows can move the cells it
// points to.
std::string* grille_texte::cellule_a_ecrire(int colonne, int ligne) {
    if (colonne < 0 || ligne < 0 || colonne >= colonnes_ || ligne >= nb_lignes()) return nullptr;
    return &lignes_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

// Every row, old or new, is resized to colonnes_, which keeps all rows the same width. Shrinking
// drops the trailing cells and rows.
void grille_texte::redimensionne(int colonnes, int lignes) {
    colonnes_ = std::max(colonnes, 0);
    lignes_.resize(static_cast<std::size_t>(std::max(lignes, 0)));
    for (auto& l : lignes_) l.resize(static_cast<std::size_t>(colonnes_));
}

void grille_texte::ajoute_colonne() { redimensionne(colonnes_ + 1, nb_lignes()); }

void grille_texte::insere_ligne(int ligne) {
    // Out-of-range positions are clamped rather than refused: -3 inserts at the top, and anything
    // past the end appends.
    ligne = std::clamp(ligne, 0, nb_lignes());
    lignes_.insert(lignes_.begin() + ligne, std::vector<std::string>(static_cast<std::size_t>(colonnes_)));
}

void grille_texte::supprime_ligne(int ligne) {
    if (ligne < 0 || ligne >= nb_lignes()) return;
    lignes_.erase(lignes_.begin() + ligne);
}

void grille_texte::remplace_ligne(int ligne, std::vector<std::string> cellules) {
    if (ligne < 0 || ligne >= nb_lignes()) return;
    // The whole grid is widened first so that every other row keeps the same width. For example, 5
    // cells for a 3-column grid make all rows 5 wide. The resize below then pads a short row with
    // empty cells.
    if (static_cast<int>(cellules.size()) > colonnes_)
        redimensionne(static_cast<int>(cellules.size()), nb_lignes());
    cellules.resize(static_cast<std::size_t>(colonnes_));
    lignes_[static_cast<std::size_t>(ligne)] = std::move(cellules);
}

int indice_colonne(const grille_texte& grille, std::string_view nom) {
    const std::string_view cherche = vue_sans_espaces(nom);
    if (cherche.empty() || grille.nb_lignes() == 0) return -1;
    const auto& entetes = grille.ligne(0);
    // Scanning from the last column down makes the last match win. With headers "pH" in column 2
    // and " pH " in column 5, the result is 5.
    for (int c = grille.nb_colonnes() - 1; c >= 0; --c)
        if (vue_sans_espaces(entetes[static_cast<std::size_t>(c)]) == cherche) return c;
    return -1;
}

} // namespace ondavia
