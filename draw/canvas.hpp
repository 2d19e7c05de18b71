// The plot canvas: the abstract 2-D surface on which every diagram is drawn, with its pen,
// brush, font and text alignment. Back ends: draw/qt (screen, raster and vector files) and
// the recording canvas of this folder.
#pragma once

#include "groups/group_colours.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

struct point_pixel {
    int x = 0;
    int y = 0;
    bool operator==(const point_pixel&) const = default;
};

// A rectangle from (gauche, haut) to (droite, bas) in pixels; the right and bottom edges are
// outside it, as on a Windows device context.
struct rectangle_pixel {
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;
    bool operator==(const rectangle_pixel&) const = default;
};

enum class style_trait { plein, tirets, points, tiret_point, tiret_point_point };

// How the pen and the brush meet what is already drawn: copy paints over it; masque keeps
// the bitwise AND of both colours (overlapping unfilled symbols show through each other);
// ou_exclusif combines by XOR (a mark drawn twice disappears).
enum class mode_melange { copie, masque, ou_exclusif };

struct stylo {
    couleur teinte = rgb(0, 0, 0);
    int largeur = 1; // pixels; 0 draws as 1
    style_trait style = style_trait::plein;
    mode_melange melange = mode_melange::copie;
    bool operator==(const stylo&) const = default;
};

struct pinceau {
    couleur teinte = rgb(255, 255, 255);
    bool vide = false; // clear brush: interiors are not painted, text background transparent
    bool operator==(const pinceau&) const = default;
};

// A font. The height is the pixel height of a line of text (ascent plus descent), at the fixed
// resolution of 96 pixels per inch; the angle turns the text counter-clockwise, in tenths of
// a degree.
struct police {
    std::string nom = "Arial";
    int hauteur = 16;
    bool gras = false;
    couleur teinte = rgb(0, 0, 0);
    int angle = 0;
    bool operator==(const police&) const = default;
};

enum class alignement_horizontal { gauche, centre, droite };
enum class alignement_vertical { haut, ligne_de_base, bas };

struct alignement_texte {
    alignement_horizontal horizontal = alignement_horizontal::gauche;
    alignement_vertical vertical = alignement_vertical::haut;
    bool operator==(const alignement_texte&) const = default;
};

// Every drawing operation of the diagrams. The state (pen, brush, font, alignment, current
// point) lives here; a back end reads it when it draws. Coordinates are pixels of the
// canvas, y growing downward. A back end that records device-context objects (a GDI
// metafile) compares the state of each call with the objects it last selected.
class canevas {
  public:
    virtual ~canevas() = default;

    // Size of the drawing surface in pixels.
    virtual int largeur() const = 0;
    virtual int hauteur() const = 0;

    void choisit_stylo(const stylo& s) { stylo_ = s; }
    void choisit_pinceau(const pinceau& p) { pinceau_ = p; }
    // Setting a brush colour makes a clear brush solid again.
    void couleur_pinceau(couleur c) {
        pinceau_.teinte = c;
        pinceau_.vide = false;
    }
    void choisit_police(const police& p) { police_ = p; }
    void choisit_alignement(const alignement_texte& a) { alignement_ = a; }
    stylo& stylo_courant() { return stylo_; }
    pinceau& pinceau_courant() { return pinceau_; }
    police& police_courante() { return police_; }
    const stylo& stylo_courant() const { return stylo_; }
    const pinceau& pinceau_courant() const { return pinceau_; }
    const police& police_courante() const { return police_; }
    const alignement_texte& alignement() const { return alignement_; }
    point_pixel point_courant() const { return courant_; }

    // Fills the rectangle with the brush colour, without outline (even with a clear brush).
    virtual void remplit_rectangle(const rectangle_pixel& r) = 0;
    // Outline with the pen, interior with the brush.
    virtual void rectangle(const rectangle_pixel& r) = 0;
    // The ellipse inscribed in the bounding box, outline with the pen, interior with the brush.
    virtual void ellipse(const rectangle_pixel& boite) = 0;
    // Closed polygon through the points; fewer than two points draw nothing.
    virtual void polygone(const std::vector<point_pixel>& sommets) = 0;
    // Moves the current point without drawing.
    void deplace_vers(int x, int y);
    // Segment from the current point, which then moves to (x, y); a zero-length segment
    // paints a dot as wide as the pen.
    void trace_vers(int x, int y);
    // One line of text at the reference point (x, y), placed by the text alignment and
    // turned by the font's angle. Opaque background in the brush colour when the brush is
    // solid. UTF-8.
    virtual void ecrit_texte(int x, int y, std::string_view texte) = 0;
    // One line of text in the rectangle, aligned horizontally as asked (the vertical
    // alignment is always the top of the rectangle). Not clipped.
    virtual void ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                                       alignement_horizontal horizontal) = 0;
    // Size of a line of text in the current font, in pixels (unturned).
    virtual int largeur_texte(std::string_view texte) = 0;
    virtual int hauteur_texte(std::string_view texte) = 0;
    // Colour of one pixel of the drawing so far; none outside the surface or on a surface
    // that keeps no pixels (vector files, recording).
    virtual std::optional<couleur> lit_pixel(int x, int y) = 0;

  protected:
    // A straight segment with the current pen.
    virtual void segment(point_pixel de, point_pixel a) = 0;
    // The current point moved without drawing (for back ends that record it).
    virtual void deplacement(point_pixel) {}

  private:
    stylo stylo_;
    pinceau pinceau_;
    police police_;
    alignement_texte alignement_;
    point_pixel courant_;
};

} // namespace ondavia
