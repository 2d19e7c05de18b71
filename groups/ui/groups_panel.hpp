// The groups area of the main window: the legend table with its "30 groupes" label, the
// legend buttons (Effacer, Trier, Copier, Coller), the buttons that assign groups and
// generate legends, and the grouping panel ("Grouper les échantillons") that the "Grouper"
// button shows and hides. Every button forwards to the group commands; the panel keeps the
// undo memory of the Groupe column and of the legends.
#pragma once

#include "groups/group_matching.hpp"
#include "io/document.hpp"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ondavia {

class tableau_legendes;

class panneau_groupes : public QWidget {
    Q_OBJECT
public:
    // Works on `document`, which must outlive the panel.
    explicit panneau_groupes(document_ondavia& document, QWidget* parent = nullptr);

    tableau_legendes& legendes() { return *legendes_; }
    int groupe_courant() const;

    // The selected analysis row of the main table (start of the cyclic assignment); 1 when
    // not given.
    void definit_ligne_analyse(std::function<int()> ligne) { ligne_analyse_ = std::move(ligne); }

    // Settings of the grouping panel.
    reglage_regroupement reglage() const;
    void definit_reglage(const reglage_regroupement& r);
    bool regroupement_visible() const;

    // The commands behind the buttons; those with number fields take the values their
    // dialog gave.
    void efface();
    void trie();
    void copie();
    void colle();
    void groupes_cycliques(int nombre);
    void noms_vers_legendes();
    void echantillons_vers_legendes(const reglage_echantillons& r, bool caracteres_donnes);
    void traite();
    void annule();
    void desaffecte_tout();

    // Right click in the Groupe column of the main table (Fill / Empty with the current group).
    void menu_colonne_groupe();

    QPushButton& bouton(int message); // the button whose caption is message n (for tests)

signals:
    // The Groupe column changed: refresh the table's colours, mark the data modified.
    void groupes_modifies();
    // Legends changed: mirror them into the style tables, mark the data modified.
    void legendes_modifiees();

private:
    QPushButton* ajoute_bouton(QWidget* parent, int message, int aide = 0);
    void apres(bool groupes, bool legendes);

    document_ondavia& document_;
    memoire_groupes memoire_;
    std::function<int()> ligne_analyse_;
    tableau_legendes* legendes_ = nullptr;
    QGroupBox* regroupement_ = nullptr;
    QComboBox* cle_ = nullptr;
    QCheckBox* sans_casse_ = nullptr;
    QComboBox* comparaison_ = nullptr;
    QComboBox* cible_ = nullptr;
    std::vector<std::pair<int, QPushButton*>> boutons_;
};

} // namespace ondavia
