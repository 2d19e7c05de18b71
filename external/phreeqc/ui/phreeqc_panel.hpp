// The "Phreeq" panel of the batch run: what the run makes, the choice between the clipboard
// and the three files opened, "Traiter" and "Fermer".
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace ondavia {

class panneau_phreeqc : public QDialog {
    Q_OBJECT
  public:
    explicit panneau_phreeqc(QWidget* parent = nullptr);

    // True with "Indices de saturation directement copiés dans le presse-papier".
    bool presse_papier() const;

    QRadioButton& choix_presse_papier() { return *presse_papier_; }
    QRadioButton& choix_trois_fichiers() { return *trois_fichiers_; }
    QPushButton& bouton_traiter() { return *traiter_; }

  signals:
    // "Traiter": run PHREEQC on the marked analyses.
    void traitement_demande(bool presse_papier);

  private:
    QRadioButton* presse_papier_ = nullptr;
    QRadioButton* trois_fichiers_ = nullptr;
    QPushButton* traiter_ = nullptr;
};

} // namespace ondavia
