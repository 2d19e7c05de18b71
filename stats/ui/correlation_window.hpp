// The correlation window: the matrix of r (or R²) of the analyses marked in Stat, its
// filters, the diagonal of the ion block, the export to presse_papier.txt and the pair of a
// cell for the XY diagram.
#pragma once

#include "core/species_table.hpp"
#include "io/document.hpp"
#include "stats/correlation_matrix.hpp"

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ondavia {

// What the window needs from the program; the references must outlive the window.
struct liens_correlation {
    const document_ondavia& document;
    const table_especes& especes;
    std::filesystem::path repertoire; // the program's directory: presse_papier.txt
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
    // Opens the XY diagram with X and Y set to these columns; empty while the program has no
    // XY window (a message says so).
    std::function<void(const std::string& x, const std::string& y)> ouvre_xy;
};

class fenetre_correlation : public QWidget {
    Q_OBJECT
  public:
    fenetre_correlation(liens_correlation liens, QWidget* parent = nullptr);

    // Shows the window in front; when the table changed since the last computation, the
    // cells are emptied and the names follow its current columns.
    void montre();
    // "Calcul" with the settings of the fields.
    void calcule();
    // "Diagonale à 1".
    void diagonale_a_1();
    // "Presse papier": after the question, presse_papier.txt is written, copied to the
    // clipboard and opened in the editor. Returns the file written.
    std::optional<std::filesystem::path> exporte();
    // A click on a cell (matrix row and column from 1): row 1 toggles the tick of the column.
    void clic_cellule(int ligne, int colonne);
    // "X/Y-> D. binaire" or a double click: the XY diagram of the pair last clicked.
    void ouvre_paire();

    reglages_correlation reglages() const;
    const matrice_correlation& matrice() const { return matrice_; }
    QTableWidget& grille() { return *grille_; }
    QLineEdit& champ_coef() { return *coef_; }
    QLineEdit& champ_balance() { return *balance_; }
    QLineEdit& champ_groupe() { return *groupe_; }
    QComboBox& choix_type() { return *type_; }
    QCheckBox& case_triangulaire() { return *triangulaire_; }
    QLabel& compteurs() { return *compteurs_; }
    QLabel& paire() { return *paire_; }
    QLabel& aide() { return *aide_; }

  signals:
    // "Retour", Escape or closing: back to the main window.
    void retour_tableau();
    // "Quitter": the program ends.
    void quitter_demande();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void affiche();

    liens_correlation liens_;
    matrice_correlation matrice_;
    std::vector<bool> coches_;
    int colonne_ = 0, ligne_ = 0; // the cell last clicked
    std::uint64_t empreinte_ = 0; // of the table the matrix was computed on
    QTableWidget* grille_ = nullptr;
    QLineEdit* coef_ = nullptr;
    QLineEdit* balance_ = nullptr;
    QLineEdit* groupe_ = nullptr;
    QComboBox* type_ = nullptr;
    QCheckBox* triangulaire_ = nullptr;
    QLabel* compteurs_ = nullptr;
    QLabel* paire_ = nullptr;
    QLabel* aide_ = nullptr;
};

} // namespace ondavia
