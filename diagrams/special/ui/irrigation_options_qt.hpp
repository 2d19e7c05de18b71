// The option panel of the Riverside / Wilcox window: the diagram, the sodium index and the
// conductivity column, the axis titles, the Wilcox quality table, the titles, lines, legend
// and labels, the colour mode and the font.
#pragma once

#include "diagrams/special/irrigation_drawing.hpp"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ondavia {

class options_irrigation_qt : public QWidget {
    Q_OBJECT
  public:
    explicit options_irrigation_qt(QWidget* parent = nullptr);

    // The boxes written from the settings, and the settings read from the boxes.
    void ecrit(const reglages_irrigation& r);
    void lit(reglages_irrigation& r) const;

    // For the window and tests.
    QButtonGroup& diagrammes() { return *diagrammes_; }
    QButtonGroup& indices() { return *indices_; }
    QCheckBox& case_qualites() { return *afficher_qualites_; }
    QTableWidget& table_qualites() { return *qualites_; }

  signals:
    // A choice or box that redraws at once.
    void redessin_demande();

  private:
    // Diagrams 0 and 1 take SAR and hide the quality table; diagram 2 takes Na% and shows it.
    void diagramme_choisi(int d);
    void choisit_couleur(couleur& c);

    QButtonGroup* diagrammes_ = nullptr;
    QButtonGroup* indices_ = nullptr;
    QButtonGroup* conductivites_ = nullptr;
    QLineEdit* titre_x_ = nullptr;
    QLineEdit* titre_y_[3] = {};
    QCheckBox* afficher_qualites_ = nullptr;
    QTableWidget* qualites_ = nullptr;
    QCheckBox* titre_ = nullptr;
    QLineEdit* texte_titre_ = nullptr;
    QCheckBox* titre_2_ = nullptr;
    QSpinBox* hauteur_titre_ = nullptr;
    QCheckBox* gras_ = nullptr;
    QSpinBox* trait_ = nullptr;
    QCheckBox* quadrillage_ = nullptr;
    QCheckBox* legende_ = nullptr;
    QSpinBox* legende_x_ = nullptr;
    QSpinBox* legende_y_ = nullptr;
    QSpinBox* taille_ = nullptr;
    QComboBox* etiquette_ = nullptr;
    QSpinBox* angle_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QPushButton* police_ = nullptr;
    couleur couleur_titre_ = 0;
    couleur couleur_lignes_ = 0;
    std::string nom_police_;
};

} // namespace ondavia
