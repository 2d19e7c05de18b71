// The question box of the desktop program: questions and messages as Qt message boxes.
#include "app/qt_questions.hpp"
#include "app/qt_text.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace ondavia {

namespace {

// A message box whose Escape key and close button always cancel (no button clicked), so
// that Escape never means No in a Yes/No question.
class boite_modale : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        e->accept();
        reject();
    }
};

} // namespace

char boite_questions_qt::boite_message(std::string_view titre, std::string_view boutons,
                                       std::string_view texte, std::string_view legende_non,
                                       std::string_view legende_oui) {
    boite_modale boite(QApplication::activeWindow());
    boite.setWindowTitle(titre.empty() ? QStringLiteral("Ondavia") : texte_qt(titre));
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte_qt(texte));
    const bool question = boutons.find_first_of("ON") != std::string_view::npos;
    boite.setIcon(question ? QMessageBox::Question : QMessageBox::Information);

    QAbstractButton* oui = nullptr;
    QAbstractButton* non = nullptr;
    QAbstractButton* premier = nullptr;
    for (const char lettre : boutons) {
        QPushButton* b = nullptr;
        switch (lettre) {
        case 'O':
            b = boite.addButton(QMessageBox::Yes);
            if (!legende_oui.empty()) b->setText(texte_qt(legende_oui));
            oui = b;
            break;
        case 'N':
            b = boite.addButton(QMessageBox::No);
            if (!legende_non.empty()) b->setText(texte_qt(legende_non));
            non = b;
            break;
        case 'E':
            b = boite.addButton(QMessageBox::Cancel);
            break;
        case 'K':
            b = boite.addButton(QMessageBox::Ok);
            break;
        default:
            break;
        }
        if (premier == nullptr && b != nullptr) {
            premier = b;
            boite.setDefaultButton(b);
        }
    }
    if (premier == nullptr) boite.addButton(QMessageBox::Ok);
    // A box shown during a long operation gets the ordinary pointer back for its answer.
    const bool attente = QApplication::overrideCursor() != nullptr;
    if (attente) QApplication::setOverrideCursor(Qt::ArrowCursor);
    boite.exec();
    if (attente) QApplication::restoreOverrideCursor();
    const QAbstractButton* choisi = boite.clickedButton();
    if (choisi != nullptr && choisi == oui) return 'O';
    if (choisi != nullptr && choisi == non) return 'N';
    return 'E';
}

void boite_questions_qt::information(std::string_view texte) {
    boite_message("Ondavia", "K", texte, {}, {});
}

void boite_questions_qt::arret_immediat() {
    // No exit handlers: the windows and Qt's own objects are left to the system, which is
    // safe here since every file the program writes is complete once written.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace ondavia
