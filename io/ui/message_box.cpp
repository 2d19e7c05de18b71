// The message box: a modal window centred on the screen, title line, text, buttons by letter.
#include "io/ui/message_box.hpp"

#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace ondavia {

namespace {

// A caption shorter than 8 characters in 11 points, a longer one in 9 points.
void regle_police(QPushButton* b) {
    QFont police = b->font();
    police.setPointSize(b->text().size() < 8 ? 11 : 9);
    b->setFont(police);
}

} // namespace

QChar lettre_de_sortie(const QString& legende_quitter) {
    const auto marque = legende_quitter.indexOf(QLatin1Char('&'));
    if (marque < 0) return {};
    // Example: "Qu&itter" gives 'u', "&Quitter" gives 'Q', and "&" alone gives a null character.
    if (marque > 0) return legende_quitter.at(marque - 1);
    return marque + 1 < legende_quitter.size() ? legende_quitter.at(marque + 1) : QChar();
}

fenetre_message::fenetre_message(const QString& titre, const QString& boutons, const QString& texte,
                                 const QString& non, const QString& oui, QWidget* parent)
    : QDialog(parent) {
    setModal(true);
    // The header label below repeats windowTitle(), so the fallback title shows there as well.
    setWindowTitle(titre.isEmpty() ? QStringLiteral("Ondavia") : titre);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(22, 16, 22, 14);
    disposition->setSpacing(14);

    auto* entete = new QLabel(windowTitle(), this);
    entete->setTextFormat(Qt::PlainText);
    entete->setWordWrap(true);
    QFont gras = entete->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.1);
    entete->setFont(gras);
    disposition->addWidget(entete);

    texte_ = new QLabel(texte, this);
    // Paths and "<...>" are shown as they are, never read as markup.
    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(true);
    texte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texte_->setMinimumWidth(360);
    texte_->setMaximumWidth(720);
    disposition->addWidget(texte_, 1);

    auto* rangee = new QHBoxLayout;
    rangee->addStretch(1);
    const auto ajoute = [&](const QString& legende, char lettre) {
        auto* b = new QPushButton(legende, this);
        // With auto-default off, Enter is not taken by whichever button has the focus;
        // keyPressEvent alone decides what Enter answers.
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        regle_police(b);
        connect(b, &QPushButton::clicked, this, [this, lettre] { repond(lettre); });
        rangee->addWidget(b);
        return b;
    };
    // Buttons are added in the fixed order Yes, No, Cancel, OK, whatever the order of the letters
    // in `boutons`. "NO" shows Yes then No.
    if (boutons.contains(QLatin1Char('O'))) oui_ = ajoute(oui.isEmpty() ? message_qt(286) : oui, 'O');
    if (boutons.contains(QLatin1Char('N'))) non_ = ajoute(non.isEmpty() ? message_qt(287) : non, 'N');
    if (boutons.contains(QLatin1Char('E'))) annuler_ = ajoute(message_qt(393), 'E');
    // OK answers 'E', the same as Cancel. When no known letter is given, an OK button is still
    // added, so the box can always be answered.
    if (boutons.contains(QLatin1Char('K')) || (!oui_ && !non_ && !annuler_))
        ok_ = ajoute(message_qt(394), 'E');
    disposition->addLayout(rangee);

    // The quit question gives Yes the focus; other questions the safe answer.
    const QString quitter = message_qt(9);
    QString sans_marque = quitter;
    sans_marque.remove(QLatin1Char('&'));
    // A box is the quit question when its text contains the quit caption without its '&'. An empty
    // caption would match any text, hence the emptiness test.
    const bool question_sortie = !sans_marque.trimmed().isEmpty() && texte.contains(sans_marque);
    // Set for every box, but keyPressEvent uses it only when a Yes button exists.
    lettre_oui_ = lettre_de_sortie(quitter);
    QPushButton* focus = nullptr;
    if (question_sortie && oui_)
        focus = oui_;
    else
        focus = annuler_ ? annuler_ : (non_ ? non_ : (ok_ ? ok_ : oui_));
    if (focus) focus->setFocus();
}

QPushButton* fenetre_message::bouton(char lettre) const {
    switch (lettre) {
    case 'O':
        return oui_;
    case 'N':
        return non_;
    case 'E':
        return annuler_;
    case 'K':
        return ok_;
    default:
        return nullptr;
    }
}

void fenetre_message::repond(char lettre) {
    reponse_ = lettre;
    // Only Yes is Accepted; No and Cancel both Reject, so callers must read reponse() to tell them
    // apart.
    done(lettre == 'O' ? QDialog::Accepted : QDialog::Rejected);
}

void fenetre_message::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers Yes; a box without Yes takes its focused button.
        if (oui_) {
            repond('O');
        } else if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
        } else {
            repond('E');
        }
        return;
    case Qt::Key_Escape:
        repond('E');
        return;
    default:
        break;
    }
    // A typed character: the quit caption's letter answers Yes, any other Cancel. Keys that
    // type nothing (Tab, arrows, Shift...) keep moving the focus.
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).isPrint() && !t.at(0).isSpace()) {
        if (oui_ && !lettre_oui_.isNull() && t.at(0).toLower() == lettre_oui_.toLower())
            repond('O');
        else
            repond('E');
        return;
    }
    QDialog::keyPressEvent(e);
}

void fenetre_message::closeEvent(QCloseEvent* e) {
    // Closing from the title bar answers Cancel. The answer is set before the base handling closes
    // the box.
    reponse_ = 'E';
    QDialog::closeEvent(e);
}

void fenetre_message::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Sized only once shown, so wrapped text is measured before the box is centred on the screen's
    // available area.
    adjustSize();
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran)
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), ecran->availableGeometry())
                 .topLeft());
}

char boite_message_qt(const QString& titre, const QString& boutons, const QString& texte,
                      const QString& non, const QString& oui) {
    // The active window may be null; the box then has no parent, and showEvent still centres it.
    fenetre_message boite(titre, boutons, texte, non, oui, QApplication::activeWindow());
    // A box shown during a long operation gets the ordinary pointer back for its answer.
    const bool attente = QApplication::overrideCursor() != nullptr;
    if (attente) QApplication::setOverrideCursor(Qt::ArrowCursor);
    boite.exec();
    if (attente) QApplication::restoreOverrideCursor();
    // Stays 'E', its initial value, if exec() ends without repond() or closeEvent() setting an
    // answer.
    return boite.reponse();
}

} // namespace ondavia
