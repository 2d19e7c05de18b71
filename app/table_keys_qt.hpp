// Keys and mouse wheel of the main window's table view: Delete, F9, F8, Escape and Ctrl+Z,
// the Groupe and Piper column keys, bringing the current cell back into view before the
// arrows, and the wheel moving the current row. The filter decides which action a key
// means; the window does the action.
#pragma once

#include <QObject>
#include <QStyledItemDelegate>

#include <functional>
#include <string>

class QTableView;

namespace ondavia {

struct actions_touches_table {
    std::function<std::string(int colonne)> nom_colonne;
    std::function<void()> efface;        // Delete
    std::function<void()> recopie;       // F9
    std::function<void()> copie_colonne; // F8
    std::function<void()> annule;        // Escape, Ctrl+Z
    std::function<void(char lettre)> lettre_piper; // A, C or L released in the Piper column
    std::function<void()> groupe_relache; // a key released in the Groupe column
    std::function<void()> fleche_relachee; // Up or Down released
};

class filtre_touches_table : public QObject {
    Q_OBJECT
  public:
    // Installs itself on the view and its viewport; the view must outlive the filter.
    filtre_touches_table(QTableView& vue, actions_touches_table actions);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QTableView& vue_;
    actions_touches_table actions_;
};

// The editor of a cell typed in place (global mode): "." and "," become the table's decimal
// separator as they are typed, and releasing the M key ends the entry as Enter does, so a
// value typed in mmol/L ("2m") is converted at once.
class delegue_saisie : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

} // namespace ondavia
