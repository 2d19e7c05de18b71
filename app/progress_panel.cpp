// The progress panel of the main window: a label and a bar that follow a long operation,
// and Escape that stops it after a confirmation.
#include "app/progress_panel.hpp"

#include "io/ui/localised_texts.hpp"

#include "core/questions.hpp"
#include "io/message_catalogue.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

namespace ondavia {

panneau_progression::panneau_progression(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(10);
    texte_ = new QLabel(this);
    // Reserves the width of thirty "0" characters, so the label does not shrink and shift the bar
    // as its text changes length.
    texte_->setMinimumWidth(texte_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 30);
    barre_ = new QProgressBar(this);
    // The range 0 to 100 matches the percentage that update computes.
    barre_->setRange(0, 100);
    barre_->setTextVisible(false);
    echap_ = new QLabel(this);
    legende(echap_, 421);
    echap_->setEnabled(false);
    disposition->addWidget(texte_);
    disposition->addWidget(barre_, 1);
    disposition->addWidget(echap_);
    // The panel stays hidden until montre_operation or update shows it.
    hide();
}

void panneau_progression::commence(bool interactif) {
    arret_ = false;
    interactif_ = interactif;
    echap_->setVisible(interactif);
    texte_->clear();
    barre_->setValue(0);
    // The filter watches the whole application. filtre_installe_ keeps a second call to commence
    // before termine from installing it twice, and termine removes it.
    if (interactif && !filtre_installe_) {
        qApp->installEventFilter(this);
        filtre_installe_ = true;
    }
}

void panneau_progression::montre_operation(int message) {
    texte_->setText(QString::fromStdString(texte_message(message)));
    barre_->setValue(0);
    show();
    // Repaints at once instead of waiting for the event loop, which a long operation may not reach
    // before its first update.
    repaint();
}

void panneau_progression::termine() {
    if (filtre_installe_) {
        qApp->removeEventFilter(this);
        filtre_installe_ = false;
    }
    interactif_ = false;
    hide();
}

void panneau_progression::update(int fait, int total) {
    if (total <= 0) return;
    // Rounded to the nearest percent: fait 7 of total 20 gives 35, and fait 1 of total 3 gives
    // 33.33, so 33. A total of zero or less returned above, so there is never a division by zero.
    const int pourcent = static_cast<int>(std::lround(100.0 * fait / total));
    texte_->setText(QString::fromStdString(texte_message(1027)) + ' ' + QString::number(pourcent) +
                    QStringLiteral(" %   "));
    barre_->setValue(pourcent);
    if (!isVisible()) show();
    // Processing events here is what lets an Escape reach eventFilter during an interactive
    // operation.
    if (interactif_)
        QCoreApplication::processEvents();
    else
        repaint();
}

bool panneau_progression::cancel_requested() {
    // Runs pending events first, so an Escape already pressed is handled before the flag is read.
    if (interactif_) QCoreApplication::processEvents();
    return arret_;
}

QString panneau_progression::texte() const {
    return texte_->text();
}

int panneau_progression::valeur() const {
    return barre_->value();
}

bool panneau_progression::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    const bool saisie = type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                        type == QEvent::MouseButtonDblClick || type == QEvent::Wheel ||
                        type == QEvent::ShortcutOverride;
    // A box shown meanwhile (the question below, a notice of the operation) keeps its input.
    if (!saisie || QApplication::activeModalWidget() != nullptr) return QWidget::eventFilter(objet, evenement);
    // question_ouverte_ stops a second Escape from opening another question while one is shown.
    // Once arret_ is set, Escape no longer asks.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape &&
        !question_ouverte_ && !arret_) {
        question_ouverte_ = true;
        const char reponse = questions_courantes().boite_message("Ondavia", "ON", texte_message(1026));
        question_ouverte_ = false;
        // The buttons are "ON", so 'O' is Yes. Any other answer lets the operation go on.
        if (reponse == 'O') {
            arret_ = true;
            hide();
        }
    }
    // Every other input event is swallowed, so no command can start while the operation runs.
    return true;
}

} // namespace ondavia
