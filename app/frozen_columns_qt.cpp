// The first columns of the analysis table kept in view.
#include "app/frozen_columns_qt.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace ondavia {

// The overlay is a child widget of the table, so it draws over the table's left edge; this object
// is also parented to the table. Its scroll bars are off and its sections fixed because `ajuste`
// takes every position and width from the table.
colonnes_figees_qt::colonnes_figees_qt(QTableView& vue) : QObject(&vue), vue_(vue) {
    figee_ = new QTableView(&vue_);
    figee_->setFocusPolicy(Qt::NoFocus);
    figee_->verticalHeader()->hide();
    figee_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figee_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figee_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figee_->horizontalHeader()->setHighlightSections(false);
    figee_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figee_->verticalHeader()->setDefaultSectionSize(vue_.verticalHeader()->defaultSectionSize());
    figee_->setWordWrap(false);
    figee_->setAlternatingRowColors(vue_.alternatingRowColors());
    figee_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figee_->setStyleSheet(QStringLiteral("QTableView { border: none; border-right: 2px solid palette(mid); }"));
    figee_->hide();
    // The two vertical scroll bars drive each other, so the wheel over either view keeps rows
    // aligned. `setValue` with an unchanged value emits nothing, which ends the round trip.
    connect(figee_->verticalScrollBar(), &QScrollBar::valueChanged, vue_.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(vue_.verticalScrollBar(), &QScrollBar::valueChanged, figee_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Resizing a column in the table resizes its copy in the overlay, and the overlay's width
    // follows.
    connect(vue_.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { ajuste(); });
    // The row numbers' header widens with the number of rows: the overlay follows it.
    connect(vue_.verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { ajuste(); });
    connect(vue_.horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { ajuste(); });
    vue_.installEventFilter(this);
}

void colonnes_figees_qt::definit_nombre(int k) {
    // A negative count is treated as 0, which hides the overlay.
    nombre_ = std::max(k, 0);
    ajuste();
}

void colonnes_figees_qt::ajuste() {
    if (nombre_ == 0 || !vue_.model()) {
        figee_->hide();
        return;
    }
    // The overlay shares the table's model and selection model, so edits and selected rows look
    // the same in both views. They are set again only when the table has been given another model.
    if (figee_->model() != vue_.model()) {
        figee_->setModel(vue_.model());
        figee_->setSelectionModel(vue_.selectionModel());
    }
    int largeur = 0;
    const int colonnes = vue_.model()->columnCount();
    // Every column from `nombre_` on is hidden. For example, `nombre_` 2 with columns 100 and 80
    // px wide gives a width of 180, plus 2 for the style sheet's right border.
    for (int c = 0; c < colonnes; ++c) {
        const bool montree = c < nombre_;
        figee_->setColumnHidden(c, !montree);
        if (montree) {
            figee_->setColumnWidth(c, vue_.columnWidth(c));
            largeur += vue_.columnWidth(c);
        }
    }
    // The overlay starts right of the row-number header, inside the frame, and covers the column
    // header plus the viewport's height.
    const int gauche = vue_.verticalHeader()->isVisible() ? vue_.verticalHeader()->width() : 0;
    figee_->setGeometry(vue_.frameWidth() + gauche, vue_.frameWidth(), largeur + 2,
                        vue_.viewport()->height() + vue_.horizontalHeader()->height());
    // A newly shown overlay starts on the same rows as the table.
    figee_->verticalScrollBar()->setValue(vue_.verticalScrollBar()->value());
    figee_->show();
    figee_->raise();
}

bool colonnes_figees_qt::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &vue_ && (evenement->type() == QEvent::Resize || evenement->type() == QEvent::Show))
        ajuste();
    // Returning false lets the table handle its resize and show events as usual; the filter only
    // watches them.
    return false;
}

} // namespace ondavia
