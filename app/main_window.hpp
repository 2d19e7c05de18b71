// The main window: the analysis table, the computation panel and its summary, the file
// menu with the reopen list, options, languages, and quitting with its questions. Every
// decision is taken by the shell's logic.
#pragma once

#include "app/edit_panel_qt.hpp"

#include <QMainWindow>

#include <filesystem>
#include <optional>
#include <utility>
#include <string>

class QAction;
class QCheckBox;
class QActionGroup;
class QLabel;
class QMenu;
class QTableView;

namespace ondavia {

struct session_ondavia;
class modele_table_analyses;
class panneau_calcul_qt;
class panneau_progression;
class panneau_groupes;
class fenetre_constantes;
class fenetre_choix_groupe;
class commandes_import_qt;
class panneau_export;
class panneau_bdh;
class colonnes_figees_qt;
class fenetre_piper;
class fenetre_schoeller;
class fenetre_stiff;
class fenetre_stabler;
class fenetre_export;
class fenetre_correlation;
class panneau_extraction;
class fenetre_chd;
class panneau_phreeqc;
class fenetre_xy;
class fenetre_irrigation;

class fenetre_principale : public QMainWindow {
    Q_OBJECT
  public:
    // The session must outlive the window.
    explicit fenetre_principale(session_ondavia& session, QWidget* parent = nullptr);
    ~fenetre_principale() override;

    modele_table_analyses& modele() { return *modele_; }
    QTableView& vue_table() { return *table_; }
    panneau_calcul_qt& panneau_calcul() { return *calcul_; }
    panneau_progression& progression() { return *progression_; }
    // The "Langue" menu: the five language entries (French, English, German, Spanish,
    // others) and the numbered display.
    QList<QAction*> actions_langue() const;
    QAction& action_numeros() { return *numeros_; }
    QAction& action_aide() { return *aide_; }
    panneau_groupes& groupes() { return *groupes_; }
    fenetre_constantes& constantes() { return *constantes_; }
    // The group choice window that the diagram windows open.
    fenetre_choix_groupe& choix_groupe() { return *choix_groupe_; }
    // The Piper window; montre_piper() brings it in front, the main window's commands waiting
    // until it is left.
    fenetre_piper& piper() { return *piper_; }
    void montre_piper();
    // The Schoeller-Berkaloff window, shown in the same way.
    fenetre_schoeller& schoeller() { return *schoeller_; }
    void montre_schoeller();
    // The Stiff and Stabler windows (menu bar entries "Stiff" and "Stabler"), shown the same way.
    fenetre_stiff& stiff() { return *stiff_; }
    fenetre_stabler& stabler() { return *stabler_; }
    void montre_stiff();
    void montre_stabler();
    // The statistics: the correlation window, the extraction panel and the clustering window
    // (menu "Statistique").
    fenetre_correlation& correlation() { return *correlation_; }
    panneau_extraction& extraction() { return *extraction_; }
    fenetre_chd& chd() { return *chd_; }
    void montre_correlation();
    // The XY window (menu bar "graphes binaires XY", and "Durov", "Chadha" on it).
    fenetre_xy& xy() { return *xy_; }
    void montre_xy();
    // The Riverside / Wilcox window (menu bar "Riverside / Wilcox").
    fenetre_irrigation& irrigation() { return *irrigation_; }
    void montre_irrigation();
    commandes_import_qt& imports() { return *imports_; }
    panneau_export& panneau_copie() { return *export_; }
    // The BDH+ panel (File menu).
    panneau_bdh& panneau_bdh_plus() { return *bdh_; }
    // Options menu, "Constantes et équations": the constants window at the table's
    // temperature.
    void montre_constantes();
    QCheckBox& case_aide() { return *case_aide_; }
    // The table editing controls and the frozen first columns.
    panneau_edition& edition() { return *edition_; }
    colonnes_figees_qt& figees() { return *figees_; }
    // The Edition menu: erase the selected cells, insert an analysis, delete the current one.
    QList<QAction*> actions_edition() const { return actions_edition_; }
    // Double click on the heading of `colonne` (frozen columns).
    void double_clic_entete(int colonne);
    // Double click and right click on a cell of the table (row 1..N, column).
    void double_clic_cellule(int ligne, int colonne);
    void clic_droit_cellule(int ligne, int colonne);
    // "Phreeq" (menu bar) with ligne 0, or the right click on analysis `ligne`: the question
    // WinPhreeq / Phreeq, then in.pqi opened in the interactive program or the batch run (for
    // the marked analyses through the "Phreeq" panel).
    void commande_phreeqc(int ligne);
    // Runs PHREEQC (mode 'O' or 'N') on rows premiere..derniere; the table takes the indices.
    void lance_phreeqc(char mode, int premiere, int derniere, bool presse_papier);
    panneau_phreeqc& panneau_phreeqc_lot();
    // "Affichage": the simplified display (true) or the advanced one.
    void definit_affichage_simplifie(bool simplifie);
    // "Grand / petit Tableau": the table alone in the window, or back among the panels.
    void bascule_grand_tableau();
    bool grand_tableau() const { return grand_tableau_; }
    // Makes `fichier` (a bare name in the program's directory) the language in force.
    void change_langue(const std::string& fichier);

    // The summary labels after the last pass: Bal%, its range, cC%, its range, count, time,
    // total.
    QStringList textes_bilan() const;

    // "Calculer": the H+ mode from its two boxes, then the pass.
    void commande_calculer();
    // Runs the pass over the table with the panel's options, following it in the progress
    // panel (Escape stops it), then refreshes the table and shows the summary.
    void calcule();

    // Places the window (the screen's work area, at most 1920 x 1080, centred) and shows it.
    void affiche();
    // After showing: opens the command line's file, or offers the recovery copy.
    void demarre(const std::string& nom_ligne_commande);
    // Titles, file label and reopen list from the session.
    void actualise();

  protected:
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void construit_menus();
    // The XY window's sorted profiles: the table sorted by a column, ascending numbers.
    void trie_pour_xy(int colonne);
    // A diagram window comes in front: the recovery copy is written and the main window's
    // commands wait; retour_au_tableau() gives them back when the diagram is left.
    void avant_diagramme();
    void retour_au_tableau();
    void construit_menu_langue();
    void construit_statistiques();
    // Checks the language entry of the file in force.
    void coche_langue();
    void commande_autre_langue();
    // The floating help on or off, its menu entry and check box in step.
    void montre_aide(bool active);
    // After the Groupe column changed: colours refreshed, the data marked modified.
    void groupes_changes();
    void reconstruit_recents();
    void construit_edition();
    void construit_menu_edition();
    // The Edition menu's PHREEQC entries: the two lists and the interactive program's file.
    void construit_entrees_phreeqc(QMenu* menu);
    // The current cell as (table row, column); row 0 when nothing is current.
    std::pair<int, int> cellule_courante() const;
    void rend_courante(int ligne, int colonne);
    // After a selection: the current value field shows the cell.
    void montre_cellule_courante();
    // Writes a cell from a command and tells the views.
    void ecrit_cellule(int colonne, int ligne, const std::string& texte);
    // After the table changed through a command: views, count, modified state, and the
    // computation again when asked.
    void table_changee(bool recalcul);
    void change_mode(bool global);
    void entre_valeur(const QString& texte);
    void cellule_tapee(int colonne, int ligne);
    void commande_effacer_cellules();
    void commande_recopie();
    void commande_copie_colonne();
    void commande_annule();
    void commande_lettre_piper(char lettre);
    void commande_touche_groupe();
    void commande_tri(mode_tri mode);
    void commande_recherche(const QString& texte, bool vers_le_bas);
    void commande_navigation(navigation_colonnes n);
    void commande_inserer();
    void commande_supprimer(bool vers_le_bas);
    // The horizontal scroll that shows `colonne` first after the frozen columns.
    void montre_colonne(int colonne);
    void ajuste_largeurs();
    void commande_lire(bool complete);
    void commande_rouvrir(int rang);
    // The summary of the session's last pass; `lecture_s` the read time when it followed a
    // read.
    void montre_bilan(std::optional<double> lecture_s);
    // The save command with its dialog; true when the file was written.
    bool commande_enregistrer();
    // Runs a command that may replace the table, with the model reset around it.
    template <class F> void remplace_table(F&& commande);

    session_ondavia& session_;
    modele_table_analyses* modele_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* dedicace_ = nullptr;
    QLabel* etiquette_fichier_ = nullptr;
    panneau_calcul_qt* calcul_ = nullptr;
    panneau_progression* progression_ = nullptr;
    QList<QLabel*> bilan_; // Bal%, range, cC%, range, count, time, total
    bool calcul_en_cours_ = false;
    QMenu* menu_fichier_ = nullptr;
    QAction* avant_recents_ = nullptr; // separators around the reopen entries
    QAction* apres_recents_ = nullptr;
    QAction* quitter_ = nullptr;
    QList<QAction*> recents_;
    QActionGroup* langues_ = nullptr;
    QAction* numeros_ = nullptr;
    QAction* aide_ = nullptr;
    QCheckBox* case_aide_ = nullptr;
    panneau_groupes* groupes_ = nullptr;
    fenetre_constantes* constantes_ = nullptr;
    fenetre_choix_groupe* choix_groupe_ = nullptr;
    commandes_import_qt* imports_ = nullptr;
    panneau_export* export_ = nullptr;
    panneau_bdh* bdh_ = nullptr;
    bool sortie_decidee_ = false;
    panneau_edition* edition_ = nullptr;
    colonnes_figees_qt* figees_ = nullptr;
    // The diagram windows and the export window they share; "Zoom par molette".
    fenetre_piper* piper_ = nullptr;
    fenetre_schoeller* schoeller_ = nullptr;
    fenetre_stiff* stiff_ = nullptr;
    fenetre_stabler* stabler_ = nullptr;
    panneau_phreeqc* phreeqc_ = nullptr;
    fenetre_xy* xy_ = nullptr;
    fenetre_irrigation* irrigation_ = nullptr;
    fenetre_export* export_dessin_ = nullptr;
    QAction* zoom_molette_ = nullptr;
    fenetre_correlation* correlation_ = nullptr;
    panneau_extraction* extraction_ = nullptr;
    fenetre_chd* chd_ = nullptr;
    QList<QAction*> actions_edition_;
    QList<QWidget*> hors_tableau_; // hidden by "Grand / petit Tableau"
    QWidget* cadre_bilan_ = nullptr;
    QWidget* cadre_groupes_ = nullptr; // the scroll area of the groups panel
    bool grand_tableau_ = false;
    bool ecriture_en_cours_ = false; // a typed cell is being rewritten
    // The current cell and its text when it was selected (Escape and Ctrl+Z put it back).
    int ligne_selection_ = 0;
    int colonne_selection_ = 0;
    std::string texte_selection_;
    // The four computation options that the simplified display switches off, as their
    // boxes stood.
    struct options_avancees {
        bool facteurs = false, hco3 = false, al = false, bca = false;
    };
    std::optional<options_avancees> options_gardees_;
};

} // namespace ondavia
