// The GDI record model shared by the EMF and WMF writers: device-context objects (pens,
// brushes, fonts), state changes and drawing primitives, in the order a metafile plays them.
#pragma once

#include "draw/canvas.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ondavia {

// Pen styles, raster operations, background modes and text alignment flags with the values
// GDI gives them (the same in both file formats).
namespace gdi {
inline constexpr int ps_solid = 0, ps_dash = 1, ps_dot = 2, ps_dashdot = 3, ps_dashdotdot = 4,
                     ps_null = 5;
inline constexpr int bs_solid = 0, bs_null = 1;
inline constexpr int r2_xorpen = 7, r2_maskpen = 9, r2_copypen = 13;
inline constexpr int transparent = 1, opaque = 2;
inline constexpr int ta_left = 0, ta_right = 2, ta_center = 6, ta_top = 0, ta_bottom = 8,
                     ta_baseline = 24;
inline constexpr int fw_normal = 400, fw_bold = 700;
} // namespace gdi

struct stylo_gdi {
    couleur teinte = rgb(0, 0, 0);
    int largeur = 1;           // pixels, at least 1
    int style = gdi::ps_solid; // gdi::ps_*
    bool operator==(const stylo_gdi&) const = default;
};

struct pinceau_gdi {
    couleur teinte = rgb(255, 255, 255);
    int style = gdi::bs_solid; // gdi::bs_*
    bool operator==(const pinceau_gdi&) const = default;
};

// A logical font: `hauteur` is positive, the height of the character cell (ascent plus
// descent), as the canvas's fonts; `angle` is both escapement and orientation, in tenths of
// a degree counter-clockwise.
struct police_gdi {
    std::string nom = "Arial"; // UTF-8
    int hauteur = 16;
    int poids = gdi::fw_normal;
    int angle = 0;
    bool operator==(const police_gdi&) const = default;
};

// Object slots: a created object takes the lowest free slot of the object table (WMF's rule;
// EMF handles are slot + 1, handle 0 being the metafile itself).
struct cree_stylo {
    int objet;
    stylo_gdi stylo;
};
struct cree_pinceau {
    int objet;
    pinceau_gdi pinceau;
};
struct cree_police {
    int objet;
    police_gdi police;
};
struct selectionne_objet {
    int objet;
};
struct supprime_objet {
    int objet;
};
struct fixe_rop2 {
    int mode; // gdi::r2_*
};
struct fixe_alignement_texte {
    int drapeaux; // gdi::ta_*
};
struct fixe_couleur_texte {
    couleur teinte;
};
struct fixe_couleur_fond {
    couleur teinte;
};
struct fixe_mode_fond {
    int mode; // gdi::transparent or gdi::opaque
};
// Device-context rectangle: the right and bottom edges are outside the outline.
struct trace_rectangle {
    rectangle_pixel r;
};
struct trace_ellipse {
    rectangle_pixel boite;
};
struct trace_polygone {
    std::vector<point_pixel> sommets;
};
struct deplace_point {
    point_pixel p;
};
struct trace_ligne_vers {
    point_pixel p;
};
// One line of text at the reference point; one advance (pixels) per character.
struct ecrit_texte_gdi {
    point_pixel p;
    std::u32string caracteres;
    std::vector<int> avances;
};

using enregistrement_gdi =
    std::variant<cree_stylo, cree_pinceau, cree_police, selectionne_objet, supprime_objet,
                 fixe_rop2, fixe_alignement_texte, fixe_couleur_texte, fixe_couleur_fond,
                 fixe_mode_fond, trace_rectangle, trace_ellipse, trace_polygone, deplace_point,
                 trace_ligne_vers, ecrit_texte_gdi>;

// A whole drawing as GDI records, on a surface of largeur × hauteur pixels at 96 dpi.
struct metafichier_gdi {
    int largeur = 0;
    int hauteur = 0;
    std::vector<enregistrement_gdi> enregistrements;
    int objets_max = 0; // most objects alive at once (size of the object table)
};

// The character of a UTF-8 text that starts at byte i, and i moved past it; a broken
// sequence gives U+FFFD for its first byte.
char32_t caractere_suivant(std::string_view texte, std::size_t& i);

// The characters of a UTF-8 text; a broken sequence gives U+FFFD for its first byte.
std::u32string caracteres_utf8(std::string_view texte);

// The text in UTF-16 (surrogate pairs above U+FFFF).
std::u16string en_utf16(const std::u32string& texte);

// A colour as a GDI COLORREF (0x00bbggrr).
inline std::uint32_t colorref(couleur c) {
    return static_cast<std::uint32_t>(rouge(c)) | static_cast<std::uint32_t>(vert(c)) << 8 |
           static_cast<std::uint32_t>(bleu(c)) << 16;
}

} // namespace ondavia
