// The Schoeller-Berkaloff diagram's drawing pass.
#include "diagrams/profiles/schoeller_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/concentrations.hpp"
#include "core/number_patterns.hpp"
#include "diagrams/profiles/schoeller_texts.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/line_styles.hpp"
#include "draw/units.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace ondavia {

namespace {

constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur marine = rgb(0, 0, 128);
constexpr couleur sarcelle = rgb(0, 128, 128);
constexpr couleur pourpre = rgb(128, 0, 128);
constexpr couleur gris_titre = rgb(128, 128, 128);

// Bounds that keep a typed size drawable.
constexpr int epaisseur_maximum = 100; // drawing units
constexpr int taille_texte_maximum = 1000;

struct contexte {
    canevas& c;
    const donnees_profils& d;
    const reglages_fenetre_schoeller& r;
    int W;
    long double bas, haut; // the meq/L scale drawn
    int px(long long unites) const { return vers_pixels(unites, W); }
};

// One line of text with its top-left corner at (x, y) drawing units, on a clear background.
void ecrit(const contexte& x, int ux, int uy, std::string_view texte, int hauteur, bool gras,
           couleur teinte) {
    police f = x.c.police_courante();
    f.hauteur = x.px(hauteur);
    f.gras = gras;
    f.teinte = teinte;
    f.angle = 0;
    x.c.choisit_police(f);
    dessine_etiquette(x.c, x.px(ux), x.px(uy), texte, mode_melange::copie, false, teinte, 0);
}

// One line of text centred on x (drawing units), its top at y; a text wider than `largeur_max`
// units is written smaller, so that it fits.
void ecrit_centre(const contexte& x, int ux, int uy, std::string_view texte, int hauteur,
                  int largeur_max, bool gras, couleur teinte) {
    police f = x.c.police_courante();
    f.hauteur = x.px(hauteur);
    f.gras = gras;
    f.teinte = teinte;
    f.angle = 0;
    x.c.choisit_police(f);
    const long long place = x.px(largeur_max);
    long long largeur = x.c.largeur_texte(texte);
    int descente = 0;
    if (largeur > place && largeur > 0 && f.hauteur > 1) {
        const int avant = f.hauteur;
        f.hauteur = std::max(1, static_cast<int>(f.hauteur * place / largeur));
        x.c.choisit_police(f);
        largeur = x.c.largeur_texte(texte);
        // On the line of the others: the baseline lies about four fifths down a line.
        descente = (avant - f.hauteur) * 4 / 5;
    }
    dessine_etiquette(x.c, x.px(ux) - static_cast<int>(largeur / 2), x.px(uy) + descente, texte,
                      mode_melange::copie, false, teinte, 0);
}

// The names stand centred over their axes: a name may take 100 units, more than the 80
// between two axes, since its neighbours are short ("SO4", "NO3").
constexpr int largeur_nom_colonne = 100;

void dessine_colonne(const contexte& x, const colonne_schoeller& col) {
    canevas& c = x.c;
    const couleur noms = applique_mode(marine, x.r.mode);
    const couleur axe = applique_mode(col.echelle_meq ? pourpre : sarcelle, x.r.mode);
    if (!col.nom.empty()) ecrit_centre(x, col.x, 50, col.nom, 25, largeur_nom_colonne, true, noms);
    ecrit_centre(x, col.x, 80, col.unite, 22, 76, false, noms);

    // The axis reaches the height of the scale's top value, one unit above 120.
    const stylo trait{axe, 1, style_trait::plein, mode_melange::masque};
    c.choisit_stylo(trait);
    c.deplace_vers(x.px(col.x), x.px(bas_colonnes_schoeller - longueur_colonnes_schoeller));
    c.trace_vers(x.px(col.x), x.px(bas_colonnes_schoeller));
    for (const graduation_schoeller& g :
         graduations_schoeller(x.bas * col.facteur, x.haut * col.facteur, separateur_decimal())) {
        c.choisit_stylo(trait);
        c.deplace_vers(x.px(col.x - (g.majeure ? 10 : 5)), x.px(g.y));
        c.trace_vers(x.px(col.x + 5), x.px(g.y));
        if (!g.texte.empty()) ecrit(x, col.x + 10, g.y - 10, g.texte, 20, false, axe);
    }
}

// The meq/L of the species columns, each column's species looked up once per pass.
struct lecteur_colonnes {
    std::vector<std::vector<colonne_meq>> especes;
    lecteur_colonnes(const table_analyses& table, const table_especes& e) {
        for (int k = 0; k < nb_colonnes_especes_schoeller; ++k) {
            especes.emplace_back();
            for (const std::string_view nom : colonne_espece_schoeller(k).especes)
                if (!nom.empty()) especes.back().emplace_back(table, e, nom);
        }
    }
    // The column's sum; a species that is not a positive number adds nothing.
    long double somme(int k, int ligne) const {
        long double s = 0;
        for (const colonne_meq& m : especes[static_cast<std::size_t>(k)]) {
            const long double v = m.meq(ligne);
            if (std::isfinite(v) && v > 0) s += v;
        }
        return s;
    }
};

void dessine_titres(const contexte& x, const std::string& titre) {
    canevas& c = x.c;
    if (x.r.titre && !titre.empty()) {
        const police avant = c.police_courante();
        const pinceau pinceau_avant = c.pinceau_courant();
        c.choisit_police({avant.nom, x.px(32), x.r.gras, noir, 0});
        c.pinceau_courant().vide = true;
        c.ecrit_texte_rectangle({10, x.px(10), x.px(950), x.px(42)}, titre,
                                alignement_horizontal::droite);
        c.choisit_police(avant);
        c.choisit_pinceau(pinceau_avant);
    }
    if (x.r.titre_2) {
        const couleur g = applique_mode(gris_titre, x.r.mode);
        ecrit(x, 830, 70, "Schöeller", 32, true, g);
        ecrit(x, 830, 100, "Berkaloff", 32, true, g);
    }
}

// Legend texts end before the right edge of the drawing.
constexpr int bord_droit_legende = 995;

// The text as it fits in `place` pixels in the current font: whole, or cut after as many
// characters as fit before a final "…".
std::string tient_dans(canevas& c, const std::string& texte, long long place) {
    if (c.largeur_texte(texte) <= place) return texte;
    std::vector<std::size_t> coupures; // byte offsets where a character starts
    for (std::size_t i = 1; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) coupures.push_back(i);
    const std::string points = "\xE2\x80\xA6"; // …
    // The longest start that fits, by halving: a label may be long.
    std::size_t bas = 0, haut = coupures.size();
    while (bas < haut) {
        const std::size_t milieu = (bas + haut + 1) / 2;
        if (c.largeur_texte(texte.substr(0, coupures[milieu - 1]) + points) <= place)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    return bas == 0 ? std::string() : texte.substr(0, coupures[bas - 1]) + points;
}

void dessine_profil(const contexte& x, const profil_schoeller& profil, int p,
                    const trait_schoeller& t) {
    canevas& c = x.c;
    const couleur teinte = applique_mode(t.teinte, x.r.mode);
    const int w = std::max(1, x.px(std::clamp(t.epaisseur, 0, epaisseur_maximum)));
    const int ecart = std::max(2, x.px(std::clamp(x.r.ecart, 1, 1000)));
    const stylo plein{teinte, w, style_trait::plein, mode_melange::copie};
    const stylo pointille{teinte, w, style_trait::points, mode_melange::copie};
    const int marge = w + 2;

    // Legend line: the label (after a blank), then a sample of the line.
    const int y_texte = haut_legende_schoeller + pas_legende_schoeller * p;
    const int y_ligne = y_texte + 10;
    const std::string etiquette = texte_etiquette(x.d.table, profil.ligne, x.r.etiquette);
    if (!etiquette.empty()) {
        const int gauche = x.r.tirets ? 785 : 760;
        police f = c.police_courante();
        f.hauteur = x.px(std::clamp(x.r.taille_legende, 1, taille_texte_maximum));
        f.gras = x.r.gras;
        f.teinte = teinte;
        f.angle = 0;
        c.choisit_police(f);
        const std::string texte =
            tient_dans(c, " " + etiquette, x.px(bord_droit_legende) - x.px(gauche));
        dessine_etiquette(c, x.px(gauche), x.px(y_texte), texte, mode_melange::copie, false, teinte,
                          0);
    }
    if (x.r.tirets) {
        dessine_ligne_stylee(c, {x.px(740), x.px(y_ligne)}, {x.px(780), x.px(y_ligne)}, t.style, w,
                             ecart, teinte);
    } else {
        c.choisit_stylo(plein);
        c.deplace_vers(x.px(730), x.px(y_ligne));
        c.trace_vers(x.px(760), x.px(y_ligne));
    }

    // The profile: consecutive columns joined in the slot's line, a jump over columns without
    // a point dotted.
    const point_pixel* precedent = nullptr;
    int k_precedent = -1;
    for (int k = 0; k < nb_colonnes_especes_schoeller; ++k) {
        const auto& point = profil.points[static_cast<std::size_t>(k)];
        if (!point) continue;
        if (precedent) {
            if (k == k_precedent + 1 && x.r.tirets) {
                dessine_ligne_stylee(c, *precedent, *point, t.style, w, ecart, teinte);
            } else {
                c.choisit_stylo(k == k_precedent + 1 ? plein : pointille);
                trace_segment_visible(c, *precedent, *point, marge);
            }
        }
        precedent = &*point;
        k_precedent = k;
    }
    // A dot of radius w on every point.
    c.choisit_stylo(plein);
    c.choisit_pinceau({teinte, false});
    const rectangle_pixel zone = zone_visible(c, 2 * w + 2);
    for (const auto& point : profil.points) {
        if (!point || point->x < zone.gauche || point->x > zone.droite || point->y < zone.haut ||
            point->y > zone.bas)
            continue;
        c.ellipse({point->x - w, point->y - w, point->x + w, point->y + w});
    }
}

// A value in a notice, with the table's decimal separator.
std::string texte_valeur(long double v) {
    return formate_motif(v, 12);
}

} // namespace

trait_schoeller trait_de_place_schoeller(const grille_texte& style, int p) {
    const grille_texte defaut = table_style_schoeller_par_defaut();
    const auto entier = [](const std::string& cellule, long long& v) {
        const std::string t = coupe_espaces(cellule);
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
    };
    trait_schoeller t;
    long long v = 0;
    t.teinte =
        entier(style.cellule(sch_couleur, p), v) && v >= 0 && v <= 0xFFFFFF
            ? static_cast<couleur>(v)
            : static_cast<couleur>(std::stoll(defaut.cellule(sch_couleur, std::clamp(p, 1, 25))));
    t.style =
        entier(style.cellule(sch_tirets, p), v) && v >= 0 && v <= 1000000 ? static_cast<int>(v) : p;
    // A width may be typed with decimals ("2,5"): it is rounded.
    t.epaisseur = 3;
    if (const auto e = nombre_tape_schoeller(style.cellule(sch_epaisseur, p)))
        t.epaisseur = static_cast<int>(
            std::rint(std::clamp(*e, 0.0L, static_cast<long double>(epaisseur_maximum))));
    return t;
}

avis_schoeller traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                             reglages_schoeller& s, const reglages_fenetre_schoeller& r) {
    avis_schoeller avis;
    const int W = c.largeur(), H = c.hauteur();
    avis.largeur = W;
    contexte x{c, d, r, W, r.echelle_bas, r.echelle_haut};
    if (!echelle_schoeller_utilisable(r.echelle_bas, r.echelle_haut)) {
        x.bas = 0.001L;
        x.haut = 300;
        avis.messages.push_back(message_echelle_inutilisable_schoeller(
            texte_valeur(r.echelle_bas), texte_valeur(r.echelle_haut)));
    }
    const bool cellule_vide = r.cellule_vide && std::isfinite(r.valeur_cellule_vide) &&
                              r.valeur_cellule_vide >= echelle_minimum_schoeller &&
                              r.valeur_cellule_vide <= echelle_maximum_schoeller;
    if (r.cellule_vide && !cellule_vide)
        avis.messages.push_back(
            message_cellule_vide_inutilisable_schoeller(texte_valeur(r.valeur_cellule_vide)));

    // The slots, from the analyses' Schoeller cells; the style table shows their rows.
    s.places_utilisees = reconstruit_places(d.table, "Schoeller", s.places);
    for (int p = 1; p <= 25; ++p) {
        const int ligne = s.places[static_cast<std::size_t>(p - 1)].ligne;
        s.style.ecrit(sch_ligne, p, ligne > 0 ? std::to_string(ligne) : std::string());
    }

    // The values and points of every selected analysis.
    const lecteur_colonnes lecteur(d.table, d.especes);
    std::string sans_valeur;
    int nb_sans_valeur = 0;
    for (int p = 1; p <= 25; ++p) {
        profil_schoeller& profil = avis.profils[static_cast<std::size_t>(p - 1)];
        profil.ligne = s.places[static_cast<std::size_t>(p - 1)].ligne;
        if (profil.ligne <= 0) continue;
        bool un_point = false;
        for (int k = 0; k < nb_colonnes_especes_schoeller; ++k) {
            long double v = lecteur.somme(k, profil.ligne);
            if (!(v > 0) || !std::isfinite(v)) {
                if (!cellule_vide) continue;
                v = r.valeur_cellule_vide;
            }
            un_point = true;
            profil.points[static_cast<std::size_t>(k)] = point_pixel{
                x.px(colonne_espece_schoeller(k).x), x.px(hauteur_schoeller(v, x.bas, x.haut))};
            avis.maximum_lu = avis.valeurs_lues ? std::max(avis.maximum_lu, v) : v;
            avis.minimum_lu = avis.valeurs_lues ? std::min(avis.minimum_lu, v) : v;
            avis.valeurs_lues = true;
        }
        if (!un_point) {
            ++nb_sans_valeur;
            if (!sans_valeur.empty()) sans_valeur += ", ";
            sans_valeur += std::to_string(profil.ligne);
        }
    }

    c.couleur_pinceau(blanc);
    c.remplit_rectangle({0, 0, W, H});
    c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::copie});
    c.choisit_police({r.police.empty() ? std::string("Arial") : r.police, 16, false, noir, 0});
    dessine_cadre(c, mode);

    for (const colonne_schoeller& col : colonnes_schoeller())
        dessine_colonne(x, col);
    dessine_titres(x, s.titre);
    for (int p = 1; p <= 25; ++p) {
        const profil_schoeller& profil = avis.profils[static_cast<std::size_t>(p - 1)];
        if (profil.ligne > 0) dessine_profil(x, profil, p, trait_de_place_schoeller(s.style, p));
    }

    if (nb_sans_valeur > 0)
        avis.messages.push_back(
            message_analyses_sans_valeur_schoeller(nb_sans_valeur, sans_valeur));
    return avis;
}

} // namespace ondavia
