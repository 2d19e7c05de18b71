// The option panel of the Piper window: view, titles, font, colour mode, labels, legend,
// axes, TDS circles, water types and the corner arrangements. The boxes hold the window's
// settings; the titles are the document's and are written there as they are typed.
#pragma once

#include "diagrams/piper/piper_drawing.hpp"
#include "diagrams/piper/piper_settings.hpp"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ondavia {

class options_piper : public QWidget {
    Q_OBJECT
  public:
    // `piper` (the document's titles) must outlive the panel.
    explicit options_piper(reglages_piper& piper, QWidget* parent = nullptr);

    // The settings as the boxes hold them (the zones and water-type texts are left as they are).
    void lit(reglages_fenetre_piper& r) const;
    // Sets every box from `r` without asking for a redraw.
    void ecrit(const reglages_fenetre_piper& r);
    // Reloads the title boxes from the document (after a file was read).
    void relit_titres();

    // The colour dialog (replaced in tests).
    void definit_choix_couleur(std::function<QColor(QColor)> choix) { choix_couleur_ = std::move(choix); }

    // For the window and tests.
    QButtonGroup& vues() { return *vues_; }
    QButtonGroup& modes() { return *modes_; }
    QButtonGroup& options_cations() { return *cations_; }
    QButtonGroup& options_anions() { return *anions_; }
    // The check box and the number box of a setting, by the name used in lit() and ecrit().
    QCheckBox& case_(const char* nom) const;
    QSpinBox& nombre(const char* nom) const;
    QComboBox& sigle() { return *sigle_; }
    QLineEdit& titre() { return *titre_; }
    QLineEdit& titre_2() { return *titre_2_; }
    QPushButton& bouton_fonte() { return *fonte_; }
    // The two arrangement groups, hidden in the ternary view.
    QGroupBox& groupe_cations() { return *groupe_cations_; }
    QGroupBox& groupe_anions() { return *groupe_anions_; }

  signals:
    // A check box, a radio group, the font or a colour changed.
    void redessin_demande();
    // A title typed, or " (modifié)" added or removed: the data is modified.
    void titres_modifies();
    // The view was chosen (before the redraw that it asks).
    void vue_choisie(vue_piper vue);

  private:
    QCheckBox* ajoute_case(QWidget* parent, const char* nom, const QString& texte, bool redessine = true);
    QSpinBox* ajoute_nombre(QWidget* parent, const char* nom, int bas, int haut);
    QPushButton* ajoute_teinte(QWidget* parent, couleur* teinte);
    void peint_teinte(QPushButton* b, couleur c);
    void options_changees();

    reglages_piper& piper_;
    std::function<QColor(QColor)> choix_couleur_;
    QButtonGroup* vues_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QButtonGroup* cations_ = nullptr;
    QButtonGroup* anions_ = nullptr;
    QGroupBox* groupe_cations_ = nullptr;
    QGroupBox* groupe_anions_ = nullptr;
    QComboBox* sigle_ = nullptr;
    QLineEdit* titre_ = nullptr;
    QLineEdit* titre_2_ = nullptr;
    QLineEdit* titre_cations_ = nullptr;
    QLineEdit* titre_anions_ = nullptr;
    QPushButton* fonte_ = nullptr;
    QPushButton* teinte_cercle_ = nullptr;
    QPushButton* teinte_texte_ = nullptr;
    couleur couleur_cercle_ = rgb(41, 241, 101);
    couleur couleur_texte_ = rgb(0, 0, 128);
    std::string police_ = "Arial";
    std::vector<std::pair<const char*, QCheckBox*>> cases_;
    std::vector<std::pair<const char*, QSpinBox*>> nombres_;
    bool chargement_ = false;
};

} // namespace ondavia
