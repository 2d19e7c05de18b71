// The table editing controls of the main window: edit mode, current and new value, search,
// column navigation, sorting, insert and delete, display. The panel only holds widgets and
// forwards the user's requests as signals; the window does the work.
#pragma once

#include "app/table_sort.hpp"

#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ondavia {

// The column navigation buttons.
enum class navigation_colonnes { debut, gauche, droite, fin, cations, anions };

class panneau_edition : public QWidget {
    Q_OBJECT
  public:
    explicit panneau_edition(QWidget* parent = nullptr);

    bool mode_global() const;
    // Sets the mode without emitting mode_change.
    void definit_mode_global(bool global);
    void montre_valeur_courante(const QString& texte);
    QString valeur_courante() const;
    void montre_resultat(const QString& texte);
    void montre_nombre_analyses(int n);
    bool affichage_simplifie() const;
    void definit_affichage_simplifie(bool simplifie);
    // The advanced controls that the simplified display hides.
    QList<QWidget*> controles_avances() const;

    QRadioButton& bouton_cellule() { return *par_cellule_; }
    QRadioButton& bouton_global() { return *global_; }
    QLineEdit& champ_valeur_courante() { return *courante_; }
    QLineEdit& champ_resultat() { return *resultat_; }
    QLineEdit& champ_nouvelle_valeur() { return *nouvelle_; }
    QLineEdit& champ_recherche() { return *recherche_; }
    QPushButton& bouton_tri(mode_tri mode);
    QPushButton& bouton_navigation(navigation_colonnes n);
    QPushButton& bouton_inserer() { return *inserer_; }
    QPushButton& bouton_supprimer(bool vers_le_bas) { return vers_le_bas ? *supprimer_bas_ : *supprimer_haut_; }
    QPushButton& bouton_suivant() { return *suivant_; }
    QPushButton& bouton_precedent() { return *precedent_; }
    QPushButton& bouton_grand_tableau() { return *grand_; }
    QComboBox& choix_affichage() { return *affichage_; }

  signals:
    void mode_change(bool global);
    // Enter in the new value field.
    void valeur_entree(const QString& texte);
    void recherche_demandee(const QString& texte, bool vers_le_bas);
    void navigation_demandee(navigation_colonnes n);
    void tri_demande(mode_tri mode);
    void insertion_demandee();
    void suppression_demandee(bool vers_le_bas);
    void affichage_change(bool simplifie);
    void grand_tableau_demande();

  protected:
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    QString texte_nombre() const;
    // The frames in one row (a wide window) or two.
    void dispose(bool un_rang);
    int largeur_un_rang() const;

    QGridLayout* grille_ = nullptr;
    std::vector<QWidget*> cadres_;
    bool un_rang_ = false;
    QGroupBox* cadre_analyses_ = nullptr;
    int nombre_analyses_ = 0;
    QRadioButton* par_cellule_ = nullptr;
    QRadioButton* global_ = nullptr;
    QLineEdit* courante_ = nullptr;
    QLineEdit* resultat_ = nullptr;
    QLineEdit* nouvelle_ = nullptr;
    QLineEdit* recherche_ = nullptr;
    QPushButton* suivant_ = nullptr;
    QPushButton* precedent_ = nullptr;
    QPushButton* tri_[4] = {};
    QPushButton* navigation_[6] = {};
    QPushButton* inserer_ = nullptr;
    QPushButton* supprimer_bas_ = nullptr;
    QPushButton* supprimer_haut_ = nullptr;
    QPushButton* grand_ = nullptr;
    QComboBox* affichage_ = nullptr;
    QGroupBox* cadre_tri_ = nullptr;
    QGroupBox* cadre_navigation_ = nullptr;
    QGroupBox* cadre_recherche_ = nullptr;
};

} // namespace ondavia
