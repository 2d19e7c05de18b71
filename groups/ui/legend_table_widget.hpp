// The group legend table of the main window: 30 groups with their number, legend, fill and
// border colour; the current row is the current group. Legends are edited in place and
// written into the document at once.
#pragma once

#include "io/document.hpp"

#include <QTableWidget>

namespace ondavia {

class tableau_legendes : public QTableWidget {
    Q_OBJECT
public:
    // Shows and edits the legends and colours of `document`, which must outlive the widget.
    explicit tableau_legendes(document_ondavia& document, QWidget* parent = nullptr);

    // The current group, 1..30.
    int groupe_courant() const;
    void definit_groupe_courant(int groupe);

    // Reloads every cell from the document (after an operation changed legends or colours).
    void rafraichit();

signals:
    // The user changed legends (typing, F9): mark the data modified and mirror them.
    void legendes_modifiees();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void cellule_modifiee(QTableWidgetItem* cellule);

    document_ondavia& document_;
    bool chargement_ = false;
};

} // namespace ondavia
