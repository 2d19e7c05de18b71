// The group style table of the diagram windows.
#include "draw/ui/group_style_table.hpp"
#include "io/ui/qt_text.hpp"

#include "core/questions.hpp"
#include "groups/group_tables.hpp"
#include "groups/style_editing.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace ondavia {

namespace {

// Headings and their help, column by column (as in the group choice window).
constexpr int entetes_style[] = {381, 307, 305, 382, 383, 384, 385, 386, 387, 388};
// Indexed by column like entetes_style, so both need one entry for each of the table's columns.
constexpr int aides_style[] = {661, 661, 670, 657, 659, 664, 666, 667, 668, 669};

// The alpha channel is dropped.
couleur de_qt(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

} // namespace

tableau_styles::tableau_styles(grille_texte& style, table_couleurs_groupes& couleurs, QWidget* parent)
    : QTableWidget(nb_groupes + 1, static_cast<int>(std::size(entetes_style)), parent), style_(style),
      couleurs_(couleurs) {
    // Held in a member so that the colour chooser can be replaced; Qt's colour dialog returns an
    // invalid colour on cancel.
    choix_couleur_ = [this](QColor initiale) { return QColorDialog::getColor(initiale, this); };
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Narrow columns for the numbers and flags, the rest for the legends.
    horizontalHeader()->setMinimumSectionSize(20);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The legend column can be resized by hand and starts at the width of a sample text; the other
    // columns fit their contents.
    horizontalHeader()->setSectionResizeMode(sty_legende, QHeaderView::Interactive);
    setColumnWidth(sty_legende, fontMetrics().horizontalAdvance(QStringLiteral("Eaux de surface")));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click is not an edit trigger, because a double-click toggles a flag instead.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    // A right click on a colour column opens the colour chooser for that row instead of a menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    infobulle(this, 356);
    texte_localise(this, [this] { ecrit_entetes(); });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) { cellule_modifiee(c); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
        // The heading row cannot be toggled; bascule_drapeau is true only when the cell changed.
        if (ligne >= 1 && bascule_drapeau(style_, colonne, ligne)) {
            rafraichit();
            emit styles_modifies();
        }
    });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = indexAt(p);
        if (i.isValid() && (i.column() == sty_groupe || i.column() == sty_bord))
            choisit_couleur(i.row(), i.column() == sty_bord);
    });
    rafraichit();
}

void tableau_styles::rafraichit() {
    // While loading, the itemChanged signals raised by setItem are ignored, so nothing is written
    // back into style_.
    chargement_ = true;
    for (int r = 0; r <= nb_groupes; ++r) {
        // couleurs_ is read at indexes 0 to nb_groupes, so it needs nb_groupes + 1 entries.
        const auto& c = couleurs_[static_cast<std::size_t>(r)];
        for (int colonne = 0; colonne < columnCount(); ++colonne) {
            // Rows beyond style_'s row count show empty text; each refresh creates new items, and
            // setItem deletes the ones they replace.
            auto* cellule = new QTableWidgetItem(r < style_.nb_lignes() ? texte_qt(style_.cellule(colonne, r)) : QString());
            if (r == 0) {
                // The heading row: bold, not typed over.
                QFont f = cellule->font();
                f.setBold(true);
                cellule->setFont(f);
                cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
            }
            if (colonne == sty_groupe || colonne == sty_bord) {
                cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
                // The heading row shows entry 0: the colours of analyses without a group.
                peint_cellule(*cellule, colonne == sty_groupe ? c.fond : c.bord);
            }
            if (colonne != sty_legende) cellule->setTextAlignment(Qt::AlignCenter);
            setItem(r, colonne, cellule);
        }
    }
    // The heading texts from the message catalogue replace the row 0 text taken from style_.
    ecrit_entetes();
    chargement_ = false;
}

void tableau_styles::ecrit_entetes() {
    // The heading row in the language in force, with the help of each column.
    const bool etait = chargement_;
    chargement_ = true;
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* e = item(0, c)) {
            e->setText(message_qt(entetes_style[c]));
            e->setToolTip(message_qt(aides_style[c]));
        }
    }
    chargement_ = etait;
}

void tableau_styles::cellule_modifiee(QTableWidgetItem* cellule) {
    if (chargement_ || !cellule) return;
    const int r = cellule->row(), colonne = cellule->column();
    // The heading row and the colour columns hold no text to store.
    if (r < 1 || r > nb_groupes || colonne == sty_groupe || colonne == sty_bord) return;
    const std::string texte = texte_std(cellule->text());
    // Unchanged text writes nothing and emits nothing.
    if (style_.cellule(colonne, r) == texte) return;
    style_.ecrit(colonne, r, texte);
    emit styles_modifies();
}

void tableau_styles::choisit_couleur(int ligne, bool bord) {
    if (ligne < 0 || ligne > nb_groupes) return;
    auto& c = couleurs_[static_cast<std::size_t>(ligne)];
    couleur& cible = bord ? c.bord : c.fond;
    const QColor choisie = choix_couleur_(couleur_qt(cible));
    // An invalid colour from a cancel, or the colour already set, changes nothing.
    if (!choisie.isValid() || de_qt(choisie) == cible) return;
    cible = de_qt(choisie);
    // The whole table is rebuilt so that the colour cell is repainted.
    rafraichit();
    emit styles_modifies();
}

void tableau_styles::recopie_vers_le_bas() {
    const int r = currentRow(), colonne = currentColumn();
    if (r < 1 || r > nb_groupes || colonne < 0) return;
    if (colonne == sty_groupe || colonne == sty_bord) {
        const std::string question = std::string(" couleur") + texte_message(303);
        // Only the answer 'O' goes on; any other answer leaves the table as it is.
        if (questions_courantes().boite_message("F9", "ON", question) != 'O') return;
        // A positive count means at least one row below received the colour.
        if (recopie_couleur_vers_le_bas(couleurs_, r, colonne == sty_bord) > 0) {
            rafraichit();
            emit styles_modifies();
        }
        return;
    }
    const std::string& texte = style_.cellule(colonne, r);
    // An empty cell is named "< >" in the question.
    const std::string question = (texte.empty() ? std::string("< >") : texte) + " " + texte_message(303);
    if (questions_courantes().boite_message("F9", "ON", question) != 'O') return;
    if (recopie_style_vers_le_bas(style_, colonne, r) > 0) {
        rafraichit();
        // The rebuild replaced the items, so the current cell is set again.
        setCurrentCell(r, colonne);
        emit styles_modifies();
    }
}

void tableau_styles::keyPressEvent(QKeyEvent* evenement) {
    // F9 during editing goes to the cell's editor like any other key.
    if (evenement->key() == Qt::Key_F9 && state() != QAbstractItemView::EditingState) {
        recopie_vers_le_bas();
        return;
    }
    QTableWidget::keyPressEvent(evenement);
}

void tableau_styles::focusOutEvent(QFocusEvent* evenement) {
    // The base handler runs first, whether or not quitte follows.
    QTableWidget::focusOutEvent(evenement);
    // Editing a cell moves the focus into its editor: that is not leaving the table.
    if (state() != QAbstractItemView::EditingState) emit quitte();
}

} // namespace ondavia
