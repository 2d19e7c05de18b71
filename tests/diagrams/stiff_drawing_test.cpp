// The Stiff diagram on the recording canvas: layout in one or two columns and in compact
// mode, polygon vertices, scale, "Zoom tout", graph paper, the one-polygon images for maps,
// the settings typed by their captions, and hostile values.
#include "core/cell_numbers.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/profiles/stiff_captions.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_graph_paper.hpp"
#include "diagrams/profiles/stiff_map_images.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace ondavia {
namespace {

// A water given in meq/L (NaN writes the text "n'importe quoi").
using eau = std::map<std::string, long double>;

// Writes a mg/L figure with up to 12 significant digits, enough for the table to give back the
// requested meq/L within the tolerances the tests use.
std::string texte_de(long double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.12Lg", v);
    return t;
}

// Holds one table of analyses with the default species, legend grid, group colours and Stiff
// settings. A test fills it through the constructor, may rewrite cells of `table` afterwards, then
// draws through `dessine`.
struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_stiff stiff;

    // The waters in rows 1, 2, ...; each takes the Stiff slot of its row when `marquer`.
    explicit banc(const std::vector<eau>& eaux, bool marquer = true) {
        // Set before any number is written, so the '.' in the figures from texte_de is read as the
        // decimal point.
        definit_separateur_decimal('.');
        // The table is sized once for all waters. Rows 1 to n are then filled in order, each named
        // E1, E2, ... after its row.
        table.definit_nb_analyses(static_cast<int>(eaux.size()));
        for (std::size_t i = 0; i < eaux.size(); ++i) {
            const int ligne = static_cast<int>(i) + 1;
            table.ecrit(table.cherche_colonne("Nom"), ligne, "E" + std::to_string(ligne));
            // Every water starts in group 1. mode_compact and polygones_seuls_et_couleurs rewrite
            // this cell afterwards to test group colours.
            table.ecrit(table.cherche_colonne("Groupe"), ligne, "1");
            // Without a number in the Stiff column no analysis is chosen, which is the case
            // sans_selection_titres_et_message_819 relies on.
            if (marquer) table.ecrit(table.cherche_colonne("Stiff"), ligne, std::to_string(ligne));
            for (const auto& [nom, valeur] : eaux[i]) {
                const int colonne = table.cherche_colonne(nom);
                // The text cannot be read as a number, so the calibration below is skipped for
                // this cell.
                if (std::isnan(valeur)) {
                    table.ecrit(colonne, ligne, "n'importe quoi");
                    continue;
                }
                // The table holds mg/L: the meq/L of one mg/L gives the factor.
                table.ecrit(colonne, ligne, "1");
                // The meq/L computed for 1 mg/L in this very row and column is the conversion
                // factor. For instance, a factor of 0.05 turns 2 meq/L into 40 mg/L written in the
                // cell.
                const long double un = meq_colonne(table, especes, nom, ligne);
                // A zero concentration leaves the cell empty instead of writing "0". Any other
                // value overwrites the calibrating "1".
                table.ecrit(colonne, ligne, valeur == 0 ? "" : texte_de(valeur / un));
            }
        }
    }
    // Built at each call, so cells rewritten in `table` after construction are seen by the next
    // drawing.
    donnees_profils donnees() const { return {table, especes, legendes, couleurs}; }
    // Runs the file pass of traite_canvas with the bench's Stiff settings and the window settings
    // given. It returns the pass's messages and the largest value read.
    avis_stiff dessine(canevas& c, const reglages_fenetre_stiff& r) {
        return traite_canvas(mode_passe::fichier, c, donnees(), stiff, r);
    }
};

// Default window settings with a square page. The expected coordinates below assume this page,
// 1000 units high.
reglages_fenetre_stiff carre() {
    reglages_fenetre_stiff r;
    r.format = format_profil::carre;
    return r;
}

// Vertex lists of the recorded polygon calls in drawing order, so index i is the i-th chosen
// analysis.
std::vector<std::vector<point_pixel>> polygones(const canevas_enregistreur& c) {
    std::vector<std::vector<point_pixel>> p;
    for (const auto& a : c.appels())
        if (a.operation == "polygone") p.push_back(a.points);
    return p;
}

// Keeps whole records, not just points, so tests can check the pen, brush, font and alignment
// active at each call.
std::vector<appel_canevas> appels(const canevas_enregistreur& c, const std::string& operation) {
    std::vector<appel_canevas> v;
    for (const auto& a : c.appels())
        if (a.operation == operation) v.push_back(a);
    return v;
}

// Both text operations count, so a caption written in a rectangle is compared along with plain
// texts.
std::vector<std::string> textes(const canevas_enregistreur& c) {
    std::vector<std::string> t;
    for (const auto& a : c.appels())
        if (a.operation == "ecrit_texte" || a.operation == "ecrit_texte_rectangle")
            t.push_back(a.texte);
    return t;
}

// Vertical lines (scale lines and frame sides) spanning the frame's height at x.
std::vector<int> verticales(const canevas_enregistreur& c) {
    std::vector<int> x;
    // Horizontal lines and zero-length segments are left out. The sort makes the result
    // independent of the order in which lines were drawn.
    for (const auto& a : appels(c, "ligne"))
        if (a.points[0].x == a.points[1].x && a.points[0].y != a.points[1].y)
            x.push_back(a.points[0].x);
    std::sort(x.begin(), x.end());
    return x;
}

// Per ion group this water gives Na+K 1, Ca 2, Mg 0.5, Cl 1.5, HCO3+CO3 2.5 and SO4+NO3 1.3 meq/L.
// 2.5 is the largest value read, and every group fits within the default Max of 3.
const eau eau_type = {{"Na", 1},   {"Ca", 2},    {"Mg", 0.5}, {"Cl", 1.5},
                      {"HCO3", 2}, {"CO3", 0.5}, {"SO4", 1},  {"NO3", 0.3}};

// Each case gives n analyses on a page V units high. E is the frame width, c0 and c1 are the
// frames' left edges, and t is the top of the first band. Every expected t equals (V − 100 ×
// first-column count) div 2: 13 analyses on 1000 give (1000 − 700) div 2 = 150, 12 on 1414 give
// 107, and none gives 500.
TEST(stiff_disposition, colonnes_et_hauteurs) {
    reglages_fenetre_stiff compact;
    compact.compact = true;
    const struct {
        const char* nom;
        int n, V;
        reglages_fenetre_stiff r;
        int colonnes, premiere, seconde, E, c0, c1, t;
    } cas[] = {
        {"3 analyses : une colonne", 3, 1000, {}, 1, 3, 0, 300, 350, 0, 350},
        {"13 analyses, page de 1000 : 7 et 6", 13, 1000, {}, 2, 7, 6, 240, 160, 660, 150},
        {"8 analyses tiennent avec la place du titre", 8, 1000, {}, 1, 8, 0, 300, 350, 0, 100},
        // (1000 − 80) div 100 = 9 would draw one column with its title at −30, off the page.
        {"9 analyses : deux colonnes, le titre reste sur la page",
         9,
         1000,
         {},
         2,
         5,
         4,
         240,
         160,
         660,
         250},
        {"A4 de 1414 : 12 analyses sur une colonne", 12, 1414, {}, 1, 12, 0, 300, 350, 0, 107},
        {"A4 de 1414 : 13 analyses sur deux", 13, 1414, {}, 2, 7, 6, 240, 160, 660, 357},
        {"aucune analyse", 0, 1000, {}, 1, 0, 0, 300, 350, 0, 500},
    };
    // Eight analyses in one column put the title at 100 − 80 = 20, while nine would put it at 50 −
    // 80 = −30. So the cases switch to two columns at nine on a page of 1000 and at thirteen on
    // 1414, and the first column takes the larger half (7 + 6, 5 + 4).
    for (const auto& k : cas) {
        const disposition_stiff L = dispose_stiff(k.n, k.V, k.r);
        EXPECT_EQ(L.colonnes, k.colonnes) << k.nom;
        EXPECT_EQ(L.analyses[0], k.premiere) << k.nom;
        EXPECT_EQ(L.analyses[1], k.seconde) << k.nom;
        EXPECT_EQ(L.E, k.E) << k.nom;
        EXPECT_EQ(L.c[0], k.c0) << k.nom;
        if (k.colonnes == 2) {
            EXPECT_EQ(L.c[1], k.c1) << k.nom;
        }
        EXPECT_EQ(L.t, k.t) << k.nom;
        // Each analysis of the first column takes a band of 100 units below t. The title band H is
        // always 80 units above t outside compact mode.
        EXPECT_EQ(L.b, L.t + k.premiere * 100) << k.nom;
        EXPECT_EQ(L.t - L.H, k.t - 80) << k.nom;
    }
    // Compact: one frame 500 wide, bands of 3F div 2, rows G = F − 20 apart; the count
    // setting chooses the columns of the legend.
    for (const int n : {12, 13}) {
        const disposition_stiff L = dispose_stiff(n, 1414, compact);
        EXPECT_EQ(L.colonnes, n == 12 ? 1 : 2);
        EXPECT_EQ(L.F, 150);
        EXPECT_EQ(L.G, 130);
        // The three ion rows sit 20 below the top and G = 130 apart, so 20 + 2 × 130 + 20 gives
        // the frame height h of 300.
        EXPECT_EQ(L.h, 300);
        EXPECT_EQ(L.E, 500);
        EXPECT_EQ(L.c[0], 250);
        // In compact mode every legend column draws into the same frame, so the first and last
        // columns share one centre.
        EXPECT_EQ(L.x0(0), L.x0(L.colonnes - 1));
        // The title stands above the legend: (analyses of the first column + 1) spacings,
        // the label height and a blank of 10 above the frame top.
        EXPECT_EQ(L.H, 36 * (L.analyses[0] + 1) + 25 + 10 + 32);
        // Both the title above the legend and 25 units below the frame bottom must stay on the A4
        // page of 1414.
        EXPECT_GE(L.t - L.H, 0);
        EXPECT_LE(L.b + 25, 1414);
    }
}

TEST(stiff_disposition, formats) {
    EXPECT_EQ(hauteur_page(format_profil::carre, 700, 990), 1000);
    EXPECT_EQ(hauteur_page(format_profil::a4, 700, 990), 1414);
    // An A4 drawing keeps the height given and narrows the width: 972 × 1000 ÷ 1414 = 687.4, kept
    // as 687. The square format keeps the size unchanged.
    EXPECT_EQ(taille_selon_format(format_profil::a4, {972, 972}), (taille_dessin{687, 972}));
    EXPECT_EQ(taille_selon_format(format_profil::carre, {972, 972}), (taille_dessin{972, 972}));
}

// One water on a square page 1000 pixels wide: t = 450, rows at 480, 510, 540, centre 500,
// d(v) = round(v × 300 / 6).
TEST(stiff_polygone, sommets_pour_des_meq_donnes) {
    banc b({eau_type});
    canevas_enregistreur c(1000, 1000);
    const avis_stiff a = b.dessine(c, carre());
    const auto p = polygones(c);
    ASSERT_EQ(p.size(), 1u);
    // Na+K 1 → 50, Ca 2 → 100, Mg 0.5 → 25; SO4+NO3 1.3 → 65, HCO3+CO3 2.5 → 125, Cl 1.5 → 75.
    const std::vector<point_pixel> attendus = {{450, 480}, {400, 510}, {475, 540},
                                               {565, 540}, {625, 510}, {575, 480}};
    // The vertices run down the left side for the cations (Na+K, Ca, Mg), then back up the right
    // side for the anions (SO4+NO3, HCO3+CO3, Cl), closing the outline.
    EXPECT_EQ(p[0], attendus);
    // valeurs_lues is the largest group value, here HCO3+CO3 at 2.5, the figure zoom_tout later
    // takes.
    EXPECT_NEAR(a.valeurs_lues, 2.5, 1e-9);
    EXPECT_TRUE(a.messages.empty());
    // Outline 2 units, transparent by default: both combined by mask.
    const auto poly = appels(c, "polygone")[0];
    EXPECT_EQ(poly.stylo_actif.largeur, 2);
    EXPECT_EQ(poly.stylo_actif.melange, mode_melange::masque);
    EXPECT_EQ(poly.stylo_actif.teinte, rgb(10, 32, 135));
    EXPECT_EQ(poly.pinceau_actif.teinte, rgb(128, 255, 255));
    EXPECT_FALSE(poly.pinceau_actif.vide);
}

TEST(stiff_polygone, distances_au_centre) {
    // distance_stiff(v, E, Max) gives round(v × E ÷ (2 × Max)). Results beyond int range are held
    // at ±1000000, and a NaN value or a zero or NaN Max gives 0 instead of a division result.
    EXPECT_EQ(distance_stiff(1.25L, 300, 3), 62); // 62.5: halves to even
    EXPECT_EQ(distance_stiff(1.75L, 300, 3), 88); // 87.5
    EXPECT_EQ(distance_stiff(3, 300, 3), 150);
    EXPECT_EQ(distance_stiff(1e300L, 300, 1e-300L), 1000000);
    EXPECT_EQ(distance_stiff(-1e300L, 300, 1e-300L), -1000000);
    EXPECT_EQ(distance_stiff(std::nanl(""), 300, 3), 0);
    EXPECT_EQ(distance_stiff(1, 300, 0), 0);
    EXPECT_EQ(distance_stiff(1, 300, std::nanl("")), 0);
}

TEST(stiff_polygone, cas_limites) {
    const struct {
        const char* nom;
        eau e;
        std::vector<point_pixel> sommets;
    } cas[] = {
        // Na+K = 3 meq/L with Max 3: on the frame's left edge (c = 350).
        {"Na+K = Max sur le bord du cadre",
         {{"Na", 2}, {"K", 1}},
         {{350, 480}, {500, 510}, {500, 540}, {500, 540}, {500, 510}, {500, 480}}},
        {"eau sans donnée : polygone dégénéré sur l'axe",
         {},
         {{500, 480}, {500, 510}, {500, 540}, {500, 540}, {500, 510}, {500, 480}}},
        // 6 meq/L is twice Max: the polygon leaves its frame, drawn where the scale puts it.
        {"au-delà de Max",
         {{"Cl", 6}},
         {{500, 480}, {500, 510}, {500, 540}, {500, 540}, {500, 510}, {800, 480}}},
    };
    // Each vertex list keeps all six points even when values coincide, so the count and order of
    // vertices never depend on the data.
    for (const auto& k : cas) {
        banc b({k.e});
        canevas_enregistreur c(1000, 1000);
        b.dessine(c, carre());
        const auto p = polygones(c);
        ASSERT_EQ(p.size(), 1u) << k.nom;
        EXPECT_EQ(p[0], k.sommets) << k.nom;
    }
}

TEST(stiff_passe, treize_analyses_en_deux_colonnes) {
    // Thirteen copies of one water, so every polygon has the same shape and only its position
    // changes.
    banc b(std::vector<eau>(13, eau_type));
    // An A4 drawing 1000 units high, as in the square page of 1000 × 1000 pixels.
    canevas_enregistreur c(1000, 1000);
    reglages_fenetre_stiff r = carre();
    b.dessine(c, r);
    const auto p = polygones(c);
    ASSERT_EQ(p.size(), 13u);
    // Centre lines at 160 + 120 and 660 + 120; bands 100 apart from t = 150.
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Polygons 0 to 6 go to the first column and 7 to 12 to the second, with k restarting at
        // the top band. The first vertex lies 30 below each band's top.
        const int x0 = i < 7 ? 280 : 780;
        const int k = i < 7 ? static_cast<int>(i) : static_cast<int>(i) - 7;
        EXPECT_EQ(p[i][0].y, 150 + k * 100 + 30) << i;
        // Na+K 1 meq/L: 1 × 240 / 6 = 40 units left of the centre.
        EXPECT_EQ(p[i][0].x, x0 - 40) << i;
    }
    // Two frames: their top and bottom lines.
    int horizontales = 0;
    // Only segments with equal y are counted. With no grid these are the top and bottom of each of
    // the two frames.
    for (const auto& a : appels(c, "ligne"))
        horizontales += a.points[0].y == a.points[1].y ? 1 : 0;
    EXPECT_EQ(horizontales, 4);
}

TEST(stiff_passe, sans_selection_titres_et_message_819) {
    // The water is left unmarked in the Stiff column, so nothing is chosen.
    banc b({eau_type}, false);
    canevas_enregistreur c(1000, 1000);
    reglages_fenetre_stiff r = carre();
    r.titre = true;
    const avis_stiff a = b.dessine(c, r);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(
        a.messages[0],
        "Aucune analyse n'est choisie : numérotez de 1 à 40 les analyses dans la colonne Stiff.");
    // With a title requested but no analysis, only the two captions are written. No frame, scale
    // line or polygon is drawn.
    EXPECT_EQ(textes(c), (std::vector<std::string>{"Lieu", "Stiff"}));
    EXPECT_TRUE(polygones(c).empty());
    EXPECT_TRUE(appels(c, "ligne").empty());
    EXPECT_EQ(a.valeurs_lues, 0);
    // An empty table: nothing to choose from, no message.
    banc vide({});
    canevas_enregistreur c2(1000, 1000);
    EXPECT_TRUE(vide.dessine(c2, r).messages.empty());
}

TEST(stiff_passe, lignes_d_echelle) {
    const struct {
        double max, pas;
        std::vector<int> x; // at W = 1000, one column: centre 500, frame 350..650
    } cas[] = {
        {3, 0.5, {350, 375, 400, 425, 450, 475, 500, 525, 550, 575, 600, 625, 650}},
        // 3 ÷ 0.3 is 9.999...: the last step still reaches the frame.
        {3, 0.3, {350, 365, 380, 395, 410, 425, 440, 455, 470, 485, 500,
                  515, 530, 545, 560, 575, 590, 605, 620, 635, 650}},
        {3, 5, {500}},
    };
    for (const auto& k : cas) {
        banc b({eau_type});
        canevas_enregistreur c(1000, 1000);
        reglages_fenetre_stiff r = carre();
        r.max_meq = k.max;
        r.pas_meq = k.pas;
        b.dessine(c, r);
        EXPECT_EQ(verticales(c), k.x) << k.max << " " << k.pas;
    }
}

// Numbers of the scale never overlap: with ten steps of 4 meq/L they are written every other
// step, and both ends keep theirs.
TEST(stiff_passe, nombres_d_echelle_sans_chevauchement) {
    // One bench is drawn three times. Max is set to ten steps, except for step 0.5, which keeps
    // Max 3 (six steps).
    banc b({eau_type});
    for (const double pas : {0.5, 4.0, 0.4}) {
        canevas_enregistreur c(1000, 1000);
        reglages_fenetre_stiff r = carre();
        r.max_meq = pas == 0.5 ? 3 : pas * 10;
        r.pas_meq = pas;
        b.dessine(c, r);
        const mesureur_approche m;
        std::vector<std::pair<int, int>> haut; // the numbers above the frame: [left, right]
        std::vector<std::string> vus;
        for (const auto& a : appels(c, "ecrit_texte")) {
            // The numbers above the frame are picked out as centred, bottom-aligned texts. Their
            // spans are estimated with mesureur_approche around the anchor x.
            if (a.alignement_actif.horizontal != alignement_horizontal::centre) continue;
            if (a.alignement_actif.vertical != alignement_vertical::bas) continue;
            const int l = m.largeur(a.police_active, a.texte);
            haut.push_back({a.points[0].x - l / 2, a.points[0].x + l / 2});
            vus.push_back(a.texte);
        }
        std::sort(haut.begin(), haut.end());
        // After sorting by left edge, each span must end strictly before the next one begins.
        for (std::size_t i = 1; i < haut.size(); ++i)
            EXPECT_LT(haut[i - 1].second, haut[i].first) << pas;
        char max[16];
        std::snprintf(max, sizeof max, "%g", r.max_meq);
        // The Max value appears at both ends of the scale and "0" once at the centre, so any
        // thinning of labels keeps the end labels.
        EXPECT_EQ(std::count(vus.begin(), vus.end(), std::string(max)), 2) << pas;
        EXPECT_EQ(std::count(vus.begin(), vus.end(), "0"), 1) << pas;
    }
}

TEST(stiff_zoom_tout, pas_suivant_au_dessus_de_la_plus_grande_valeur) {
    const struct {
        double lue, max, pas;
    } cas[] = {
        {3.7, 4, 0.4},      {3, 3, 0.3},      {0.037, 0.04, 0.004}, {9.5, 10, 1},
        {12, 20, 2},        {0.3, 0.3, 0.03}, {1000, 1000, 100},    {999.01, 1000, 100},
        {1e-7, 1e-7, 1e-8}, {41.2, 50, 5},
    };
    for (const auto& k : cas) {
        reglages_fenetre_stiff r;
        EXPECT_TRUE(zoom_tout(k.lue, r)) << k.lue;
        EXPECT_DOUBLE_EQ(r.max_meq, k.max) << k.lue;
        EXPECT_DOUBLE_EQ(r.pas_meq, k.pas) << k.lue;
        EXPECT_GE(r.max_meq, k.lue);
    }
    // Zero, negative, NaN and infinite values are refused, and every setting stays at its default.
    for (const double rien : {0.0, -2.0, std::nan(""), static_cast<double>(INFINITY)}) {
        reglages_fenetre_stiff r;
        EXPECT_FALSE(zoom_tout(rien, r));
        EXPECT_EQ(r, reglages_fenetre_stiff{});
    }
}

// After "Zoom tout" every vertex lies within its frame.
TEST(stiff_zoom_tout, aucun_polygone_hors_du_cadre) {
    // The second water's Cl of 41.2 exceeds the default Max of 3, so its polygon leaves the frame
    // before the zoom.
    banc b({eau_type, {{"Na", 37.3}, {"Cl", 41.2}, {"SO4", 3.7}}, {{"Ca", 0.8}, {"HCO3", 0.6}}});
    reglages_fenetre_stiff r = carre();
    canevas_enregistreur avant(1000, 1000);
    const double lues = b.dessine(avant, r).valeurs_lues;
    EXPECT_NEAR(lues, 41.2, 1e-9);
    // zoom_tout gives Max 50 here, so Cl 41.2 lands at 41.2 × 150 ÷ 50 ≈ 124 units right of
    // centre, inside 350..650.
    ASSERT_TRUE(zoom_tout(lues, r));
    canevas_enregistreur apres(1000, 1000);
    b.dessine(apres, r);
    for (const auto& p : polygones(apres))
        for (const point_pixel& s : p) {
            EXPECT_GE(s.x, 350);
            EXPECT_LE(s.x, 650);
        }
}

TEST(stiff_passe, mode_compact) {
    // Three identical waters, with the second moved to group 2 so its outline colour differs.
    std::vector<eau> eaux(3, eau_type);
    banc b(eaux);
    b.table.ecrit(b.table.cherche_colonne("Groupe"), 2, "2");
    canevas_enregistreur c(1000, 1000);
    reglages_fenetre_stiff r = carre();
    r.compact = true;
    b.dessine(c, r);
    // The layout is recomputed with the same settings to get t, which the recorded calls do not
    // carry.
    const disposition_stiff L = dispose_stiff(3, 1000, r);
    const auto p = appels(c, "polygone");
    ASSERT_EQ(p.size(), 3u);
    for (const auto& a : p) {
        // Superposed in the one frame: rows at t + 20, t + 150, t + 280; outline only.
        EXPECT_EQ(a.points[0].y, L.t + 20);
        EXPECT_EQ(a.points[1].y, L.t + 150);
        EXPECT_EQ(a.points[2].y, L.t + 280);
        EXPECT_EQ(a.points[0].x, 500 - 83); // Na+K 1 × 500 / 6
        // Compact polygons are outlines only, with an empty brush and a pen of 6, so the
        // superposed shapes stay apart visually.
        EXPECT_TRUE(a.pinceau_actif.vide);
        EXPECT_EQ(a.stylo_actif.largeur, 6);
    }
    // The group's fill colour.
    EXPECT_EQ(p[0].stylo_actif.teinte, couleurs_groupes_par_defaut()[1].fond);
    // The outline takes its group's fill colour: group 1 for the first analysis, group 2 for the
    // second.
    EXPECT_EQ(p[1].stylo_actif.teinte, couleurs_groupes_par_defaut()[2].fond);
    // The legend: a segment 60 units long and " E1" for each analysis, the last one two
    // spacings above the frame.
    std::vector<int> y_legendes;
    for (const auto& a : appels(c, "ecrit_texte"))
        if (a.texte.rfind(" E", 0) == 0) {
            // Legend texts are found by their " E" prefix, and all of them share one x.
            EXPECT_EQ(a.points[0].x, 250 - 30 + 200 + 60);
            y_legendes.push_back(a.points[0].y);
        }
    // The legend runs up from the frame: E1 sits four spacings of 36 above t and E3 two spacings
    // above.
    EXPECT_EQ(y_legendes, (std::vector<int>{L.t - 36 * 4, L.t - 36 * 3, L.t - 36 * 2}));
    // One frame and the ion names once.
    const auto t = textes(c);
    // The ion names and the frame are drawn once for all the superposed polygons.
    EXPECT_EQ(std::count(t.begin(), t.end(), "Na+K"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Meq/L"), 4);
    // Labels are in the legend only.
    EXPECT_EQ(std::count(t.begin(), t.end(), "E1"), 0);

    // The legend's spacing is drawing units at any width (36 units, not 36 pixels taken for
    // units, which would halve it on a drawing 500 pixels wide).
    canevas_enregistreur moitie(500, 500);
    // The same drawing on a canvas half as wide. vers_pixels converts the unit positions to that
    // width for comparison.
    b.dessine(moitie, r);
    std::vector<int> y_moitie;
    for (const auto& a : appels(moitie, "ecrit_texte"))
        if (a.texte.rfind(" E", 0) == 0) y_moitie.push_back(a.points[0].y);
    EXPECT_EQ(y_moitie,
              (std::vector<int>{vers_pixels(L.t - 36 * 4, 500), vers_pixels(L.t - 36 * 3, 500),
                                vers_pixels(L.t - 36 * 2, 500)}));
}

TEST(stiff_passe, polygones_seuls_et_couleurs) {
    banc b({eau_type});
    // The one analysis is moved to group 3, whose colour the couleur_groupe mode is expected to
    // use.
    b.table.ecrit(b.table.cherche_colonne("Groupe"), 1, "3");
    reglages_fenetre_stiff r = carre();
    r.polygones_seuls = true;
    r.titre = true;
    canevas_enregistreur c(1000, 1000);
    b.dessine(c, r);
    // With polygones_seuls even a requested title is dropped, and the canvas records the polygon
    // alone.
    ASSERT_EQ(c.appels().size(), 1u);
    EXPECT_EQ(c.appels()[0].operation, "polygone");

    const struct {
        mode_stiff mode;
        couleur bord, fond;
    } cas[] = {
        {mode_stiff::couleur, rgb(10, 32, 135), rgb(128, 255, 255)},
        {mode_stiff::noir_et_blanc, rgb(0, 0, 0), rgb(0, 0, 0)},
        {mode_stiff::gris, rgb(59, 59, 59), rgb(212, 212, 212)},
        {mode_stiff::couleur_groupe, rgb(10, 32, 135), couleurs_groupes_par_defaut()[3].fond},
    };
    for (const auto& k : cas) {
        r.mode = k.mode;
        // Opaque drawing switches the pen blend from mask to copy. Each mode sets its own border
        // and fill, and couleur_groupe keeps the colour border while taking group 3's fill.
        r.transparent = false;
        canevas_enregistreur c2(1000, 1000);
        b.dessine(c2, r);
        const auto p = appels(c2, "polygone");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].stylo_actif.teinte, k.bord);
        EXPECT_EQ(p[0].pinceau_actif.teinte, k.fond);
        EXPECT_EQ(p[0].stylo_actif.melange, mode_melange::copie);
    }
}

TEST(stiff_passe, concentrations_illisibles_comptees_zero) {
    // Three waters: one with a negative Na, one whose Cl cell holds text, and the reference water.
    banc b({{{"Na", -4}, {"Ca", 2}}, {{"Cl", std::nan("")}}, eau_type});
    canevas_enregistreur c(1000, 1000);
    const avis_stiff a = b.dessine(c, carre());
    // Problem values are reported in one message for the whole pass, not one message per value.
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(
        a.messages[0],
        "1 analyse(s) avec une concentration négative ou illisible, comptée 0 dans le polygone");
    const auto p = polygones(c);
    // Each analysis still gets its polygon, since bad values count as zero instead of removing the
    // analysis.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0][0].x, 500); // Na −4 counts 0
}

// Graph paper: the number of lines of each pattern on a square page of 1000 pixels.
TEST(stiff_grilles, nombre_de_lignes) {
    // lignes counts every line call, and grasses counts those in the bold style: colour (0, 0,
    // 128) at width 2.
    const struct {
        const char* nom;
        motif_grille motif;
        int multiple, diviseur, interligne;
        bool polygones_seuls;
        std::size_t lignes, grasses;
    } cas[] = {
        // g = 25 px, m = 8, J = 80: 111 horizontal lines (920 down to 40), 101 vertical.
        {"quadrillé", motif_grille::quadrille, 1, 1, 25, false, 212, 23},
        {"quadrillé, multiple 2", motif_grille::quadrille, 2, 1, 25, false, 107, 12},
        // A step below one pixel is drawn as one pixel: 881 + 801 lines, not hundreds of
        // thousands of lines drawn over each other.
        {"quadrillé, diviseur énorme", motif_grille::quadrille, 1, 100000, 25, false, 1682, 170},
        {"quadrillé même avec polygones seuls", motif_grille::quadrille, 1, 1, 25, true, 212, 23},
        {"AXONO horizontale", motif_grille::axono_horizontale, 1, 1, 25, false, 400, 0},
        {"AXONO verticale", motif_grille::axono_verticale, 1, 1, 25, false, 480, 0},
        {"90°,135°,135°", motif_grille::a_90_135_135, 1, 1, 25, false, 480, 0},
        {"90°,120°,150°", motif_grille::a_90_120_150, 1, 1, 25, false, 140 + 141 + 94, 0},
        {"AXONO avec polygones seuls", motif_grille::axono_horizontale, 1, 1, 25, true, 0, 0},
    };
    // The single water is drawn on each pattern. With grids on, no polygon is recorded in any case
    // here.
    for (const auto& k : cas) {
        banc b({eau_type});
        reglages_fenetre_stiff r = carre();
        r.grilles = true;
        r.motif = k.motif;
        r.multiple = k.multiple;
        r.diviseur = k.diviseur;
        r.interligne = k.interligne;
        r.polygones_seuls = k.polygones_seuls;
        canevas_enregistreur c(1000, 1000);
        const avis_stiff a = b.dessine(c, r);
        EXPECT_TRUE(a.messages.empty()) << k.nom;
        const auto l = appels(c, "ligne");
        EXPECT_EQ(l.size(), k.lignes) << k.nom;
        std::size_t grasses = 0;
        for (const auto& a2 : l) {
            // Every grid line, bold or not, is drawn in mask blend.
            EXPECT_EQ(a2.stylo_actif.melange, mode_melange::masque) << k.nom;
            grasses +=
                a2.stylo_actif.teinte == rgb(0, 0, 128) && a2.stylo_actif.largeur == 2 ? 1 : 0;
        }
        EXPECT_EQ(grasses, k.grasses) << k.nom;
        EXPECT_TRUE(polygones(c).empty()) << k.nom;
    }
}

// The interline is at least one pixel whatever the drawing's width.
TEST(stiff_grilles, interligne_d_au_moins_un_pixel) {
    // interligne_grille(spacing, width) returns drawing units worth at least one pixel. Spacing 1
    // at width 100 becomes 10, spacing 25 at width 1000 stays 25, and zero or negative spacing
    // becomes 1.
    EXPECT_EQ(interligne_grille(25, 1000), 25);
    EXPECT_EQ(interligne_grille(1, 100), 10);
    EXPECT_EQ(interligne_grille(0, 0), 1);
    EXPECT_EQ(interligne_grille(-5, 3000), 1);
    EXPECT_GE(vers_pixels(interligne_grille(interligne_grille_minimum, 106), 106), 1);
    // An empty bench, so the grid is drawn with no analysis at all.
    banc b({});
    reglages_fenetre_stiff r = carre();
    r.grilles = true;
    r.motif = motif_grille::axono_horizontale;
    r.interligne = 1;
    canevas_enregistreur c(100, 100);
    b.dessine(c, r);
    EXPECT_EQ(appels(c, "ligne").size(), 1000u); // 500 rows of 10 units, half with two slants
}

TEST(stiff_carte, polygone_seul_a_l_echelle_commune) {
    // Only three ion groups are set. The vertices below show the others on the centre line.
    ions_stiff ions;
    ions.na_k = 1.5;
    ions.cl = 3;
    ions.hco3_co3 = 0.75;
    // taille_polygone_seul(ions, Max, radius) sizes an image whose centre line stands radius plus
    // margin from each side, and whose rows are stacked the same way vertically.
    const taille_dessin t = taille_polygone_seul(ions, 3, 100);
    // 100 pixels from the centre to Max; pen 1 pixel, margin 2; rows 20 pixels apart.
    EXPECT_EQ(t, (taille_dessin{2 * 102 + 1, 2 * 22 + 1}));
    canevas_enregistreur c(t.largeur, t.hauteur);
    dessine_polygone_seul(c, ions, 3, 100, {rgb(1, 2, 3), rgb(4, 5, 6)});
    ASSERT_EQ(c.appels().size(), 1u);
    const auto& a = c.appels()[0];
    EXPECT_EQ(a.operation, "polygone");
    // Na+K 1.5 of Max 3 lies 50 pixels left of centre x 102, Cl 3 lies the full radius of 100 to
    // the right, and HCO3+CO3 0.75 lies 25 to the right. The rows sit at 2, 22 and 42.
    EXPECT_EQ(a.points, (std::vector<point_pixel>{
                            {52, 2}, {102, 22}, {102, 42}, {102, 42}, {127, 22}, {202, 2}}));
    EXPECT_EQ(a.stylo_actif.melange, mode_melange::copie);
    EXPECT_EQ(a.pinceau_actif.teinte, rgb(4, 5, 6));
    // Beyond Max the image grows, still centred on the centre line.
    ions.cl = 6;
    const taille_dessin grand = taille_polygone_seul(ions, 3, 100);
    // Cl 6 reaches 200 pixels, so the width grows symmetrically: 2 × (200 + 2) + 1.
    EXPECT_EQ(grand.largeur, 2 * 202 + 1);
    // Absurd values stay a drawable image.
    ions.cl = 1e300;
    // An extreme ratio is capped so the width stays within 32767 pixels.
    EXPECT_LE(taille_polygone_seul(ions, 1e-300, 100).largeur, 32767);
    EXPECT_EQ(taille_polygone_seul(ions, 3, 1000000).hauteur, 2 * (800 + 28) + 1);
}

TEST(stiff_carte, noms_de_fichiers_surs) {
    const struct {
        const char* n;
        const char* nom;
        const char* attendu;
    } cas[] = {
        {"     12", "Source de la Loue", "12_Source de la Loue"},
        {"3", "Source de la Doye, Mouthe", "3_Source de la Doye_ Mouthe"},
        {"4", "../../etc/passwd", "4_etc_passwd"},
        {"", "..\\x:y*z?\"<a>|b", "x_y_z_a_b"},
        {"", ".cache", "cache"},
        {"7", "Résurgence du Verneau", "7_Résurgence du Verneau"},
        {"8", "Forage de l'Orbe.", "8_Forage de l_Orbe"},
        {"", "CON", "_CON"},
        {"", "com3", "_com3"},
        {"", "", "analyse"},
        {"  ", "///", "analyse"},
        {"9", "tab\there\nnew", "9_tab_here_new"},
        {"10",
         "a\xC2\xA0"
         "b",
         "10_a_b"}, // no-break space
        {"11",
         "bad\xFF"
         "byte",
         "11_bad_byte"},
    };
    // The cases show names cleaned for files. The number is trimmed and joined by '_'. Separators,
    // reserved, control and invalid characters become '_'. Leading dots and path parts are
    // dropped, and a trailing dot is removed. Device names such as CON get a leading '_', and an
    // empty result becomes "analyse".
    for (const auto& k : cas)
        EXPECT_EQ(nom_fichier_analyse(k.n, k.nom), k.attendu) << k.nom;
    // Results are cut to at most 100 bytes.
    EXPECT_LE(nom_fichier_analyse("1", std::string(300, 'x')).size(), 100u);
    std::string accents;
    for (int i = 0; i < 80; ++i)
        accents += "é";
    const std::string coupe = nom_fichier_analyse("1", accents);
    EXPECT_LE(coupe.size(), 100u);
    // The cut falls between characters: two-byte "é" after the two-byte prefix keeps the length
    // even.
    EXPECT_EQ(coupe.size() % 2, 0u); // "1_" then whole "é" (two bytes each)
}

TEST(stiff_reglages, valeurs_acceptees) {
    // One settings object takes every value in turn, so each check below sees the last value given
    // for its field.
    reglages_fenetre_stiff r;
    const struct {
        const char* legende;
        const char* valeur;
    } cas[] = {
        {" max (MEQ) ", " 2,5 "},
        {"Pas (meq)=", "0.25"},
        {"FORMAT", "carré"},
        {"Épaisseur grille", "3"},
        {"mode de couleur", "couleur groupe"},
        {"Motif", "90°,120°,150°"},
        {"Alignement du titre", "centré"},
        {"Transparent", "non"},
        {"Couleur grille", "#102030"},
        {"Couleur traits gras", "1, 2, 3"},
        {"afficher", "n°"},
        {"interligne", "10"},
        {"eaux maximum pour la 1ère colonne", "0"},
        {"Taille (Na+..", "18"},
    };
    // Captions match regardless of case, surrounding spaces or a trailing '='. Values accept a
    // decimal comma, "#rrggbb" and "r, g, b" colours.
    for (const auto& k : cas)
        EXPECT_TRUE(applique_reglage_stiff(k.legende, k.valeur, r).ok()) << k.legende;
    EXPECT_EQ(r.max_meq, 2.5);
    EXPECT_EQ(r.pas_meq, 0.25);
    EXPECT_EQ(r.format, format_profil::carre);
    EXPECT_EQ(r.epaisseur_grille, 3);
    EXPECT_EQ(r.mode, mode_stiff::couleur_groupe);
    EXPECT_EQ(r.motif, motif_grille::a_90_120_150);
    EXPECT_EQ(r.alignement, alignement_titre::centre);
    EXPECT_FALSE(r.transparent);
    EXPECT_EQ(r.couleur_grille, rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(r.couleur_traits_gras, rgb(1, 2, 3));
    EXPECT_EQ(r.etiquette, etiquette_profil::numero);
    EXPECT_EQ(r.taille_echelle, 18);
    // Every caption the list names is known.
    for (const std::string& legende : reglages_stiff_connus()) {
        reglages_fenetre_stiff essai;
        const statut s = applique_reglage_stiff(legende, "?", essai);
        EXPECT_EQ(s.message().find("Réglage inconnu"), std::string::npos) << legende;
    }
}

// What the window refuses: one message naming the setting, the settings unchanged.
TEST(stiff_reglages, valeurs_refusees) {
    const struct {
        const char* legende;
        const char* valeur;
    } cas[] = {
        {"Max (meq)", "0"},
        {"Max (meq)", "-1"},
        {"Max (meq)", "nan"},
        {"Max (meq)", "inf"},
        {"Max (meq)", "1e400"},
        {"Max (meq)", "abc"},
        {"Max (meq)", "2e6"},
        {"Max (meq)", ""},
        {"Max (meq)", "0x10"},
        {"Max (meq)", "1000"}, // 2000 steps of 0.5
        {"Pas (meq)", "0"},
        {"Pas (meq)", "-0.5"},
        {"Pas (meq)", "0.001"},
        {"distance entre polygone", "0"},
        {"distance entre polygone", "2.5"},
        {"interligne", "5"},
        {"interligne", "0"},
        {"multiple (pour 1 mm)", "0"},
        {"diviseur (selon l'imprimante)", "-3"},
        {"Taille", "0"},
        {"Taille titre", "100000"},
        {"épaisseur du trait", "0"},
        {"Format", "A5"},
        {"afficher", "tout"},
        {"Transparent", "peut-être"},
        {"Couleur grille", "#12345"},
        {"Couleur grille", "300,0,0"},
        {"Couleur grille", "1,2"},
        {"Inconnu", "1"},
        {"Fonte", "  "},
        {"Épaisseur grille", "0"},
        {"eaux maximum pour la 1ère colonne", "41"},
        {"Motif", "hexagones"},
    };
    // Each value is applied to fresh default settings, so any partial change would show in the
    // final comparison.
    for (const auto& k : cas) {
        reglages_fenetre_stiff r;
        const statut s = applique_reglage_stiff(k.legende, k.valeur, r);
        EXPECT_FALSE(s.ok()) << k.legende << " = " << k.valeur;
        EXPECT_FALSE(s.message().empty());
        // The message stays on one line and names the caption as given.
        EXPECT_EQ(s.message().find('\n'), std::string::npos);
        EXPECT_NE(s.message().find(k.legende), std::string::npos) << s.message();
        EXPECT_EQ(r, reglages_fenetre_stiff{}) << k.legende;
    }
}

// Max and Pas set together in any order; each checked with the other.
TEST(stiff_reglages, echelle_max_et_pas_ensemble) {
    reglages_fenetre_stiff r;
    // Applied as one list, Max 300 with Pas 50 gives 6 steps and passes. Max 300 alone is checked
    // against the default Pas of 0.5 and gives 600 steps.
    EXPECT_TRUE(applique_reglages_stiff({{"Max (meq)", "300"}, {"Pas (meq)", "50"}}, r).ok());
    EXPECT_EQ(r.max_meq, 300);
    EXPECT_EQ(r.pas_meq, 50);
    reglages_fenetre_stiff seul;
    const statut s = applique_reglage_stiff("Max (meq)", "300", seul);
    EXPECT_EQ(s.message(),
              "Max (meq) ÷ Pas (meq) donnerait 600 pas d'échelle, 500 au plus : augmentez le pas");
    reglages_fenetre_stiff ensemble;
    // A refused setting anywhere in the list, first or last, leaves the whole object at its
    // defaults, so the accepted Titre is not kept either.
    EXPECT_FALSE(applique_reglages_stiff({{"Pas (meq)", "0.001"}, {"Titre", "1"}}, ensemble).ok());
    EXPECT_EQ(ensemble, reglages_fenetre_stiff{});
    EXPECT_FALSE(applique_reglages_stiff({{"Titre", "1"}, {"Taille", "-1"}}, ensemble).ok());
    EXPECT_EQ(ensemble, reglages_fenetre_stiff{});
}

// Settings that never went through the window: the pass still ends at once, with every
// coordinate a sane number of pixels.
TEST(stiff_passe, valeurs_hostiles) {
    // Each lambda changes a fresh default object, so every entry differs from the defaults only in
    // the fields it sets.
    std::vector<reglages_fenetre_stiff> hostiles;
    const auto ajoute = [&](auto change) {
        reglages_fenetre_stiff r;
        change(r);
        hostiles.push_back(r);
    };
    ajoute([](auto& r) {
        r.max_meq = 1e-300;
        r.pas_meq = 1e-300;
    });
    ajoute([](auto& r) {
        r.max_meq = std::nan("");
        r.pas_meq = 0;
    });
    ajoute([](auto& r) {
        r.max_meq = INFINITY;
        r.pas_meq = -1;
    });
    ajoute([](auto& r) {
        r.max_meq = 1e300;
        r.pas_meq = 1e-300;
    });
    ajoute([](auto& r) {
        r.distance = 0;
        r.taille_titre = -5;
        r.taille_etiquette = 1 << 30;
        r.titre = true;
    });
    ajoute([](auto& r) {
        r.compact = true;
        r.distance = -100;
        r.interligne_noms = -1;
        r.eaux_premiere_colonne = -1;
    });
    ajoute([](auto& r) {
        r.grilles = true;
        r.interligne = 0;
        r.multiple = 0;
        r.diviseur = 0;
    });
    ajoute([](auto& r) {
        r.grilles = true;
        r.interligne = -7;
        r.multiple = 1 << 30;
        r.diviseur = 1 << 30;
    });
    ajoute([](auto& r) {
        r.grilles = true;
        r.motif = motif_grille::a_90_120_150;
        r.interligne = 0;
    });
    ajoute([](auto& r) {
        r.grilles = true;
        r.epaisseur_grille = -3;
    });
    // Waters with overflowing, negative, NaN and tiny values are drawn under every hostile
    // setting.
    banc b({eau_type, {{"Na", 1e300}, {"Cl", -1e300}, {"Ca", std::nan("")}}, {{"SO4", 1e-300}}});
    for (const int W : {1, 150, 1000}) {
        for (const auto& r : hostiles) {
            // A4 proportions at three widths. At W = 1 the canvas is 1 × 1.
            canevas_enregistreur c(W, W * 1414 / 1000);
            b.dessine(c, r);
            // These bounds require the pass to end with a limited number of calls, and every
            // coordinate, pen width and font height within range.
            EXPECT_LT(c.appels().size(), 20000u);
            for (const auto& a : c.appels()) {
                for (const point_pixel& p : a.points) {
                    EXPECT_LT(std::abs(static_cast<long long>(p.x)), 100000000LL) << a.operation;
                    EXPECT_LT(std::abs(static_cast<long long>(p.y)), 100000000LL) << a.operation;
                }
                EXPECT_GE(a.stylo_actif.largeur, 1);
                EXPECT_LE(a.stylo_actif.largeur, 1000);
                EXPECT_LE(a.police_active.hauteur, 1000);
            }
        }
    }
}

// The texts of the logic are those of the French language file, word for word.
TEST(stiff_textes, fichier_francais) {
    reglages_fenetre_stiff r;
    // Messages are first collected with no catalogue loaded, then compared with those given after
    // the French file is loaded.
    std::vector<std::string> sans;
    for (const auto& [l, v] :
         std::vector<std::pair<const char*, const char*>>{{"Inconnu", "1"},
                                                          {"Max (meq)", "x"},
                                                          {"Max (meq)", "0"},
                                                          {"Taille", "0"},
                                                          {"Gras", "?"},
                                                          {"Format", "?"},
                                                          {"Couleur grille", "?"},
                                                          {"Fonte", ""},
                                                          {"Max (meq)", "900"},
                                                          {"Max (meq)", "3e6"}})
        sans.push_back(applique_reglage_stiff(l, v, r).message());
    // A negative Na gives the unreadable-concentration message, and the unmarked water gives the
    // no-selection message.
    banc b({{{"Na", -1}}});
    canevas_enregistreur c(100, 100);
    sans.push_back(b.dessine(c, r).messages.at(0));
    banc vide({eau_type}, false);
    sans.push_back(vide.dessine(c, r).messages.at(0));

    std::vector<std::string> catalogue;
    ASSERT_TRUE(charge_langue(std::filesystem::path(ONDAVIA_SOURCE_DIR) / "data",
                              "Ondavia_lng.fr.txt", false, catalogue));
    // From here on, messages come from the loaded catalogue.
    definit_catalogue(std::move(catalogue));
    std::size_t i = 0;
    // r is shared by both rounds, which apply the same list in the same order, so each call meets
    // the same settings.
    for (const auto& [l, v] :
         std::vector<std::pair<const char*, const char*>>{{"Inconnu", "1"},
                                                          {"Max (meq)", "x"},
                                                          {"Max (meq)", "0"},
                                                          {"Taille", "0"},
                                                          {"Gras", "?"},
                                                          {"Format", "?"},
                                                          {"Couleur grille", "?"},
                                                          {"Fonte", ""},
                                                          {"Max (meq)", "900"},
                                                          {"Max (meq)", "3e6"}})
        EXPECT_EQ(applique_reglage_stiff(l, v, r).message(), sans[i++]);
    EXPECT_EQ(b.dessine(c, r).messages.at(0), sans[i++]);
    EXPECT_EQ(vide.dessine(c, r).messages.at(0), sans[i++]);
    // The catalogue is emptied again, so later tests see the texts given without a catalogue.
    definit_catalogue({});
}

} // namespace
} // namespace ondavia
