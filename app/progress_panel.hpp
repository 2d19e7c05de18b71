// The progress panel of the main window: a label and a bar that follow a long operation
// (the computation pass, an import), and Escape that stops it after a confirmation.
#pragma once

#include "core/computation/progress.hpp"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace ondavia {

class panneau_progression : public QWidget, public suivi_calcul {
    Q_OBJECT
  public:
    explicit panneau_progression(QWidget* parent = nullptr);

    // Starts following an operation: clears the stop flag. Interactive: pending events are
    // processed after each analysis, Escape anywhere in the program asks whether to stop
    // (message 1026), and every other key press, click and wheel turn outside a box opened
    // meanwhile is ignored, so that no command starts in the middle of the operation;
    // otherwise the panel only repaints.
    void commence(bool interactif);
    // Shows the panel at once with the label of message `message` (an import says what it
    // does before it has anything to count).
    void montre_operation(int message);
    // Hides the panel and stops listening to Escape.
    void termine();

    // Shows the panel; at 1, N and every 20th analysis the text (message 1027 and the
    // percentage) and the bar are refreshed.
    void update(int fait, int total) override;
    bool cancel_requested() override;
    void demande_arret() { arret_ = true; }

    QString texte() const;
    int valeur() const;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QLabel* texte_ = nullptr;
    QProgressBar* barre_ = nullptr;
    QLabel* echap_ = nullptr; // the Escape hint, while Escape works
    bool arret_ = false;
    bool interactif_ = false;
    bool filtre_installe_ = false;
    bool question_ouverte_ = false;
};

} // namespace ondavia
