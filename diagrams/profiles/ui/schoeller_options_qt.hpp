// The option panel of the Schoeller-Berkaloff window: titles, text size, bold, font, scale,
// the values read by the last drawing, the value of empty cells, the label kind, the colour
// mode, the line styles and their spacing. The panel holds the window's settings; every typed
// box goes through applique_reglage_schoeller (or applique_echelle_schoeller for the scale),
// so a refused value shows its one message and the box gets the previous value back. The
// title is the document's and is written there as it is typed.
#pragma once

#include "diagrams/profiles/schoeller_drawing.hpp"
#include "diagrams/profiles/schoeller_settings.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ondavia {

class options_schoeller : public QWidget {
    Q_OBJECT
  public:
    // `schoeller` (the document's title) must outlive the panel.
    explicit options_schoeller(reglages_schoeller& schoeller, QWidget* parent = nullptr);

    const reglages_fenetre_schoeller& reglages() const { return reglages_; }
    // Sets every box from `r` without asking for a redraw.
    void ecrit(const reglages_fenetre_schoeller& r);
    // Reloads the title box from the document (after a file was read).
    void relit_titre();
    // "Valider" and F4: the two scale boxes taken together. On refusal the message is shown,
    // both boxes get the scale in force back, and false is returned.
    bool valide_echelle();
    // The "Max." and "Min." boxes after a drawing pass.
    void montre_valeurs_lues(const avis_schoeller& avis);

    // The font dialog (replaced in tests): the face chosen, or an empty text.
    void definit_choix_police(std::function<QString(const QString&)> choix) { choix_police_ = std::move(choix); }

    // For the window and tests: boxes by the names "titre", "titre_2", "gras", "cellule_vide",
    // "tirets" (check boxes) and "taille", "echelle_haut", "echelle_bas",
    // "valeur_cellule_vide", "ecart" (typed boxes).
    QCheckBox& case_(const char* nom) const;
    QLineEdit& saisie(const char* nom) const;
    QButtonGroup& etiquettes() { return *etiquettes_; }
    QButtonGroup& modes() { return *modes_; }
    QLineEdit& titre() { return *titre_; }
    QLabel& maximum() { return *maximum_; }
    QLabel& minimum() { return *minimum_; }
    QPushButton& bouton_fonte() { return *fonte_; }

  signals:
    // A setting changed that the drawing shows.
    void redessin_demande();
    // The title was typed: the data is modified.
    void titre_modifie();

  private:
    QCheckBox* ajoute_case(QWidget* parent, const char* nom, int numero, bool reglages_fenetre_schoeller::*champ);
    QLineEdit* ajoute_saisie(QWidget* parent, const char* nom, int numero_legende, const char* reglage, int aide);
    // A typed box left (Enter or focus): its value through the validation.
    void saisie_terminee(QLineEdit* e);
    // Shows a refusal, the French caption at its start replaced by the caption in force.
    void montre_refus(const std::string& message) const;

    reglages_schoeller& schoeller_;
    reglages_fenetre_schoeller reglages_;
    std::function<QString(const QString&)> choix_police_;
    QLineEdit* titre_ = nullptr;
    QButtonGroup* etiquettes_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QLabel* maximum_ = nullptr;
    QLabel* minimum_ = nullptr;
    QPushButton* fonte_ = nullptr;
    std::vector<std::pair<const char*, QCheckBox*>> cases_;
    struct saisie_nommee {
        const char* nom;
        QLineEdit* boite;
        const char* reglage; // the caption applique_reglage_schoeller knows
        int numero;          // the caption shown
    };
    std::vector<saisie_nommee> saisies_;
    bool chargement_ = false;
};

} // namespace ondavia
