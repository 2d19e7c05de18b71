// The message box: the program's own modal question window, with up to four buttons chosen
// by letter, answering 'O' (Yes), 'N' (No) or 'E' (Cancel, OK, Escape, closing).
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ondavia {

class fenetre_message : public QDialog {
    Q_OBJECT
  public:
    // `boutons`: 'O' Yes (captioned `oui`, else message 286), 'N' No (captioned `non`, else
    // message 287), 'E' Cancel, 'K' OK, in that order on screen. No letter gives an OK button.
    fenetre_message(const QString& titre, const QString& boutons, const QString& texte,
                    const QString& non, const QString& oui, QWidget* parent = nullptr);

    char reponse() const { return reponse_; }
    // The button of a letter, or nullptr.
    QPushButton* bouton(char lettre) const;
    const QLabel& etiquette_texte() const { return *texte_; }

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

  private:
    void repond(char lettre);

    char reponse_ = 'E';
    QLabel* texte_ = nullptr;
    QPushButton* oui_ = nullptr;
    QPushButton* non_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QPushButton* ok_ = nullptr;
    QChar lettre_oui_; // the accelerator letter of the quit caption, answering Yes
};

// Shows the box modally over the active window and returns its answer.
char boite_message_qt(const QString& titre, const QString& boutons, const QString& texte,
                      const QString& non = {}, const QString& oui = {});

// The letter of the quit caption (message 9) that answers Yes: the character before its
// "&" marker, or the one after it when the marker opens the caption; null without a marker.
QChar lettre_de_sortie(const QString& legende_quitter);

} // namespace ondavia
