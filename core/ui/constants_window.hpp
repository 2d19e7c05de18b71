// The constants window ("Constantes et équations"): the species grid, the equilibrium
// constant grid, the temperature of its K(T) column, saving the table, reading the WATEQ4F
// database again, and the element table. The tables belong to the caller.
#pragma once

#include "core/constants_files.hpp"
#include "core/species_table.hpp"

#include <QWidget>

#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ondavia {

class fenetre_elements;
class modele_grille;

class fenetre_constantes : public QWidget {
    Q_OBJECT
public:
    // The window shows and edits `especes` and `constantes`, which must outlive it.
    // `repertoire_programme` is where wateq4f_comma.dat is saved (unless the table was read
    // from another one) and, after the working directory, where wateq4f.dat and atomes.txt
    // are looked for.
    fenetre_constantes(table_especes& especes, constantes_chargees& constantes,
                       std::filesystem::path repertoire_programme, QWidget* parent = nullptr);
    ~fenetre_constantes() override;

    // Writes `t_celsius` into the "T [°C]=" field and evaluates the K(T) column at it (the
    // main window copies its table temperature here before each computation). Does not emit
    // temperature_validee.
    void definit_temperature(long double t_celsius);
    // The temperature of the K(T) column, °C.
    long double temperature() const { return t_celsius_; }

    // The commands of the buttons, for the main window and tests.
    void applique_temperature(bool depuis_entree); // "--> Calcul" (false) or Enter (true)
    void lit_base();                               // "Lire wateq4f.dat", after a question
    void enregistre();                             // "Enregistrer", after a question
    void cherche(bool vers_le_bas);                // "suivant" / "précédent"
    void copie_selection();                        // right click or Alt + key, after a question
    fenetre_elements& ouvre_tableau_elements();    // "Tableau périodique (masse...)"

    QTableView& vue_especes() { return *vue_especes_; }
    QTableView& vue_constantes() { return *vue_constantes_; }
    modele_grille& modele_especes() { return *modele_especes_; }
    modele_grille& modele_constantes() { return *modele_constantes_; }
    QLineEdit& champ_temperature() { return *champ_temperature_; }
    QLineEdit& champ_recherche() { return *champ_recherche_; }
    QCheckBox& case_modifiable() { return *modifiable_; }
    QLabel& etiquette_source() { return *source_; }
    QLabel& etiquette_nombre_lignes() { return *nombre_lignes_; }
    QLabel& etiquette_etat() { return *etat_; }
    QPushButton& bouton_lire() { return *lire_; }
    QPushButton& bouton_enregistrer() { return *enregistrer_; }
    QPushButton& bouton_elements() { return *elements_; }
    // The element table window, once opened (null before).
    fenetre_elements* fenetre_tableau_elements() const { return fenetre_elements_; }

signals:
    // After any change of what the computations read: a species cell, a code, log K(25),
    // dH or A..E of the constants table, or a table read from the database.
    void tables_modifiees();
    // Enter in the temperature field: the main window copies it into its table temperature.
    void temperature_validee(long double t_celsius);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void recalcule();
    void met_a_jour_etiquettes();
    void ajuste_colonnes();
    std::vector<std::filesystem::path> dossiers_recherche() const;

    table_especes& especes_;
    constantes_chargees& constantes_;
    std::filesystem::path repertoire_;
    long double t_celsius_ = 25;

    modele_grille* modele_especes_ = nullptr;
    modele_grille* modele_constantes_ = nullptr;
    QTableView* vue_especes_ = nullptr;
    QTableView* vue_constantes_ = nullptr;
    QLineEdit* champ_temperature_ = nullptr;
    QLineEdit* champ_recherche_ = nullptr;
    QCheckBox* modifiable_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* nombre_lignes_ = nullptr;
    QLabel* etat_ = nullptr;
    QPushButton* lire_ = nullptr;
    QPushButton* enregistrer_ = nullptr;
    QPushButton* elements_ = nullptr;
    fenetre_elements* fenetre_elements_ = nullptr;
};

} // namespace ondavia
