// The group choice window ("Choix du groupe et affichage"): opened by the Piper, XY and
// Riverside/Wilcox windows for one analysis clicked in the diagram or for a painted
// selection; shows the diagram's group style table, gives the chosen group ("Ok" or a
// double click on a row) and sets or clears the diagram labels. It works on a document it
// does not own and tells the other windows what it changed.
#pragma once

#include "groups/group_choice.hpp"
#include "io/document.hpp"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ondavia {

class fenetre_choix_groupe : public QDialog {
    Q_OBJECT
public:
    // `document` must outlive the window.
    explicit fenetre_choix_groupe(document_ondavia& document, QWidget* parent = nullptr);

    // Shows the window for analysis `ligne` (1..N) clicked in the window `nom_forme`
    // ("Piper", "XY", "Riverside"); `lettre_figure` is the clicked part of the Piper diagram
    // (C, A or L), ignored by the other diagrams.
    void ouvre_pour_analyse(int ligne, QChar lettre_figure, const QString& nom_forme);
    // Shows the window for the analyses painted over in `nom_forme`; `lettres`: the Piper
    // parts the selection covers (empty: all three).
    void ouvre_pour_selection(const std::vector<int>& lignes, const QString& nom_forme,
                              const QString& lettres = {});

    // The group of the selected row of the style table (1..30).
    int groupe_choisi() const;
    void choisit_groupe(int groupe);
    const choix_groupe& choix() const { return choix_; }

    // The buttons, for the calling windows' shortcuts and for tests.
    QPushButton& bouton_ok() { return *ok_; }
    QPushButton& bouton_annuler() { return *annuler_; }
    QPushButton& bouton_afficher() { return *afficher_; }
    QPushButton& bouton_effacer() { return *effacer_; }
    QPushButton& bouton_tous_effacer() { return *tous_effacer_; }
    QPushButton& bouton_tous_afficher() { return *tous_afficher_; }
    QTableWidget& table_styles() { return *styles_; }
    const QLabel& etiquette_analyse() const { return *analyse_; }

signals:
    // The Groupe column changed: the main window refreshes and marks the data modified.
    void groupes_modifies();
    // A batch assignment was validated: the diagram ends its batch mode.
    void lot_termine();
    // The Piper or XY label column changed: mark the data modified and redraw.
    void sigles_modifies();
    // The window was left: the calling diagram redraws.
    void a_redessiner();

protected:
    void changeEvent(QEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;

private:
    void prepare();
    void remplit_styles();
    void valide();
    void sigles(bool afficher);
    void tous_les(bool afficher);
    const grille_texte& style() const;
    QString parties_courantes() const;

    document_ondavia& document_;
    choix_groupe choix_;
    QLabel* analyse_ = nullptr;
    QTableWidget* styles_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QGroupBox* panneau_sigles_ = nullptr;
    QLabel* reperes_ = nullptr;
    QPushButton* afficher_ = nullptr;
    QPushButton* effacer_ = nullptr;
    QPushButton* tous_effacer_ = nullptr;
    QPushButton* tous_afficher_ = nullptr;
};

} // namespace ondavia
