// The two questions of the group commands that hold number fields: the number of groups of
// the cyclic assignment, and the minimum and characters of "Echantillons => Légende".
#pragma once

#include "groups/legend_generation.hpp"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ondavia {

// "=> 1..30": proposes `propose` (the number of groups with a legend); Fill accepts, Cancel
// rejects. The field is read as its digits.
class dialogue_groupes_cycliques : public QDialog {
    Q_OBJECT
public:
    explicit dialogue_groupes_cycliques(int propose, QWidget* parent = nullptr);
    int nombre() const;
    QLineEdit& champ_nombre() { return *nombre_; }
    QPushButton& bouton_remplir() { return *remplir_; }
    QPushButton& bouton_annuler() { return *annuler_; }

private:
    QLineEdit* nombre_ = nullptr;
    QPushButton* remplir_ = nullptr;
    QPushButton* annuler_ = nullptr;
};

// "Echantillons => Légende": the minimum number of samples (default 2) and the number of
// leading characters (empty: the whole text); "Noms" or "Libellés" accepts with that key.
class dialogue_echantillons : public QDialog {
    Q_OBJECT
public:
    explicit dialogue_echantillons(QWidget* parent = nullptr);
    // The settings typed, with the key of the button pressed.
    reglage_echantillons reglage(int groupe_courant) const;
    // True when a number of characters was typed (the grouping panel then compares beginnings).
    bool caracteres_donnes() const;
    QLineEdit& champ_minimum() { return *minimum_; }
    QLineEdit& champ_caracteres() { return *caracteres_; }
    QPushButton& bouton_noms() { return *noms_; }
    QPushButton& bouton_libelles() { return *libelles_; }
    QPushButton& bouton_annuler() { return *annuler_; }

private:
    QLineEdit* minimum_ = nullptr;
    QLineEdit* caracteres_ = nullptr;
    QPushButton* noms_ = nullptr;
    QPushButton* libelles_ = nullptr;
    QPushButton* annuler_ = nullptr;
    colonne_cle cle_ = colonne_cle::noms;
};

} // namespace ondavia
