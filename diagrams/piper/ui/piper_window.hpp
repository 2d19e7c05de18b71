// The Piper window: the diagram of the document's analyses at the shared drawing size in a
// scroll box, its option panel, the group style table, zoom, the mouse tools (drag to
// scroll, move the legend, move labels, batch group painting, point information) and the
// clipboard and file buttons of the export window.
#pragma once

#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/piper/piper_drawing.hpp"
#include "diagrams/piper/ternary_surfaces.hpp"
#include "draw/units.hpp"
#include "io/document.hpp"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QButtonGroup;
class QMouseEvent;
class QWheelEvent;
class QVBoxLayout;
class QSplitter;

namespace ondavia {

class fenetre_choix_groupe;
class fenetre_export;
class options_piper;
class tableau_styles;
class vue_dessin;
class image_dessin;

// What the window needs from the program; the references must outlive the window.
struct liens_piper {
    document_ondavia& document;
    const table_especes& especes;
    // The data was modified (titles, styles, moved labels, legend).
    std::function<void()> modifie;
    // The main window's "Zoom par molette".
    std::function<bool()> zoom_molette;
    // Makes an analysis (1..N) the current row of the analysis table.
    std::function<void(int)> analyse_courante;
    // Texts of the water types (messages 898..933 of the catalogue in force).
    std::function<std::vector<std::string>()> types_eau;
};

enum class outil_piper { dessin = 0, legende = 1, etiquette = 2, lot = 3 };

// The ternary view's panel and what the window asks of it; every function may be empty.
struct liens_ternaire {
    QWidget* panneau = nullptr;
    // Before each pass in the view "Ternaire": the set-up (`zones`) and its drawing settings.
    std::function<void(reglages_fenetre_piper&)> avant_dessin;
    // A click on the drawing in drawing units, with its button and modifiers; true when the
    // panel used it (the window's own tool then ignores it).
    std::function<bool(int x, int y, Qt::MouseButton, Qt::KeyboardModifiers)> clic;
    // The view "Ternaire" was chosen, or left for another.
    std::function<void()> vue_choisie;
    std::function<void()> vue_quittee;
    // After each pass: the settings the window used (the panel mirrors a few of them).
    std::function<void(const reglages_fenetre_piper&)> reglages_montres;
};

class fenetre_piper : public QWidget {
    Q_OBJECT
  public:
    // `exportation` and `choix` may be null (no clipboard, file or group choice then).
    fenetre_piper(liens_piper liens, fenetre_export* exportation, fenetre_choix_groupe* choix,
                  QWidget* parent = nullptr);
    ~fenetre_piper() override;

    // Rebuilds the screen view and draws (mode "E"): the options read from their boxes, the
    // scroll positions kept, the notices shown when they differ from the last ones shown.
    void redessine();
    // Zoom in (true) or out; a refused zoom beeps and does not redraw. Returns whether the
    // size changed.
    bool zoom(bool avant);
    // The document was replaced (a file read): titles and styles from it, then a redraw.
    void relit_document();

    // "Presse papier" and "Enregistrer l'image".
    void presse_papier();
    void enregistre_image();
    // The second "Déplacement des étiquettes" button: after the confirmation (message 752)
    // every moved label goes back beside its point.
    void remet_etiquettes();
    void choisit_outil(outil_piper outil);
    outil_piper outil() const { return outil_; }

    // The ternary view's panel, shown in place of the arrangement groups while the view
    // "Ternaire" is chosen.
    void definit_panneau_ternaire(liens_ternaire liens);
    QWidget& emplacement_ternaire() { return *emplacement_ternaire_; }
    // Settings that the ternary panel changed: `change` writes them into the window's settings,
    // which its boxes then show, and the diagram is redrawn.
    void change_reglages(const std::function<void(reglages_fenetre_piper&)>& change);
    // Dots of the ternary panel's scans painted on the screen image (positions in drawing
    // units), each diametre_point_balayage pixels wide.
    void peint_points(const points_balayage& points);
    // The last mouse position in drawing units (for the ternary editor).
    point_pixel derniere_position() const { return derniere_position_; }

    // For the main window and tests.
    const reglages_fenetre_piper& reglages() const { return reglages_; }
    options_piper& options() { return *options_; }
    tableau_styles& styles() { return *styles_; }
    vue_dessin& vue() { return *vue_; }
    image_dessin& image();
    const std::vector<std::string>& derniers_avis() const { return derniers_avis_; }
    int nombre_de_dessins() const { return nombre_de_dessins_; }
    QPushButton& bouton(const char* nom);

  signals:
    // Escape, "Tableau" or closing: the main window is enabled and focused again.
    void retour_tableau();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    // Escape, zoom, F4 and the scrolling keys of this window.
    actions_clavier_dessin actions_clavier();
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void construit_boutons(QVBoxLayout* colonne);
    // Opens the export window for the clipboard or a file, drawing on a copy of the records.
    void exporte(mode_passe mode);
    void souris_enfoncee(QMouseEvent* e);
    void souris_deplacee(QMouseEvent* e);
    void souris_lachee(QMouseEvent* e);
    void molette(QWheelEvent* e);
    void peint_lot(point_pixel p);
    void clic_droit(point_pixel p);
    void styles_quittes();
    void vue_choisie(vue_piper vue);
    void montre_avis(const std::vector<std::string>& avis);

    liens_piper liens_;
    fenetre_export* export_ = nullptr;
    fenetre_choix_groupe* choix_ = nullptr;
    reglages_fenetre_piper reglages_;
    options_piper* options_ = nullptr;
    tableau_styles* styles_ = nullptr;
    vue_dessin* vue_ = nullptr;
    QWidget* emplacement_ternaire_ = nullptr; // the pane shown in the view "Ternaire"
    QWidget* hote_ternaire_ = nullptr;        // the panel's parent inside that pane
    QSplitter* partage_ = nullptr;             // options, ternary pane, style table
    liens_ternaire ternaire_;
    vue_piper vue_montree_ = vue_piper::globale;
    QButtonGroup* outils_ = nullptr;
    std::vector<std::pair<const char*, QPushButton*>> boutons_;
    outil_piper outil_ = outil_piper::dessin;
    std::vector<std::string> derniers_avis_;
    std::vector<std::string> avis_montres_;
    int nombre_de_dessins_ = 0;
    // Mouse state: the drag of the view, whether the mouse moved, the label picked at the press.
    glissement_vue glissement_;
    bool bouge_ = false;
    struct etiquette_prise {
        char figure = 'C';
        int ligne = 0;
    };
    std::optional<etiquette_prise> etiquette_;
    bool lot_utilise_ = false;
    couleur marqueur_ = rgb(2, 1, 255);
    point_pixel derniere_position_;
    bool en_dessin_ = false;
};

} // namespace ondavia
