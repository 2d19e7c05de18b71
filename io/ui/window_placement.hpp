// Windows on small screens: a window opens no larger than the available area of its screen,
// its frame and title bar included, and inside that area.
#pragma once

#include <QScrollArea>
#include <QSize>

class QWidget;

namespace ondavia {

// The largest size of `fenetre`'s client area on its screen: the available area (without
// the desktop's panels) less the window frame, taken from the window once it has been shown
// and otherwise an allowance for a usual title bar and border.
QSize taille_cliente_maximale(const QWidget& fenetre);

// Resizes `fenetre` to `voulue`, held within taille_cliente_maximale, and moves it so that
// its frame lies inside the available area (centred there when `centre`). A window whose
// minimum size is larger keeps its minimum: give it scroll areas rather than minimums.
void place_dans_l_ecran(QWidget& fenetre, QSize voulue, bool centre = true);

// A scroll area around `contenu`, which it resizes to its own width and height when there is
// room: a window built on it opens at the natural size of its content (a plain QScrollArea
// caps its size hint at a few hundred pixels) and scrolls only when the screen is smaller.
// No frame; the vertical scroll bar's width is counted in, so that it never hides a column.
// With verticale_seulement, the area never scrolls sideways: its minimum width follows the
// content's, whatever the content shows or hides later.
class zone_defilante : public QScrollArea {
  public:
    explicit zone_defilante(QWidget* contenu, QWidget* parent = nullptr, bool verticale_seulement = false);
    QSize sizeHint() const override;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    int largeur_barre() const;
    void suit_le_contenu();
    bool verticale_seulement_ = false;
};

} // namespace ondavia
