// The PRN panel: the settings of the spectrometer's .prn import, the file chosen, and
// "Traiter".
#pragma once

#include "io/import/prn_import.hpp"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ondavia {

class panneau_prn : public QDialog {
    Q_OBJECT
  public:
    explicit panneau_prn(QWidget* parent = nullptr);

    reglages_prn reglages() const;
    bool presse_papier() const;   // "générer presse-papier.txt"
    bool ouvrir_fichier() const;  // "ouvrir le PRN dans le blocknote"
    const QString& fichier() const { return fichier_; }
    void definit_fichier(const QString& chemin);
    // The "métal" label: the element read last.
    void montre_element(const QString& element);

    QLineEdit& champ_separateur() { return *separateur_; }
    QLineEdit& champ_dilution() { return *dilution_; }
    QComboBox& choix_lecture() { return *lecture_; }
    QComboBox& choix_calcul() { return *calcul_; }
    QCheckBox& case_dilutions_en_fin() { return *en_fin_; }
    QCheckBox& case_absorbance() { return *absorbance_; }
    QCheckBox& case_presse_papier() { return *presse_papier_; }
    QPushButton& bouton_traiter() { return *traiter_; }

  signals:
    // "Choisir un fichier   *.PRN ".
    void choix_fichier_demande();
    // "Traiter " with a file chosen.
    void traitement_demande();

  private:
    QString fichier_;
    QLabel* nom_ = nullptr;
    QLabel* metal_ = nullptr;
    QLineEdit* separateur_ = nullptr;
    QLineEdit* dilution_ = nullptr;
    QComboBox* lecture_ = nullptr;
    QComboBox* calcul_ = nullptr;
    QCheckBox* en_fin_ = nullptr;
    QCheckBox* absorbance_ = nullptr;
    QCheckBox* presse_papier_ = nullptr;
    QCheckBox* blocnote_ = nullptr;
    QPushButton* traiter_ = nullptr;
};

} // namespace ondavia
