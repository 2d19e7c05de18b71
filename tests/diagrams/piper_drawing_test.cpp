// The Piper diagram on the recording canvas: where waters are placed for each corner
// arrangement, TDS circles, labels, water types, and waters without cations or anions.
#include "core/cell_numbers.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/piper/piper_axes.hpp"
#include "diagrams/piper/piper_drawing.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace ondavia {
namespace {

// A water given in meq/L.
using eau = std::map<std::string, long double>;

// Test bench: builds an analysis table from waters given in meq/L and draws it with default
// legends, group colours and Piper settings. traite_canvas receives piper, and several tests read
// its label records back after a draw, so each test builds its own bench.
struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_piper piper;

    explicit banc(const std::vector<eau>& eaux) {
        // The separator is set before any cell is written, so the point-formatted numbers from
        // texte_de are read with a point as separator.
        definit_separateur_decimal('.');
        // The row count must be set before writing. Rows count from 1, so water i goes to row i +
        // 1 and its label records sit at entrees[i + 1].
        table.definit_nb_analyses(static_cast<int>(eaux.size()));
        // The placement tests find waters through symboles(), which keeps only filled ellipses.
        // Setting the polygon style to "0" for every group keeps each symbol an ellipse.
        for (int g = 1; g <= nb_groupes; ++g) piper.style.ecrit(sty_polygone, g, "0"); // round symbols
        for (std::size_t i = 0; i < eaux.size(); ++i) {
            const int ligne = static_cast<int>(i) + 1;
            table.ecrit(table.cherche_colonne("Groupe"), ligne, "1");
            table.ecrit(table.cherche_colonne("Nom"), ligne, "eau" + std::to_string(ligne));
            for (const auto& [nom, valeur] : eaux[i]) {
                const int colonne = table.cherche_colonne(nom);
                // TDS, the Piper flag and non-finite values are written as given, not converted.
                // The flag becomes "CA" when it is 1 and "L" for any other value. NaN or infinity
                // stays in the cell so the drawing tests see it as typed.
                if (!std::isfinite(valeur) || nom == "TDS" || nom == "Piper") {
                    table.ecrit(colonne, ligne, nom == "Piper" ? (valeur == 1 ? "CA" : "L") : texte_de(valeur));
                    continue;
                }
                // The table holds mg/L: the meq/L of one mg/L gives the factor.
                table.ecrit(colonne, ligne, "1");
                // Writing "1" and reading meq_colonne gives the meq/L of one mg/L for this species
                // on this row. Dividing the wanted meq/L by it gives the mg/L to store. For
                // example, if 1 mg/L reads 0.05 meq/L, then 2 meq/L is stored as 40.
                const long double un = meq_colonne(table, especes, nom, ligne);
                // A zero becomes an empty cell rather than "0".
                table.ecrit(colonne, ligne, valeur == 0 ? "" : texte_de(valeur / un));
            }
        }
    }
    // Twelve significant digits in %Lg keep values such as 100/3 close enough, and 64 bytes hold
    // any such output including an exponent.
    static std::string texte_de(long double v) {
        char t[64];
        std::snprintf(t, sizeof t, "%.12Lg", v);
        return t;
    }
    // Draws in file mode on a square W × W canvas and returns the recording. The notice is copied
    // out only when a pointer is given, and it is replaced on each call. Keep the returned canvas
    // in a variable before iterating its calls.
    canevas_enregistreur dessine(const reglages_fenetre_piper& r, avis_piper* avis = nullptr, int W = 1000) {
        canevas_enregistreur c(W, W);
        const donnees_piper d{table, especes, legendes, couleurs};
        const avis_piper a = traite_canvas(mode_passe::fichier, c, d, piper, r);
        if (avis) *avis = a;
        return c;
    }
};

// Centres of the filled round symbols, in drawing order.
std::vector<point_pixel> symboles(const canevas_enregistreur& c) {
    // TDS circles are ellipses with an empty brush, so they are left out here. Each centre is the
    // integer midpoint of the bounding rectangle.
    std::vector<point_pixel> p;
    for (const auto& a : c.appels())
        if (a.operation == "ellipse" && !a.pinceau_actif.vide)
            p.push_back({(a.rect.gauche + a.rect.droite) / 2, (a.rect.haut + a.rect.bas) / 2});
    return p;
}

// Checks the (p, q) percentages of both triangles for each corner option 0 to 2. For "mélange" the
// anions are Cl 1, SO4 2 and HCO3 1 of 4, so only SO4 can supply the 50 seen in anion options 0
// and 2.
TEST(piper_geometrie, pourcentages_par_disposition) {
    const ions_piper tiers{1, 1, 1, 1, 1, 1};
    const ions_piper sodique{0, 0, 4, 0, 0, 3};
    const ions_piper melange{2, 1, 1, 1, 2, 1}; // cations Ca 50 %, Mg 25 %, Na+K 25 %
    const struct {
        const char* nom;
        ions_piper ions;
        int option;
        bool anions;
        long double p, q;
    } cas[] = {
        {"centre, cations 0", tiers, 0, false, 100.0L / 3, 100.0L / 3},
        {"centre, anions 2", tiers, 2, true, 100.0L / 3, 100.0L / 3},
        {"Na+K seul, coin droit", sodique, 0, false, 100, 0},
        {"Na+K seul, option 1 : sommet", sodique, 1, false, 0, 100},
        {"Na+K seul, option 2 : coin gauche", sodique, 2, false, 0, 0},
        {"HCO3 seul, anions 0 : coin gauche", sodique, 0, true, 0, 0},
        {"HCO3 seul, anions 1 : coin droit", sodique, 1, true, 100, 0},
        {"HCO3 seul, anions 2 : sommet", sodique, 2, true, 0, 100},
        {"mélange, cations 0", melange, 0, false, 25, 25},
        {"mélange, cations 1", melange, 1, false, 50, 25},
        {"mélange, cations 2", melange, 2, false, 25, 50},
        {"mélange, anions 0", melange, 0, true, 25, 50},
        {"mélange, anions 1", melange, 1, true, 25, 25},
        {"mélange, anions 2", melange, 2, true, 50, 25},
    };
    // Every case here is placeable. The 1e-9 tolerance absorbs long double fractions such as
    // 100/3.
    for (const auto& k : cas) {
        const coordonnees_piper c = k.anions ? triangle_anions(k.ions, k.option) : triangle_cations(k.ions, k.option);
        EXPECT_TRUE(c.place) << k.nom;
        EXPECT_NEAR(static_cast<double>(c.p), static_cast<double>(k.p), 1e-9) << k.nom;
        EXPECT_NEAR(static_cast<double>(c.q), static_cast<double>(k.q), 1e-9) << k.nom;
    }
    // The diamond: 100 − the cation p, 100 − the anion left corner.
    const coordonnees_piper l = losange(melange, 0, 0);
    EXPECT_NEAR(static_cast<double>(l.p), 75, 1e-9);
    EXPECT_NEAR(static_cast<double>(l.q), 75, 1e-9);
    const coordonnees_piper l2 = losange(melange, 2, 1);
    EXPECT_NEAR(static_cast<double>(l2.p), 75, 1e-9);  // 100 − Mg %
    EXPECT_NEAR(static_cast<double>(l2.q), 50, 1e-9);  // 100 − SO4 %
}

// Each bad cation set (all zero, one negative, NaN or infinite) must leave the cation triangle and
// the diamond unplaced. The anions, all 1, are still placed, so each triangle depends only on its
// own ions.
TEST(piper_geometrie, eaux_sans_rien_a_placer) {
    const long double nan = std::nan("");
    const ions_piper cas[] = {
        {0, 0, 0, 1, 1, 1},          // no cation
        {-1, 1, 1, 1, 1, 1},         // a negative value
        {nan, 1, 1, 1, 1, 1},        // unreadable
        {INFINITY, 1, 1, 1, 1, 1},   // infinite
    };
    for (const auto& i : cas) {
        EXPECT_FALSE(triangle_cations(i, 0).place);
        EXPECT_FALSE(losange(i, 0, 0).place);
        EXPECT_TRUE(triangle_anions(i, 0).place);
    }
}

// Exact pixel corners at W = 1000. The cation triangle spans 50 to 475 on y 900, with side 425, so
// its apex is about 425 × √3 / 2 ≈ 368 higher, at y 532. The anion triangle spans 525 to 950. The
// last row is a single triangle of side 900.
TEST(piper_geometrie, coins_du_dessin_global) {
    const int W = 1000;
    const figure_piper c = triangle_cations_de(vue_piper::globale), a = triangle_anions_de(vue_piper::globale);
    const figure_piper l = losange_de();
    const struct {
        const char* nom;
        point_entier obtenu, attendu;
    } cas[] = {
        {"cations, coin gauche", place_dans_triangle(0, 0, c.x0, c.y0, c.cote, W), {50, 900}},
        {"cations, coin droit (Ca = Mg = 0)", place_dans_triangle(100, 0, c.x0, c.y0, c.cote, W), {475, 900}},
        {"cations, sommet", place_dans_triangle(0, 100, c.x0, c.y0, c.cote, W), {262, 532}},
        {"anions, coin gauche", place_dans_triangle(0, 0, a.x0, a.y0, a.cote, W), {525, 900}},
        {"anions, coin droit", place_dans_triangle(100, 0, a.x0, a.y0, a.cote, W), {950, 900}},
        {"losange, bas", place_dans_losange(0, 0, l, W), {500, 857}},
        {"losange, gauche", place_dans_losange(100, 0, l, W), {288, 489}},
        {"losange, haut", place_dans_losange(100, 100, l, W), {500, 121}},
        {"losange, droit", place_dans_losange(0, 100, l, W), {712, 489}},
        {"vue cations, coin droit", place_dans_triangle(100, 0, 50, 900, 900, W), {950, 900}},
    };
    // Exact equality pins the rounding done by both placement functions.
    for (const auto& k : cas) EXPECT_EQ(k.obtenu, k.attendu) << k.nom;
}

// There are three filled symbols, in the order cation, anion, diamond. The cation point sits at
// the centre, 100/3 each. HCO3 is 100 % at the anion left corner. The diamond p is 100 − 100/3 =
// 200/3, and q is 100 − 100 = 0.
TEST(piper_dessin, points_des_trois_figures) {
    // Ca = Mg = Na + K and HCO3 only: the cation triangle's centre, the anion triangle's
    // left corner, and the diamond from both.
    banc b({{{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"HCO3", 3}}});
    reglages_fenetre_piper r;
    r.legende = false;
    const auto p = symboles(b.dessine(r));
    const figure_piper c = triangle_cations_de(vue_piper::globale);
    ASSERT_EQ(p.size(), 3u);
    const point_entier centre = place_dans_triangle(100.0L / 3, 100.0L / 3, c.x0, c.y0, c.cote, 1000);
    EXPECT_EQ(p[0], (point_pixel{centre.x, centre.y}));
    EXPECT_EQ(p[1], (point_pixel{525, 900}));
    const point_entier l = place_dans_losange(200.0L / 3, 0, losange_de(), 1000);
    EXPECT_EQ(p[2], (point_pixel{l.x, l.y}));
    // The records follow the drawing.
    EXPECT_EQ(b.piper.etiquettes_c.entrees[1].x, centre.x);
    EXPECT_EQ(b.piper.etiquettes_a.entrees[1].marqueur, 'A');
    EXPECT_EQ(b.piper.etiquettes_l.entrees[1].marqueur, 'B');
}

TEST(piper_dessin, vues_et_sans_no3) {
    // The only anion is NO3: without NO3 the water has no anion to place.
    banc b({{{"Na", 2}, {"NO3", 2}}});
    const struct {
        const char* nom;
        vue_piper vue;
        bool sans_no3;
        std::vector<point_pixel> attendus;
    } cas[] = {
        {"globale", vue_piper::globale, false, {{475, 900}, {950, 900}, {712, 489}}},
        {"globale sans NO3", vue_piper::globale, true, {{475, 900}}},
        {"cations", vue_piper::cations, false, {{950, 900}}},
        {"anions", vue_piper::anions, false, {{950, 900}}},
        {"anions sans NO3", vue_piper::anions, true, {}},
    };
    for (const auto& k : cas) {
        reglages_fenetre_piper r;
        r.vue = k.vue;
        r.sans_no3 = k.sans_no3;
        r.legende = false;
        // A one-pixel tolerance allows for rounding differences between views.
        const auto p = symboles(b.dessine(r));
        ASSERT_EQ(p.size(), k.attendus.size()) << k.nom;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].x, k.attendus[i].x, 1) << k.nom;
            EXPECT_NEAR(p[i].y, k.attendus[i].y, 1) << k.nom;
        }
    }
}

TEST(piper_dessin, eau_sans_cations_ni_au_coin_ni_dans_le_losange) {
    // Two waters: the first has Cl only, the second has Ca and Cl. Four symbols are expected,
    // three for the second water and one for the first.
    banc b({{{"Cl", 2}}, {{"Ca", 2}, {"Cl", 2}}});
    reglages_fenetre_piper r;
    r.legende = false;
    avis_piper avis;
    const auto p = symboles(b.dessine(r, &avis));
    // First water: only its anion point; second: all three.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0], (point_pixel{50, 900}));  // the second water, Ca at the left corner
    EXPECT_EQ(p[1], (point_pixel{950, 900})); // the first water's Cl
    // The unplaced record keeps its row but stores −1 as x, both for the cation triangle and for
    // the diamond.
    EXPECT_EQ(b.piper.etiquettes_c.entrees[1].ligne, 1);
    EXPECT_EQ(b.piper.etiquettes_c.entrees[1].x, -1);
    EXPECT_EQ(b.piper.etiquettes_l.entrees[1].x, -1);
    // Exactly one notice, counting the waters without a cation.
    ASSERT_EQ(avis.messages.size(), 1u);
    EXPECT_NE(avis.messages[0].find("1 analyse(s) sans cation"), std::string::npos);
}

// TDS circles are empty-brush ellipses drawn in mask mode, three per water. In diameter mode the
// radius here is TDS / factor: 400 / 10 = 40 and 1000 / 5 = 50. Area mode gives 20 for 400 and 10.
// A zero TDS still gives three circles of zero width.
TEST(piper_dessin, cercles_tds) {
    const struct {
        const char* nom;
        bool aire;
        int facteur;
        long double tds;
        int rayon; // pixels at W = 1000
    } cas[] = {
        {"diamètre", false, 10, 400, 40},
        {"aire", true, 10, 400, 20},
        {"diamètre, facteur 5", false, 5, 1000, 50},
        {"TDS nul", false, 10, 0, 0},
    };
    for (const auto& k : cas) {
        // A new bench per case, since each case has its own TDS.
        banc b({{{"Ca", 1}, {"HCO3", 1}, {"TDS", k.tds}}});
        reglages_fenetre_piper r;
        r.cercles = true;
        r.aire_proportionnelle = k.aire;
        r.facteur_tds = k.facteur;
        r.legende = false;
        const auto c = b.dessine(r);
        int cercles = 0;
        for (const auto& a : c.appels())
            if (a.operation == "ellipse" && a.pinceau_actif.vide) {
                ++cercles;
                EXPECT_EQ(a.rect.droite - a.rect.gauche, 2 * k.rayon) << k.nom;
                EXPECT_EQ(a.stylo_actif.melange, mode_melange::masque) << k.nom;
            }
        EXPECT_EQ(cercles, 3) << k.nom;
    }
}

// Hostile inputs are drawn at W = 2500: 1e300, NaN, negative and 1e-300 values, plus an absurd
// factor, label size and angle. Only bounds are checked: every point stays within a million
// pixels, every rectangle is narrower than 100000, and at least one notice is raised.
TEST(piper_dessin, valeurs_extremes_sans_nan_sur_le_canevas) {
    const long double nan = std::nan("");
    banc b({{{"Ca", 1e300L}, {"Na", 1}, {"Cl", 1}, {"TDS", 1e300L}},
            {{"Ca", nan}, {"Cl", -5}, {"TDS", -3}},
            {{"Mg", 1e-300L}, {"SO4", 1e-300L}, {"TDS", nan}}});
    reglages_fenetre_piper r;
    r.cercles = true;
    r.aire_proportionnelle = true;
    r.facteur_tds = 10000;
    r.taille_etiquette = 1000000;
    r.angle_etiquette = 100000;
    avis_piper avis;
    const auto c = b.dessine(r, &avis, 2500);
    for (const auto& a : c.appels()) {
        for (const auto& p : a.points) {
            EXPECT_LT(std::abs(p.x), 1000000) << a.operation;
            EXPECT_LT(std::abs(p.y), 1000000) << a.operation;
        }
        EXPECT_LT(std::abs(a.rect.droite - a.rect.gauche), 100000) << a.operation;
    }
    EXPECT_FALSE(avis.messages.empty());
}

TEST(piper_dessin, etiquettes_selon_le_drapeau_piper) {
    // With the flag written as "CA", the name "eau1" must appear in exactly two text calls.
    banc b({{{"Ca", 1}, {"HCO3", 1}, {"Piper", 1}}}); // "CA"
    reglages_fenetre_piper r;
    r.legende = false;
    int ecrites = 0;
    // The recording is kept in a variable: iterating over a temporary's calls would dangle.
    const auto dessin = b.dessine(r);
    for (const auto& a : dessin.appels())
        if (a.texte == "eau1") ++ecrites;
    EXPECT_EQ(ecrites, 2);

    // A moved label of the diamond: written at its stored place, with its leader line.
    banc l({{{"Ca", 1}, {"HCO3", 1}, {"Piper", 2}}}); // "L"
    // The label is marked as moved, with stored coordinates, before drawing. The draw must write
    // it there and leave the stored x unchanged.
    l.piper.etiquettes_l.entrees[1].deplacee = true;
    l.piper.etiquettes_l.entrees[1].etiquette_x = 600;
    l.piper.etiquettes_l.entrees[1].etiquette_y = 300;
    bool ecrite = false;
    const auto dessin_l = l.dessine(r);
    for (const auto& a : dessin_l.appels())
        if (a.texte == "eau1") {
            ecrite = true;
            // An opaque label is written in its rectangle.
            const point_pixel coin = a.points.empty() ? point_pixel{a.rect.gauche, a.rect.haut} : a.points[0];
            EXPECT_EQ(coin, (point_pixel{600, 300}));
        }
    EXPECT_TRUE(ecrite);
    EXPECT_EQ(l.piper.etiquettes_l.entrees[1].etiquette_x, 600);
}

TEST(piper_dessin, types_d_eau_et_dispositions) {
    banc b({{{"Ca", 1}, {"HCO3", 1}}});
    reglages_fenetre_piper r;
    // types_apres is set, with one name per water-type message. compte counts texts equal to the
    // name and red lines two pixels wide.
    r.types_apres = true;
    for (int m = premier_message_type_eau; m <= dernier_message_type_eau; ++m)
        r.types_eau.push_back("type" + std::to_string(m));
    const auto compte = [](const canevas_enregistreur& c, const char* texte, couleur trait) {
        int textes = 0, traits = 0;
        for (const auto& a : c.appels()) {
            if (a.texte == texte) ++textes;
            if (a.operation == "ligne" && a.stylo_actif.teinte == trait && a.stylo_actif.largeur == 2) ++traits;
        }
        return std::pair{textes, traits};
    };
    avis_piper avis;
    // The default corner options write "type933" once and draw 8 limit lines with no notice.
    const auto [noms, limites] = compte(b.dessine(r, &avis), "type933", rgb(255, 0, 0));
    EXPECT_EQ(noms, 1);
    EXPECT_EQ(limites, 8);
    EXPECT_TRUE(avis.messages.empty());

    // Cation option 1 keeps the 8 lines, drops the name and gives one notice with "pas d'exemple".
    // The same avis is reused because dessine overwrites it.
    r.option_cations = 1;
    const auto [noms_1, limites_1] = compte(b.dessine(r, &avis), "type933", rgb(255, 0, 0));
    EXPECT_EQ(noms_1, 0);
    EXPECT_EQ(limites_1, 8);
    ASSERT_EQ(avis.messages.size(), 1u);
    EXPECT_NE(avis.messages[0].find("pas d'exemple"), std::string::npos);
}

TEST(piper_dessin, titre_modifie_une_seule_fois) {
    const struct {
        const char* titre;
        int c, a;
        const char* attendu;
    } cas[] = {
        {"Piper", 0, 0, "Piper"},
        {"Piper", 1, 0, "Piper (modifié)"},
        {"Piper (modifié)", 0, 2, "Piper (modifié)"},
        {"Piper (modifié)", 0, 0, "Piper"},
    };
    // The suffix " (modifié)" is added once when an option is non-zero. It is not doubled when the
    // title already carries it, and it is removed when both options are 0.
    for (const auto& k : cas) EXPECT_EQ(titre_selon_options(k.titre, k.c, k.a), k.attendu) << k.titre;
}

TEST(piper_dessin, vue_ternaire) {
    // The default set-up: Ca at the lower left, 5 × Mg at the lower right, 10 × SiO2 at the top
    // (mg/L), one line across the middle.
    ternaire t;
    t.titre = "Essai ternaire";
    t.tirets = false;
    t.droites = {{50, 600, 950, 600, ""}};
    // The first water is Ca only, at 12 mg/L. The second starts empty and gets Mg 4 mg/L, so the
    // points fall at the lower left and lower right. The mirror swaps them.
    banc b({{{"Ca", 1}}, {}});
    b.table.ecrit(b.table.cherche_colonne("Mg"), 1, "");
    b.table.ecrit(b.table.cherche_colonne("Ca"), 1, "12");
    b.table.ecrit(b.table.cherche_colonne("Mg"), 2, "4");
    const struct {
        const char* nom;
        bool inverse;
        std::vector<point_pixel> attendus;
    } cas[] = {
        {"droit", false, {{50, 900}, {950, 900}}},
        {"miroir", true, {{950, 900}, {50, 900}}},
    };
    for (const auto& k : cas) {
        t.inverse = k.inverse;
        reglages_fenetre_piper r;
        r.vue = vue_piper::ternaire;
        r.zones = &t;
        r.legende = false;
        avis_piper avis;
        const auto c = b.dessine(r, &avis);
        EXPECT_EQ(symboles(c), k.attendus) << k.nom;
        bool titre = false, droite = false;
        for (const auto& a : c.appels()) {
            titre = titre || a.texte == "Essai ternaire";
            // The zone line is recognised by its three-pixel pen at y 600.
            droite = droite || (a.operation == "ligne" && a.stylo_actif.largeur == 3 && a.points[0].y == 600);
        }
        EXPECT_TRUE(titre) << k.nom;
        EXPECT_TRUE(droite) << k.nom;
        // The second water's record gets marker 'C' in the cation records. When the view is
        // mirrored, it gets 'A' in the anion records.
        EXPECT_EQ((k.inverse ? b.piper.etiquettes_a : b.piper.etiquettes_c).entrees[2].marqueur,
                  k.inverse ? 'A' : 'C');
    }
    // A water without any of the three quantities is not placed.
    banc vide({{{"Na", 1}}});
    reglages_fenetre_piper r;
    r.vue = vue_piper::ternaire;
    r.zones = &t;
    avis_piper avis;
    EXPECT_TRUE(symboles(vide.dessine(r, &avis)).empty());
    ASSERT_FALSE(avis.messages.empty());
    EXPECT_NE(avis.messages.back().find("trois grandeurs"), std::string::npos);
}

TEST(piper_dessin, droite_et_sigle_en_cours_d_edition_en_rouge) {
    // Two lines, two zones with their marks: the line and the zones row being edited are red,
    // the others keep the line colour and black.
    ternaire t;
    t.tirets = false;
    t.droites = {{50, 600, 950, 600, ""}, {500, 121, 500, 900, ""}};
    t.zones = {{1, "+A", 1, "Z1", 300, 700}, {2, "-A", 2, "Z2", 600, 300}};
    banc b({{{"Ca", 1}}});
    const couleur rouge = rgb(255, 0, 0);
    // −1 edits nothing. 1 selects the second line and the second zone, counting from 0, so only
    // the second entries turn red.
    for (int editee : {-1, 1}) {
        reglages_fenetre_piper r;
        r.vue = vue_piper::ternaire;
        r.zones = &t;
        r.legende = false;
        r.couleur_droites = rgb(128, 128, 128);
        r.droite_editee = editee;
        r.zone_editee = editee;
        const auto c = b.dessine(r);
        std::vector<couleur> droites, sigles;
        for (const auto& a : c.appels()) {
            // Only three-pixel pens are collected, which keeps other lines out.
            if (a.operation == "ligne" && a.stylo_actif.largeur == 3) droites.push_back(a.stylo_actif.teinte);
            if (a.texte == "Z1" || a.texte == "Z2") sigles.push_back(a.police_active.teinte);
        }
        const couleur gris = rgb(128, 128, 128);
        EXPECT_EQ(droites, (editee < 0 ? std::vector<couleur>{gris, gris} : std::vector<couleur>{gris, rouge}));
        EXPECT_EQ(sigles, (editee < 0 ? std::vector<couleur>{rgb(0, 0, 0), rgb(0, 0, 0)}
                                      : std::vector<couleur>{rgb(0, 0, 0), rouge}));
    }
}

// The 200-character title is written once, with its font height reduced below 40.
TEST(piper_dessin, titre_trop_long_reduit_a_la_largeur) {
    banc b({});
    b.piper.titre = std::string(200, 'W');
    reglages_fenetre_piper r;
    const auto c = b.dessine(r);
    int ecrits = 0;
    for (const auto& a : c.appels())
        if (a.texte == b.piper.titre) {
            ++ecrits;
            EXPECT_LT(a.police_active.hauteur, 40);
        }
    EXPECT_EQ(ecrits, 1);
}

TEST(piper_axes, noms_selon_les_options) {
    // Exact label texts and positions per option set. The argument of nombres_axes_global moves
    // the "0" label, for example from (24, 863) at 30 to (39, 873) at 18.
    EXPECT_EQ(noms_axes_global({0, 0, true})[4].texte, "  Cl");
    EXPECT_EQ(noms_axes_triangle({0, 0, true}, true)[1].texte, " Cl");
    EXPECT_EQ(noms_axes_global({2, 1, false})[2], (texte_axe{382, 655, -600, "Mg"}));
    EXPECT_EQ(noms_axes_global({0, 1, false})[6], (texte_axe{306, 380, 600, "Cl+NO3+HCO3+CO3"}));
    EXPECT_EQ(nombres_axes_global(30)[0], (texte_axe{24, 863, 600, "0"}));
    EXPECT_EQ(nombres_axes_global(18)[0], (texte_axe{39, 873, 600, "0"}));
}

} // namespace
} // namespace ondavia
