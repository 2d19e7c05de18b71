// The texts of the XY diagram around its box.
#include "diagrams/xy/xy_titles.hpp"

#include "core/utf8_text.hpp"
#include "draw/label.hpp"
#include "draw/units.hpp"

#include <algorithm>
#include <cctype>

namespace ondavia {

namespace {

// Keeps the current font name and replaces only its height, weight and colour. The height is
// converted from drawing units by the canvas width. The angle is reset to 0.
void choisit_hauteur(canevas& c, int hauteur, bool gras, couleur teinte) {
    police f = c.police_courante();
    f.hauteur = vers_pixels(hauteur, c.largeur());
    f.gras = gras;
    f.teinte = teinte;
    f.angle = 0;
    c.choisit_police(f);
}

// Text in the rectangle from (x, y) drawing units to the canvas's bottom right, transparent.
void dans_rectangle(canevas& c, int x, int y, int droite_px, const std::string& texte, alignement_horizontal a) {
    if (texte.empty()) return;
    const int W = c.largeur();
    // The current brush is saved and a clear brush is selected so the text background stays
    // transparent. The saved brush is restored afterwards.
    const pinceau avant = c.pinceau_courant();
    c.choisit_pinceau({rgb(255, 255, 255), true});
    // The left and top come in drawing units, while the right edge is already in pixels. The
    // bottom is the canvas height.
    c.ecrit_texte_rectangle({vers_pixels(x, W), vers_pixels(y, W), droite_px, c.hauteur()}, texte, a);
    c.choisit_pinceau(avant);
}

// A piece written by the label routine (opaque), turned by `angle` tenths of a degree.
void piece(canevas& c, int x, int y, const std::string& texte, int hauteur, bool gras, couleur teinte, int angle) {
    if (texte.empty()) return;
    // The font is set here, so callers need not select the height first.
    choisit_hauteur(c, hauteur, gras, teinte);
    const int W = c.largeur();
    dessine_etiquette(c, vers_pixels(x, W), vers_pixels(y, W), texte, mode_melange::copie, true, teinte, angle);
}

// Counts characters, not bytes, so a multi-byte character such as δ or é counts as one.
int longueur(const std::string& t) { return static_cast<int>(nombre_caracteres(t)); }

// A title in the δ form: "d" + the isotope's mass number + its element ("d18O", "d2H", "d13C").
bool titre_isotope(const std::string& t) {
    // Needs at least three bytes: "d18O" and "d2H" pass, while "d2" (too short) and "dx1" (no
    // digit second) do not.
    return t.size() >= 3 && t[0] == 'd' && std::isdigit(static_cast<unsigned char>(t[1]));
}

// The δ pieces of a title: δ, the mass number (half height), the element, ‰, what follows the
// first "%".
struct pieces_delta {
    std::string masse, element, suite;
};

// Traced on "d18O%xyz": the digits after 'd' give masse "18", the letters after them give element
// "O", and everything after the first '%' gives suite "xyz". A mass of "2" is padded to "  2".
pieces_delta decoupe_delta(const std::string& t) {
    pieces_delta p;
    std::size_t i = 1;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    p.masse = t.substr(1, i - 1);
    if (p.masse == "2") p.masse = "  2";
    const std::size_t j = i;
    while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
    p.element = t.substr(j, i - j);
    const std::size_t pour = t.find('%');
    if (pour != std::string::npos) p.suite = t.substr(pour + 1);
    return p;
}

void titre_delta(canevas& c, const std::string& t, bool vertical, int h, bool gras, couleur teinte) {
    const int angle = vertical ? 900 : 0;
    // A title not in δ form is written whole: centred under the box for X, or turned at (5, 550)
    // for Y.
    if (!titre_isotope(t)) {
        choisit_hauteur(c, h, gras, teinte);
        if (vertical) piece(c, 5, 550, t, h, gras, teinte, angle);
        else dans_rectangle(c, 0, 940, c.largeur(), t, alignement_horizontal::centre);
        return;
    }
    const pieces_delta p = decoupe_delta(t);
    // The pieces follow one another from 430 (X) or up from 550 (Y), each as wide as its text
    // in the font in force; the smaller ones sit lower (X) or further right (Y).
    static constexpr int decalage[5] = {0, 0, 0, 12, 12};
    const std::string textes[5] = {"δ", p.masse, p.element, "‰", p.suite};
    // With h = 42, δ and the element are drawn at 42, the mass number at 21, and ‰ and the suffix
    // at 28.
    const int hauteurs[5] = {h, h / 2, h, h * 2 / 3, h * 2 / 3};
    int le_long = vertical ? 550 : 430;
    for (int k = 0; k < 5; ++k) {
        if (textes[k].empty()) continue;
        const int x = vertical ? 5 + decalage[k] : le_long, y = vertical ? le_long : 935 + decalage[k];
        piece(c, x, y, textes[k], hauteurs[k], gras, teinte, angle);
        // The width is measured in the piece's own height, then converted back to drawing units.
        // This lets the next piece start where this one ends.
        choisit_hauteur(c, hauteurs[k], gras, teinte);
        const int largeur = vers_unites(c.largeur_texte(textes[k]), c.largeur());
        // On Y the position decreases, so the pieces climb up the turned title because y grows
        // downward.
        le_long += vertical ? -largeur : largeur;
    }
}

} // namespace

void dessine_textes_haut(canevas& c, const reglages_fenetre_xy& r, couleur teinte) {
    // The size is clamped to 0–1000 and then taken at two thirds: a title size of 42 gives 28.
    const int h = std::clamp(r.taille_titre, 0, 1000) * 2 / 3;
    if (r.regression.panneau && r.regression.titre && !r.titre_regression.empty()) {
        choisit_hauteur(c, h, r.gras, teinte);
        // The right edge sits 10 pixels inside the canvas width, and the top sits 10 drawing units
        // down.
        dans_rectangle(c, 0, 10, c.largeur() - 10, r.titre_regression, alignement_horizontal::droite);
    }
    if (r.mode_a_x_b && r.reference.texte_visible && !r.texte_a_x_b.empty()) {
        choisit_hauteur(c, h, r.gras, teinte);
        const pinceau avant = c.pinceau_courant();
        c.choisit_pinceau({rgb(255, 255, 255), true});
        // The left edge is 10 pixels, not drawing units, while the top is 10 drawing units.
        c.ecrit_texte_rectangle({10, vers_pixels(10, c.largeur()), c.largeur(), c.hauteur()}, r.texte_a_x_b,
                                alignement_horizontal::gauche);
        c.choisit_pinceau(avant);
    }
}

bool titres_delta(const reglages_fenetre_xy& r, const std::string& titre_x, const std::string& titre_y) {
    // Any isotope preset forces the δ path even for plain titles, which titre_delta then writes
    // whole.
    return r.preset != preset_isotopes::autres || titre_isotope(titre_x) || titre_isotope(titre_y);
}

std::string libelle_unite_axe(const reglages_fenetre_xy& r, int rang, const std::string& colonne) {
    const auto& l = libelles_unites();
    // A rank outside the label list gives an empty label.
    std::string t = rang >= 0 && rang < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(rang)] : std::string();
    // " %" is appended only in mg/L mode, and only for these two columns.
    if (r.unite == unite_xy::mg && (colonne == "Ca+Mg-Na-K" || colonne == "HCO3+CO3-Cl-SO4")) t += " %";
    return t;
}

void dessine_titres_axes(canevas& c, const reglages_fenetre_xy& r, const std::string& titre_x,
                         const std::string& titre_y, const std::string& colonne_x, const std::string& colonne_y,
                         couleur teinte) {
    const int h = std::clamp(r.taille_titre, 0, 1000);
    if (titres_delta(r, titre_x, titre_y)) {
        titre_delta(c, titre_x, false, h, r.gras, teinte);
        titre_delta(c, titre_y, true, h, r.gras, teinte);
        return;
    }
    choisit_hauteur(c, h, r.gras, teinte);
    dans_rectangle(c, 0, 940, c.largeur(), titre_x, alignement_horizontal::centre);
    if (r.unites) {
        choisit_hauteur(c, h * 2 / 3, r.gras, teinte);
        // The unit label starts after the title, estimated from its character count. A
        // two-character title at h = 42 gives 500 + 2·42·20/60 = 528.
        const int x = 500 + longueur(titre_x) * h * 20 / 60;
        dans_rectangle(c, x, 949, c.largeur(), libelle_unite_axe(r, r.unite_x, colonne_x), alignement_horizontal::gauche);
    }
    // 900 tenths of a degree turns the Y title to read upward.
    piece(c, 5, 550, titre_y, h, r.gras, teinte, 900);
    if (r.unites)
        piece(c, 15, 490 - longueur(titre_y) * h * 20 / 40, libelle_unite_axe(r, r.unite_y, colonne_y),
              h * 2 / 3, r.gras, teinte, 900);
}

} // namespace ondavia
