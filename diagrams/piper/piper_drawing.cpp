// The Piper diagram's drawing pass.
#include "diagrams/piper/piper_drawing.hpp"

#include "core/computation/concentrations.hpp"
#include "diagrams/piper/piper_axes.hpp"
#include "diagrams/piper/ternary_classification.hpp"
#include "diagrams/piper/ternary_geometry.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/symbol.hpp"
#include "draw/titles.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace ondavia {

namespace {

constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur marine = rgb(0, 0, 128);
constexpr couleur rouge_edition = rgb(255, 0, 0);
constexpr couleur rouge_facies = rgb(255, 0, 0);
// The suffix marks a title drawn with a non-default corner arrangement. titre_selon_options strips
// any number of copies before adding one back.
const std::string suffixe_modifie = " (modifié)";

// Sizes typed into the window, held where a drawing stays drawable.
int borne(int v, int bas, int haut) { return std::clamp(v, bas, haut); }

// Holds the state of one traite_canvas pass: references to the canvas, data and settings, and the
// width W used for every unit-to-pixel conversion. It also keeps column indices looked up by name
// (negative means absent), counters of analyses not drawn that later become messages, and per-pass
// caches.
struct contexte {
    canevas& c;
    const donnees_piper& d;
    reglages_piper& piper;
    const reglages_fenetre_piper& r;
    int W;
    int colonne_groupe, colonne_piper, colonne_sigle;
    int sans_cations = 0, sans_anions = 0, sans_ternaire = 0, tds_illisibles = 0;
    // The ions of every analysis, read once for the three figures (index ligne − 1).
    std::vector<ions_piper> ions;
    // How the analyses of each Groupe text are drawn, worked out once per pass: whether they
    // are, their style row and their colours after the colour mode.
    struct apparence {
        bool dessine = false;
        style_groupe style;
        couleurs_groupe teintes;
    };
    // Keyed by the Groupe cell text and filled lazily by dessine_point, so each distinct group is
    // resolved once per pass.
    std::unordered_map<std::string, apparence> apparences;
};

// Converts drawing units to pixels at the canvas width; every coordinate given in units goes
// through here.
int px(const contexte& x, long long unites) { return vers_pixels(unites, x.W); }

void trait(canevas& c, point_entier a, point_entier b) {
    if (a == b) return; // a zero-length segment would paint a dot at a corner
    c.deplace_vers(a.x, a.y);
    c.trace_vers(b.x, b.y);
}

// Grid lines are always black with the masque blend mode; only the width and dash change.
void stylo_grille(canevas& c, int largeur, style_trait style) {
    c.choisit_stylo({noir, largeur, style, mode_melange::masque});
}

// One grid line of a triangle, in two halves split at its midpoint when asked: `premiere`
// and `seconde` are the halves' styles.
void ligne_en_deux(canevas& c, const figure_piper& f, int W, int a0, int b0, int a1, int b1,
                   style_trait premiere, style_trait seconde) {
    // The midpoint in triangle coordinates, by integer division: a line from (30, 0) to (30, 70)
    // splits at (30, 35).
    const int am = (a0 + a1) / 2, bm = (b0 + b1) / 2;
    stylo_grille(c, 1, premiere);
    trait(c, sommet_triangle(f, a0, b0, W), sommet_triangle(f, am, bm, W));
    stylo_grille(c, 1, seconde);
    trait(c, sommet_triangle(f, am, bm, W), sommet_triangle(f, a1, b1, W));
}

// Draws eleven lines per direction at tenths of the side s in pixels. i = 0 and 10 are the 2 px
// solid border. Inner lines are 1 px and dotted, except the middle line (i = 5), which is solid
// outside the ternary view. With mixtes set, the middle line is drawn in halves whose dotted and
// solid parts swap between the cation and anion triangles.
void grille_triangle(contexte& x, const figure_piper& f, bool anions) {
    canevas& c = x.c;
    const int s = px(x, f.cote);
    const bool ternaire = x.r.vue == vue_piper::ternaire;
    // In the ternary view the direction_lecture setting takes the place of triangles_mixtes.
    const bool mixtes = ternaire ? x.r.direction_lecture : x.r.triangles_mixtes;
    // sans_points drops only the dotted lines; the border and any solid or split middle line still
    // appear.
    const bool sans_points = ternaire && x.r.zones && x.r.zones->sans_echelle;
    for (int i = 0; i <= 10; ++i) {
        // For example, s = 600 px gives d = 0, 60, …, 600.
        const int d = s * i / 10;
        const bool pointillee = i != 0 && i != 10 && (i != 5 || ternaire) && !(i == 5 && mixtes);
        if (pointillee && sans_points) continue;
        if (i == 5 && mixtes) {
            const style_trait pt = style_trait::points, pl = style_trait::plein;
            ligne_en_deux(c, f, x.W, d, 0, d, s - d, anions ? pl : pt, anions ? pt : pl);
            ligne_en_deux(c, f, x.W, d, 0, 0, d, anions ? pl : pt, anions ? pt : pl);
            ligne_en_deux(c, f, x.W, 0, d, s - d, d, anions ? pt : pl, anions ? pl : pt);
            continue;
        }
        if (i == 0 || i == 10)
            stylo_grille(c, 2, style_trait::plein);
        else
            stylo_grille(c, 1, pointillee ? style_trait::points : style_trait::plein);
        // Each i draws one line per side direction: first coordinate fixed at d, second coordinate
        // fixed at d, and the line where the two add up to d.
        trait(c, sommet_triangle(f, d, 0, x.W), sommet_triangle(f, d, s - d, x.W));
        trait(c, sommet_triangle(f, 0, d, x.W), sommet_triangle(f, s - d, d, x.W));
        trait(c, sommet_triangle(f, d, 0, x.W), sommet_triangle(f, 0, d, x.W));
    }
}

// Draws two families of lines, one per diamond coordinate. Lines are solid at tenths 1, 5 and 9 as
// well as the 2 px borders, and dotted elsewhere.
void grille_losange(contexte& x, const figure_piper& f) {
    canevas& c = x.c;
    const int s = px(x, f.cote);
    for (int i = 0; i <= 10; ++i) {
        const int e = s * i / 10;
        if (i == 0 || i == 10)
            stylo_grille(c, 2, style_trait::plein);
        else
            stylo_grille(c, 1, (i == 1 || i == 5 || i == 9) ? style_trait::plein : style_trait::points);
        trait(c, sommet_losange(f, e, 0, x.W), sommet_losange(f, e, s, x.W));
        trait(c, sommet_losange(f, 0, e, x.W), sommet_losange(f, s, e, x.W));
    }
}

// Trims spaces only, not tabs. An all-space text becomes empty, which later suppresses the label.
std::string sans_blancs(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

std::string texte_sigle(const contexte& x, int ligne) {
    if (x.colonne_sigle < 0) return {};
    const std::string& t = x.d.table.cellule(x.colonne_sigle, ligne);
    // Number and date labels are trimmed; the other label kinds keep their spaces.
    if (x.r.sigle == sigle_piper::numero || x.r.sigle == sigle_piper::date) return sans_blancs(t);
    return t;
}

// The TDS circle's radius in drawing units, or none when the TDS cannot give one.
std::optional<long double> rayon_tds(const contexte& x, int ligne) {
    // A non-finite or negative TDS gives no circle.
    const long double t = mg_colonne(x.d.table, x.d.especes, "TDS", ligne);
    if (!std::isfinite(t) || t < 0) return std::nullopt;
    const long double k = x.r.facteur_tds;
    long double r = 0;
    // Area-proportional radius: sqrt(100·k²·t) rounded, divided by 100 and floored, so k = 1, t =
    // 400 gives 200, then 2. Otherwise it is linear: 100·k·t rounded, divided by 100, truncated,
    // divided by 100 again and truncated, so k = 1, t = 450 gives 450, then 4.
    if (x.r.aire_proportionnelle)
        r = std::floor(std::nearbyint(std::sqrt(100 * k * k * t)) / 100);
    else
        r = std::trunc(std::trunc(std::nearbyint(100 * k * t) / 100) / 100);
    if (!std::isfinite(r)) return std::nullopt;
    // Clamped to 0..1e6 units, so the later conversion to long long and to pixels stays bounded.
    return std::clamp(r, 0.0L, 1e6L);
}

// Draws one analysis: its group's symbol, an optional TDS circle, then a label when the Piper
// column flags this figure. A group that is not resolved, or that is hidden by its style, is
// skipped entirely, label included.
void dessine_point(contexte& x, int ligne, point_entier p, char lettre, etiquette_point* fiche) {
    canevas& c = x.c;
    static const std::string sans_groupe;
    const std::string& groupe = x.colonne_groupe < 0 ? sans_groupe : x.d.table.cellule(x.colonne_groupe, ligne);
    auto it = x.apparences.find(groupe);
    if (it == x.apparences.end()) {
        contexte::apparence a;
        // An unresolved group keeps the default apparence (dessine false) and is cached all the
        // same, so later rows of that group skip the lookup.
        if (const auto rang = resout_groupe(groupe, x.piper.style)) {
            a.style = lit_style_groupe(x.piper.style, *rang);
            a.dessine = a.style.affiche;
            a.teintes = couleurs_pour_mode(couleurs_de_groupe(groupe, x.d.legendes, x.d.couleurs), x.r.mode);
        }
        it = x.apparences.emplace(groupe, a).first;
    }
    if (!it->second.dessine) return;
    style_groupe style = it->second.style;
    const couleurs_groupe teintes = it->second.teintes;
    if (x.r.cercles) style.croix = false; // the circle's cross replaces the symbol's
    dessine_symbole(c, p.x, p.y, style, teintes);
    // Symbol radius in pixels, capped at rayon_symbole_maximum. It decides the circle colour and
    // the default label offset.
    const int r_symbole = std::clamp(px(x, std::max(style.taille, 0)), 0, rayon_symbole_maximum);

    if (x.r.cercles) {
        const auto rayon = rayon_tds(x, ligne);
        if (!rayon) {
            ++x.tds_illisibles;
        } else {
            const int r = std::min(px(x, static_cast<long long>(*rayon)), rayon_symbole_maximum);
            couleur teinte = applique_mode(x.r.couleur_cercle, x.r.mode);
            // With group colours, a circle larger than the symbol takes the fill colour, and one
            // no larger takes the border colour.
            if (x.r.cercle_couleur_groupe) teinte = r > r_symbole ? teintes.fond : teintes.bord;
            c.choisit_stylo({teinte, borne(x.r.epaisseur_cercle, 0, 100), style_trait::plein,
                             mode_melange::masque});
            // The white filled brush covers whatever lies under the circle; a cross through its
            // centre then marks the point.
            c.choisit_pinceau({blanc, true});
            c.ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
            trait(c, {p.x - r, p.y}, {p.x + r, p.y});
            trait(c, {p.x, p.y - r}, {p.x, p.y + r});
        }
    }

    if (x.r.sigle == sigle_piper::rien || x.colonne_piper < 0) return;
    const std::string& drapeau = x.d.table.cellule(x.colonne_piper, ligne);
    // The diamond uses marker 'B' but is flagged with 'L' in the Piper column. A cell "CL" labels
    // cation-triangle and diamond points but not anion ones.
    const char cherche = lettre == 'B' ? 'L' : lettre;
    if (drapeau.find(cherche) == std::string::npos) return;
    const std::string texte = texte_sigle(x, ligne);
    if (texte.empty()) return;
    const int t = borne(x.r.taille_etiquette, 0, 1000);
    const couleur teinte =
        x.r.texte_couleur_fixe ? applique_mode(x.r.couleur_texte, x.r.mode) : teintes.bord;
    police f = c.police_courante();
    f.hauteur = px(x, t);
    f.teinte = teinte;
    c.choisit_police(f);
    // Labels are opaque unless the whole background or the labels alone are set transparent.
    const bool opaque = !(x.r.fond_transparent || x.r.etiquettes_transparentes);
    // Degrees are reduced modulo 360, then given in tenths: 450 becomes 900. A negative setting
    // stays negative.
    const int angle = (x.r.angle_etiquette % 360) * 10;
    // A label the user moved is drawn at its stored unit position. A leader runs from the point to
    // 15 units below the label's mid-height, followed by a 30-unit horizontal stroke.
    if (fiche && fiche->deplacee) {
        const int lx = fiche->etiquette_x, ly = fiche->etiquette_y;
        const int y_trait = px(x, ly + t / 2 + 15);
        c.choisit_stylo({teinte, 1, style_trait::plein, mode_melange::copie});
        trait(c, {p.x, p.y}, {px(x, lx), y_trait});
        trait(c, {px(x, lx), y_trait}, {px(x, lx + 30), y_trait});
        dessine_etiquette(c, px(x, lx), px(x, ly), texte, mode_melange::copie, opaque, teinte, angle);
    } else {
        // Otherwise the label starts just right of the symbol, at the point's height.
        dessine_etiquette(c, p.x + r_symbole, p.y, texte, mode_melange::copie, opaque, teinte, angle);
    }
}

enum class figure { cations, anions, losange, ternaire };

// The (p, q) of an analysis in the ternary view; not placed when a quantity is negative or
// not finite, or when they add up to zero.
coordonnees_piper coordonnees_ternaires(const contexte& x, int ligne) {
    const ternaire& t = *x.r.zones;
    long double bas = valeur_grandeur(x.d.table, x.d.especes, t.grandeurs[0], ligne);
    long double droite = valeur_grandeur(x.d.table, x.d.especes, t.grandeurs[1], ligne);
    const long double gauche = valeur_grandeur(x.d.table, x.d.especes, t.grandeurs[2], ligne);
    if (t.inverse) std::swap(bas, droite);
    for (const long double v : {bas, droite, gauche})
        if (!std::isfinite(v) || v < 0) return {};
    const long double somme = bas + droite + gauche;
    // `!(somme > 0)` also rejects NaN, and three zeros give no point.
    if (!(somme > 0) || !std::isfinite(somme)) return {};
    return {droite / somme * 100, gauche / somme * 100, true};
}

// For each analysis row, works out (p, q) for the figure, converts it to pixels, records the
// position in the matching label table, then draws the point; analyses that cannot be placed are
// counted instead. The marker letter is 'C', 'A' or 'B', and a mirrored ternary view uses 'A' and
// the anion label table.
void dessine_points(contexte& x, figure quoi) {
    const bool miroir = quoi == figure::ternaire && x.r.zones->inverse;
    // The ternary figure is placed in the cation triangle's frame, even when mirrored.
    const figure_piper f = quoi == figure::anions    ? triangle_anions_de(x.r.vue)
                           : quoi == figure::losange ? losange_de()
                                                     : triangle_cations_de(x.r.vue);
    const char lettre = quoi == figure::anions || miroir ? 'A' : quoi == figure::losange ? 'B' : 'C';
    table_etiquettes& fiches = lettre == 'C'   ? x.piper.etiquettes_c
                               : lettre == 'A' ? x.piper.etiquettes_a
                                               : x.piper.etiquettes_l;
    // Arrangements are clamped to 0..2 before use, since typed values may lie outside that range.
    const int oc = borne(x.r.option_cations, 0, 2), oa = borne(x.r.option_anions, 0, 2);
    for (int ligne = 1; ligne <= x.d.table.nb_analyses(); ++ligne) {
        const ions_piper& ions = x.ions[static_cast<std::size_t>(ligne - 1)];
        coordonnees_piper pq;
        if (quoi == figure::ternaire)
            pq = coordonnees_ternaires(x, ligne);
        else if (quoi == figure::cations)
            pq = triangle_cations(ions, oc);
        else if (quoi == figure::anions)
            pq = triangle_anions(ions, oa);
        else
            pq = losange(ions, oc, oa);
        // (−1, −1) is what the label table records for a point that is not placed.
        point_entier p{-1, -1};
        if (pq.place)
            p = quoi == figure::losange ? place_dans_losange(pq.p, pq.q, f, x.W)
                                        : place_dans_triangle(pq.p, pq.q, f.x0, f.y0, f.cote, x.W);
        etiquette_point* fiche = nullptr;
        // Entries are indexed by row directly, so index 0 is unused and the table needs more than
        // `ligne` entries. Rows beyond capacite_points or the table size get no record and are
        // drawn with the label beside the symbol.
        if (ligne <= capacite_points && static_cast<int>(fiches.entrees.size()) > ligne) {
            fiche = &fiches.entrees[ligne];
            fiche->x = p.x;
            fiche->y = p.y;
            fiche->ligne = ligne;
            fiche->marqueur = lettre;
            // A label the user moved keeps its stored position. Others follow the point, converted
            // back to units, or get −1 when the point is not placed.
            if (!fiche->deplacee) {
                fiche->etiquette_x = pq.place ? vers_unites(p.x, x.W) : -1;
                fiche->etiquette_y = pq.place ? vers_unites(p.y, x.W) : -1;
            }
        }
        if (!pq.place) {
            if (quoi == figure::ternaire) ++x.sans_ternaire;
            if (quoi == figure::cations) ++x.sans_cations;
            if (quoi == figure::anions) ++x.sans_anions;
            continue;
        }
        dessine_point(x, ligne, p, lettre, fiche);
    }
}

// Writes one axis text at a unit position and height, never bold and never opaque, in black unless
// a colour is given.
void ecrit(canevas& c, int W, const texte_axe& t, int hauteur, couleur teinte = noir) {
    police f = c.police_courante();
    f.hauteur = vers_pixels(hauteur, W);
    f.teinte = teinte;
    f.gras = false;
    c.choisit_police(f);
    dessine_etiquette(c, vers_pixels(t.x, W), vers_pixels(t.y, W), t.texte, mode_melange::copie,
                      false, teinte, t.angle);
}

void axes_ternaires(contexte& x);

// Global view: names and numbers use window-set sizes, and the number size also chooses the number
// positions. Single triangles use fixed heights 45 and 38. The ternary view writes its own texts,
// and only when a zone set-up exists.
void dessine_axes(contexte& x) {
    const auto r = x.r;
    const options_axes o{borne(r.option_cations, 0, 2), borne(r.option_anions, 0, 2), r.sans_no3};
    if (r.vue == vue_piper::globale) {
        for (const auto& t : noms_axes_global(o)) ecrit(x.c, x.W, t, borne(r.taille_noms_axes, 0, 1000));
        for (const auto& t : nombres_axes_global(r.taille_nombres_axes))
            ecrit(x.c, x.W, t, borne(r.taille_nombres_axes, 0, 1000));
    } else if (r.vue == vue_piper::cations || r.vue == vue_piper::anions) {
        const bool anions = r.vue == vue_piper::anions;
        for (const auto& t : noms_axes_triangle(o, anions)) ecrit(x.c, x.W, t, 45);
        for (const auto& t : nombres_axes_triangle(anions)) ecrit(x.c, x.W, t, 38);
    } else if (x.r.zones) {
        axes_ternaires(x);
    }
}

// Corner names and numbers of the ternary view, and its zone marks.
void axes_ternaires(contexte& x) {
    // Corner names come from the set-up's three quantities. `inverse` swaps the left and right
    // names' positions and angles, and takes the anion numbering, which runs 100 to 0.
    const ternaire& t = *x.r.zones;
    const bool m = t.inverse;
    ecrit(x.c, x.W, {m ? 753 : 187, m ? 426 : 541, m ? -600 : 600, t.grandeurs[2].nom}, 45);
    ecrit(x.c, x.W, {393, 910, 0, t.grandeurs[0].nom}, 45);
    ecrit(x.c, x.W, {m ? 187 : 753, m ? 541 : 426, m ? 600 : -600, t.grandeurs[1].nom}, 45);
    for (const auto& n : nombres_axes_triangle(m)) ecrit(x.c, x.W, n, 38);
    const int h = borne(t.taille_sigles, 0, 1000);
    for (const auto& s : sigles_a_dessiner(t)) {
        // The zone being edited is written in red, after the colour mode is applied.
        const couleur teinte = s.rang == x.r.zone_editee ? applique_mode(rouge_edition, x.r.mode) : noir;
        ecrit(x.c, x.W, {s.position.x, s.position.y, 0, s.texte}, h, teinte);
        if (!x.r.encadrer_sigles && !x.r.entourer_sigles) continue;
        // The box is h + 1 units wide, centred on the sigle's midpoint, and h tall from its top: h
        // = 40 with milieu 500 gives x from 480 to 521.
        const rectangle_pixel boite{px(x, s.milieu_x - (h + 1) / 2), px(x, s.position.y),
                                    px(x, s.milieu_x - (h + 1) / 2 + h + 1), px(x, s.position.y + h)};
        x.c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::copie});
        x.c.choisit_pinceau({blanc, true});
        if (x.r.encadrer_sigles) x.c.rectangle(boite);
        if (x.r.entourer_sigles) x.c.ellipse(boite);
    }
}

// The lines of the set-up, solid or dashed.
void droites_ternaires(contexte& x) {
    // The line width is the set-up's thickness in units, converted to pixels and kept at 0 or
    // above. The segment being edited is red. Dashed lines are split by tirets in pixels and
    // rounded back to integers.
    const ternaire& t = *x.r.zones;
    const int epaisseur = std::max(0, px(x, borne(t.epaisseur, 0, 1000)));
    const auto segments = segments_droites(t);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const auto& s = segments[k];
        const couleur teinte = static_cast<int>(k) == x.r.droite_editee ? rouge_edition : x.r.couleur_droites;
        x.c.choisit_stylo({applique_mode(teinte, x.r.mode), epaisseur, style_trait::plein, mode_melange::copie});
        const point_entier a{px(x, s.debut.x), px(x, s.debut.y)}, b{px(x, s.fin.x), px(x, s.fin.y)};
        if (!t.tirets) {
            trait(x.c, a, b);
            continue;
        }
        for (const auto& d : tirets(a, b, x.W))
            trait(x.c, {static_cast<int>(std::lround(d.debut.x)), static_cast<int>(std::lround(d.debut.y))},
                  {static_cast<int>(std::lround(d.fin.x)), static_cast<int>(std::lround(d.fin.y))});
    }
}

// Joins consecutive unit points; a single point or an empty list draws nothing.
void polyligne(contexte& x, const std::vector<point_entier>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        trait(x.c, {px(x, points[i].x), px(x, points[i].y)}, {px(x, points[i + 1].x), px(x, points[i + 1].y)});
}

// Example names exist only for arrangements (0, 0) and for the ternary view. Otherwise one notice
// is added, and only when no message came before. Names and leader lines appear in the global view
// only, while facies boundaries are drawn in every case.
void dessine_types_eau(contexte& x, avis_piper& avis) {
    canevas& c = x.c;
    const bool exemples =
        (x.r.option_cations == 0 && x.r.option_anions == 0) || x.r.vue == vue_piper::ternaire;
    if (!exemples) {
        if (avis.messages.empty())
            avis.messages.push_back(texte_message_ou(
                1240, " Dans cette configuration il n'y a pas d'exemple de faciès ou de type d'eaux"));
    } else if (x.r.vue == vue_piper::globale) {
        const int h = borne(x.r.taille_etiquette, 0, 1000);
        const couleur teinte = applique_mode(marine, x.r.mode);
        police f = c.police_courante();
        f.hauteur = px(x, h);
        f.teinte = teinte;
        f.angle = 0;
        c.choisit_police(f);
        for (const auto& ligne : lignes_types_eau(h)) {
            // Messages 898..933 map to types_eau indices 0..35; a shorter list leaves the
            // remaining names out.
            const std::size_t rang = static_cast<std::size_t>(ligne.message - premier_message_type_eau);
            if (rang >= x.r.types_eau.size()) continue;
            dessine_etiquette(c, px(x, ligne.x), px(x, ligne.y), x.r.types_eau[rang], mode_melange::copie,
                              true, teinte, 0);
        }
        c.choisit_stylo({teinte, 1, style_trait::plein, mode_melange::copie});
        for (const auto& t : traits_types_eau()) polyligne(x, t);
    }
    c.choisit_stylo({applique_mode(rouge_facies, x.r.mode), 2, style_trait::plein, mode_melange::copie});
    vue_piper vue = x.r.vue;
    // The ternary view borrows the cation triangle's boundaries, or the anion triangle's when
    // mirrored.
    if (vue == vue_piper::ternaire) vue = x.r.zones && x.r.zones->inverse ? vue_piper::anions : vue_piper::cations;
    for (const auto& l : limites_facies(vue)) polyligne(x, l);
}

// The title size, made smaller when the line would be wider than the drawing (a zone file's
// long title would otherwise run off both edges, the line being centred and not clipped).
int hauteur_titre(canevas& c, std::string_view texte, const reglages_fenetre_piper& r) {
    // Measures the title at the wanted height in the title font, restores the previous font, and
    // scales the height down to fit 96% of the canvas width. For example, wanted 40 with width
    // 1000 px and text 1200 px gives 40·960/1200 = 32. The result never goes below 1, and a zero
    // measure keeps the wanted height.
    const int voulue = borne(r.taille_titre, 0, 1000);
    const police avant = c.police_courante();
    police f = avant;
    f.hauteur = vers_pixels(voulue, c.largeur());
    f.gras = r.gras;
    f.angle = 0;
    c.choisit_police(f);
    const long long largeur = c.largeur_texte(texte);
    c.choisit_police(avant);
    const long long place = c.largeur() * 96LL / 100;
    if (largeur <= place || largeur <= 0) return voulue;
    return std::max(1, static_cast<int>(voulue * place / largeur));
}

} // namespace

// Removes every trailing copy of the suffix, then adds one back only for non-default arrangements,
// so repeated calls never stack it. "X (modifié) (modifié)" with options 0, 0 gives "X".
std::string titre_selon_options(std::string titre, int option_cations, int option_anions) {
    while (titre.size() >= suffixe_modifie.size() &&
           titre.compare(titre.size() - suffixe_modifie.size(), suffixe_modifie.size(), suffixe_modifie) == 0)
        titre.erase(titre.size() - suffixe_modifie.size());
    if (option_cations != 0 || option_anions != 0) titre += suffixe_modifie;
    return titre;
}

// Runs one full drawing pass: looks up columns, reads each analysis's ions once, paints the
// background, frame and titles, then axes, water types, grids with their points, the legend and
// the messages about what could not be drawn. It also writes point positions into piper's label
// tables. A ternary view without a zone set-up stops after the titles with a single message.
avis_piper traite_canvas(mode_passe mode, canevas& c, const donnees_piper& d, reglages_piper& piper,
                         const reglages_fenetre_piper& r) {
    avis_piper avis;
    const int W = c.largeur(), H = c.hauteur();
    // Columns are looked up by name, and later code treats a negative index as absent.
    // colonne_sigle starts at −1 and is set by the switch below.
    contexte x{c, d, piper, r, W, d.table.cherche_colonne("Groupe"), d.table.cherche_colonne("Piper"), -1};
    switch (r.sigle) {
    case sigle_piper::libelle: x.colonne_sigle = d.table.cherche_colonne("Libellé"); break;
    case sigle_piper::nom: x.colonne_sigle = d.table.cherche_colonne("Nom"); break;
    case sigle_piper::numero: x.colonne_sigle = d.table.cherche_colonne("n"); break;
    case sigle_piper::date: x.colonne_sigle = d.table.cherche_colonne("Date"); break;
    case sigle_piper::rien: break;
    }

    // dessine_points reads x.ions at index ligne − 1, so it must hold one entry per analysis
    // before any figure is drawn.
    x.ions.reserve(static_cast<std::size_t>(std::max(0, d.table.nb_analyses())));
    const lecteur_ions_piper lecteur(d.table, d.especes, r.sans_no3);
    for (int ligne = 1; ligne <= d.table.nb_analyses(); ++ligne)
        x.ions.push_back(lecteur.lit(ligne));

    c.couleur_pinceau(blanc);
    if (!r.fond_transparent) c.remplit_rectangle({0, 0, W, H});
    c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::masque});
    // This sets the default font. ecrit and the label code start from c.police_courante() and
    // change only the height, colour and weight.
    c.choisit_police({r.police, 16, false, noir, 0});
    dessine_cadre(c, mode);

    const bool ternaire = r.vue == vue_piper::ternaire;
    if (r.titre) {
        // A ternary view with a zone set-up uses the set-up's title; other views fall through to
        // the global title.
        const std::string& titre = r.vue == vue_piper::cations  ? piper.titre_cations
                                   : r.vue == vue_piper::anions ? piper.titre_anions
                                   : ternaire && r.zones        ? r.zones->titre
                                                                : piper.titre;
        dessine_titre(c, titre, {40, hauteur_titre(c, titre, r), noir, r.gras});
    }
    if (r.titre_2) dessine_titre(c, piper.sous_titre, {950, hauteur_titre(c, piper.sous_titre, r), noir, r.gras});

    if (ternaire && !r.zones) {
        avis.messages.push_back(
            texte_message_ou(1241, "vue Ternaire sans fichier de zones : aucun point n'est placé"));
        return avis;
    }

    if (!r.masquer_axes) dessine_axes(x);
    // types_avant draws water types under the grids and points, types_apres draws them after the
    // legend in the global view only, and both may be set.
    if (r.types_avant) dessine_types_eau(x, avis);

    // The ternary view uses the cation triangle's frame plus its own lines. The anion triangle is
    // drawn for the global and anion views, and the diamond only for the global view.
    if (ternaire) {
        grille_triangle(x, triangle_cations_de(r.vue), false);
        droites_ternaires(x);
        dessine_points(x, figure::ternaire);
    } else if (r.vue != vue_piper::anions) {
        grille_triangle(x, triangle_cations_de(r.vue), false);
        dessine_points(x, figure::cations);
    }
    if (r.vue == vue_piper::globale || r.vue == vue_piper::anions) {
        grille_triangle(x, triangle_anions_de(r.vue), true);
        dessine_points(x, figure::anions);
    }
    if (r.vue == vue_piper::globale) {
        grille_losange(x, losange_de());
        dessine_points(x, figure::losange);
    }

    if (r.legende) {
        parametres_legende p;
        p.x = r.legende_x;
        p.y = r.legende_y;
        p.hauteur_texte = borne(r.taille_legende, 0, 1000);
        p.decalage_symbole = 0;
        p.decalage_texte = 20;
        p.mode = r.mode;
        if (r.texte_couleur_fixe) p.couleur_texte = applique_mode(r.couleur_texte, r.mode);
        dessine_legende(c, piper.style, d.legendes, d.couleurs, p);
    }
    if (r.types_apres && r.vue == vue_piper::globale) dessine_types_eau(x, avis);

    // The counters were filled while drawing the figures; each non-zero one becomes a message with
    // its count in place of %1.
    if (x.sans_cations > 0)
        avis.messages.push_back(texte_message_ou(
            1242,
            "%1 analyse(s) sans cation utilisable (vides, nuls, négatifs) : ni dans le triangle des cations ni dans le losange",
            {std::to_string(x.sans_cations)}));
    if (x.sans_anions > 0)
        avis.messages.push_back(texte_message_ou(
            1243,
            "%1 analyse(s) sans anion utilisable (vides, nuls, négatifs) : ni dans le triangle des anions ni dans le losange",
            {std::to_string(x.sans_anions)}));
    if (x.sans_ternaire > 0)
        avis.messages.push_back(texte_message_ou(
            1244, "%1 analyse(s) sans valeur utilisable pour les trois grandeurs : non placées",
            {std::to_string(x.sans_ternaire)}));
    if (x.tds_illisibles > 0)
        avis.messages.push_back(texte_message_ou(1245, "%1 point(s) sans cercle : TDS négatif ou illisible",
                                                 {std::to_string(x.tds_illisibles)}));
    return avis;
}

} // namespace ondavia
