// The Riverside / Wilcox window: the irrigation diagram at the shared drawing size in a scroll
// box, its option panel, the group style table (the XY window's), zoom, the mouse tools (drag
// to scroll, move the legend, batch group painting, the analysis under a right click) and
// the clipboard and file buttons of the export window.
#pragma once

#include "diagrams/special/irrigation_drawing.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "io/document.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QMouseEvent;
class QPushButton;
class QVBoxLayout;

namespace ondavia {

class fenetre_choix_groupe;
class fenetre_export;
class options_irrigation_qt;
class tableau_styles;

// What the window needs from the program; the references must outlive the window. Every
// function may be empty.
struct liens_irrigation {
    document_ondavia& document;
    const table_especes& especes;
    // The data was modified (styles).
    std::function<void()> modifie;
    // The main window's "Zoom par molette".
    std::function<bool()> zoom_molette;
    // Makes an analysis (1..N) the current row of the analysis table.
    std::function<void(int)> analyse_courante;
};

enum class outil_irrigation { dessin = 0, legende = 1, lot = 2 };

class fenetre_irrigation : public QWidget {
    Q_OBJECT
  public:
    // `exportation` and `choix` may be null (no clipboard, file or group choice then).
    fenetre_irrigation(liens_irrigation liens, fenetre_export* exportation, fenetre_choix_groupe* choix,
                       QWidget* parent = nullptr);
    ~fenetre_irrigation() override;

    // "Valider", F4 and the options: the settings read from the boxes, the screen drawn
    // (mode "E"), the point table and status refreshed, new notices shown after painting.
    void redessine();
    bool zoom(bool avant);
    // The document was replaced (a file read): styles from it.
    void relit_document();
    // Shown from the main window, drawn.
    void montre();
    void presse_papier();
    void enregistre_image();
    void choisit_outil(outil_irrigation outil);

    // For the main window and tests.
    const reglages_irrigation& reglages() const { return reglages_; }
    options_irrigation_qt& options() { return *options_; }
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
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    actions_clavier_dessin actions_clavier();
    void construit_boutons(QVBoxLayout* colonne);
    void exporte(mode_passe mode);
    void souris_enfoncee(QMouseEvent* e);
    void souris_deplacee(QMouseEvent* e);
    void souris_lachee(QMouseEvent* e);
    // "Affectation par lot": the marker painted at p, its colour kept for the right click.
    void peint_lot(point_pixel p);
    void clic_droit(point_pixel p);
    // The style table (the XY window's) copied to the Piper window's and its legend texts to
    // the main window's group legend table.
    void recopie_styles();
    void styles_quittes();

    liens_irrigation liens_;
    fenetre_export* export_ = nullptr;
    fenetre_choix_groupe* choix_ = nullptr;
    reglages_irrigation reglages_;
    options_irrigation_qt* options_ = nullptr;
    tableau_styles* styles_ = nullptr;
    vue_dessin* vue_ = nullptr;
    QLabel* statut_ = nullptr;
    QButtonGroup* outils_ = nullptr;
    std::vector<std::pair<const char*, QPushButton*>> boutons_;
    outil_irrigation outil_ = outil_irrigation::dessin;
    std::vector<point_xy> points_;
    std::vector<std::string> derniers_avis_;
    std::vector<std::string> avis_montres_;
    int nombre_de_dessins_ = 0;
    glissement_vue glissement_;
    bool lot_utilise_ = false;
    couleur marqueur_ = rgb(2, 1, 255);
    bool en_dessin_ = false;
};

} // namespace ondavia
