// The BDH+ panel of the main window: the six fields of oreHplus.ini, the choice and the
// editing of the formatting workbook, "1- utiliser ce Formatage" (the correspondence listed),
// "2- traiter les données" (the three files, with the progress). The decisions are taken by
// prepare_formatage_bdh and exporte_bdh.
#pragma once

#include "external/bdh/bdh_export.hpp"
#include "external/bdh/bdh_setup.hpp"
#include "external/bdh/bdh_workbook.hpp"
#include "external/bdh/bdh_workbook_choice.hpp"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ondavia {

struct session_ondavia;

class panneau_bdh : public QDialog {
    Q_OBJECT
  public:
    // The session must outlive the panel.
    explicit panneau_bdh(session_ondavia& session, QWidget* parent = nullptr);

    // Hides the panel when it is shown. Otherwise reads oreHplus.ini of the program's
    // directory (a message and no panel when it is missing), fills the six fields, empties the
    // correspondence and shows the panel centred over its parent, 50 pixels higher.
    void bascule();

    // The six fields as the panel shows them.
    reglage_bdh reglage() const;
    // Writes the six fields to oreHplus.ini after asking (true when written).
    bool enregistre();
    // "1- utiliser ce Formatage": true when the workbook was read.
    bool utilise_formatage();
    // "2- traiter les données" (reads the workbook first when it has not been read).
    bilan_bdh traite_donnees();

    // Replaceable by tests: the dialogs (each returns the chosen path, empty when cancelled),
    // the text editor, the spreadsheet program and the clipboard.
    dialogues_formatage dialogues;
    std::function<std::filesystem::path()> choix_repertoire;
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
    std::function<void(const std::filesystem::path&)> ouvre_tableur;
    std::function<void(const std::string&)> presse_papier;

    QLineEdit& champ(int k) { return *champs_[k]; } // classeur, préfixe, répertoire, mails, site
    QPushButton& bouton_autre_classeur() { return *autre_; }
    QPushButton& bouton_editer() { return *editer_; }
    QPushButton& bouton_repertoire() { return *repertoire_; }
    QPushButton& bouton_enregistrer() { return *enregistrer_; }
    QPushButton& bouton_reenregistrer() { return *reenregistrer_; }
    QPushButton& bouton_utiliser() { return *utiliser_; }
    QPushButton& bouton_traiter() { return *traiter_; }
    QLabel& etiquette_source() { return *source_; }
    QLabel& etiquette_noms() { return *noms_; }
    QLabel& etiquette_progression() { return *progression_; }
    QLabel& etiquette_lignes() { return *lignes_; }
    // The size of the files, the discharge method and the number of altitudes of the workbook.
    QLabel& etiquette_resume() { return *resume_; }
    // The correspondence, then the three headings.
    QPlainTextEdit& liste() { return *liste_; }
    bool modifie() const { return modifie_; }
    const std::optional<formatage_bdh>& formatage() const { return formatage_; }

  private:
    void construit();
    void remplit(const reglage_bdh& r);
    void champ_modifie();
    void montre_noms();
    // The data file of the main window, as the files' source field will name it.
    void montre_source();
    void montre_formatage();
    std::filesystem::path fichier_donnees() const;

    session_ondavia& session_;
    QWidget* contenu_ = nullptr; // inside the scroll area
    QWidget* defilement_ = nullptr;
    QLineEdit* champs_[6] = {};
    QPushButton* autre_ = nullptr;
    QPushButton* editer_ = nullptr;
    QPushButton* repertoire_ = nullptr;
    QPushButton* enregistrer_ = nullptr;
    QPushButton* reenregistrer_ = nullptr;
    QPushButton* utiliser_ = nullptr;
    QPushButton* traiter_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* noms_ = nullptr;
    QLabel* progression_ = nullptr;
    QLabel* lignes_ = nullptr;
    QLabel* resume_ = nullptr;
    QPlainTextEdit* liste_ = nullptr;
    bool modifie_ = false;
    bool remplissage_ = false; // the fields are being filled by the program
    // The workbook read by "1- utiliser ce Formatage", and the name it was read under.
    std::optional<formatage_bdh> formatage_;
    std::string classeur_lu_;
};

} // namespace ondavia
