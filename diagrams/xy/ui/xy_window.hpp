// The XY window: the scatter diagram of two columns at the shared drawing size in a scroll
// box, its option panel (axes, display, presets, lines, reference line, regression,
// frequencies), the group style table, zoom, the mouse tools (drag to scroll, move the
// legend, move labels, batch group painting, point information, Shift/Ctrl clicks placing
// lines and texts) and the clipboard and file buttons of the export window.
#pragma once

#include "diagrams/xy/xy_drawing.hpp"
#include "diagrams/xy/xy_presets.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "io/document.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QMouseEvent;
class QPushButton;
class QVBoxLayout;
class QWheelEvent;

namespace ondavia {

class fenetre_choix_groupe;
class fenetre_export;
class options_xy_qt;
class tableau_styles;

// What the window needs from the program; the references must outlive the window. Every
// function may be empty.
struct liens_xy {
    document_ondavia& document;
    const table_especes& especes;
    // The data was modified (titles, choices, styles, moved labels).
    std::function<void()> modifie;
    // The main window's "Zoom par molette".
    std::function<bool()> zoom_molette;
    // Makes an analysis (1..N) the current row of the analysis table.
    std::function<void(int)> analyse_courante;
    // Sorts the analysis table by a column in ascending numeric order, the rows' records
    // moving with them, and refreshes the table's views.
    std::function<void(int colonne)> trie;
    // The TDS/conductivity coefficient of the settings (coef_085_TDS_EC).
    std::function<long double()> coefficient_tds;
    // The main window's display level is "avancé".
    std::function<bool()> affichage_avance;
};

enum class outil_xy { dessin = 0, legende = 1, etiquette = 2, lot = 3 };

class fenetre_xy : public QWidget {
    Q_OBJECT
  public:
    // `exportation` and `choix` may be null (no clipboard, file or group choice then).
    fenetre_xy(liens_xy liens, fenetre_export* exportation, fenetre_choix_groupe* choix, QWidget* parent = nullptr);
    ~fenetre_xy() override;

    // "Valider", F4: the settings read from the boxes, line 6 recomputed when the isotope
    // preset or the mode "y = a.x + b" asks it, the screen drawn (mode "E"), the tables and
    // status refreshed, the notices shown after painting.
    void redessine();
    bool zoom(bool avant);
    // "Zoom tout".
    void zoom_tout();
    // The document was replaced (a file read): columns, titles, styles from it.
    void relit_document();
    // Shown from the main window: with no X chosen yet, no labels and Ca against HCO3; then
    // zoom all.
    void montre();
    // The main window's Durov and Chadha commands (they show the window).
    void montre_durov();
    void montre_chadha();
    // Shown from the correlation matrix: X and Y set to these two columns (names of the
    // table), then zoom all.
    void montre_colonnes(const std::string& x, const std::string& y);
    // What "-> Statistiques" does (the main window shows the correlation window); without it
    // the button says the statistics are not available.
    void quand_statistiques(std::function<void()> vers_statistiques) {
        vers_statistiques_ = std::move(vers_statistiques);
    }
    // A column picked in the X (or Y) list.
    void choisit_colonne(bool axe_x, int position);
    void presse_papier();
    void enregistre_image();
    // After the confirmation (message 752) every moved label goes back beside its point.
    void remet_etiquettes();
    void choisit_outil(outil_xy outil);

    // For the main window and tests.
    const reglages_fenetre_xy& reglages() const { return reglages_; }
    options_xy_qt& options() { return *options_; }
    tableau_styles& styles() { return *styles_; }
    vue_dessin& vue() { return *vue_; }
    const std::vector<point_xy>& points() const { return points_; }
    const std::vector<std::string>& derniers_avis() const { return derniers_avis_; }
    int nombre_de_dessins() const { return nombre_de_dessins_; }
    QPushButton& bouton(const char* nom);
    QLabel& statut() { return *statut_; }

  signals:
    // Escape, "Tableau" or closing: the main window is enabled and focused again.
    void retour_tableau();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    actions_clavier_dessin actions_clavier();
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void construit_boutons(QVBoxLayout* colonne);
    // X and Y set to these columns of the table (when it has them), the lists and boxes
    // refreshed.
    void choisit_paire(const std::string& x, const std::string& y);
    // Shown, raised and active.
    void devant();
    void exporte(mode_passe mode);
    void commande(const QString& nom);
    void unite_choisie(int mode);
    void preset_choisi(int preset);
    void profil(profil_trie p);
    void regression();
    void frequences();
    void a_x_b(bool actif);
    void axe_tape(int colonne, int ligne);
    // The settings read from the boxes, and the boxes written back after a change of them.
    void lit();
    void ecrit();
    void souris_enfoncee(QMouseEvent* e);
    void souris_deplacee(QMouseEvent* e);
    void souris_lachee(QMouseEvent* e);
    bool clic_droites(point_pixel u, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
    void clic_droit(point_pixel p);
    void peint_lot(point_pixel p);
    void styles_quittes();
    void donnees_modifiees();
    int peu_d_analyses() const;

    liens_xy liens_;
    std::function<void()> vers_statistiques_;
    fenetre_export* export_ = nullptr;
    fenetre_choix_groupe* choix_ = nullptr;
    reglages_fenetre_xy reglages_;
    options_xy_qt* options_ = nullptr;
    tableau_styles* styles_ = nullptr;
    vue_dessin* vue_ = nullptr;
    QLabel* statut_ = nullptr;
    QButtonGroup* outils_ = nullptr;
    std::vector<std::pair<const char*, QPushButton*>> boutons_;
    outil_xy outil_ = outil_xy::dessin;
    std::vector<point_xy> points_;
    std::vector<std::string> derniers_avis_;
    std::vector<std::string> avis_montres_;
    int nombre_de_dessins_ = 0;
    glissement_vue glissement_;
    bool bouge_ = false;
    std::optional<point_xy> etiquette_; // the point whose label is being moved
    bool lot_utilise_ = false;
    couleur marqueur_ = rgb(2, 1, 255);
    bool en_dessin_ = false;
    std::string derniers_a_b_; // A, B and the band the one-line text was built from
};

} // namespace ondavia
