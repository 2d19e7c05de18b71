// Drawing units (thousandths of the drawing width), the shared drawing size and its zoom.
#pragma once

namespace ondavia {

// u units of a drawing W pixels wide: u × W div 1000 pixels, truncated toward zero and held
// within the range of int.
int vers_pixels(long long unites, int largeur_dessin);
// p pixels of a drawing W pixels wide: p × 1000 div W units; 0 when W is 0 or less.
int vers_unites(long long pixels, int largeur_dessin);

// The drawing size (W, H) in pixels shared by the diagram windows.
struct taille_dessin {
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const taille_dessin&) const = default;
};

// The size a diagram window starts with: square, screen height × 27 div 30.
taille_dessin taille_initiale(int hauteur_ecran);

// Limits of the zoom, in pixels.
inline constexpr int zoom_maximum = 2500;
inline constexpr int zoom_minimum = 150;

// Zoom in: both sides × 12 div 10. Refused (size unchanged, false) when either new side would
// exceed 2500 pixels or would not grow.
bool zoom_avant(taille_dessin& t);
// Zoom out: both sides × 10 div 12. Refused (size unchanged, false) when W is 150 pixels or
// less, or when H would become less than 1.
bool zoom_arriere(taille_dessin& t);
// Zooms out until H ≤ window height − 40 or a zoom out is refused; true when the size changed.
bool ajuste_a_la_fenetre(taille_dessin& t, int hauteur_fenetre);

// Change of a scroll position for a mouse displacement of `delta` pixels while dragging a
// diagram with the left button held: −(delta × 1000 div W) × 2 div 3; 0 when W is 0 or less.
int pas_defilement(int delta, int largeur);

} // namespace ondavia
