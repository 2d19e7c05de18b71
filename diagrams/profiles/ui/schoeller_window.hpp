// The Schoeller-Berkaloff window: the diagram of the analyses marked in the `Schoeller` column
// at the shared drawing size in a scroll box, its option panel, the style table of the 25
// slots, zoom, the mouse (drag to scroll, click to pick a profile) and the clipboard and file
// buttons of the export window.
#pragma once

#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "draw/units.hpp"
#include "io/document.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QGridLayout;
class QMouseEvent;
class QPushButton;
class QWheelEvent;

namespace ondavia {

class fenetre_export;
class image_dessin;
class options_schoeller;
class tableau_styles_schoeller;
class vue_dessin;

// What the window needs from the program; the references must outlive the window.
struct liens_schoeller {
    document_ondavia& document;
    const table_especes& especes;
    // The data was modified (title, style table).
    std::function<void()> modifie;
    // The main window's "Zoom par molette".
    std::function<bool()> zoom_molette;
    // Makes an analysis (1..N) the current row of the analysis table.
    std::function<void(int)> analyse_courante;
};

class fenetre_schoeller : public QWidget {
    Q_OBJECT
  public:
    // `exportation` may be null (no clipboard or file output then).
    fenetre_schoeller(liens_schoeller liens, fenetre_export* exportation, QWidget* parent = nullptr);
    ~fenetre_schoeller() override;

    // Rebuilds the screen view and draws (mode "E") with the settings of the option panel,
    // the scroll positions kept; then shows the "Max." and "Min." values and the pass's
    // notices (when they differ from the last ones shown).
    void redessine();
    // "Valider" and F4: the scale boxes are taken (a refused pair keeps the scale in force
    // and shows its message), then the diagram is redrawn.
    void valide();
    // Zoom in (true) or out; a refused zoom beeps and does not redraw.
    bool zoom(bool avant);
    // The window comes in front, or the document was replaced: title and style table from
    // the document, slots rebuilt from the `Schoeller` column by the redraw.
    void relit_document();

    // "Presse papier" and "Enregistrer l'image": the export window with the key "Schoeller".
    void presse_papier();
    void enregistre_image();
    // A click on the drawing at the pixel (x, y): picks a slot as the pass placed it, shows
    // its analysis in the panel and highlights its profile; a click on nothing clears both.
    // Returns the slot picked (0 for none).
    int choisit(int x, int y);

    // For the main window and tests.
    const reglages_fenetre_schoeller& reglages() const;
    options_schoeller& options() { return *options_; }
    tableau_styles_schoeller& styles() { return *styles_; }
    vue_dessin& vue() { return *vue_; }
    image_dessin& image();
    const avis_schoeller& derniere_passe() const { return passe_; }
    const std::vector<std::string>& derniers_avis() const { return passe_.messages; }
    int nombre_de_dessins() const { return nombre_de_dessins_; }
    int place_en_surbrillance() const { return surbrillance_; }
    QPushButton& bouton(const char* nom);

  signals:
    // Escape, "Tableau" or closing: the main window is enabled and focused again.
    void retour_tableau();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    // Escape, zoom, F4 and the scrolling keys of this window.
    actions_clavier_dessin actions_clavier();
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void construit_boutons(QGridLayout* grille);
    void exporte(mode_passe mode);
    void souris_enfoncee(QMouseEvent* e);
    void souris_deplacee(QMouseEvent* e);
    void souris_lachee(QMouseEvent* e);
    void molette(QWheelEvent* e);
    void bascule_surbrillance(int place);
    void montre_avis(const std::vector<std::string>& avis);

    liens_schoeller liens_;
    fenetre_export* export_ = nullptr;
    options_schoeller* options_ = nullptr;
    tableau_styles_schoeller* styles_ = nullptr;
    vue_dessin* vue_ = nullptr;
    std::vector<std::pair<const char*, QPushButton*>> boutons_;
    avis_schoeller passe_;
    std::vector<std::string> avis_montres_;
    int nombre_de_dessins_ = 0;
    int surbrillance_ = 0; // the slot highlighted on the screen image, 0 for none
    glissement_vue glissement_;
    bool en_dessin_ = false;
};

} // namespace ondavia
