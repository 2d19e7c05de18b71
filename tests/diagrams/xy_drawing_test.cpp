// The XY diagram on the recording canvas: the values read by unit mode, the points and their
// labels, the regression, the reference line of the isotope preset, the histogram, and the
// notices a pass returns instead of opening a message box.
#include "core/cell_numbers.hpp"
#include "diagrams/xy/xy_drawing.hpp"
#include "diagrams/xy/xy_points.hpp"
#include "diagrams/xy/xy_presets.hpp"
#include "diagrams/xy/xy_titles.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ondavia {
namespace {

using cellules = std::map<std::string, std::string>;

// A test bench: one analysis table with its species, the default legends and group colours, and
// the two XY settings objects that the tested functions read and change.
struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_xy xy;
    reglages_fenetre_xy r;

    // Sets '.' as the decimal separator first, so that cells such as "40.08" read as numbers. Rows
    // are 1-based: each row gets its rank in column 0 and group "1". A "Groupe" entry in the cells
    // is written after that and overrides it, as the hidden-group case of the regression test
    // relies on.
    explicit banc(const std::vector<cellules>& analyses) {
        definit_separateur_decimal('.');
        table.definit_nb_analyses(static_cast<int>(analyses.size()));
        for (std::size_t i = 0; i < analyses.size(); ++i) {
            const int ligne = static_cast<int>(i) + 1;
            table.ecrit(0, ligne, std::to_string(ligne));
            table.ecrit(table.cherche_colonne("Groupe"), ligne, "1");
            for (const auto& [nom, valeur] : analyses[i]) table.ecrit(table.cherche_colonne(nom), ligne, valeur);
        }
    }
    // Bundles the table, species, legends and colours into the data that a drawing pass or zoom
    // all reads.
    donnees_xy d() const { return {table, especes, legendes, couleurs}; }
    // Chooses X first (true), then Y (false). The column position is dereferenced unchecked, so
    // both names must exist in the table.
    void choisit(const char* x, const char* y) {
        choisit_colonne_xy(table, xy, r, true, *position_colonne_xy(table, x));
        choisit_colonne_xy(table, xy, r, false, *position_colonne_xy(table, y));
    }
    // Axis 1 is X and axis 2 is Y; the bounds are written as text cells, as the settings store
    // them.
    void axes(const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
        xy.axes.ecrit(axe_mini, 1, xmin);
        xy.axes.ecrit(axe_maxi, 1, xmax);
        xy.axes.ecrit(axe_mini, 2, ymin);
        xy.axes.ecrit(axe_maxi, 2, ymax);
    }
    // Runs a pass in file mode on the given recording canvas and returns its notices instead of
    // showing them.
    avis_xy dessine(canevas_enregistreur& c) { return traite_canvas(mode_passe::fichier, c, d(), xy, r); }
};

// Reads X by default, signed.
lecteur_axe_xy lecteur(const banc& b, const char* nom, unite_xy u, bool x = true, bool absolue = false) {
    return lecteur_axe_xy(b.table, b.especes, nom, u, x, absolue);
}

// Worked values: 40.08 mg/L of Ca over 20.04 gives 2 meq/L, and over 40.08 gives 1 mmol/L. SO4 at
// 96.0576 gives 2 meq/L. For multi-field cells, the mg mode takes the second field, the meq mode
// the first, and the concentration factor the fifth. pH is returned as is in both modes, "n"
// yields the row, and an empty cell or an unknown column yields 0.
TEST(xy_valeurs, selon_le_mode_d_unite) {
    banc b({{{"Ca", "40.08"}, {"pH", "7.5"}, {"Ca+Mg-Na-K", "3|120"}, {"Cl", "35.453|1|0.9|0.9|2.5"},
             {"SO4", "96.0576"}, {"Balance", "-4"}},
            {{"Ca", ""}, {"pH", "8"}}});
    const struct {
        const char* nom;
        const char* colonne;
        unite_xy u;
        bool x, absolue;
        int ligne;
        long double attendu;
    } cas[] = {
        {"Ca 40.08 mg/L = 2 meq/L", "Ca", unite_xy::meq, true, false, 1, 2},
        {"Ca en mg/L", "Ca", unite_xy::mg, true, false, 1, 40.08L},
        {"Ca en mmol/L sur Y (facteur de concentration)", "Ca", unite_xy::facteur_concentration, false, false, 1, 1},
        {"SO4 en meq/L", "SO4", unite_xy::meq, true, false, 1, 2},
        {"facteur de concentration : cinquième champ", "Cl", unite_xy::facteur_concentration, true, false, 1, 2.5L},
        {"pH en meq/L", "pH", unite_xy::meq, true, false, 1, 7.5L},
        {"pH en mg/L : premier champ, pas 0", "pH", unite_xy::mg, true, false, 1, 7.5L},
        {"différence en mg/L : deuxième champ", "Ca+Mg-Na-K", unite_xy::mg, true, false, 1, 120},
        {"différence en meq/L : premier champ", "Ca+Mg-Na-K", unite_xy::meq, true, false, 1, 3},
        {"valeur absolue", "Balance", unite_xy::meq, true, true, 1, 4},
        {"n : le rang", "n", unite_xy::meq, true, false, 2, 2},
        {"cellule vide : 0", "Ca", unite_xy::meq, true, false, 2, 0},
        {"colonne absente : 0", "pas une colonne", unite_xy::meq, true, false, 1, 0},
    };
    // Each case is checked to 1e-9 and reported under its own name.
    for (const auto& k : cas)
        EXPECT_NEAR(static_cast<double>(lecteur(b, k.colonne, k.u, k.x, k.absolue).valeur(k.ligne)),
                    static_cast<double>(k.attendu), 1e-9)
            << k.nom;
}

// The unit label comes from the column and the mode. TDS keeps mg/L and "[meq]" columns keep meq/L
// whatever the mode; n, ages and pH have no unit.
TEST(xy_valeurs, libelles_d_unite) {
    const struct {
        const char* colonne;
        unite_xy u;
        const char* attendu;
    } cas[] = {{"n", unite_xy::meq, ""},        {"TDS", unite_xy::meq, "(mg/L)"}, {"c25°C", unite_xy::mg, "(µS/cm)"},
               {"Ca", unite_xy::meq, "(meq/L)"}, {"Ca", unite_xy::mg, "(mg/L)"},  {"18O", unite_xy::meq, "‰"},
               {"age3H", unite_xy::meq, ""},    {"pH", unite_xy::mg, ""},        {"Cations[meq]", unite_xy::mg, "(meq/L)"}};
    for (const auto& k : cas)
        EXPECT_EQ(libelles_unites()[static_cast<std::size_t>(unite_de_colonne(k.colonne, k.u))], k.attendu) << k.colonne;
}

// The points: X = Ca at 40.08 mg/L lies at 2 meq/L; an empty 18O is never drawn; the point table
// and the extents are written.
TEST(xy_points, position_et_table_des_points) {
    // Ca is 2 and 4 meq/L and HCO3 is 1 and 2 meq/L. With axes 0…4 on a 1000-pixel canvas, the
    // frame runs from pixel 100 to 900, 200 pixels per unit: X 2 → 500, Y 1 → 700.
    banc b({{{"Ca", "40.08"}, {"HCO3", "61.0171"}}, {{"Ca", "80.16"}, {"HCO3", "122.0342"}}});
    b.choisit("Ca", "HCO3");
    b.axes("0", "4", "0", "4");
    canevas_enregistreur c(1000, 1000);
    const avis_xy a = b.dessine(c);
    // Each point keeps its pixel and its 1-based row.
    ASSERT_EQ(a.points.size(), 2u);
    EXPECT_EQ(a.points[0], (point_xy{500, 700, 1}));
    EXPECT_EQ(a.points[1], (point_xy{900, 500, 2}));
    EXPECT_EQ(a.dessines, 2);
    // The pass writes the extents it read back into the axis table: smallest X 2, largest Y 2.
    EXPECT_EQ(b.xy.axes.cellule(axe_min_lu, 1), "2");
    EXPECT_EQ(b.xy.axes.cellule(axe_max_lu, 2), "2");
    ASSERT_FALSE(a.statut.empty());
    EXPECT_EQ(a.statut[0], "2 points dessinés");
    // Valid axes raise no notice.
    EXPECT_TRUE(a.messages.empty());
}

// A painted selection: the rows whose point's pixel reads the marker colour, each once, none
// for a point outside the image.
TEST(xy_points, lignes_peintes_sous_la_marque) {
    // The marker is a colour that the white background can never match.
    const couleur marque = rgb(2, 1, 255);
    // Drawing 500 pixels wide: units 100, 200, 2000 become pixels 50, 100, 1000.
    const std::vector<point_xy> points = {{100, 100, 3}, {200, 200, 1}, {100, 100, 3}, {2000, 100, 7}, {200, 100, 2}};
    // Stands in for the image: nothing outside 500×500; the marker colour on column 50 or row 100,
    // white elsewhere.
    const auto pixel = [&](int x, int y) -> std::optional<couleur> {
        if (x >= 500 || y >= 500) return std::nullopt;
        return (x == 50 || y == 100) ? marque : rgb(255, 255, 255);
    };
    EXPECT_EQ(lignes_peintes(points, 500, pixel, marque), (std::vector<int>{3, 1}));
    // A colour that no pixel holds selects no row.
    EXPECT_TRUE(lignes_peintes(points, 500, pixel, rgb(0, 0, 0)).empty());
}

// Rows: a full row, an empty 18O, and an empty Cl.
TEST(xy_points, isotopes_vides_et_donnees_manquantes) {
    banc b({{{"18O", "-7"}, {"Cl", "10"}}, {{"18O", ""}, {"Cl", "10"}}, {{"18O", "-5"}, {"Cl", ""}}});
    b.choisit("18O", "Cl");
    b.r.unite = unite_xy::mg;
    b.axes("-15", "10", "0", "100");
    canevas_enregistreur c(1000, 1000);
    auto a = b.dessine(c);
    EXPECT_EQ(a.dessines, 2); // the empty 18O is left out, the empty Cl drawn at 0
    EXPECT_EQ(a.statut[0], "2 points dessinés sur 3");
    // With missing values avoided, the empty Cl row is dropped too. A second status line names the
    // column and the reason.
    b.r.eviter_manquantes = true;
    canevas_enregistreur c2(1000, 1000);
    a = b.dessine(c2);
    EXPECT_EQ(a.dessines, 1);
    ASSERT_EQ(a.statut.size(), 2u);
    EXPECT_EQ(a.statut[1], "1 analyse non dessinée, colonne Cl (cellule vide)");
}

// A pass that reads no value leaves the extents empty, and zoom all then changes nothing.
TEST(xy_points, zoom_tout_sans_valeur_ne_change_rien) {
    // A single row with both cells empty.
    banc b(std::vector<cellules>{{{"Ca", ""}, {"HCO3", ""}}});
    b.choisit("Ca", "HCO3");
    const grille_texte avant = b.xy.axes;
    // Returns false when no value was read; the axis bounds and the read extents then stay
    // untouched.
    EXPECT_FALSE(zoom_tout(b.d(), b.xy, b.r));
    EXPECT_EQ(b.xy.axes.cellule(axe_mini, 1), avant.cellule(axe_mini, 1));
    EXPECT_EQ(b.xy.axes.cellule(axe_maxi, 2), avant.cellule(axe_maxi, 2));
    EXPECT_EQ(b.xy.axes.cellule(axe_min_lu, 1), "");
    // With values, zoom all frames them.
    banc v({{{"Ca", "64.128"}, {"HCO3", "14.644104"}}, {{"Ca", "4749.48"}, {"HCO3", "61.0171"}}});
    v.choisit("Ca", "HCO3"); // 3.2 … 237 meq/L of Ca, 0.24 … 1 of HCO3
    EXPECT_TRUE(zoom_tout(v.d(), v.xy, v.r));
    EXPECT_EQ(v.xy.axes.cellule(axe_maxi, 1), "300");
    EXPECT_EQ(v.xy.axes.cellule(axe_pas, 1), "30");
    EXPECT_EQ(v.xy.axes.cellule(axe_mini, 1), "0");
}

// The notices of step 4 come back from the pass; the pass draws with the corrected axis.
TEST(xy_points, avis_au_lieu_de_boites) {
    // Log scales on both axes, with X bounds 0…0 and a Y minimum of -1, which a log scale cannot
    // take.
    banc b(std::vector<cellules>{{{"Ca", "40.08"}, {"HCO3", "61.0171"}}});
    b.choisit("Ca", "HCO3");
    b.r.log_x = b.r.log_y = true;
    b.axes("0", "0", "-1", "1000");
    b.r.affichage_avance = true;
    canevas_enregistreur c(1000, 1000);
    const avis_xy a = b.dessine(c);
    // One notice for each bad axis, in X-then-Y order, each quoting the bad value.
    ASSERT_GE(a.messages.size(), 2u);
    EXPECT_NE(a.messages[0].find("X ! 0"), std::string::npos);
    EXPECT_NE(a.messages[1].find("Y ! -1"), std::string::npos);
    // The pass writes its corrected bounds back to the axis table: X 1…100, Y minimum 10.
    EXPECT_EQ(b.xy.axes.cellule(axe_mini, 1), "1");
    EXPECT_EQ(b.xy.axes.cellule(axe_maxi, 1), "100");
    EXPECT_EQ(b.xy.axes.cellule(axe_mini, 2), "10");
    // The point is still drawn with the corrected axes.
    EXPECT_EQ(a.dessines, 1);
}

// A moved label is written at its own place and joined to its point, whatever the row: the
// label table grows with the analysis table.
TEST(xy_points, etiquettes_deplacees_au_dela_de_10500) {
    // 10600 rows, more than 10500, so the label table has to grow with the analysis table.
    std::vector<cellules> analyses(10600, cellules{{"Ca", "40.08"}, {"HCO3", "61.0171"}});
    banc b(analyses);
    // Marks the last row in the "XY" column; its label "10600" is then expected among the texts
    // written.
    b.table.ecrit(b.table.cherche_colonne("XY"), 10600, "oui");
    b.choisit("Ca", "HCO3");
    b.axes("0", "4", "0", "4");
    // The label of the point at pixel (500,700), row 10600, is moved to (300,200).
    deplace_etiquette(b.xy.etiquettes, {500, 700, 10600}, 300, 200);
    canevas_enregistreur c(1000, 1000);
    const avis_xy a = b.dessine(c);
    EXPECT_EQ(a.points.size(), 10600u);
    bool ecrite = false;
    for (const auto& x : c.appels())
        if (x.operation == "ecrit_texte_rectangle" && x.texte == "10600") {
            ecrite = true;
            // The label rectangle's left edge is at the moved x, and its top is at the moved y
            // minus 26.
            EXPECT_EQ((point_pixel{x.rect.gauche, x.rect.haut}), (point_pixel{300, 200 - 25 - 1}));
        }
    EXPECT_TRUE(ecrite);
    // A click at (301,201), one pixel off the moved label, with a search radius of 1000, finds
    // that label's point.
    const auto proche = etiquette_la_plus_proche(a.points, b.xy.etiquettes, 301, 201, 1000);
    ASSERT_TRUE(proche);
    EXPECT_EQ(a.points[*proche].ligne, 10600);
}

// Each case is set up with the decimal separator set first, because the title texts below are
// formatted with it.
TEST(xy_regression, jeux_connus) {
    definit_separateur_decimal('.');
    const struct {
        const char* nom;
        std::vector<long double> x, y;
        int n;
        double a, b, r2;
        // The "noisy" case traced: mean x is 2.5 and mean y is 4. Sxy = 7 and Sxx = 5, so a = 1.4
        // and b = 4 − 1.4·2.5 = 0.5. Syy = 10, so R² = 49/50 = 0.98. Cases without a line still
        // report n, with a, b and R² all 0.
        bool droite;
    } cas[] = {
        {"ajustement exact", {1, 2, 3}, {3, 5, 7}, 3, 2, 1, 1, true},
        {"bruité", {1, 2, 3, 4}, {2, 3, 5, 6}, 4, 1.4, 0.5, 0.98, true},
        {"X tous égaux", {2, 2}, {1, 5}, 2, 0, 0, 0, false},
        {"X égaux à l'arrondi près", {0.1L, 0.1L, 0.1L}, {1, 2, 3}, 3, 0, 0, 0, false},
        {"une analyse", {1}, {1}, 1, 0, 0, 0, false},
        {"aucune", {}, {}, 0, 0, 0, 0, false},
    };
    for (const auto& k : cas) {
        const auto r = moindres_carres(k.x, k.y);
        EXPECT_EQ(r.n, k.n) << k.nom;
        EXPECT_NEAR(static_cast<double>(r.a), k.a, 1e-12) << k.nom;
        EXPECT_NEAR(static_cast<double>(r.b), k.b, 1e-12) << k.nom;
        EXPECT_NEAR(static_cast<double>(r.r2), k.r2, 1e-12) << k.nom;
        EXPECT_EQ(r.droite, k.droite) << k.nom;
    }
    const auto exact = moindres_carres({1, 2, 3}, {3, 5, 7});
    // The model text uses a lower-case x and a "Y =" prefix; the title uses a capital X and
    // appends R².
    EXPECT_EQ(texte_modele(exact), "Y = 2 . x  + 1");
    EXPECT_EQ(titre_regression(exact), "2 . X  + 1   R²=1");
    EXPECT_EQ(titre_regression(moindres_carres({1, 2, 3, 4}, {2, 3, 5, 6})), "1.4 . X  + 0.5   R²=0.98");
}

// The regression skips what the points skip: empty first fields (in every unit mode), hidden
// groups, and analyses outside the chosen group.
TEST(xy_regression, memes_exclusions_que_les_points) {
    // Each unit mode must exclude the same rows.
    for (const unite_xy u : {unite_xy::meq, unite_xy::mg, unite_xy::facteur_concentration}) {
        // Only the first three rows are kept: (1,3), (2,5), (3,7), which fit Y = 2X + 1 exactly.
        banc b({{{"pH", "1"}, {"TDS", "3"}},
                {{"pH", "2"}, {"TDS", "5"}},
                {{"pH", "3"}, {"TDS", "7"}},
                {{"pH", ""}, {"TDS", "100"}},           // missing X
                {{"pH", "|9"}, {"TDS", "100"}},         // empty first field
                {{"pH", "4"}, {"TDS", "abc"}},          // not a number
                {{"pH", "5"}, {"TDS", "500"}, {"Groupe", "2"}}}); // hidden group
        // Emptying the display cell of group 2 hides that group.
        b.xy.style.ecrit(sty_affiche, 2, "");
        b.choisit("pH", "TDS");
        b.r.unite = u;
        const auto t = valide_regression(b.table, b.especes, b.xy, b.r);
        EXPECT_EQ(t.calcul.n, 3);
        EXPECT_NEAR(static_cast<double>(t.calcul.a), 2, 1e-12);
        EXPECT_NEAR(static_cast<double>(t.calcul.b), 1, 1e-12);
        // A fitted line switches the regression line on in the line table.
        EXPECT_TRUE(droite_visible(b.xy.droites, droite_regression));
        EXPECT_EQ(t.effectif, "n = 3");
    }
    // One group only.
    banc g({{{"pH", "1"}, {"TDS", "3"}}, {{"pH", "2"}, {"TDS", "5"}}, {{"pH", "3"}, {"TDS", "0"}, {"Groupe", "2"}}});
    g.choisit("pH", "TDS");
    g.r.regression.groupes = {false, true, "1"};
    EXPECT_EQ(valide_regression(g.table, g.especes, g.xy, g.r).calcul.n, 2);
}

// Two rows with the same X cannot give a slope.
TEST(xy_regression, x_egaux_pas_de_droite) {
    banc b({{{"pH", "2"}, {"TDS", "3"}}, {{"pH", "2"}, {"TDS", "5"}}});
    b.choisit("pH", "TDS");
    const auto t = valide_regression(b.table, b.especes, b.xy, b.r);
    EXPECT_FALSE(t.calcul.droite);
    // No line: the regression line is kept hidden, and one message names the X column.
    EXPECT_FALSE(droite_visible(b.xy.droites, droite_regression));
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].find("pH"), std::string::npos);
}

TEST(xy_droites, decoupage_aux_axes) {
    // Builds an axis with only its bounds set.
    auto ax = [](long double a, long double b) {
        axe_xy x;
        x.mini = a;
        x.maxi = b;
        return x;
    };
    // Traces: for y = 8x + 10 on X −15…10 and Y −100…100, y reaches −100 at x = −13.75 and x
    // reaches 10 at y = 90. For y = 2x + 1, x = 1 gives 3 and y = 108 gives x = 53.5. A line lying
    // wholly above the frame gives nullopt.
    const struct {
        const char* nom;
        long double a, b;
        axe_xy x, y;
        std::optional<segment_valeurs> attendu;
    } cas[] = {
        {"droite météorique", 8, 10, ax(-15, 10), ax(-100, 100), segment_valeurs{-13.75L, -100, 10, 90}},
        {"montante tirée aux deux bouts", 2, 1, ax(1, 1070), ax(-7, 108), segment_valeurs{1, 3, 53.5L, 108}},
        {"descendante dans le cadre", -1, 10, ax(0, 100), ax(0, 100), segment_valeurs{0, 10, 10, 0}},
        {"horizontale dans le cadre", 0, 5, ax(0, 10), ax(0, 10), segment_valeurs{0, 5, 10, 5}},
        {"horizontale hors du cadre", 0, 50, ax(0, 10), ax(0, 10), std::nullopt},
        {"au-dessus du cadre", 1, 100, ax(0, 10), ax(0, 10), std::nullopt},
    };
    for (const auto& k : cas) {
        const auto s = droite_dans_axes(k.a, k.b, k.x, k.y);
        // The presence of a segment must match before its ends are compared.
        ASSERT_EQ(s.has_value(), k.attendu.has_value()) << k.nom;
        if (!s) continue;
        EXPECT_NEAR(static_cast<double>(s->x1), static_cast<double>(k.attendu->x1), 1e-12) << k.nom;
        EXPECT_NEAR(static_cast<double>(s->y1), static_cast<double>(k.attendu->y1), 1e-12) << k.nom;
        EXPECT_NEAR(static_cast<double>(s->x2), static_cast<double>(k.attendu->x2), 1e-12) << k.nom;
        EXPECT_NEAR(static_cast<double>(s->y2), static_cast<double>(k.attendu->y2), 1e-12) << k.nom;
    }
}

// The preset "18O / 2H": its axes, and line 6 from (−13.75, −100) to (10, 90), drawn.
TEST(xy_presets, isotopes_et_droite_meteorique) {
    // One analysis, so the pass has a point to draw alongside the preset line.
    banc b(std::vector<cellules>{{{"18O", "-7"}, {"2H", "-46"}}});
    ASSERT_TRUE(applique_preset_isotopes(b.table, b.xy, b.r, preset_isotopes::o18_h2));
    EXPECT_EQ(b.xy.titre_x, "d18O% V-SMOW");
    EXPECT_EQ(b.xy.axes.cellule(axe_mini, 2), "-100");
    EXPECT_EQ(b.xy.droites.cellule(dro_x1, 6), "-13.75");
    EXPECT_EQ(b.xy.droites.cellule(dro_y1, 6), "-100");
    EXPECT_EQ(b.xy.droites.cellule(dro_x2, 6), "10");
    EXPECT_EQ(b.xy.droites.cellule(dro_y2, 6), "90");
    EXPECT_TRUE(droite_visible(b.xy.droites, 6));
    EXPECT_FALSE(b.r.titre);
    canevas_enregistreur c(1000, 1000);
    b.dessine(c);
    bool trace = false;
    // Traced: X −15…10 and Y −100…100 over the frame 100…900 give 32 pixels per X unit and 4 per Y
    // unit. So (−13.75, −100) lands at (140, 900) and (10, 90) at (900, 140).
    for (const auto& x : c.appels())
        if (x.operation == "ligne" && x.points[0] == point_pixel{140, 900} && x.points[1] == point_pixel{900, 140})
            trace = true;
    EXPECT_TRUE(trace);
    // The δ title: "δ", "18", "O", "‰", " V-SMOW".
    std::vector<std::string> textes;
    for (const auto& x : c.appels())
        if (x.operation == "ecrit_texte_rectangle") textes.push_back(x.texte);
    EXPECT_NE(std::find(textes.begin(), textes.end(), "δ"), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), " V-SMOW"), textes.end());
}

// Only isotope titles take the δ form: "dureté[°THf]" stays as written.
TEST(xy_presets, titres_delta_des_seuls_isotopes) {
    reglages_fenetre_xy r;
    // Either title is enough to switch the δ form on.
    EXPECT_TRUE(titres_delta(r, "d18O% V-SMOW", "Cl"));
    EXPECT_TRUE(titres_delta(r, "Cl", "d2H% V-SMOW"));
    EXPECT_FALSE(titres_delta(r, "dureté[°THf]", "densité"));
    // An isotope preset turns on the δ form even for titles that are not isotopic.
    r.preset = preset_isotopes::cl_o18;
    EXPECT_TRUE(titres_delta(r, "Cl mg/L", "x"));
}

TEST(xy_presets, durov_chadha_et_profils_tries) {
    // Applying a preset does not depend on the table's contents.
    banc b(std::vector<cellules>{{{"Ca", "1"}}});
    // The Chadha preset picks the two difference columns, sets the X maximum to 100, and builds
    // the title as "Y=f(X)".
    ASSERT_TRUE(applique_chadha(b.table, b.xy, b.r));
    EXPECT_EQ(nom_colonne_x(b.table, b.xy), "Ca+Mg-Na-K");
    EXPECT_EQ(nom_colonne_y(b.table, b.xy), "HCO3+CO3-Cl-SO4");
    EXPECT_EQ(b.xy.axes.cellule(axe_maxi, 1), "100");
    EXPECT_EQ(b.r.texte_titre, "HCO3+CO3-Cl-SO4=f(Ca+Mg-Na-K)");
    ASSERT_TRUE(applique_durov(b.table, b.xy, b.r));
    EXPECT_EQ(nom_colonne_y(b.table, b.xy), "Durov_Y_NaK_Ca");
    // Y/n: n against the last Y, sorted by it; Y/X back.
    EXPECT_EQ(applique_profil_trie(b.table, b.xy, b.r, profil_trie::y_n), "Durov_Y_NaK_Ca");
    EXPECT_EQ(nom_colonne_x(b.table, b.xy), "n");
    EXPECT_EQ(applique_profil_trie(b.table, b.xy, b.r, profil_trie::x_n), "Durov_X_SO4_HCO3");
    EXPECT_EQ(nom_colonne_y(b.table, b.xy), "Durov_X_SO4_HCO3");
    EXPECT_EQ(applique_profil_trie(b.table, b.xy, b.r, profil_trie::y_x), "n");
    EXPECT_EQ(nom_colonne_x(b.table, b.xy), "Durov_X_SO4_HCO3");
    EXPECT_EQ(nom_colonne_y(b.table, b.xy), "Durov_Y_NaK_Ca");
    // Nothing chosen yet: "Y/n" does nothing.
    banc v(std::vector<cellules>{{{"Ca", "1"}}});
    // With no column chosen yet, the result has no value.
    EXPECT_FALSE(applique_profil_trie(v.table, v.xy, v.r, profil_trie::y_n));
}

TEST(xy_histogramme, effectifs) {
    std::vector<cellules> a;
    // The values give, in order: class 0, class 1, class 1, class 0 (the empty cell counts as 0),
    // class 7, below, above, above.
    for (const char* v : {"10", "50", "60", "", "399", "-3", "450", "1200"}) a.push_back({{"pH", v}});
    banc b(a);
    const auto x = lecteur(b, "pH", unite_xy::meq);
    const choix_groupes_xy tous;
    // 8 classes of width 50 starting at 0, so the centres run 25, 75, …, 375.
    const auto h = histogramme(b.table, x, 8, 50, false, tous);
    ASSERT_EQ(h.classes.size(), 8u);
    EXPECT_DOUBLE_EQ(static_cast<double>(h.classes[0].centre), 25);
    EXPECT_DOUBLE_EQ(static_cast<double>(h.classes[7].centre), 375);
    std::vector<int> n;
    for (const auto& c : h.classes) n.push_back(c.effectif);
    EXPECT_EQ(n, (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 1})); // 10 and the empty cell; 50 and 60; 399
    // The total counts every row, including those below or above the classes. Class 0 holds 2 of
    // the 8 rows: 25 %.
    EXPECT_EQ(h.total, 8);
    EXPECT_EQ(h.dessous, 1);
    EXPECT_EQ(h.dessus, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(h.classes[0].frequence), 25);
    EXPECT_NE(ligne_resultat(h, "50").find("8 classes [50]  n=8"), std::string::npos);
    // Cumulative: 2, 3, 5 out of 10 give 20, 50, 100 %.
    std::vector<cellules> c;
    for (const char* v : {"0", "0", "1", "1", "1", "2", "2", "2", "2", "2"}) c.push_back({{"pH", v}});
    banc bc(c);
    // Three classes of width 1 hold 2, 3 and 5 values; accumulated, these give 2, 5 and 10 out of
    // 10.
    const auto hc = histogramme(bc.table, lecteur(bc, "pH", unite_xy::meq), 3, 1, true, tous);
    std::vector<double> f;
    for (const auto& k : hc.classes) f.push_back(static_cast<double>(k.frequence));
    EXPECT_EQ(f, (std::vector<double>{20, 50, 100}));
    // The number of classes stays within 1..255; a width of 0 counts as 1.
    EXPECT_EQ(histogramme(bc.table, lecteur(bc, "pH", unite_xy::meq), 1000, 0, false, tous).classes.size(), 255u);
    EXPECT_EQ(histogramme(bc.table, lecteur(bc, "pH", unite_xy::meq), 0, 1, false, tous).classes.size(), 1u);
}

// The Y column is chosen but never filled; the histogram reads X only.
TEST(xy_histogramme, calcul_et_dessin) {
    std::vector<cellules> a;
    for (const char* v : {"10", "60", "110"}) a.push_back({{"pH", v}});
    banc b(a);
    b.choisit("pH", "TDS");
    b.xy.axes.ecrit(axe_maxi, 1, "400");
    b.r.frequences.panneau = true;
    b.r.frequences.cumulee = false;
    // An X maximum of 400 over 8 classes gives a step of 50. The Y title becomes "Fréquence" and
    // the result line is stored for the panel.
    calcule_frequences(b.table, b.especes, b.xy, b.r);
    EXPECT_EQ(b.xy.axes.cellule(axe_pas, 1), "50");
    EXPECT_EQ(b.xy.titre_y, "Fréquence");
    EXPECT_EQ(b.r.frequences.resultat, "8 classes [50]  n=3");
    canevas_enregistreur c(1000, 1000);
    const avis_xy r = b.dessine(c);
    int polygones = 0;
    for (const auto& x : c.appels())
        if (x.operation == "polygone") ++polygones;
    // With the frequency panel open, the pass draws the bars and counts no drawn point.
    EXPECT_EQ(polygones, 8); // the classes only, no point symbol
    EXPECT_EQ(r.dessines, 0);
}

} // namespace
} // namespace ondavia

namespace ondavia {
namespace {

// The open panels decide lines 5 and 6: "Afficher la droite" shows or hides line 5, the
// reference panel gives line 6 its look and visibility.
TEST(xy_droites, panneaux_ouverts) {
    reglages_xy xy;
    reglages_fenetre_xy r;
    montre_droite(xy.droites, droite_regression, true);
    r.regression.panneau = true;
    r.regression.afficher = false;
    r.reference.panneau = true;
    r.reference.afficher = true;
    // A hidden reference text leaves the line's text cell empty.
    r.reference.texte_visible = false;
    r.reference.teinte = rgb(1, 2, 3);
    r.reference.epaisseur = "4";
    applique_panneaux(xy, r);
    EXPECT_FALSE(droite_visible(xy.droites, droite_regression));
    EXPECT_TRUE(droite_visible(xy.droites, droite_reference));
    EXPECT_EQ(xy.droites.cellule(dro_couleur, droite_reference), std::to_string(rgb(1, 2, 3)));
    EXPECT_EQ(xy.droites.cellule(dro_epaisseur, droite_reference), "4");
    EXPECT_EQ(xy.droites.cellule(dro_texte, droite_reference), "");
    // Panels closed: the table stays as it is.
    reglages_xy avant = xy;
    // Default window settings have every panel closed.
    applique_panneaux(xy, reglages_fenetre_xy{});
    EXPECT_EQ(xy.droites, avant.droites);
}

} // namespace
} // namespace ondavia

#include "diagrams/xy/xy_mouse.hpp"

namespace ondavia {
namespace {

// Shift and Ctrl clicks: the ends of the current line (in axis values) and of the free
// segment, then the text positions in their order of precedence.
TEST(xy_souris, clics_qui_placent_les_droites) {
    // Both axes run 0…100, so the frame 100…900 maps pixel 500 to 50 and pixel 900 to 100; on Y,
    // pixel 100 is the top, 100.
    definit_separateur_decimal('.');
    reglages_xy xy;
    xy.axes.ecrit(axe_mini, 1, "0");
    xy.axes.ecrit(axe_maxi, 1, "100");
    xy.axes.ecrit(axe_mini, 2, "0");
    xy.axes.ecrit(axe_maxi, 2, "100");
    reglages_fenetre_xy r;
    const placement_droites ligne_2{2, true, false};
    EXPECT_TRUE(place_par_clic(xy, r, ligne_2, {500, 500}, true, true, false));
    EXPECT_TRUE(place_par_clic(xy, r, ligne_2, {900, 100}, false, true, false));
    EXPECT_EQ(xy.droites.cellule(dro_x1, 2), "50");
    EXPECT_EQ(xy.droites.cellule(dro_y1, 2), "50");
    EXPECT_EQ(xy.droites.cellule(dro_x2, 2), "100");
    EXPECT_EQ(xy.droites.cellule(dro_y2, 2), "100");
    // The free segment keeps the clicked pixels, not axis values.
    EXPECT_EQ(r.segment.x1, 500);
    EXPECT_EQ(r.segment.y2, 100);
    // Ctrl + click: the current line's text, else the segment's, else line 6's, else nothing.
    EXPECT_TRUE(place_par_clic(xy, r, {3, false, true}, {10, 20}, true, false, true));
    // Text positions keep the clicked coordinates as they are.
    EXPECT_EQ(xy.droites.cellule(dro_xt, 3), "10");
    r.segment_actif = true;
    EXPECT_TRUE(place_par_clic(xy, r, {3, false, false}, {30, 40}, true, false, true));
    EXPECT_EQ(r.segment.xt, 30);
    r.segment_actif = false;
    r.reference.panneau = true;
    EXPECT_TRUE(place_par_clic(xy, r, {3, false, false}, {50, 60}, true, false, true));
    EXPECT_EQ(xy.droites.cellule(dro_yt, droite_reference), "60");
    r.reference.panneau = false;
    // With no current-line text, no active segment and the reference panel closed, the Ctrl-click
    // places nothing and returns false.
    EXPECT_FALSE(place_par_clic(xy, r, {3, false, false}, {70, 80}, true, false, true));
    EXPECT_FALSE(place_par_clic(xy, r, {3, false, true}, {70, 80}, false, false, true)); // Ctrl + right
    EXPECT_FALSE(place_par_clic(xy, r, {3, true, true}, {70, 80}, true, false, false));  // plain click
}

} // namespace
} // namespace ondavia
