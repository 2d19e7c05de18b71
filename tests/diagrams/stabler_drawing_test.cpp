// The Stabler diagram on the recording canvas: percentages that add up to 100, the layout,
// the segments of both bars, their names, the notices, and the settings typed by caption.
#include "core/cell_numbers.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/profiles/stabler_captions.hpp"
#include "diagrams/profiles/stabler_drawing.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>

namespace ondavia {
namespace {

using eau = std::map<std::string, long double>; // meq/L

struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_stiff stiff;

    // Fills one row per water, named E1, E2 and so on. Each concentration is set by first writing
    // "1" to learn how many meq/L one unit gives, then writing valeur / un. If "1" reads as 0.05
    // meq/L, 1 meq/L is written as 20.
    explicit banc(const std::vector<eau>& eaux, bool marquer = true) {
        // Set before any number is formatted, so the '.' from snprintf is read back as the decimal
        // point.
        definit_separateur_decimal('.');
        table.definit_nb_analyses(static_cast<int>(eaux.size()));
        for (std::size_t i = 0; i < eaux.size(); ++i) {
            const int ligne = static_cast<int>(i) + 1;
            table.ecrit(table.cherche_colonne("Nom"), ligne, "E" + std::to_string(ligne));
            // With marquer false the Stiff column stays empty and no analysis is selected for the
            // diagram.
            if (marquer) table.ecrit(table.cherche_colonne("Stiff"), ligne, std::to_string(ligne));
            for (const auto& [nom, valeur] : eaux[i]) {
                const int colonne = table.cherche_colonne(nom);
                table.ecrit(colonne, ligne, "1");
                const long double un = meq_colonne(table, especes, nom, ligne);
                char t[64];
                std::snprintf(t, sizeof t, "%.12Lg", valeur / un);
                // A zero concentration becomes an empty cell rather than "0".
                table.ecrit(colonne, ligne, valeur == 0 ? "" : t);
            }
        }
    }
    // Runs the file pass on the given canvas with the bench's table and the given window settings.
    avis_profil dessine(canevas& c, const reglages_fenetre_stabler& r) {
        return traite_canvas(mode_passe::fichier, c, {table, especes, legendes, couleurs}, stiff,
                             r);
    }
};

// The layout expectations below (x0 = 350, E = 300 on a 1000 page) are written for the square
// format.
reglages_fenetre_stabler carre() {
    reglages_fenetre_stabler r;
    r.format = format_profil::carre;
    return r;
}

// Keeps only the recorded canvas calls of one operation, in drawing order.
std::vector<appel_canevas> appels(const canevas_enregistreur& c, const std::string& operation) {
    std::vector<appel_canevas> v;
    for (const auto& a : c.appels())
        if (a.operation == operation) v.push_back(a);
    return v;
}

// Collects the text of both text operations, plain and in a rectangle.
std::vector<std::string> textes(const canevas_enregistreur& c) {
    std::vector<std::string> t;
    for (const auto& a : c.appels())
        if (a.operation == "ecrit_texte" || a.operation == "ecrit_texte_rectangle")
            t.push_back(a.texte);
    return t;
}

// Whole percentages always add up to 100. The table covers ties, rounding excess, all zeros and a
// near-zero sum, which gives all zeros.
TEST(stabler_pourcentages, somme_de_100) {
    const struct {
        std::array<long double, 5> valeurs;
        std::array<int, 5> attendus;
    } cas[] = {
        // 33, 33, 33: the first largest (Ca) takes the rest.
        {{1, 1, 1, 0, 0}, {34, 33, 33, 0, 0}},
        {{1, 2, 3, 4, 0}, {10, 20, 30, 40, 0}},
        {{1, 1, 1, 1, 1}, {20, 20, 20, 20, 20}},
        {{2, 1, 0, 0, 0}, {67, 33, 0, 0, 0}},
        // 16.7 × 4 and 33.3 round to 17 × 4 + 33 = 101: the largest gives one back.
        {{1, 1, 1, 1, 2}, {17, 17, 17, 17, 32}},
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {{1e-6L, 1e-6L, 0, 0, 0}, {0, 0, 0, 0, 0}}, // a sum not above 1e-5
        {{0, 0, 0, 0, 5}, {0, 0, 0, 0, 100}},
    };
    for (const auto& k : cas)
        EXPECT_EQ(pourcentages_stabler(k.valeurs), k.attendus);
    // Whatever the values, whole percentages from 0 to 100 that add up to 100.
    std::mt19937 alea(12);
    std::uniform_real_distribution<double> u(0, 1);
    // With fixed seed 12, each value is zero 30 % of the time, otherwise 10^(4u − 2), from 0.01 up
    // to 100.
    for (int essai = 0; essai < 2000; ++essai) {
        std::array<long double, 5> v;
        for (auto& x : v)
            x = u(alea) < 0.3 ? 0 : std::pow(10.0, 4 * u(alea) - 2);
        // Sums at or below 1e-5 are skipped, since they give all zeros as in the table above.
        if (std::accumulate(v.begin(), v.end(), 0.0L) <= 1e-5L) continue;
        const auto p = pourcentages_stabler(v);
        EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0), 100);
        for (const int x : p) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 100);
        }
    }
}

TEST(stabler_disposition, colonnes) {
    const struct {
        const char* nom;
        int n, R, V, colonnes, premiere, seconde, t, x0, x1, E;
    } cas[] = {
        {"3 analyses, V = 100, page de 1000", 3, 1000, 100, 1, 3, 0, 350, 350, 0, 300},
        {"13 analyses : 7 et 6", 13, 1000, 100, 2, 7, 6, 150, 170, 670, 240},
        {"8 analyses tiennent", 8, 1000, 100, 1, 8, 0, 100, 350, 0, 300},
        // (1000 − 80) div 100 = 9 would put the title 30 units above the page.
        {"9 analyses : deux colonnes", 9, 1000, 100, 2, 5, 4, 250, 170, 670, 240},
        {"hauteur 0 prise pour 1", 3, 1000, 0, 1, 3, 0, 498, 350, 0, 300},
    };
    for (const auto& k : cas) {
        // n analyses, page R, element height V. The layout gives columns, analyses per column,
        // title position t, column starts x0 and bar length E.
        const disposition_stabler L = dispose_stabler(k.n, k.R, k.V);
        EXPECT_EQ(L.colonnes, k.colonnes) << k.nom;
        EXPECT_EQ(L.analyses[0], k.premiere) << k.nom;
        EXPECT_EQ(L.analyses[1], k.seconde) << k.nom;
        EXPECT_EQ(L.t, k.t) << k.nom;
        EXPECT_EQ(L.x0[0], k.x0) << k.nom;
        // x0[1] is only meaningful with two columns.
        if (k.colonnes == 2) {
            EXPECT_EQ(L.x0[1], k.x1) << k.nom;
        }
        EXPECT_EQ(L.E, k.E) << k.nom;
    }
}

// Ca = Mg = Na = 1 meq/L: segments of 34, 33 and 33 % from x0 = 350 over 300 units, the
// cation bar from t = 450 to 470.
TEST(stabler_passe, segments_des_barres) {
    // Cations 34/33/33 % of 300 units give 102, 99 and 99: ends at 452, 551 and 650. Anions HCO3 3
    // and Cl 1 give 75/25 %: 225 units, so the split is at 575.
    banc b({{{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"HCO3", 3}, {"Cl", 1}}});
    canevas_enregistreur c(1000, 1000);
    const avis_profil a = b.dessine(c, carre());
    EXPECT_TRUE(a.messages.empty());
    const auto r = appels(c, "remplit_rectangle");
    // Five fills: three cation segments and two anion segments. K, SO4 and the other zero species
    // draw nothing.
    ASSERT_EQ(r.size(), 5u);
    const auto couleurs = couleurs_stabler_par_defaut();
    EXPECT_EQ(r[0].rect, (rectangle_pixel{350, 450, 452, 470}));
    EXPECT_EQ(r[0].pinceau_actif.teinte, couleurs[seg_ca].fond);
    EXPECT_EQ(r[1].rect, (rectangle_pixel{452, 450, 551, 470}));
    EXPECT_EQ(r[1].pinceau_actif.teinte, couleurs[seg_mg].fond);
    EXPECT_EQ(r[2].rect, (rectangle_pixel{551, 450, 650, 470}));
    EXPECT_EQ(r[2].pinceau_actif.teinte, couleurs[seg_na].fond);
    // Anions: alkalinity 75 %, then Cl 25 %, from 470 to 490.
    EXPECT_EQ(r[3].rect, (rectangle_pixel{350, 470, 575, 490}));
    EXPECT_EQ(r[3].pinceau_actif.teinte, couleurs[seg_alcalinite].fond);
    EXPECT_EQ(r[4].rect, (rectangle_pixel{575, 470, 650, 490}));
    EXPECT_EQ(r[4].pinceau_actif.teinte, couleurs[seg_cl].fond);
    const auto t = textes(c);
    // Each drawn segment is named once, and the analysis name is written as "E1 " with a trailing
    // blank. Zero species get no name.
    for (const char* nom : {"Ca", "Mg", "Na", "Alcalinité", "Cl", "E1 "})
        EXPECT_EQ(std::count(t.begin(), t.end(), nom), 1) << nom;
    for (const char* absent : {"K", "H3O+", "SO4", "NO3", "OH-"})
        EXPECT_EQ(std::count(t.begin(), t.end(), absent), 0) << absent;
}

// Both bars end at x0 + E, whatever the rounding of their segments (in two columns E = 240:
// 34 % is 81.6 units, 33 % 79.2).
TEST(stabler_passe, barres_de_meme_longueur) {
    // Nine waters force two columns of 5 and 4, with x0 = 170 and 670 and E = 240, so the bars end
    // at 410 and 910.
    std::vector<eau> eaux(9, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"HCO3", 1}, {"SO4", 1}, {"Cl", 1}});
    banc b(eaux);
    canevas_enregistreur c(1000, 1000);
    b.dessine(c, carre());
    std::map<int, int> fin_par_barre;
    // Keys each bar by its top times 10000 plus its column (left below 500 is column 0), keeping
    // the rightmost fill end. Nine waters with two bars each give 18 keys.
    for (const auto& a : appels(c, "remplit_rectangle"))
        fin_par_barre[a.rect.haut * 10000 + (a.rect.gauche < 500 ? 0 : 1)] = std::max(
            fin_par_barre[a.rect.haut * 10000 + (a.rect.gauche < 500 ? 0 : 1)], a.rect.droite);
    ASSERT_EQ(fin_par_barre.size(), 18u);
    for (const auto& [barre, fin] : fin_par_barre)
        EXPECT_EQ(fin, barre % 10 == 0 ? 410 : 910) << barre;
}

TEST(stabler_passe, sans_anions_et_sans_selection) {
    // No anion present: only the cation bar, at top 450, is drawn, and no anion names appear.
    banc b({{{"Ca", 2}, {"Na", 1}}});
    canevas_enregistreur c(1000, 1000);
    EXPECT_TRUE(b.dessine(c, carre()).messages.empty());
    for (const auto& a : appels(c, "remplit_rectangle"))
        EXPECT_EQ(a.rect.haut, 450); // cation bar only
    const auto t = textes(c);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Alcalinité"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Cl"), 0);

    // Not marked in the Stiff column: the pass reports that no analysis is chosen and draws only
    // the place caption and the title.
    banc sans({{{"Ca", 2}}}, false);
    canevas_enregistreur c2(1000, 1000);
    const avis_profil a = sans.dessine(c2, carre());
    EXPECT_EQ(a.messages, (std::vector<std::string>{
                              "Aucune analyse n'est choisie pour le diagramme de Stabler."}));
    EXPECT_EQ(textes(c2), (std::vector<std::string>{"Lieu", "Stabler"}));
    EXPECT_TRUE(appels(c2, "remplit_rectangle").empty());
}

// Names centred on their segments, never overlapping, a blank apart, whatever the drawing's
// width (their pixel widths are turned into units).
TEST(stabler_passe, noms_des_segments) {
    // The same waters at three canvas sizes. vers_pixels turns units into pixels at width W.
    for (const int W : {500, 1000, 2000}) {
        // Narrow segments side by side: SO4, NO3 and Cl of 2 % each push one another right.
        banc b({{{"Ca", 10}, {"HCO3", 94}, {"SO4", 2}, {"NO3", 2}, {"Cl", 2}}});
        canevas_enregistreur c(W, W);
        b.dessine(c, carre());
        const mesureur_approche m;
        std::vector<std::pair<int, int>> anions;
        for (const auto& a : appels(c, "ecrit_texte")) {
            // Only names drawn at the label height of 15 units are segment names; the title and
            // analysis names are skipped.
            if (a.police_active.hauteur != vers_pixels(15, W)) continue;
            EXPECT_EQ(a.alignement_actif.horizontal, alignement_horizontal::gauche);
            // Top alignment means a name hanging under the anion bar. Otherwise it is a cation
            // name whose bottom sits on the cation bar, here only Ca.
            const bool dessous = a.alignement_actif.vertical == alignement_vertical::haut;
            EXPECT_EQ(a.police_active.teinte, rgb(0, 0, 128));
            if (!dessous) {
                EXPECT_EQ(a.texte, "Ca");
                EXPECT_EQ(a.points[0].y, vers_pixels(450, W)); // bottom on the cation bar
                continue;
            }
            EXPECT_EQ(a.points[0].y, vers_pixels(490, W)); // top under the anion bar
            anions.push_back({a.points[0].x, a.points[0].x + m.largeur(a.police_active, a.texte)});
        }
        // Alkalinity, SO4, NO3 and Cl each get one name under the anion bar.
        ASSERT_EQ(anions.size(), 4u) << W;
        const int blanc = m.largeur(police{"Arial", vers_pixels(15, W)}, " ");
        // Consecutive names must be at least a blank apart, with 2 pixels allowed for rounding.
        for (std::size_t i = 1; i < anions.size(); ++i)
            EXPECT_GE(anions[i].first - anions[i - 1].second, blanc - 2) << W << " " << i;
    }
}

// With names inside the bars, each name starts 5 units below its bar's top: Ca at 455, Cl at 475
// on the anion bar from 470. Ca keeps the default black; Cl takes the colour set for its segment.
TEST(stabler_passe, noms_a_l_interieur) {
    banc b({{{"Ca", 1}, {"Cl", 1}}});
    reglages_fenetre_stabler r = carre();
    r.ecriture_exterieure = false;
    r.segments[seg_cl].texte = rgb(1, 2, 3);
    canevas_enregistreur c(1000, 1000);
    b.dessine(c, r);
    for (const auto& a : appels(c, "ecrit_texte")) {
        if (a.texte == "Ca") {
            EXPECT_EQ(a.points[0].y, 455);
            EXPECT_EQ(a.police_active.teinte, rgb(0, 0, 0));
        }
        if (a.texte == "Cl") {
            EXPECT_EQ(a.points[0].y, 475);
            EXPECT_EQ(a.police_active.teinte, rgb(1, 2, 3));
        }
    }
}

TEST(stabler_passe, avis) {
    // The first water has Ca −1, counted as 0. The second water is valid and adds nothing to the
    // count of one.
    banc b({{{"Ca", -1}, {"Na", 2}, {"Cl", 1}}, {{"Ca", 1}, {"Cl", 1}}});
    reglages_fenetre_stabler r = carre();
    // A column name absent from the table yields the second notice, and alkalinity is counted 0.
    r.colonne_alcalinite = "Alcalinité totale";
    canevas_enregistreur c(1000, 1000);
    const avis_profil a = b.dessine(c, r);
    EXPECT_EQ(a.messages,
              (std::vector<std::string>{"1 analyse(s) avec une concentration négative ou "
                                        "illisible, comptée 0 dans les pourcentages",
                                        "La colonne d'alcalinité « Alcalinité totale » n'existe "
                                        "pas dans le tableau : l'alcalinité est comptée 0"}));
}

// Captions match whatever their case, values are trimmed (" TAC " gives "TAC"), and colours are
// accepted as #rrggbb or r,g,b. A later setting overrides an earlier one, so the height ends at
// 70.
TEST(stabler_reglages, valeurs_acceptees_et_refusees) {
    reglages_fenetre_stabler r;
    const struct {
        const char* legende;
        const char* valeur;
    } bons[] = {{"Hauteur d'un élément", "60"},  {"HAUTEUR D'UN ÉLÉMENT", "70"},
                {"données alcalinité", " TAC "}, {"Ca", "#010203"},
                {"ca texte", "4,5,6"},           {"OH-", "7,8,9"},
                {"Alcalinité", "#ffffff"},       {"Texte alcalinité", ""},
                {"écriture extérieure", "non"},  {"Format", "carré"},
                {"Texte du titre", "Jura"},      {"Couleur du titre et des noms", "#000000"}};
    for (const auto& k : bons)
        EXPECT_TRUE(applique_reglage_stabler(k.legende, k.valeur, r).ok()) << k.legende;
    EXPECT_EQ(r.hauteur_element, 70);
    EXPECT_EQ(r.colonne_alcalinite, "TAC");
    EXPECT_EQ(r.segments[seg_ca].fond, rgb(1, 2, 3));
    EXPECT_EQ(r.segments[seg_ca].texte, rgb(4, 5, 6));
    EXPECT_EQ(r.segments[seg_oh].fond, rgb(7, 8, 9));
    EXPECT_EQ(r.segments[seg_alcalinite].fond, rgb(255, 255, 255));
    EXPECT_EQ(r.texte_alcalinite, "");
    EXPECT_FALSE(r.ecriture_exterieure);
    EXPECT_EQ(r.texte_titre, "Jura");

    const struct {
        const char* legende;
        const char* valeur;
    } mauvais[] = {{"Hauteur d'un élément", "0"},
                   {"Hauteur d'un élément", "-100"},
                   {"Hauteur d'un élément", "1e9"},
                   {"données alcalinité", "  "},
                   {"Ca", "rouge"},
                   {"Taille", "0"},
                   {"Taille titre", "5000"},
                   {"Format", "A3"},
                   {"Stabler", "2"},
                   {"Max (meq)", "3"},
                   {"Fonte", ""},
                   {"afficher", "?"}};
    // Each refusal starts from defaults: the message must quote the caption, and the settings must
    // stay untouched.
    for (const auto& k : mauvais) {
        reglages_fenetre_stabler avant;
        const statut s = applique_reglage_stabler(k.legende, k.valeur, avant);
        EXPECT_FALSE(s.ok()) << k.legende;
        EXPECT_NE(s.message().find(k.legende), std::string::npos) << s.message();
        EXPECT_EQ(avant, reglages_fenetre_stabler{}) << k.legende;
    }
    // Every known caption is recognised: "?" may be refused, but never as an unknown setting.
    for (const std::string& legende : reglages_stabler_connus()) {
        reglages_fenetre_stabler essai;
        EXPECT_EQ(applique_reglage_stabler(legende, "?", essai).message().find("Réglage inconnu"),
                  std::string::npos)
            << legende;
    }
}

// Settings that never went through the window: the pass ends at once with sane coordinates.
TEST(stabler_passe, valeurs_hostiles) {
    // Settings outside what the window accepts (zero height, negative title size, huge label size)
    // and 40 waters with extreme values. Each pass must stay short, with bounded coordinates and
    // font heights, down to a 1-pixel canvas.
    reglages_fenetre_stabler r;
    r.hauteur_element = 0;
    r.taille_titre = -3;
    r.taille_etiquette = 1 << 30;
    std::vector<eau> eaux(40, {{"Ca", 1e300}, {"Mg", 1e-300}, {"Cl", -5}});
    banc b(eaux);
    for (const int W : {1, 150, 1000}) {
        canevas_enregistreur c(W, W);
        b.dessine(c, r);
        EXPECT_LT(c.appels().size(), 2000u);
        for (const auto& a : c.appels()) {
            for (const point_pixel& p : a.points)
                EXPECT_LT(std::abs(static_cast<long long>(p.y)), 100000000LL);
            EXPECT_LE(a.police_active.hauteur, 1000);
        }
    }
}

} // namespace
} // namespace ondavia
