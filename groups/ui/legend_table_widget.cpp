// The group legend table of the main window.
#include "groups/ui/legend_table_widget.hpp"

#include "groups/group_commands.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "io/ui/localised_texts.hpp"

#include <QHeaderView>
#include <QKeyEvent>

namespace ondavia {

tableau_legendes::tableau_legendes(document_ondavia& document, QWidget* parent)
    : QTableWidget(nb_groupes, 4, parent), document_(document) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(leg_legende, QHeaderView::Stretch);
    setColumnWidth(leg_groupe, 56);
    setColumnWidth(leg_fond, 44);
    setColumnWidth(leg_bord, 44);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    texte_localise(this, [this] {
        setHorizontalHeaderLabels({message_qt(304), message_qt(305), message_qt(306), message_qt(307)});
    });
    rafraichit();
    setCurrentCell(0, leg_legende);
    connect(this, &QTableWidget::itemChanged, this, &tableau_legendes::cellule_modifiee);
}

// Maps the 0-based row to the 1-based group; with no current row (-1), it reports group 1.
int tableau_legendes::groupe_courant() const { return std::max(currentRow(), 0) + 1; }

void tableau_legendes::definit_groupe_courant(int groupe) {
    // Clamps the group into 1..nb_groupes, so 0 selects the first row and 40 the last. The current
    // column is kept unless it lies before the legend column or there is none; then the legend
    // column is selected.
    setCurrentCell(std::clamp(groupe, 1, nb_groupes) - 1, std::max(currentColumn(), int(leg_legende)));
}

void tableau_legendes::rafraichit() {
    // Each setItem emits itemChanged. chargement_ makes cellule_modifiee ignore these reloads, so
    // a refresh never writes back into the document or signals a user change.
    chargement_ = true;
    for (int g = 1; g <= nb_groupes; ++g) {
        const int ligne = g - 1;
        auto* numero = new QTableWidgetItem(QString::fromStdString(document_.legendes.cellule(leg_groupe, g)));
        // Number and colour cells get no ItemIsEditable flag, so only legend cells can be typed
        // into.
        numero->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        numero->setTextAlignment(Qt::AlignCenter);
        setItem(ligne, leg_groupe, numero);
        setItem(ligne, leg_legende,
                new QTableWidgetItem(QString::fromStdString(document_.legendes.cellule(leg_legende, g))));
        const auto& c = document_.couleurs[static_cast<std::size_t>(g)];
        // Fill and border colours go through the same path: each gets a read-only cell painted by
        // peint_cellule.
        for (auto [colonne, teinte] : {std::pair{int(leg_fond), c.fond}, std::pair{int(leg_bord), c.bord}}) {
            auto* case_couleur = new QTableWidgetItem;
            case_couleur->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            peint_cellule(*case_couleur, teinte);
            setItem(ligne, colonne, case_couleur);
        }
    }
    chargement_ = false;
}

void tableau_legendes::cellule_modifiee(QTableWidgetItem* cellule) {
    // Only legend edits made outside a reload reach the document.
    if (chargement_ || cellule->column() != leg_legende) return;
    const std::string texte = cellule->text().toStdString();
    const int g = cellule->row() + 1;
    // An unchanged text writes nothing, so the document is not marked modified.
    if (document_.legendes.cellule(leg_legende, g) == texte) return;
    document_.legendes.ecrit(leg_legende, g, texte);
    emit legendes_modifiees();
}

void tableau_legendes::keyPressEvent(QKeyEvent* evenement) {
    // F9 is taken only when no cell editor is open; while a legend is being typed, it goes to the
    // base class.
    if (evenement->key() == Qt::Key_F9 && state() != QAbstractItemView::EditingState) {
        // The table is reloaded and the signal sent only when the copy reports a change. F9 is
        // consumed either way.
        if (commande_recopie_legende(document_.legendes, groupe_courant()).modifie) {
            rafraichit();
            emit legendes_modifiees();
        }
        return;
    }
    QTableWidget::keyPressEvent(evenement);
}

} // namespace ondavia
