// The hourglass while a long operation runs: shown by the constructor, taken back by the
// destructor (also when the operation throws).
#pragma once

#include <QApplication>

namespace ondavia {

struct curseur_attente {
    curseur_attente() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~curseur_attente() { QApplication::restoreOverrideCursor(); }
    curseur_attente(const curseur_attente&) = delete;
    curseur_attente& operator=(const curseur_attente&) = delete;
};

} // namespace ondavia
