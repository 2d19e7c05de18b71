// The Qt model of the analysis table: serves the cells of the document's table directly
// (no copy), row 0 as the column headings, rows 1..N as the model's rows.
#pragma once

#include "io/document.hpp"

#include <QAbstractTableModel>

namespace ondavia {

class modele_table_analyses : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The document must outlive the model; its table may be replaced between
    // debut_remplacement() and fin_remplacement().
    explicit modele_table_analyses(document_ondavia& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the text into the table cell; typing into the blank row of an empty table
    // makes it the first analysis. Emits cellule_modifiee when the text changed.
    bool setData(const QModelIndex& index, const QVariant& valeur,
                 int role = Qt::EditRole) override;

    // Around any change of the table's shape (a read, an add, a recovery copy). Meanwhile
    // the model shows no rows and no columns: events are processed during an import, and a
    // view must never read a table that is being replaced.
    void debut_remplacement();
    void fin_remplacement();
    // After a pass that rewrote cells (same shape): every cell is announced as changed.
    void cellules_recalculees();

    // Table row of a model row, and back.
    static int ligne_table(int ligne_modele) { return ligne_modele + 1; }

  signals:
    void cellule_modifiee(int colonne, int ligne);

  private:
    QVariant couleur_groupe(const QModelIndex& index, int role) const;

    document_ondavia& document_;
    bool en_remplacement_ = false;
};

} // namespace ondavia
