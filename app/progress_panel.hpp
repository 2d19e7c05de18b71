// The progress panel of the main window: a label and a bar that follow the computation
// pass, and Escape that stops it.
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

    // Starts following a pass: clears the stop flag. Interactive: pending events are
    // processed after each analysis and Escape anywhere in the program asks the stop;
    // otherwise the panel only repaints (a pass inside a read, while the table is being
    // replaced, must not let the views read it).
    void commence(bool interactif);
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
};

} // namespace ondavia
