// The screen image of a diagram: an image of exactly W × H pixels in a scroll box, which
// passes the mouse to its window and keeps the scroll positions across redraws.
#pragma once

#include "draw/units.hpp"

#include "groups/group_colours.hpp"

#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QLabel;

namespace ondavia {

// The widget that shows the image and reports the mouse in image pixels.
class image_dessin : public QWidget {
    Q_OBJECT
  public:
    explicit image_dessin(QWidget* parent = nullptr);
    void definit_image(QImage image);
    QImage& image() { return image_; }

  signals:
    void souris_enfoncee(QMouseEvent* evenement);
    void souris_deplacee(QMouseEvent* evenement);
    void souris_lachee(QMouseEvent* evenement);

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

  private:
    QImage image_;
};

// The scroll box holding the image, centred when smaller than the box.
class vue_dessin : public QScrollArea {
    Q_OBJECT
  public:
    explicit vue_dessin(QWidget* parent = nullptr);
    image_dessin& image() { return *image_; }
    // Shows a new image, the scroll positions kept as they were.
    void montre(QImage image);
    // Scrolls by (dx, dy) pixels.
    void defile(int dx, int dy);
    // The small panels over the view: the label panel near the cursor and the analysis panel
    // at the bottom right.
    QLabel& panneau_etiquette() { return *panneau_etiquette_; }
    QLabel& panneau_analyse() { return *panneau_analyse_; }
    void montre_panneau_analyse(const QString& texte);

  signals:
    // A turn of the wheel over the view; the receiver accepts it to keep the view from
    // scrolling.
    void molette(QWheelEvent* evenement);

  protected:
    void wheelEvent(QWheelEvent* evenement) override;

  private:
    image_dessin* image_ = nullptr;
    QLabel* panneau_etiquette_ = nullptr;
    QLabel* panneau_analyse_ = nullptr;
};

// What a diagram window does on the keys every diagram window shares.
struct actions_clavier_dessin {
    std::function<void()> ferme;      // Escape
    std::function<void(bool)> zoom;   // PageUp (false: larger), PageDown (true: smaller)
    std::function<void()> redessine;  // F4
};

// Escape closes, PageUp and PageDown zoom, F4 redraws, Alt + arrows scroll the view by 10
// pixels. True when the key was one of them (the window then takes it no further).
bool traite_touche_dessin(const QKeyEvent& touche, vue_dessin& vue, const actions_clavier_dessin& actions);

// The same keys as window shortcuts of `fenetre`, so that they act wherever the focus is in it.
void installe_raccourcis_dessin(QWidget& fenetre, vue_dessin& vue, const actions_clavier_dessin& actions);

// Shows the notices of a drawing pass in one message box after painting, but not again while
// they are those already shown (`deja_montres`, updated): a redraw does not repeat them.
void montre_avis_nouveaux(const std::vector<std::string>& avis, std::vector<std::string>& deja_montres);

// Scrolling a drawing's view by dragging it with the left button held.
class glissement_vue {
  public:
    // A left button pressed starts a drag; other buttons do nothing.
    void commence(const QMouseEvent& e);
    // While the drag lasts and the left button is held, scrolls by the mouse's move since the
    // last event, in the steps of a drawing `largeur_dessin` pixels wide. True when it scrolled.
    bool deplace(const QMouseEvent& e, vue_dessin& vue, int largeur_dessin);
    void arrete() { actif_ = false; }
    bool actif() const { return actif_; }

  private:
    bool actif_ = false;
    QPoint dernier_; // the last position, in screen coordinates
};

// The starting drawing size on the primary screen (taille_initiale of its height; 1000
// pixels high without a screen).
taille_dessin taille_initiale_ecran();
// The shared drawing size, given the starting size when no window has set it yet.
taille_dessin& taille_partagee_prete();

// The zoom a turn of the wheel asks when the wheel zoom is on: true to make the drawing
// smaller (wheel down), false larger; the event is then accepted so that the view does not
// scroll. None when the wheel zoom is off or the wheel did not turn.
std::optional<bool> zoom_de_molette(QWheelEvent& e, bool zoom_molette);

// The batch assignment tool: paints a disc of 10 drawing units in the selection marker colour
// at the pixel `p` of the screen image (a drawing `largeur_dessin` pixels wide) and returns
// the colour the image then holds there (the marker, as the image stores it); none outside
// the image or without one.
std::optional<couleur> peint_marque_lot(image_dessin& image, int x, int y, int largeur_dessin);
// The colour of pixel (x, y) of the image; none outside it.
std::optional<couleur> couleur_du_pixel(const QImage& image, int x, int y);

} // namespace ondavia
