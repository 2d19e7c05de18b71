// The text-file panel: the unit of a text table that names none ("#unit=" missing or
// unknown), chosen before the import runs.
#pragma once

#include "io/import/import_numbers.hpp"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ondavia {
class choix_unite;
}

namespace ondavia {

class panneau_fichier_texte : public QDialog {
    Q_OBJECT
  public:
    explicit panneau_fichier_texte(QWidget* parent = nullptr);

    // Shows the file waiting for its unit.
    void montre_fichier(const QString& chemin);
    const QString& fichier() const { return fichier_; }
    unite_source unite() const;
    QRadioButton& bouton_unite(unite_source u);
    QPushButton& bouton_traiter() { return *traiter_; }

  signals:
    // "Traiter": import the file with the chosen unit.
    void traitement_demande();

  private:
    QString fichier_;
    QLabel* nom_ = nullptr;
    choix_unite* unite_ = nullptr;
    QPushButton* traiter_ = nullptr;
};

} // namespace ondavia
