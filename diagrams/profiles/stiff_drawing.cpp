// The Stiff diagram's drawing pass.
#include "diagrams/profiles/stiff_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "diagrams/profiles/stiff_graph_paper.hpp"
#include "draw/colour_mode.hpp"
#include "draw/legend.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ondavia {

namespace {

constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur gris_titre = rgb(128, 128, 128);
// Bound in drawing units for distance_stiff, so a huge value or a tiny Max cannot overflow the
// conversion to long long.
constexpr long long distance_maximum = 1000000;
constexpr const char* noms_cations[] = {"Na+K", "Ca", "Mg"};
constexpr const char* noms_anions[] = {"Cl", "HCO3+CO3", "SO4+NO3"};

// NaN, infinities and negative values count 0 and raise the flag; the flag is only ever set here,
// never cleared, so one bad value among an analysis's several readings marks the whole analysis.
long double utilisable(long double v, bool& illisible) {
    if (std::isfinite(v) && v >= 0) return v;
    illisible = true;
    return 0;
}

// A scale number: at most 12 significant digits (so that 3 × 0.1 reads 0.3), with the table's
// decimal separator.
std::string texte_nombre(long double v) {
    char t[64];
    // The absolute value is printed, so both sides of the axis carry the same unsigned number.
    std::snprintf(t, sizeof t, "%.12Lg", std::fabs(v));
    std::string s = t;
    for (char& ch : s)
        if (ch == '.') ch = separateur_decimal();
    return s;
}

void ecrit(canevas& c, int x, int y, std::string_view texte, alignement_horizontal h,
           alignement_vertical v) {
    c.choisit_alignement({h, v});
    c.ecrit_texte(x, y, texte);
}

// Holds the state shared by one drawing pass; the references point into traite_canvas's arguments
// and its clamped settings, so a passe_stiff must not outlive that call. px converts drawing units
// to pixels through vers_pixels with the canvas width W.
struct passe_stiff {
    canevas& c;
    const donnees_profils& d;
    const reglages_stiff& stiff;
    const reglages_fenetre_stiff& r;
    int W;
    mode_couleur mode;
    disposition_stiff L;
    long double max_meq;
    int colonne_groupe;

    int px(long long unites) const { return vers_pixels(unites, W); }
    // Each font change also sets vide on the current brush, as dessine_cadre_colonne does after
    // its white fill.
    void police(int hauteur_unites, bool gras, couleur teinte) {
        c.choisit_police({r.police, px(hauteur_unites), gras, teinte, 0});
        c.pinceau_courant().vide = true;
    }
    void trait(int x1, int y1, int x2, int y2) {
        c.deplace_vers(px(x1), px(y1));
        c.trace_vers(px(x2), px(y2));
    }
};

void dessine_titres(passe_stiff& p) {
    canevas& c = p.c;
    const auto& r = p.r;
    if (r.titre) {
        p.police(r.taille_titre, r.gras, noir);
        // Any alignment other than centre or left is drawn right-aligned.
        const alignement_horizontal a =
            r.alignement == alignement_titre::centre   ? alignement_horizontal::centre
            : r.alignement == alignement_titre::gauche ? alignement_horizontal::gauche
                                                       : alignement_horizontal::droite;
        // The title's band starts L.H units above the top of the frame and is taizzle_titre units
        // high.
        const int haut = p.L.t - p.L.H;
        c.ecrit_texte_rectangle({10, p.px(haut), p.px(950), p.px(haut + r.taille_titre)},
                                p.stiff.titre, a);
    }
    if (r.titre_2) {
        // Above the row of scale numbers, which reaches the page's left side in two columns.
        p.police(32, true, applique_mode(gris_titre, p.mode));
        // Bottom-aligned at taille_echelle + 5 units above the frame, above the scale numbers,
        // which end 1 unit above it.
        ecrit(c, p.px(30), p.px(p.L.t - r.taille_echelle - 5), "Stiff",
              alignement_horizontal::gauche, alignement_vertical::bas);
    }
}

// Every how many steps a number is written: the first of 1, 2, 5, 10, 20... steps that keeps a
// blank between neighbouring numbers in the scale font (ten steps of 4 meq/L over 300 units
// would otherwise write "40363228242016128").
int pas_etiquettes(passe_stiff& p, const std::vector<std::string>& textes, long double pas) {
    // The widest number plus one blank is measured in pixels and converted to units, rounding up:
    // 50 pixels on a 2000-pixel-wide canvas give (50000 + 1999) / 2000 = 25 units.
    long long plus_large = 0;
    for (const std::string& t : textes)
        plus_large = std::max<long long>(plus_large, p.c.largeur_texte(t + " "));
    const long long plus_large_unites = p.W > 0 ? (plus_large * 1000 + p.W - 1) / p.W : 0;
    // Tries k = 1, 2, 5, 10, 20, 50...; with 40 meq/L over E = 300 units and a step of 4, one step
    // spans 4 × 300 / 80 = 15 units, below 25, so k = 2 (30 units) is returned. The loop always
    // ends, since k soon reaches the count of texts, which then writes only the 0.
    for (int tous = 1;; tous *= 10) {
        for (const int facteur : {1, 2, 5}) {
            const int k = tous * facteur;
            if (k >= static_cast<int>(textes.size()) ||
                distance_stiff(k * pas, p.L.E, p.max_meq) >= plus_large_unites)
                return k;
        }
    }
}

// The frame of one column: "Meq/L" at its corners, the white area, top and bottom lines, the
// scale lines and their numbers.
void dessine_cadre_colonne(passe_stiff& p, int colonne) {
    canevas& c = p.c;
    const auto& L = p.L;
    // cx is the left end of the column's bars and x0 its zero axis; the white area reaches E/2 on
    // either side of x0.
    const int cx = L.c[static_cast<std::size_t>(colonne)], x0 = L.x0(colonne);
    const couleur teinte = applique_mode(p.stiff.cadres, p.mode);

    p.police(p.r.taille_echelle, false, teinte);
    using h = alignement_horizontal;
    using v = alignement_vertical;
    ecrit(c, p.px(cx - 15), p.px(L.t - 1), "Meq/L", h::droite, v::bas);
    ecrit(c, p.px(cx - 15), p.px(L.b + 1), "Meq/L", h::droite, v::haut);
    ecrit(c, p.px(cx + L.E + 15), p.px(L.t - 1), "Meq/L", h::gauche, v::bas);
    ecrit(c, p.px(cx + L.E + 15), p.px(L.b + 1), "Meq/L", h::gauche, v::haut);

    // The white area is painted only when the diagram is not transparent, then the brush is
    // emptied again for what follows.
    if (!p.r.transparent) {
        c.couleur_pinceau(blanc);
        c.remplit_rectangle({p.px(x0 - L.E / 2), p.px(L.t), p.px(x0 + L.E / 2), p.px(L.b)});
        c.pinceau_courant().vide = true;
    }
    c.choisit_stylo({teinte, 1, style_trait::plein, mode_melange::copie});
    p.trait(cx, L.t, cx + L.E, L.t);
    p.trait(cx, L.b, cx + L.E, L.b);

    // The steps are i × Pas rather than a running sum, so that no step drifts; a pass given
    // more steps than the window allows draws the allowed number over Max.
    long double pas = p.r.pas_meq;
    // A failed test also catches an infinite count; the pass then draws pas_echelle_maximum steps
    // of Max / that count, so the last line still falls on Max.
    long double n = nombre_de_pas(p.r.max_meq, p.r.pas_meq);
    if (!(n <= pas_echelle_maximum)) {
        n = pas_echelle_maximum;
        pas = p.max_meq / pas_echelle_maximum;
    }
    // Lines run from 0 to n inclusive: Max 3 and Pas 0.5 give n = 6 and lines at 0, 0.5, ..., 3 on
    // each side.
    const int pas_entiers = static_cast<int>(n);
    std::vector<std::string> textes;
    for (int i = 0; i <= pas_entiers; ++i)
        textes.push_back(texte_nombre(i * pas));
    const int tous = pas_etiquettes(p, textes, pas);
    for (int i = 0; i <= pas_entiers; ++i) {
        const long double valeur = i * pas;
        const long long dv = distance_stiff(valeur, L.E, p.max_meq);
        // The zero line is drawn thicker than the other steps, at least one pixel.
        const bool zero = std::fabs(valeur) < 1e-5L;
        c.choisit_stylo(
            {teinte, zero ? std::max(1, p.px(2)) : 1, style_trait::plein, mode_melange::copie});
        // Each step is drawn at the same distance left and right of x0; only every tous-th step
        // gets its number, above and below the frame.
        for (const long long x : {x0 + dv, x0 - dv}) {
            p.trait(static_cast<int>(x), L.t, static_cast<int>(x), L.b);
            if (i % tous == 0) {
                ecrit(c, p.px(x), p.px(L.t - 1), textes[static_cast<std::size_t>(i)], h::centre,
                      v::bas);
                ecrit(c, p.px(x), p.px(L.b + 1), textes[static_cast<std::size_t>(i)], h::centre,
                      v::haut);
            }
            if (dv == 0) break; // both sides are the same line
        }
    }
}

// The ion names of a band whose top is y, each centred on its row.
void dessine_noms_ions(passe_stiff& p, int colonne, int y) {
    // The three rows lie at y + G, y + 2G and y + 3G; each baseline is moved down half the text
    // height so that the name sits centred on its row.
    const auto& L = p.L;
    const int cx = L.c[static_cast<std::size_t>(colonne)];
    p.police(p.r.taille_echelle, false, applique_mode(p.stiff.cadres, p.mode));
    const int s = vers_unites(p.c.hauteur_texte("Na+K"), p.W);
    for (std::size_t rang = 0; rang < 3; ++rang) {
        const int base = p.px(y + (static_cast<int>(rang) + 1) * L.G + s / 2);
        ecrit(p.c, p.px(cx - 6), base, noms_cations[rang], alignement_horizontal::droite,
              alignement_vertical::bas);
        ecrit(p.c, p.px(cx + L.E + 6), base, noms_anions[rang], alignement_horizontal::gauche,
              alignement_vertical::bas);
    }
}

// Text width in drawing units, rounded up, and 0 on a canvas of no width.
int largeur_unites(passe_stiff& p, std::string_view texte) {
    return p.W > 0 ? static_cast<int>((p.c.largeur_texte(texte) * 1000LL + p.W - 1) / p.W) : 0;
}

// Measured in the scale font, which this leaves selected; callers choose their own font
// afterwards.
int plus_large(passe_stiff& p, const char* const (&noms)[3]) {
    p.police(p.r.taille_echelle, false, noir);
    int l = 0;
    for (const char* nom : noms)
        l = std::max(l, largeur_unites(p, nom));
    return l + largeur_unites(p, " ");
}

// The label of an analysis, right-aligned left of the widest cation name with a blank and
// centred on the Ca row. A label that would reach the anion names of the column on its left
// (or the page's left edge) is written smaller, so that it fits.
void dessine_etiquette_bande(passe_stiff& p, int colonne, int y, const std::string& etiquette) {
    const auto& L = p.L;
    // The label runs from debut to fin: it ends 6 units plus the widest cation name and a blank
    // left of the bars, and starts 5 units from the page's left edge in the first column, or right
    // of the first column's anion names in the second.
    const int fin = L.c[static_cast<std::size_t>(colonne)] - 6 - plus_large(p, noms_cations);
    const int debut = colonne == 0 ? 5 : L.c[0] + L.E + 6 + plus_large(p, noms_anions);
    int taille = std::clamp(p.r.taille_etiquette, 1, 1000);
    p.police(taille, true, applique_mode(p.stiff.noms, p.mode));
    const int largeur = largeur_unites(p, etiquette);
    // The size shrinks in proportion to the room: size 30, width 200 units and 150 units of room
    // give 30 × 150 / 200 = 22. When there is no room at all (fin ≤ debut) the size is kept.
    if (largeur > fin - debut && fin > debut) {
        taille =
            std::max(1, static_cast<int>(static_cast<long long>(taille) * (fin - debut) / largeur));
        p.police(taille, true, applique_mode(p.stiff.noms, p.mode));
    }
    const int s = vers_unites(p.c.hauteur_texte(etiquette), p.W);
    // Centred on the Ca row at y + 2G, like the ion names.
    ecrit(p.c, p.px(fin), p.px(y + 2 * L.G + s / 2), etiquette, alignement_horizontal::droite,
          alignement_vertical::bas);
}

// The settings with every size, count and scale value held where the drawing stays drawable
// (the window refuses such values; a struct built otherwise may still hold them).
reglages_fenetre_stiff reglages_tenus(reglages_fenetre_stiff r) {
    // Pas is not held here; nombre_de_pas already turns a bad Pas into a count that the frame
    // caps. A Max that is not positive or not finite becomes 3.
    for (int* taille :
         {&r.taille_titre, &r.taille_etiquette, &r.taille_echelle, &r.interligne_noms})
        *taille = std::clamp(*taille, 1, 1000);
    r.distance = std::clamp(r.distance, 1, 10000);
    r.epaisseur_compact = std::clamp(r.epaisseur_compact, 1, 100);
    r.eaux_premiere_colonne = std::clamp(r.eaux_premiere_colonne, 0, 40);
    r.epaisseur_grille = std::clamp(r.epaisseur_grille, 1, 100);
    r.interligne = std::clamp(r.interligne, 1, 10000);
    r.multiple = std::clamp(r.multiple, 1, 100000);
    r.diviseur = std::clamp(r.diviseur, 1, 100000);
    if (!(r.max_meq > 0) || !std::isfinite(r.max_meq)) r.max_meq = 3;
    return r;
}

// In compact mode each polygon is drawn only as an outline in its group's colour; without a group
// column the empty group name is looked up.
couleur teinte_compacte(const passe_stiff& p, int ligne) {
    static const std::string sans_groupe;
    const std::string& groupe =
        p.colonne_groupe < 0 ? sans_groupe : p.d.table.cellule(p.colonne_groupe, ligne);
    const couleurs_groupe g = couleurs_de_groupe(groupe, p.d.legendes, p.d.couleurs);
    // The colours of analyses without a group fill in white: their outline would not show.
    const couleur teinte = (g.fond & 0xFFFFFF) == blanc ? g.bord : g.fond;
    return applique_mode(teinte, p.mode);
}

} // namespace

// Both the colour mode and the group-colour mode draw in full colour; only the fill source
// differs, in teintes_polygone_stiff.
mode_couleur mode_couleur_stiff(mode_stiff m) {
    if (m == mode_stiff::noir_et_blanc) return mode_couleur::noir_et_blanc;
    if (m == mode_stiff::gris) return mode_couleur::gris;
    return mode_couleur::couleur;
}

long double ions_stiff::plus_grand() const {
    return std::max({na_k, ca, mg, cl, hco3_co3, so4_no3});
}

lecteur_ions_stiff::lecteur_ions_stiff(const table_analyses& table, const table_especes& especes)
    : na_(table, especes, "Na"), k_(table, especes, "K"), ca_(table, especes, "Ca"),
      mg_(table, especes, "Mg"), cl_(table, especes, "Cl"), hco3_(table, especes, "HCO3"),
      co3_(table, especes, "CO3"), so4_(table, especes, "SO4"), no3_(table, especes, "NO3") {}

// Each reading goes through utilisable, so the three sums never include a negative or unreadable
// part.
ions_stiff lecteur_ions_stiff::lit(int ligne) const {
    ions_stiff i;
    bool& x = i.illisible;
    i.na_k = utilisable(na_.meq(ligne), x) + utilisable(k_.meq(ligne), x);
    i.ca = utilisable(ca_.meq(ligne), x);
    i.mg = utilisable(mg_.meq(ligne), x);
    i.cl = utilisable(cl_.meq(ligne), x);
    i.hco3_co3 = utilisable(hco3_.meq(ligne), x) + utilisable(co3_.meq(ligne), x);
    i.so4_no3 = utilisable(so4_.meq(ligne), x) + utilisable(no3_.meq(ligne), x);
    // Two finite values may still add up to infinity.
    for (long double* v : {&i.na_k, &i.hco3_co3, &i.so4_no3})
        *v = utilisable(*v, x);
    return i;
}

// n is clamped to 0 and distance to 1, which keeps the division below from failing. Outside
// compact mode one column is used when (V − 2H) / F ≥ n.
disposition_stiff dispose_stiff(int n, int V, const reglages_fenetre_stiff& r) {
    disposition_stiff L;
    n = std::max(0, n);
    L.F = std::max(1, r.distance);
    // One column when the bands leave the title's room above them and as much below.
    const bool deux = r.compact ? r.eaux_premiere_colonne < n : (V - 2 * L.H) / L.F < n;
    // The first column takes the larger half: 7 analyses give 4 and 3. Two columns have shorter
    // bars (240 units) starting at 160 and 660.
    if (deux) {
        L.colonnes = 2;
        L.analyses = {n - n / 2, n / 2};
        L.E = 240;
        L.c = {160, 660};
    } else {
        L.analyses = {n, 0};
    }
    // The height follows the first, larger column, and t centres it vertically on the page.
    L.h = L.analyses[0] * L.F;
    L.t = (V - L.h) / 2;
    // With distance 100, F becomes 150, the band G 130 and the frame height 300; all polygons
    // share this one frame.
    if (r.compact) {
        // Every polygon in one frame; the columns only share out the legend, which stands
        // above the frame, the title above it. The whole block is centred on the page.
        L.F = 3 * L.F / 2;
        L.G = L.F - 20;
        L.h = 2 * L.F;
        L.K = 40;
        L.E = 500;
        L.c = {250, 250};
        const int legende = r.interligne_noms * (L.analyses[0] + 1) + r.taille_etiquette;
        L.H = legende + 10 + r.taille_titre;
        const int dessus = r.titre ? L.H : legende;
        // The frame is centred with the scale numbers' row below it and the legend, plus the title
        // when there is one, above it.
        L.t = (V - L.h - (r.taille_echelle + 5) + dessus) / 2;
    }
    L.b = L.t + L.h;
    return L;
}

int hauteur_page(format_profil format, int largeur, int hauteur) {
    // On A4 the page height in units follows from the canvas height at its width; a square page is
    // always 1000 units high.
    return format == format_profil::a4 ? vers_unites(hauteur, largeur) : 1000;
}

taille_dessin taille_selon_format(format_profil format, taille_dessin initiale) {
    if (format == format_profil::carre) return initiale;
    // A4 keeps the height and narrows the width to 210/297 of it: 1188 pixels high gives 840 wide.
    return {static_cast<int>(static_cast<long long>(initiale.hauteur) * 210 / 297),
            initiale.hauteur};
}

long long distance_stiff(long double v, int E, long double max_meq) {
    if (!(max_meq > 0) || !std::isfinite(max_meq) || std::isnan(v)) return 0;
    // Max is reached at half the bar length: v = 3, E = 300 and Max 3 give 150 units. The value is
    // clamped to ±distance_maximum, then rounded with rint.
    const long double d = v * E / (2 * max_meq);
    if (!(d < distance_maximum)) return distance_maximum;
    if (!(d > -distance_maximum)) return -distance_maximum;
    return static_cast<long long>(std::rint(d));
}

// Cations go left of x0 and anions right; the points run down the left side and back up the right,
// so the outline does not cross itself. Rows: Na+K and Cl at y1, Ca and HCO3+CO3 at y1 + G, Mg and
// SO4+NO3 at y1 + 2G.
std::array<point_pixel, 6> sommets_stiff(const ions_stiff& ions, int x0, int y1, int G, int E,
                                         long double max_meq) {
    const auto x = [&](long double v, int signe) {
        return static_cast<int>(x0 + signe * distance_stiff(v, E, max_meq));
    };
    const int y2 = y1 + G, y3 = y1 + 2 * G;
    return {{{x(ions.na_k, -1), y1},
             {x(ions.ca, -1), y2},
             {x(ions.mg, -1), y3},
             {x(ions.so4_no3, 1), y3},
             {x(ions.hco3_co3, 1), y2},
             {x(ions.cl, 1), y1}}};
}

long double nombre_de_pas(double max_meq, double pas_meq) {
    if (!(pas_meq > 0) || !std::isfinite(pas_meq) || !std::isfinite(max_meq)) return INFINITY;
    if (max_meq <= 0) return 0;
    // The tiny margin absorbs binary error: 0.3 / 0.1 comes out just under 3 and would otherwise
    // floor to 2.
    return std::floor(static_cast<long double>(max_meq) / pas_meq + 1e-9L);
}

teintes_polygone teintes_polygone_stiff(const donnees_profils& d, int ligne,
                                        const reglages_stiff& stiff,
                                        const reglages_fenetre_stiff& r) {
    const mode_couleur mode = mode_couleur_stiff(r.mode);
    teintes_polygone t{applique_mode(stiff.bord_polygone, mode),
                       applique_mode(stiff.fond_polygone, mode)};
    // Group-colour mode replaces only the fill with the group's fill; the outline keeps the
    // mode-adjusted border colour.
    if (r.mode == mode_stiff::couleur_groupe) {
        const int c = d.table.cherche_colonne("Groupe");
        const std::string groupe = c < 0 ? std::string() : d.table.cellule(c, ligne);
        t.fond = couleurs_de_groupe(groupe, d.legendes, d.couleurs).fond;
    }
    return t;
}

// The slots are rebuilt from the "Stiff" column and their count stored; only filled slots (ligne >
// 0) give analyses, in slot order.
std::vector<int> analyses_stiff(const table_analyses& table, reglages_stiff& stiff) {
    stiff.places_utilisees = reconstruit_places(table, "Stiff", stiff.places);
    std::vector<int> lignes;
    for (const auto& p : stiff.places)
        if (p.ligne > 0) lignes.push_back(p.ligne);
    return lignes;
}

bool zoom_tout(double valeurs_lues, reglages_fenetre_stiff& r) {
    if (!(valeurs_lues > 0) || !std::isfinite(valeurs_lues)) return false;
    // The decimal text of the value gives its first digit and its exponent exactly, where a
    // logarithm would misjudge values such as 0.3 or 1000.
    char t[64];
    std::snprintf(t, sizeof t, "%.11e", valeurs_lues);
    int chiffre = t[0] - '0';
    const char* e = std::strchr(t, 'e');
    int exposant = std::atoi(e + 1);
    bool reste = false;
    // Starts after the first digit and the decimal point, so only the digits after the first are
    // looked at.
    for (const char* q = t + 2; q < e; ++q)
        reste = reste || *q != '0';
    if (reste) ++chiffre;
    if (chiffre == 10) {
        chiffre = 1;
        ++exposant;
    }
    char max[32], pas[32];
    std::snprintf(max, sizeof max, "%de%d", chiffre, exposant);
    std::snprintf(pas, sizeof pas, "%de%d", chiffre, exposant - 1);
    r.max_meq = std::strtod(max, nullptr);
    r.pas_meq = std::strtod(pas, nullptr);
    return true;
}

avis_stiff traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                         reglages_stiff& stiff, const reglages_fenetre_stiff& reglages) {
    avis_stiff avis;
    // Every later step works on the clamped copy, never on the caller's settings.
    const reglages_fenetre_stiff r = reglages_tenus(reglages);
    const int W = c.largeur(), H = c.hauteur();
    const std::vector<int> lignes = analyses_stiff(d.table, stiff);
    const int N = static_cast<int>(lignes.size());

    c.choisit_police({r.police, 16, false, noir, 0});
    c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::copie});
    c.couleur_pinceau(blanc);
    // Without transparency and outside polygon-only mode, the whole canvas is first filled white.
    if (!r.transparent && !r.polygones_seuls) c.remplit_rectangle({0, 0, W, H});
    dessine_cadre(c, mode);

    if (r.grilles) {
        // Blank paper: the selection does not matter, so its notice would only be noise.
        dessine_papier_graphique(c, r);
        return avis;
    }
    if (N == 0 && d.table.nb_analyses() > 0)
        avis.messages.push_back(
            texte_message_ou(819, "Aucune analyse n'est choisie : numérotez de 1 à 40 les analyses "
                                  "dans la colonne Stiff."));

    const long double max_meq = r.max_meq;
    passe_stiff p{c,
                  d,
                  stiff,
                  r,
                  W,
                  mode_couleur_stiff(r.mode),
                  dispose_stiff(N, hauteur_page(r.format, W, H), r),
                  max_meq,
                  d.table.cherche_colonne("Groupe")};
    const disposition_stiff& L = p.L;
    if (!r.polygones_seuls) dessine_titres(p);
    if (N == 0) return avis;

    const lecteur_ions_stiff lecteur(d.table, d.especes);
    long double valeurs_lues = 0;
    int illisibles = 0;
    std::size_t suivante = 0;
    for (int colonne = 0; colonne < L.colonnes; ++colonne) {
        const int compte = L.analyses[static_cast<std::size_t>(colonne)];
        // Compact mode has one frame for both columns of its legend.
        const bool premiere_bande = !r.compact || colonne == 0;
        if (!r.polygones_seuls && premiere_bande) dessine_cadre_colonne(p, colonne);
        const int cx = L.c[static_cast<std::size_t>(colonne)], x0 = L.x0(colonne);
        for (int k = 1; k <= compte; ++k) {
            const int ligne = lignes[suivante++];
            // In compact mode every polygon shares the same top and overlays the others; otherwise
            // the bands stand F units apart.
            const int y = r.compact ? L.t + L.K - L.F : L.t + (k - 1) * L.F;
            if (!r.polygones_seuls && (!r.compact || (colonne == 0 && k == 1)))
                dessine_noms_ions(p, colonne, y);
            const std::string etiquette = texte_etiquette(d.table, ligne, r.etiquette);
            if (!r.polygones_seuls && !r.compact && !etiquette.empty())
                dessine_etiquette_bande(p, colonne, y, etiquette);

            const ions_stiff ions = lecteur.lit(ligne);
            if (ions.illisible) ++illisibles;
            valeurs_lues = std::max(valeurs_lues, ions.plus_grand());
            // Transparent polygons are drawn in mask blend mode, otherwise in copy mode.
            const mode_melange melange = r.transparent ? mode_melange::masque : mode_melange::copie;
            if (r.compact) {
                const couleur teinte = teinte_compacte(p, ligne);
                c.choisit_stylo(
                    {teinte, std::max(1, p.px(r.epaisseur_compact)), style_trait::plein, melange});
                c.choisit_pinceau({blanc, true});
            } else {
                const teintes_polygone t = teintes_polygone_stiff(d, ligne, stiff, r);
                c.choisit_stylo({t.bord, std::max(1, p.px(2)), style_trait::plein, melange});
                c.choisit_pinceau({t.fond, false});
            }
            std::vector<point_pixel> sommets;
            // Vertices are computed in drawing units with the top row one band below y, then
            // converted to pixels.
            for (const point_pixel& s : sommets_stiff(ions, x0, y + L.G, L.G, L.E, max_meq))
                sommets.push_back({p.px(s.x), p.px(s.y)});
            c.polygone(sommets);

            if (r.compact && !r.polygones_seuls) {
                // The legend stands above the frame, one column per layout column, the last
                // analysis nearest the frame. The spacing is in drawing units, like the text
                // it separates.
                const int a = L.colonnes == 1 ? 200 : 100;
                const int xl = cx - 30 + a + colonne * (L.E / 2);
                // The last analysis of a column sits nearest the frame: with 3 analyses and an
                // interline of 40, the first is at t − 160 and the third at t − 80.
                const int yl = L.t - r.interligne_noms * (compte - k + 2);
                // The sample line keeps the polygon's colour and width but is drawn in copy mode,
                // 60 units long and 10 units above the label's baseline.
                c.choisit_stylo({c.stylo_courant().teinte, c.stylo_courant().largeur,
                                 style_trait::plein, mode_melange::copie});
                p.trait(xl, yl - 10, xl + 60, yl - 10);
                p.police(r.taille_etiquette, true, applique_mode(stiff.noms, p.mode));
                ecrit(c, p.px(xl + 60), p.px(yl), " " + etiquette, alignement_horizontal::gauche,
                      alignement_vertical::bas);
            }
        }
    }
    // The largest ion value read over all drawn analyses, 0 when none was positive.
    avis.valeurs_lues = static_cast<double>(valeurs_lues);
    if (illisibles > 0)
        avis.messages.push_back(texte_message_ou(1461,
                                                 "%1 analyse(s) avec une concentration négative ou "
                                                 "illisible, comptée 0 dans le polygone",
                                                 {std::to_string(illisibles)}));
    return avis;
}

} // namespace ondavia
