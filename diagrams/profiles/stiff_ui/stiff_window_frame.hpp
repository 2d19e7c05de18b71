// What the Stiff and Stabler windows share: the screen view at the drawing size of their
// page format, the buttons (Valider, Tableau, zoom, Presse papier, Enregistrer l'image), the
// keys of every diagram window, scrolling with the left button held, the export window
// opened with the diagram's key, and the notices shown after painting.
#pragma once

#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "draw/units.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QWheelEvent;

namespace ondavia {

class fenetre_export;
class vue_dessin;

// The size of the latest Stiff or Stabler pass on screen: the width of their exports follows
// its proportions. Empty until one of them has drawn.
std::optional<taille_dessin>& derniere_taille_stiff_stabler();

class fenetre_dessin_stiff : public QWidget {
    Q_OBJECT
  public:
    // `cle_export`: "Stiff" or "Stadler". `exportation` may be null (no clipboard or file then);
    // `zoom_molette` (may be empty) tells whether the wheel zooms.
    fenetre_dessin_stiff(std::string cle_export, fenetre_export* exportation,
                         std::function<bool()> zoom_molette, QWidget* parent = nullptr);
    ~fenetre_dessin_stiff() override;

    // Reads the boxes (a refused typed value shows its message and the box takes back the
    // value in force), then draws on screen (mode "E") at the shared drawing size, the
    // scroll positions kept; the notices of the pass are shown once painting is over.
    void redessine();
    // Zoom in (true) or out; a refused zoom beeps. Returns whether the size changed.
    bool zoom(bool avant);
    // Sets the shared drawing size from the page format and the initial size, then redraws.
    void applique_format();
    // Shows the window in front: the format applied and the diagram drawn.
    void montre();
    void presse_papier();
    void enregistre_image();

    // The initial drawing size (restored by "Tableau", Escape and closing).
    taille_dessin taille_de_depart() const { return depart_; }
    void definit_taille_de_depart(taille_dessin t) { depart_ = t; }

    // For the main window and tests.
    vue_dessin& vue() { return *vue_; }
    QPushButton& bouton(const char* nom);
    const std::vector<std::string>& derniers_avis() const { return derniers_avis_; }
    int nombre_de_dessins() const { return nombre_de_dessins_; }

  signals:
    // Escape, "Tableau" or closing: the main window is enabled and focused again.
    void retour_tableau();

  protected:
    // The option panel shown on the right, in a scroll area.
    void definit_panneau(QWidget* panneau);
    // Reads the settings from the boxes before a pass; a refusal comes back as its message.
    virtual std::string lit_options() = 0;
    // The page format of the settings in force.
    virtual format_profil format() const = 0;
    // Draws the diagram on `c` at its size in `mode`, from copies of the settings when
    // `ecran` is false (an export leaves the screen's records alone); returns the notices.
    virtual std::vector<std::string> dessine(canevas& c, mode_passe mode, bool ecran) = 0;
    // After a screen pass (the Stiff window shows "valeurs lues").
    virtual void apres_dessin() {}

    void keyPressEvent(QKeyEvent* evenement) override;
    // Escape, zoom, F4 and the scrolling keys of this window.
    actions_clavier_dessin actions_clavier();
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void exporte(mode_passe mode);
    void souris_enfoncee(QMouseEvent* e);
    void souris_deplacee(QMouseEvent* e);
    void molette(QWheelEvent* e);
    void montre_avis(const std::vector<std::string>& avis);

    std::string cle_;
    fenetre_export* export_ = nullptr;
    std::function<bool()> zoom_molette_;
    taille_dessin depart_;
    vue_dessin* vue_ = nullptr;
    QScrollArea* defile_options_ = nullptr;
    std::vector<std::pair<const char*, QPushButton*>> boutons_;
    std::vector<std::string> derniers_avis_;
    std::vector<std::string> avis_montres_;
    int nombre_de_dessins_ = 0;
    bool en_dessin_ = false;
    glissement_vue glissement_;
};

} // namespace ondavia
