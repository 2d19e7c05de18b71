// The sheet chooser: the sheets of a workbook, the name filter, the range of analyses and the
// unit of its concentrations, before a sheet is imported.
#pragma once

#include "io/import/import_numbers.hpp"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ondavia {
class choix_unite;
}

namespace ondavia {

class fenetre_choix_feuille : public QDialog {
    Q_OBJECT
  public:
    explicit fenetre_choix_feuille(QWidget* parent = nullptr);

    // Shows a workbook's file name and sheets; the first sheet is selected.
    void montre_classeur(const QString& fichier, const std::vector<std::string>& feuilles);
    // Shows a message in the memo (a sheet without a name column, say).
    void montre_message(const QString& texte);

    int feuille() const;                 // 1-based, 0 when none
    std::string filtre() const;          // "Filtrer les Noms"
    std::string du() const;
    std::string au() const;
    unite_source unite() const;

    QListWidget& liste_feuilles() { return *feuilles_; }
    QLineEdit& champ_filtre() { return *filtre_; }
    QLineEdit& champ_du() { return *du_; }
    QLineEdit& champ_au() { return *au_; }
    QRadioButton& bouton_unite(unite_source u);
    QPushButton& bouton_traiter() { return *traiter_; }
    QPushButton& bouton_voir() { return *voir_; }

  signals:
    // "Traiter " (or Enter in "au n°"): import the selected sheet with these settings.
    void traitement_demande();
    // "Quitter": the program's normal exit.
    void sortie_demandee();
    // "Voir Excel " (captioned "Tableur ( name )" once a workbook is shown): open the
    // workbook with the program associated with it.
    void vue_demandee();

  private:
    QLabel* fichier_ = nullptr;
    QListWidget* feuilles_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLineEdit* filtre_ = nullptr;
    QLineEdit* du_ = nullptr;
    QLineEdit* au_ = nullptr;
    choix_unite* unite_ = nullptr;
    QPushButton* traiter_ = nullptr;
    QPushButton* voir_ = nullptr;
};

} // namespace ondavia
