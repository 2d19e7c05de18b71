// The option panel of the XY window: the X and Y choices with their scales and titles, the
// axis table, the unit mode, the display options, the isotope presets and sorted profiles,
// and the panels of the lines, the reference line, the regression and the frequencies. The
// boxes hold the window's settings; the axis titles and the two tables are the document's.
#pragma once

#include "diagrams/xy/xy_settings.hpp"
#include "diagrams/xy/xy_window_settings.hpp"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ondavia {

class tableau_grille_xy;

class options_xy_qt : public QWidget {
    Q_OBJECT
  public:
    // `xy` (the document's titles and tables) must outlive the panel.
    explicit options_xy_qt(reglages_xy& xy, QWidget* parent = nullptr);

    // The X and Y lists from the table's columns, the choices of the document selected.
    void remplit_colonnes(const table_analyses& table);
    // The settings as the boxes hold them; the axis titles are written into the document.
    void lit(reglages_fenetre_xy& r) const;
    // Every box from `r` and the document, without asking for a redraw.
    void ecrit(const reglages_fenetre_xy& r);
    // The axis and line tables again from the document (after a pass wrote into them).
    void rafraichit_tables();

    // The colour dialog (replaced in tests).
    void definit_choix_couleur(std::function<QColor(QColor)> choix) { choix_couleur_ = std::move(choix); }

    // The boxes by the names used in lit() and ecrit(), for the window and tests.
    QCheckBox& case_(const std::string& nom) const;
    QSpinBox& nombre(const std::string& nom) const;
    QLineEdit& texte(const std::string& nom) const;
    QPushButton& bouton(const std::string& nom) const;
    QLabel& etiquette(const std::string& nom) const;
    QComboBox& choix_colonne(bool axe_x) const { return axe_x ? *choix_x_ : *choix_y_; }
    QComboBox& sigle() const { return *sigle_; }
    QButtonGroup& unites() const { return *unites_; }
    QButtonGroup& isotopes() const { return *isotopes_; }
    QGroupBox& panneau(const std::string& nom) const;
    tableau_grille_xy& table_axes() const { return *axes_; }
    tableau_grille_xy& table_droites() const { return *droites_; }

  signals:
    // A box that redraws at once changed.
    void redessin_demande();
    // A column picked in the X (or Y) list, by its position in the column list.
    void colonne_choisie(bool axe_x, int position);
    // The unit mode, the isotope preset.
    void unite_choisie(int mode);
    void preset_choisi(int preset);
    // A command button: "zoom", "y_n", "x_n", "y_x", "regression", "calcul", "statistiques".
    void commande(const QString& nom);
    // A label kind chosen in "afficher" (0 "rien" … 3 "n°").
    void sigle_choisi(int sigle);
    // The switch of the "y = a.x + b" mode.
    void a_x_b_bascule(bool actif);
    // A cell of the axis table typed: (column, row).
    void axe_tape(int colonne, int ligne);

  private:
    QWidget* construit_axes();
    QWidget* construit_affichage();
    QWidget* construit_droites();
    QWidget* construit_reference();
    QWidget* construit_regression();
    QWidget* construit_frequences();
    QWidget* construit_prereglages();
    QCheckBox* nouvelle_case(const std::string& nom, int message, bool redessine);
    QSpinBox* nouveau_nombre(const std::string& nom, int bas, int haut);
    QLineEdit* nouveau_texte(const std::string& nom);
    QPushButton* nouveau_bouton(const std::string& nom, int message);
    void choisit_couleur(couleur& c, QPushButton* bouton);

    reglages_xy& xy_;
    std::function<QColor(QColor)> choix_couleur_;
    std::map<std::string, QCheckBox*> cases_;
    std::map<std::string, QSpinBox*> nombres_;
    std::map<std::string, QLineEdit*> textes_;
    std::map<std::string, QPushButton*> boutons_;
    std::map<std::string, QLabel*> etiquettes_;
    std::map<std::string, QGroupBox*> panneaux_;
    QComboBox* choix_x_ = nullptr;
    QComboBox* choix_y_ = nullptr;
    QComboBox* unite_x_ = nullptr;
    QComboBox* unite_y_ = nullptr;
    QComboBox* sigle_ = nullptr;
    QComboBox* mode_ = nullptr;
    QButtonGroup* unites_ = nullptr;
    QButtonGroup* isotopes_ = nullptr;
    QButtonGroup* cumul_ = nullptr;
    tableau_grille_xy* axes_ = nullptr;
    tableau_grille_xy* droites_ = nullptr;
    // Settings kept by the panel between lit() and ecrit(): colours and the font.
    couleur couleur_etiquette_ = rgb(0, 0, 128);
    couleur couleur_reference_ = rgb(15, 100, 153);
    couleur couleur_segment_ = rgb(0, 0, 128);
    std::string police_ = "Arial";
    bool mode_a_x_b_ = false;
};

} // namespace ondavia
