// Keys and mouse wheel of the main window's table view.
#include "app/table_keys_qt.hpp"

#include <QApplication>

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include "core/cell_numbers.hpp"

namespace ondavia {

namespace {

// Keys that move the current cell: they pass on to the view, and releasing them in the Groupe
// column calls no action.
bool touche_de_deplacement(int touche) {
    switch (touche) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool touche_modificatrice(int touche) {
    return touche == Qt::Key_Shift || touche == Qt::Key_Control || touche == Qt::Key_Alt ||
           touche == Qt::Key_Meta || touche == Qt::Key_AltGr;
}

} // namespace

// The filter is the view's child, so it is deleted with it; keys reach the view, wheel events its
// viewport, hence two installations.
filtre_touches_table::filtre_touches_table(QTableView& vue, actions_touches_table actions)
    : QObject(&vue), vue_(vue), actions_(std::move(actions)) {
    vue_.installEventFilter(this);
    vue_.viewport()->installEventFilter(this);
}

bool filtre_touches_table::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == vue_.viewport() && evenement->type() == QEvent::Wheel) {
        // The wheel moves the current row by one, within the table.
        const auto* molette = static_cast<QWheelEvent*>(evenement);
        // A positive vertical delta (wheel turned away) moves up one row; a zero delta, as from a
        // horizontal scroll, moves nothing but is still swallowed.
        const int pas = molette->angleDelta().y() > 0 ? -1 : molette->angleDelta().y() < 0 ? 1 : 0;
        const QModelIndex i = vue_.currentIndex();
        if (pas == 0 || !vue_.model()) return true;
        // Without a current cell the move starts from row 0, column 0, so a first turn down
        // selects row 1; the clamp keeps row 0 and the last row in place.
        const int ligne = std::clamp((i.isValid() ? i.row() : 0) + pas, 0, vue_.model()->rowCount() - 1);
        const QModelIndex cible = vue_.model()->index(ligne, i.isValid() ? i.column() : 0);
        vue_.setCurrentIndex(cible);
        vue_.scrollTo(cible);
        return true;
    }
    if (objet != &vue_) return false;
    if (evenement->type() != QEvent::KeyPress && evenement->type() != QEvent::KeyRelease) return false;
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    const int code = touche->key();
    const QModelIndex i = vue_.currentIndex();
    // Empty without a current cell or a naming function, so neither the Piper nor the Groupe rules
    // apply.
    const std::string colonne = i.isValid() && actions_.nom_colonne ? actions_.nom_colonne(i.column()) : std::string();

    if (evenement->type() == QEvent::KeyRelease) {
        if (touche->isAutoRepeat()) return false;
        // Runs whatever the column; the checks below still follow.
        if ((code == Qt::Key_Up || code == Qt::Key_Down) && actions_.fleche_relachee) actions_.fleche_relachee();
        if (colonne == "Piper" && (code == Qt::Key_A || code == Qt::Key_C || code == Qt::Key_L)) {
            // Qt's letter key codes follow the alphabet from Key_A, so A, C and L give 'A', 'C'
            // and 'L'.
            actions_.lettre_piper(static_cast<char>('A' + (code - Qt::Key_A)));
            return true;
        }
        if (colonne == "Groupe" && !touche_de_deplacement(code) && !touche_modificatrice(code)) {
            actions_.groupe_relache();
            return true;
        }
        return false;
    }

    // Tested before the column rules, so these commands work in the Piper and Groupe columns too.
    if (code == Qt::Key_Delete) {
        actions_.efface();
        return true;
    }
    if (code == Qt::Key_F9) {
        actions_.recopie();
        return true;
    }
    if (code == Qt::Key_F8) {
        actions_.copie_colonne();
        return true;
    }
    if (code == Qt::Key_Escape || (code == Qt::Key_Z && touche->modifiers().testFlag(Qt::ControlModifier))) {
        QApplication::beep();
        actions_.annule();
        return true;
    }
    if (touche_de_deplacement(code)) {
        // A current cell scrolled out of view comes back before it moves.
        if (code != Qt::Key_Left && code != Qt::Key_Right && i.isValid()) vue_.scrollTo(i);
        return false;
    }
    // Modifiers alone pass on, so holding Shift or Ctrl does not beep in the Piper or Groupe
    // column.
    if (touche_modificatrice(code)) return false;
    if (colonne == "Piper") {
        // The letters act on release; nothing is typed into the cell.
        if (code != Qt::Key_A && code != Qt::Key_C && code != Qt::Key_L) QApplication::beep();
        // A, C and L presses are consumed too; their action comes on release.
        return true;
    }
    if (colonne == "Groupe") {
        // Only the digits of the numeric keypad go into a group cell.
        const bool chiffre_pave = touche->modifiers().testFlag(Qt::KeypadModifier) && code >= Qt::Key_0 &&
                                  code <= Qt::Key_9;
        if (!chiffre_pave) {
            QApplication::beep();
            return true;
        }
    }
    return false;
}

QWidget* delegue_saisie::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* ligne = qobject_cast<QLineEdit*>(editeur)) {
        // textEdited fires on typing only, not on setText, so the rewrite does not call the lambda
        // again; the editor is the context object, so the connection ends with it. With "," as
        // separator, typing "1.5" shows "1,5".
        connect(ligne, &QLineEdit::textEdited, ligne, [ligne](const QString& texte) {
            const QChar sep = QLatin1Char(separateur_decimal());
            QString t = texte;
            t.replace(QLatin1Char('.'), sep).replace(QLatin1Char(','), sep);
            if (t == texte) return;
            // setText puts the cursor at the end; each replacement is one character for one, so
            // the saved position stays valid.
            const int curseur = ligne->cursorPosition();
            ligne->setText(t);
            ligne->setCursorPosition(curseur);
        });
        ligne->installEventFilter(const_cast<delegue_saisie*>(this));
    }
    return editeur;
}

bool delegue_saisie::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // The M press is not filtered, so the "m" is already in the text when its release commits
        // it.
        if (touche->key() == Qt::Key_M && !touche->isAutoRepeat()) {
            if (auto* editeur = qobject_cast<QWidget*>(objet)) {
                emit commitData(editeur);
                emit closeEditor(editeur, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(objet, evenement);
}

} // namespace ondavia
