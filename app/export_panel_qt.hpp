// The export panel of the main window ("Presse-papier , R, ACP..."): what to export, the
// value kind of the ion columns, the column ticks and their list files, the R file format,
// the folder of presse_papier.txt and the two export buttons.
#pragma once

#include "app/table_export.hpp"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ondavia {

struct session_ondavia;
class barre_lien_r;

class panneau_export : public QDialog {
    Q_OBJECT
  public:
    // The current selection of the main table as (first row, last row, first column, last
    // column), rows 1..N being the analyses and columns in table order.
    using fonction_selection = std::function<selection_tableau()>;

    // The session must outlive the panel. `selection` is asked at each export of "what" 0
    // and 1.
    panneau_export(session_ondavia& session, fonction_selection selection,
                   QWidget* parent = nullptr);

    // Shows the panel centred over its parent with one tick per column of the current table
    // (ticks kept by column name), or hides it when it is shown.
    void bascule();
    // Rebuilds the tick row from the current table's headings, keeping ticks by name.
    void relit_colonnes();

    // The exports of the two buttons. Writes presse_papier.txt (the program's directory when
    // the chosen folder fails), puts the text on the clipboard, opens the file in the text
    // editor. Returns the file written, or nothing when neither folder could be written.
    std::optional<std::filesystem::path> exporte(bool pour_r);

    // The settings as the controls show them.
    reglages_export reglages() const;

    // The dialogs, replaceable by tests: each returns the chosen path or an empty one.
    std::function<std::filesystem::path()> choix_liste_a_enregistrer;
    std::function<std::filesystem::path()> choix_liste_a_lire;
    std::function<std::filesystem::path()> choix_repertoire;
    // Opens a file in the text editor (tests replace it).
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
    // The selected row of the group legend table, for "clusters -> Groupes" (default 1).
    std::function<int()> groupe_courant;

    QRadioButton& bouton_quoi(int i) { return *quoi_[i]; }
    QRadioButton& bouton_valeurs(int i) { return *valeurs_[i]; }
    QRadioButton& bouton_format(int i) { return *format_[i]; }
    QTableWidget& coches() { return *coches_; }
    QPushButton& bouton_tout_decocher() { return *tout_decocher_; }
    QCheckBox& case_sans_intitule() { return *sans_intitule_; }
    QCheckBox& case_legendes() { return *legendes_; }
    QComboBox& choix_index() { return *index_; }
    QLineEdit& liaison() { return *liaison_; }
    QLineEdit& texte_manquant() { return *manquant_; }
    QLabel& cible() { return *cible_; }
    QPushButton& bouton_repertoire() { return *repertoire_; }
    QPushButton& bouton_tableurs() { return *tableurs_; }
    QPushButton& bouton_r() { return *pour_r_; }
    QPushButton& bouton_enregistrer_sous() { return *enregistrer_sous_; }
    QPushButton& bouton_enregistrer() { return *enregistrer_; }
    QPushButton& bouton_lire() { return *lire_; }
    barre_lien_r& lien_r() { return *lien_r_; }

  signals:
    // "Enregistrer" wrote the clustering list (the clustering window may take it back).
    void liste_chd_enregistree();
    // "clusters -> Groupes" rewrote the Groupe column and the legends.
    void groupes_modifies();

  private:
    void construit();
    void bascule_coche(int colonne);
    void montre_coches(const std::vector<std::string>& coches);
    std::vector<std::string> coches_affichees() const;
    void montre_cible();
    void choisit_repertoire();
    void enregistre_sous();
    void enregistre_chd();
    void lit_liste();
    void montre_format();

    session_ondavia& session_;
    fonction_selection selection_;
    QButtonGroup* groupe_quoi_ = nullptr;
    QButtonGroup* groupe_valeurs_ = nullptr;
    QButtonGroup* groupe_format_ = nullptr;
    QRadioButton* quoi_[7] = {};
    QRadioButton* valeurs_[7] = {};
    QRadioButton* format_[3] = {};
    QTableWidget* coches_ = nullptr;
    QPushButton* tout_decocher_ = nullptr;
    QCheckBox* sans_intitule_ = nullptr;
    QCheckBox* legendes_ = nullptr;
    QComboBox* index_ = nullptr;
    QLineEdit* liaison_ = nullptr;
    QLineEdit* manquant_ = nullptr;
    QLabel* cible_ = nullptr;
    QPushButton* repertoire_ = nullptr;
    QPushButton* tableurs_ = nullptr;
    QPushButton* pour_r_ = nullptr;
    QPushButton* enregistrer_sous_ = nullptr;
    QPushButton* enregistrer_ = nullptr;
    QPushButton* lire_ = nullptr;
    barre_lien_r* lien_r_ = nullptr;
};

} // namespace ondavia
