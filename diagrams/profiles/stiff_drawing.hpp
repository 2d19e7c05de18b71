// The Stiff diagram's drawing pass: one polygon per selected analysis (Na+K | Cl, Ca |
// HCO3+CO3, Mg | SO4+NO3 in meq/L) stacked in one or two columns under a common scale, or
// superposed in one frame ("Stiff compact"), and the window's settings that the data file
// does not keep. The graph paper lives in stiff_graph_paper, the one-polygon images for maps
// in stiff_map_images, the typed settings in stiff_captions.
#pragma once

#include "core/analysis_table.hpp"
#include "core/computation/concentrations.hpp"
#include "core/species_table.hpp"
#include "diagrams/profiles/profile_data.hpp"
#include "diagrams/profiles/stiff_settings.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "draw/units.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <string>
#include <vector>

namespace ondavia {

// The page of the Stiff and Stabler windows: square, or A4 portrait (width = height × 210
// div 297).
enum class format_profil { carre, a4 };

// The colour modes of the Stiff window: the three of every diagram, and "couleur groupe"
// (polygons filled with their group's fill colour).
enum class mode_stiff { couleur, noir_et_blanc, gris, couleur_groupe };

// The mode every colour of the pass goes through: "couleur groupe" is the colour mode.
mode_couleur mode_couleur_stiff(mode_stiff m);

// The graph paper patterns ("Grilles").
enum class motif_grille {
    axono_horizontale,
    axono_verticale,
    a_90_135_135,
    a_90_120_150,
    quadrille
};

// The settings of the Stiff window that the data file does not keep (the title text, the
// four colours and the slots are in reglages_stiff). Sizes and distances are drawing units
// unless said otherwise. applique_reglage_stiff checks typed values; the pass also holds
// what it divides by or loops on within safe bounds.
struct reglages_fenetre_stiff {
    bool titre = false;
    int taille_titre = 32;
    bool gras = true;
    alignement_titre alignement = alignement_titre::droite;
    bool titre_2 = true; // the word "Stiff"
    format_profil format = format_profil::a4;
    double max_meq = 3;   // "Max (meq) ": meq/L at the outer edge of the scale
    double pas_meq = 0.5; // "Pas (meq)": step of the scale lines
    int distance = 100;   // "distance entre polygone"
    etiquette_profil etiquette = etiquette_profil::nom;
    int taille_etiquette = 25;
    int taille_echelle = 20; // "Taille (Na+..": scale numbers, "Meq/L" and ion names
    mode_stiff mode = mode_stiff::couleur;
    bool transparent = true;        // no white background; polygons combined by mask
    bool polygones_seuls = false;   // "N'afficher que les polygones"
    bool compact = false;           // "Stiff compact"
    int epaisseur_compact = 6;      // "épaisseur du trait"
    int interligne_noms = 36;       // "interligne des noms"
    int eaux_premiere_colonne = 12; // "eaux maximum pour la 1ère colonne"
    // Graph paper ("Grilles"): only the paper is drawn.
    bool grilles = false;
    motif_grille motif = motif_grille::quadrille;
    couleur couleur_grille = rgb(128, 128, 128);
    couleur couleur_traits_gras = rgb(0, 0, 128);
    int epaisseur_grille = 1; // pixels
    int interligne = 25;      // drawing units
    int multiple = 1;         // "multiple (pour 1 mm)" (settings key f_mul)
    int diviseur = 1;         // "diviseur (selon l'imprimante)" (settings key f_div)
    std::string police = "Arial";
    bool operator==(const reglages_fenetre_stiff&) const = default;
};

// What a Stiff pass returns: its notices and "valeurs lues", the largest meq/L value of the
// polygons drawn (0 when none was drawn).
struct avis_stiff : avis_profil {
    double valeurs_lues = 0;
};

// The six values of a Stiff polygon in meq/L, never negative nor infinite.
struct ions_stiff {
    long double na_k = 0, ca = 0, mg = 0;          // cations, left of the centre line
    long double cl = 0, hco3_co3 = 0, so4_no3 = 0; // anions, right
    bool illisible = false; // a negative or unreadable concentration was counted 0
    long double plus_grand() const;
};

// Reads the six values of analyses, each column and its species looked up once. Empty
// cells count 0; a negative or non-finite value counts 0 and marks the result `illisible`.
class lecteur_ions_stiff {
  public:
    lecteur_ions_stiff(const table_analyses& table, const table_especes& especes);
    ions_stiff lit(int ligne) const;

  private:
    colonne_meq na_, k_, ca_, mg_, cl_, hco3_, co3_, so4_, no3_;
};

// Where the frames and bands go. Units throughout.
struct disposition_stiff {
    int colonnes = 1;              // 1 or 2
    std::array<int, 2> analyses{}; // analyses of each column (the second gets N div 2)
    int F = 100;                   // band height ("distance entre polygone"; compact: 3F div 2)
    int G = 30;                    // row spacing inside a band
    int E = 300;                   // frame width
    std::array<int, 2> c{350, 0};  // left edge of each column's frame
    int H = 80;                    // top of the title above the frame top
    int K = 0;                     // compact: offset of the one band
    int h = 0;                     // frame height
    int t = 0, b = 0;              // frame top and bottom
    int x0(int colonne) const { return c[static_cast<std::size_t>(colonne)] + E / 2; }
};

// The layout of n analyses on a page V units high (A4: the drawing's height in units;
// square: 1000). One column when (V − 160) div F ≥ n (the title's 80 units above the frames
// and as much below), or in compact mode when n ≤ "eaux maximum pour la 1ère colonne";
// otherwise two, the second holding n div 2. Compact mode draws one frame 500 units wide
// whatever the columns (they share out its legend), H then reaching above the legend, and
// centres the block of title, legend and frame on the page.
disposition_stiff dispose_stiff(int n, int V, const reglages_fenetre_stiff& r);

// V of the layout for a drawing of W × H pixels: its height in units in A4 format, its
// width (1000) in square format.
int hauteur_page(format_profil format, int largeur, int hauteur);

// The drawing size a format asks for from the window's initial size: the initial size for a
// square, width = initial height × 210 div 297 and height = initial height for A4.
taille_dessin taille_selon_format(format_profil format, taille_dessin initiale);

// d(v) = round(v × E / (2 × Max)): the distance of v meq/L from the centre line, in the unit
// of E. Held within ±1,000,000 so that a value far beyond Max still gives a drawable point.
long long distance_stiff(long double v, int E, long double max_meq);

// The six vertices of a polygon whose centre line is x0 and whose rows are y1, y1 + G,
// y1 + 2G: Na+K, Ca, Mg on the left (top to bottom), then SO4+NO3, HCO3+CO3, Cl on the
// right (bottom to top). Same unit as E.
std::array<point_pixel, 6> sommets_stiff(const ions_stiff& ions, int x0, int y1, int G, int E,
                                         long double max_meq);

// The most steps of the scale on each side of the centre line: Max (meq) ÷ Pas (meq) may not
// exceed it (a pass given more draws this many steps over Max).
inline constexpr int pas_echelle_maximum = 500;

// The steps of the scale from 0 to Max: floor(Max ÷ Pas), a last step that reaches Max
// within the rounding of decimal steps counting (3 ÷ 0.3 gives 10, not 9). Infinite or NaN
// for a step that is not a positive finite number.
long double nombre_de_pas(double max_meq, double pas_meq);

// The outline and fill colours of an analysis's polygon (outside compact mode): the
// "Bord polygone" and "Fond polygone" colours through the colour mode; in "couleur groupe",
// the fill colour of the analysis's group.
struct teintes_polygone {
    couleur bord = 0;
    couleur fond = 0;
};
teintes_polygone teintes_polygone_stiff(const donnees_profils& d, int ligne,
                                        const reglages_stiff& stiff,
                                        const reglages_fenetre_stiff& r);

// The analyses of the filled Stiff slots in slot order, after rebuilding the slot table of
// `stiff` from the table's "Stiff" column (places and places_utilisees are rewritten).
std::vector<int> analyses_stiff(const table_analyses& table, reglages_stiff& stiff);

// "Zoom tout": Max := the next value of one significant digit at or above "valeurs lues"
// (3.7 → 4, 3 → 3, 0.037 → 0.04, 9.5 → 10, 12 → 20) and Pas := Max / 10, so that no polygon
// leaves its frame. False, settings unchanged, when the value is 0, negative or not finite.
bool zoom_tout(double valeurs_lues, reglages_fenetre_stiff& r);

// Draws the Stiff diagram on `c` at its size. The slot table of `stiff` is rebuilt from the
// "Stiff" column. With no selected analysis (while the table holds analyses) only the
// titles are drawn and message 819 is returned as a notice. With "Grilles" only the graph
// paper is drawn. Negative or unreadable concentrations count 0 (a notice counts the
// analyses). No message box is opened.
avis_stiff traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                         reglages_stiff& stiff, const reglages_fenetre_stiff& r);

} // namespace ondavia
