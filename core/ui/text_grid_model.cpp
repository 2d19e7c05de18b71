// A Qt table model over a grid of text cells.
#include "core/ui/text_grid_model.hpp"
#include "io/ui/qt_text.hpp"

#include <QString>

#include <utility>

namespace ondavia {

modele_grille::modele_grille(lecture lire, ecriture ecrire, colonne_modifiable modifiable, QObject* parent)
    : QAbstractTableModel(parent), lire_(std::move(lire)), ecrire_(std::move(ecrire)),
      modifiable_(std::move(modifiable)) {}

// Grid row 0 is the header, so a grid of n lines gives n − 1 model rows, and an empty grid gives 0
// rather than −1. A valid parent has no children, which keeps the model flat.
int modele_grille::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    const int n = lire_().nb_lignes();
    return n > 0 ? n - 1 : 0;
}

int modele_grille::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lire_().nb_colonnes();
}

QVariant modele_grille::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return texte_qt(lire_().cellule(index.column(), index.row() + 1));
}

// Horizontal headers come from grid row 0. Vertical headers are 1-based numbers, so model row 0 is
// labelled 1.
QVariant modele_grille::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return texte_qt(lire_().cellule(section, 0));
    return section + 1;
}

// A cell is editable only when a write function exists and either no column test was given or the
// test accepts the column.
Qt::ItemFlags modele_grille::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && ecrire_ && (!modifiable_ || modifiable_(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

// Checks flags again, so a programmatic setData cannot write where the view could not edit. The
// text goes to ecrire_ as UTF-8, with grid coordinates (model row + 1).
bool modele_grille::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const QByteArray utf8 = valeur.toString().toUtf8();
    const int colonne = index.column(), ligne = index.row() + 1;
    if (!ecrire_(colonne, ligne, std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
        emit cellule_refusee(colonne, ligne);
        return false;
    }
    // A write may change other cells of the grid (the K(T) column): refresh all of them.
    rafraichit();
    emit cellule_modifiee(colonne, ligne);
    return true;
}

// The guard matters because index(0, 0) on an empty model is invalid. One dataChanged covers the
// whole rectangle.
void modele_grille::rafraichit() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The owner has already replaced the grid, so the begin/end pair is empty; it only makes views
// drop their selection and ask for the counts again.
void modele_grille::recharge() {
    beginResetModel();
    endResetModel();
}

} // namespace ondavia
