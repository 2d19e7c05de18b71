// The first columns of the analysis table kept in view while it scrolls horizontally: a
// second view over the same model and selection, laid over the left of the table.
#pragma once

#include <QObject>

class QTableView;

namespace ondavia {

class colonnes_figees_qt : public QObject {
    Q_OBJECT
  public:
    // The overlay lives inside `vue`, which must outlive this object.
    explicit colonnes_figees_qt(QTableView& vue);

    // 0 hides the overlay; k shows columns 0..k-1 over the table.
    void definit_nombre(int k);
    int nombre() const { return nombre_; }
    QTableView& vue_figee() { return *figee_; }
    // Lays the overlay out again (after the model or the column widths changed).
    void ajuste();

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QTableView& vue_;
    QTableView* figee_ = nullptr;
    int nombre_ = 0;
};

} // namespace ondavia
