// Painting table cells with the group colours (shared by the legend table and the group
// choice window).
#pragma once

#include "groups/group_colours.hpp"

#include <QColor>

class QTableWidgetItem;

namespace ondavia {

QColor couleur_qt(couleur c);
// The cell's background is `fond`, its text black or white, whichever reads on it.
void peint_cellule(QTableWidgetItem& cellule, couleur fond);

} // namespace ondavia
