// The plot canvas as GDI records.
#include "draw/gdi/gdi_canvas.hpp"

#include <algorithm>

namespace ondavia {

namespace {
// Solid is the fallback for plein and for any value outside the listed styles.
int style_gdi(style_trait s) {
    switch (s) {
    case style_trait::tirets:
        return gdi::ps_dash;
    case style_trait::points:
        return gdi::ps_dot;
    case style_trait::tiret_point:
        return gdi::ps_dashdot;
    case style_trait::tiret_point_point:
        return gdi::ps_dashdotdot;
    case style_trait::plein:
        break;
    }
    return gdi::ps_solid;
}

int rop2_de(mode_melange m) {
    switch (m) {
    case mode_melange::masque:
        return gdi::r2_maskpen;
    case mode_melange::ou_exclusif:
        return gdi::r2_xorpen;
    case mode_melange::copie:
        break;
    }
    return gdi::r2_copypen;
}

} // namespace

canevas_gdi::canevas_gdi(int largeur, int hauteur, const mesureur_texte* mesureur)
    : mesureur_(mesureur ? mesureur : &approche_) {
    fichier_.largeur = largeur;
    fichier_.hauteur = hauteur;
}

// Reuses the lowest freed index before growing: with slots in use, free, in use, it returns 1;
// objets_max keeps the largest table size ever reached, which the EMF header needs.
int canevas_gdi::prend_objet() {
    const auto libre = std::find(occupes_.begin(), occupes_.end(), false);
    const int objet = static_cast<int>(libre - occupes_.begin());
    if (libre == occupes_.end())
        occupes_.push_back(true);
    else
        *libre = true;
    fichier_.objets_max = std::max(fichier_.objets_max, static_cast<int>(occupes_.size()));
    return objet;
}

// -1 stands for nothing selected yet, so the first pen, brush or font deletes nothing; the delete
// record is written before the slot is freed for reuse.
void canevas_gdi::rend_objet(int objet) {
    if (objet < 0) return;
    ecrit(supprime_objet{objet});
    occupes_[static_cast<std::size_t>(objet)] = false;
}

// The new object is selected before the old one is deleted: GDI refuses to delete an object
// that is still selected.
void canevas_gdi::selectionne_stylo(const stylo_gdi& s) {
    // An equal pen writes nothing; the first call always writes, since stylo_ starts empty.
    if (stylo_ == s) return;
    const int objet = prend_objet();
    ecrit(cree_stylo{objet, s});
    ecrit(selectionne_objet{objet});
    rend_objet(objet_stylo_);
    stylo_ = s;
    objet_stylo_ = objet;
}

void canevas_gdi::selectionne_pinceau(const pinceau_gdi& p) {
    if (pinceau_ == p) return;
    const int objet = prend_objet();
    ecrit(cree_pinceau{objet, p});
    ecrit(selectionne_objet{objet});
    rend_objet(objet_pinceau_);
    pinceau_ = p;
    objet_pinceau_ = objet;
}

void canevas_gdi::selectionne_police(const police_gdi& p) {
    if (police_ == p) return;
    const int objet = prend_objet();
    ecrit(cree_police{objet, p});
    ecrit(selectionne_objet{objet});
    rend_objet(objet_police_);
    police_ = p;
    objet_police_ = objet;
}

void canevas_gdi::choisit_rop2(int mode) {
    // rop2_ starts empty, so the first shape always writes its raster operation.
    if (rop2_ == mode) return;
    ecrit(fixe_rop2{mode});
    rop2_ = mode;
}

void canevas_gdi::prepare_forme() {
    const stylo& s = stylo_courant();
    // A pen width of 0 or less is drawn one pixel wide.
    selectionne_stylo({s.teinte, std::max(1, s.largeur), style_gdi(s.style)});
    const pinceau& p = pinceau_courant();
    // A clear brush keeps its colour out of the comparison: one null brush serves them all.
    selectionne_pinceau(p.vide ? pinceau_gdi{rgb(0, 0, 0), gdi::bs_null}
                               : pinceau_gdi{p.teinte, gdi::bs_solid});
    choisit_rop2(rop2_de(s.melange));
}

void canevas_gdi::remplit_rectangle(const rectangle_pixel& r) {
    // An empty or inverted rectangle writes nothing.
    if (r.droite <= r.gauche || r.bas <= r.haut) return;
    // GDI's Rectangle with the null pen paints one pixel less on the right and at the bottom:
    // the box grows by one so the fill covers exactly r.
    selectionne_stylo({rgb(0, 0, 0), 1, gdi::ps_null});
    // These selections replace the shape state; the next shape or line reselects its own pen,
    // brush and raster operation through the same comparisons.
    selectionne_pinceau({pinceau_courant().teinte, gdi::bs_solid});
    choisit_rop2(gdi::r2_copypen);
    // Example: r from (10, 10) to (20, 20) is written as (10, 10) to (21, 21).
    ecrit(trace_rectangle{{r.gauche, r.haut, r.droite + 1, r.bas + 1}});
}

void canevas_gdi::rectangle(const rectangle_pixel& r) {
    prepare_forme();
    ecrit(trace_rectangle{r});
}

void canevas_gdi::ellipse(const rectangle_pixel& boite) {
    prepare_forme();
    ecrit(trace_ellipse{boite});
}

void canevas_gdi::polygone(const std::vector<point_pixel>& sommets) {
    // Fewer than two vertices write nothing, so no written polygon is empty.
    if (sommets.size() < 2) return;
    prepare_forme();
    ecrit(trace_polygone{sommets});
}

void canevas_gdi::segment(point_pixel de, point_pixel a) {
    const stylo& s = stylo_courant();
    if (de == a) {
        // GDI draws nothing for a zero-length line: the dot is a disc (a square up to two
        // pixels) of the pen's colour and width, painted with the pen's mix mode.
        const int l = std::max(1, s.largeur);
        selectionne_stylo({rgb(0, 0, 0), 1, gdi::ps_null});
        selectionne_pinceau({s.teinte, gdi::bs_solid});
        choisit_rop2(rop2_de(s.melange));
        // The box is centred on the point: width 3 at (10, 10) gives (9, 9) to (13, 13), which the
        // null pen paints as 3 pixels; width 1 gives (10, 10) to (12, 12), a single pixel.
        const int g = de.x - (l - 1) / 2, h = de.y - (l - 1) / 2;
        const rectangle_pixel boite{g, h, g + l + 1, h + l + 1};
        if (l <= 2)
            ecrit(trace_rectangle{boite});
        else
            ecrit(trace_ellipse{boite});
        return;
    }
    selectionne_stylo({s.teinte, std::max(1, s.largeur), style_gdi(s.style)});
    choisit_rop2(rop2_de(s.melange));
    // position_ follows the end of the last line, so a chain of joined segments writes one move
    // and then only line-to records.
    if (position_ != de) ecrit(deplace_point{de});
    ecrit(trace_ligne_vers{a});
    position_ = a;
}

void canevas_gdi::texte(point_pixel p, std::string_view texte, int alignement, int angle) {
    const police& f = police_courante();
    // The angle belongs to the logical font, so each new angle creates and selects another font.
    const police_gdi logique{f.nom, f.hauteur, f.gras ? gdi::fw_bold : gdi::fw_normal, angle};
    selectionne_police(logique);
    if (couleur_texte_ != f.teinte) {
        ecrit(fixe_couleur_texte{f.teinte});
        couleur_texte_ = f.teinte;
    }
    const pinceau& b = pinceau_courant();
    // A clear brush makes the text background transparent; otherwise the text box is painted in
    // the brush colour.
    const int mode = b.vide ? gdi::transparent : gdi::opaque;
    if (mode_fond_ != mode) {
        ecrit(fixe_mode_fond{mode});
        mode_fond_ = mode;
    }
    // The background colour is not written while transparent, and is kept so it is written again
    // only when it changes.
    if (!b.vide && couleur_fond_ != b.teinte) {
        ecrit(fixe_couleur_fond{b.teinte});
        couleur_fond_ = b.teinte;
    }
    if (alignement_ != alignement) {
        ecrit(fixe_alignement_texte{alignement});
        alignement_ = alignement;
    }

    // Advances from the widths of the growing prefixes, so their sum is the measured width.
    ecrit_texte_gdi t{p, {}, {}};
    police mesure = f;
    // Measured unrotated, so the advances run along the text's own line.
    mesure.angle = 0;
    int avant = 0;
    for (std::size_t i = 0; i < texte.size();) {
        // caractere_suivant moves i past the whole character, so the measured prefix includes it:
        // widths 7 for "a" and 15 for "ab" give advances 7 and 8.
        const char32_t c = caractere_suivant(texte, i);
        const int jusque_ici = mesureur_->largeur(mesure, texte.substr(0, i));
        t.caracteres.push_back(c);
        t.avances.push_back(jusque_ici - avant);
        avant = jusque_ici;
    }
    ecrit(std::move(t));
}

void canevas_gdi::ecrit_texte(int x, int y, std::string_view texte) {
    if (texte.empty()) return;
    int drapeaux = 0;
    // Left and top add no flag: they are GDI's zero alignment values.
    switch (alignement().horizontal) {
    case alignement_horizontal::centre:
        drapeaux |= gdi::ta_center;
        break;
    case alignement_horizontal::droite:
        drapeaux |= gdi::ta_right;
        break;
    case alignement_horizontal::gauche:
        break;
    }
    switch (alignement().vertical) {
    case alignement_vertical::ligne_de_base:
        drapeaux |= gdi::ta_baseline;
        break;
    case alignement_vertical::bas:
        drapeaux |= gdi::ta_bottom;
        break;
    case alignement_vertical::haut:
        break;
    }
    // this-> reaches the member texte, hidden by the parameter of the same name.
    this->texte({x, y}, texte, drapeaux, police_courante().angle);
}

void canevas_gdi::ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                                        alignement_horizontal horizontal) {
    if (texte.empty()) return;
    // The text alignment places the line in the rectangle, so no measurement is needed; the
    // text in a rectangle is never turned.
    switch (horizontal) {
    case alignement_horizontal::centre:
        // The anchor is the rectangle's top at its middle: left 10 and right 110 give x = 60.
        this->texte({(r.gauche + r.droite) / 2, r.haut}, texte, gdi::ta_center | gdi::ta_top, 0);
        break;
    case alignement_horizontal::droite:
        this->texte({r.droite, r.haut}, texte, gdi::ta_right | gdi::ta_top, 0);
        break;
    case alignement_horizontal::gauche:
        this->texte({r.gauche, r.haut}, texte, gdi::ta_left | gdi::ta_top, 0);
        break;
    }
}

// Measured with angle 0, so a turned font gives the same width as an upright one.
int canevas_gdi::largeur_texte(std::string_view texte) {
    police p = police_courante();
    p.angle = 0;
    return mesureur_->largeur(p, texte);
}

int canevas_gdi::hauteur_texte(std::string_view texte) {
    police p = police_courante();
    p.angle = 0;
    return mesureur_->hauteur(p, texte);
}

std::optional<couleur> canevas_gdi::lit_pixel(int, int) {
    return std::nullopt;
}

} // namespace ondavia
