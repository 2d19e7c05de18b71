// The main window (first version): the analysis table, the file menu with the reopen
// list, and quitting with its questions. Every decision is taken by the shell's logic.
#pragma once

#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace ondavia {

struct session_ondavia;
class modele_table_analyses;

class fenetre_principale : public QMainWindow {
    Q_OBJECT
  public:
    // The session must outlive the window.
    explicit fenetre_principale(session_ondavia& session, QWidget* parent = nullptr);

    modele_table_analyses& modele() { return *modele_; }
    QTableView& vue_table() { return *table_; }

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
    void reconstruit_recents();
    void ajuste_largeurs();
    void commande_lire(bool complete);
    void commande_rouvrir(int rang);
    // The save command with its dialog; true when the file was written.
    bool commande_enregistrer();
    // Runs a command that may replace the table, with the model reset around it.
    template <class F> void remplace_table(F&& commande);

    session_ondavia& session_;
    modele_table_analyses* modele_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* dedicace_ = nullptr;
    QLabel* etiquette_fichier_ = nullptr;
    QMenu* menu_fichier_ = nullptr;
    QAction* avant_recents_ = nullptr; // separators around the reopen entries
    QAction* apres_recents_ = nullptr;
    QAction* quitter_ = nullptr;
    QList<QAction*> recents_;
    bool sortie_decidee_ = false;
};

} // namespace ondavia
