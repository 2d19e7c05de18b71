// A table of the XY window bound to a grid of text.
#include "diagrams/xy/ui/xy_grid_table_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "io/ui/localised_texts.hpp"

#include <QHeaderView>

namespace ondavia {

// Table row r shows grid row r+1, since grid row 0 supplies the headings, so the row numbers are
// hidden. Every typed change is written straight into the grid, UTF-8 encoded, at row
// item->row()+1.
tableau_grille_xy::tableau_grille_xy(grille_texte& grille, std::set<int> lecture_seule, std::vector<int> entetes,
                                     QWidget* parent)
    : QTableWidget(parent), grille_(grille), lecture_seule_(std::move(lecture_seule)), entetes_(std::move(entetes)) {
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    rafraichit();
    // The headings come partly from messages, so they are rebuilt when the language changes.
    texte_localise(this, [this] { rafraichit(); });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The changes rafraichit makes itself are skipped, so reloading never writes back into the
        // grid.
        if (chargement_) return;
        const QByteArray t = item->text().toUtf8();
        grille_.ecrit(item->column(), item->row() + 1, std::string(t.constData(), static_cast<std::size_t>(t.size())));
        emit cellule_tapee(item->column(), item->row() + 1);
    });
}

// chargement_ stays set for the whole reload, so itemChanged ignores it. An empty grid gives 0
// rows rather than -1. Items are reused, and their flags are set again each time, so only columns
// outside lecture_seule_ are editable.
void tableau_grille_xy::rafraichit() {
    chargement_ = true;
    setColumnCount(grille_.nb_colonnes());
    setRowCount(std::max(0, grille_.nb_lignes() - 1));
    QStringList entetes;
    for (int c = 0; c < grille_.nb_colonnes(); ++c) {
        // Columns past the end of entetes_, and those numbered 0, keep the grid's row 0 text.
        const int n = c < static_cast<int>(entetes_.size()) ? entetes_[static_cast<std::size_t>(c)] : 0;
        entetes << (n > 0 ? message_qt(n) : texte_qt(grille_.cellule(c, 0)));
    }
    setHorizontalHeaderLabels(entetes);
    for (int l = 1; l < grille_.nb_lignes(); ++l)
        for (int c = 0; c < grille_.nb_colonnes(); ++c) {
            auto* item = this->item(l - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                setItem(l - 1, c, item);
            }
            item->setText(texte_qt(grille_.cellule(c, l)));
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!lecture_seule_.count(c)) f |= Qt::ItemIsEditable;
            item->setFlags(f);
        }
    chargement_ = false;
}

// currentRow() is -1 with no current row, which gives 0; table row 0 gives grid row 1.
int tableau_grille_xy::ligne_courante() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

} // namespace ondavia
