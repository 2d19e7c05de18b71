// Painting table cells with the group colours.
#include "groups/ui/group_colour_cells.hpp"

#include <QBrush>
#include <QTableWidgetItem>

namespace ondavia {

QColor couleur_qt(couleur c) { return QColor(rouge(c), vert(c), bleu(c)); }

void peint_cellule(QTableWidgetItem& cellule, couleur fond) {
    cellule.setBackground(QBrush(couleur_qt(fond)));
    cellule.setForeground(QBrush(couleur_qt(couleur_texte_sur(fond))));
}

} // namespace ondavia
