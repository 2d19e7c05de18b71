// The extraction panel of the main window: summary tables of the ticked columns over all
// analyses or per legended group (extrait.txt), and one column's values group by group
// (extrait2.txt); both go to the clipboard and the text editor.
#pragma once

#include "io/document.hpp"
#include "stats/group_statistics.hpp"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace ondavia {

// What the panel needs from the program; the document must outlive the panel.
struct liens_extraction {
    const document_ondavia& document;
    // The folder of extrait.txt and extrait2.txt (that of rep_ond, else the program's).
    std::function<std::filesystem::path()> dossier;
    // The file label of the main window.
    std::function<std::string()> libelle_fichier;
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
};

class panneau_extraction : public QDialog {
    Q_OBJECT
  public:
    panneau_extraction(liens_extraction liens, QWidget* parent = nullptr);

    // Shows the panel with the current headings (ticks kept by name), scrolled to TDS.
    void montre();
    // A click on the tick of table column `colonne` (from TDS on).
    void bascule_coche(int colonne);
    void tout_decocher();
    // "Calcul ->" and "Extraire ->": the file written, or nothing.
    std::optional<std::filesystem::path> calcule();
    std::optional<std::filesystem::path> extrait();

    reglages_extraction reglages() const;
    std::vector<int> colonnes_cochees() const;
    QTableWidget& coches() { return *coches_; }
    QComboBox& choix_colonne() { return *colonne_; }
    QRadioButton& bouton_mini_maxi() { return *mini_maxi_; }
    QRadioButton& bouton_toutes() { return *toutes_; }
    QCheckBox& case_precision() { return *precision_; }
    QRadioButton& bouton_caractere(int i) { return *caracteres_[i]; }

  private:
    std::optional<std::filesystem::path> ecrit(const char* nom,
                                               const std::vector<std::string>& lignes);

    liens_extraction liens_;
    std::vector<std::string> noms_; // the headings shown
    std::vector<bool> coches_etat_;
    QTableWidget* coches_ = nullptr;
    QComboBox* colonne_ = nullptr;
    QRadioButton* mini_maxi_ = nullptr;
    QRadioButton* moyenne_ = nullptr;
    QRadioButton* toutes_ = nullptr;
    QRadioButton* par_groupe_ = nullptr;
    QCheckBox* precision_ = nullptr;
    QLineEdit* chiffres_ = nullptr;
    QLineEdit* decimales_ = nullptr;
    QRadioButton* caracteres_[7] = {};
};

} // namespace ondavia
