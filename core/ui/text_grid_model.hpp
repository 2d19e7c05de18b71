// A Qt table model over a grid of text cells: row 0 of the grid is the header, rows 1..N
// the model's rows. The model keeps no copy; edits go to the owner through a function.
#pragma once

#include "core/text_grid.hpp"

#include <QAbstractTableModel>

#include <functional>
#include <string>

namespace ondavia {

class modele_grille : public QAbstractTableModel {
    Q_OBJECT
public:
    // `lire` gives the grid (it may be replaced as a whole between calls); `ecrire` writes
    // one cell (grid column and row) and says whether the text was taken; `modifiable` says
    // whether a column takes edits. Without `ecrire` the model is read-only.
    using lecture = std::function<const grille_texte&()>;
    using ecriture = std::function<bool(int colonne, int ligne, std::string texte)>;
    using colonne_modifiable = std::function<bool(int colonne)>;

    explicit modele_grille(lecture lire, ecriture ecrire = {}, colonne_modifiable modifiable = {},
                           QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role = Qt::EditRole) override;

    // The grid changed outside the model: `recharge` when rows may have come or gone (a
    // table read or replaced), `rafraichit` when only texts changed (the selection stays).
    void recharge();
    void rafraichit();

signals:
    // A cell took the typed text (grid column and row).
    void cellule_modifiee(int colonne, int ligne);
    // A cell refused the typed text; the grid is unchanged.
    void cellule_refusee(int colonne, int ligne);

private:
    lecture lire_;
    ecriture ecrire_;
    colonne_modifiable modifiable_;
};

} // namespace ondavia
