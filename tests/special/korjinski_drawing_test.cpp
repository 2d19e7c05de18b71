// The Korjinski drawing pass on the recording canvas: the values of the marked analyses (pH
// 7.01 when missing, −9999 without the ion), the silica lines, the notices of minerals without
// log K and of unknown groups, and the resolution held to the plot box.
#include "core/cell_numbers.hpp"
#include "core/computation/concentrations.hpp"
#include "diagrams/special/korjinski_drawing.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace ondavia {
namespace {

struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    grille_texte style = table_style_par_defaut();
    table_mineraux mineraux = table_mineraux_par_defaut();
    banc() {
        definit_separateur_decimal('.');
        table.definit_nb_analyses(2);
        const auto ecrit = [&](const char* colonne, int ligne, const char* v) { table.ecrit(table.cherche_colonne(colonne), ligne, v); };
        ecrit("Korjinski", 1, "oui");
        ecrit("Groupe", 1, "1");
        ecrit("SiO2", 1, "60.08");  // 1 mmol/L
        ecrit("K", 1, "39.098");    // 1 mmol/L
        ecrit("pH", 1, "");
        ecrit("Korjinski", 2, "oui");
        ecrit("Groupe", 2, "inconnu");
    }
    donnees_korjinski d() const { return {table, especes, legendes, couleurs, style, mineraux}; }
};

TEST(korjinski_dessin, valeurs_des_analyses) {
    banc b;
    const long double si = valeur_korjinski(b.table, b.especes, 0, 1);
    EXPECT_NEAR(static_cast<double>(si), std::log10(mmol_colonne(b.table, b.especes, "SiO2", 1) * 0.001), 1e-12);
    EXPECT_NEAR(static_cast<double>(valeur_korjinski(b.table, b.especes, 2, 1)),
                std::log10(static_cast<double>(mmol_colonne(b.table, b.especes, "K", 1)) * 0.001) + 7.01, 1e-9);
    EXPECT_EQ(valeur_korjinski(b.table, b.especes, 1, 1), -9999); // no Na
}

TEST(korjinski_dessin, lignes_de_silice_et_avis) {
    banc b;
    b.mineraux.grille.ecrit(mineral_choisi, 8, "x"); // montmorillonite-A: no log K at 100 °C
    canevas_enregistreur c(300, 300);
    reglages_korjinski r;
    r.plan.resolution = 5000;
    const auto avis = traite_canvas(mode_passe::fichier, c, b.d(), r);
    std::string tout;
    for (const auto& m : avis.messages) tout += m + "\n";
    EXPECT_NE(tout.find("montmorillonite-A"), std::string::npos) << tout;
    EXPECT_NE(tout.find("inconnu"), std::string::npos) << tout;
    EXPECT_NE(tout.find("240"), std::string::npos) << tout; // the resolution's limit on 300 pixels
    EXPECT_EQ(avis.analyses, 1);
    EXPECT_EQ(avis.maxi[1], -9999); // Y = Log Na+/H+ without Na
    // Dashed lines at log K of quartz (−3.12) and amorphous silica (−2.22) at 100 °C.
    std::vector<int> tirets;
    for (const auto& a : c.appels())
        if (a.operation == "ligne" && a.stylo_actif.style == style_trait::tirets) tirets.push_back(a.points[0].x);
    // (−3.12 + 4) ÷ 12 × 800 = 58.7 → 159 units, 47 pixels; (−2.22 + 4) ÷ 12 × 800 = 118.7 → 219 units, 65 pixels.
    EXPECT_EQ(tirets, (std::vector<int>{47, 65}));
}

// Every field bears its mineral's name once, inside the plot box, on its own field; a name the
// user placed is written there instead.
TEST(korjinski_dessin, noms_des_champs) {
    banc b;
    int albite = 0;
    for (int l = 1; l < b.mineraux.grille.nb_lignes(); ++l)
        if (b.mineraux.grille.cellule(mineral_nom, l) == "albite") albite = l;
    ASSERT_GT(albite, 0);
    const auto m = lit_mineraux(b.mineraux);
    const reglages_korjinski r;
    const auto noms_ecrits = [&](canevas_enregistreur& c) {
        std::map<std::string, std::vector<point_pixel>> noms;
        for (const auto& a : c.appels())
            if (a.operation == "ecrit_texte" && a.police_active.hauteur == 30 && a.police_active.teinte == rgb(0, 0, 0))
                noms[a.texte].push_back(a.points[0]);
        return noms;
    };
    canevas_enregistreur c(1000, 1000);
    traite_canvas(mode_passe::fichier, c, b.d(), r);
    const auto noms = noms_ecrits(c);
    for (const char* nom : {"albite", "kaolinite", "microcline"}) {
        ASSERT_EQ(noms.count(nom), 1u) << nom;
        ASSERT_EQ(noms.at(nom).size(), 1u) << nom;
        const point_pixel p = noms.at(nom)[0];
        EXPECT_GE(p.x, 100) << nom;
        EXPECT_GE(p.y, 100) << nom;
        EXPECT_LE(p.x + c.largeur_texte(nom), 901) << nom;
        // The text's top-left corner lies on the named mineral's field (the plot box's mapping).
        const long double x = r.plan.mini_x + (p.x - 100) * (r.plan.maxi_x - r.plan.mini_x) / 800;
        const long double y = r.plan.mini_y + (900 - p.y) * (r.plan.maxi_y - r.plan.mini_y) / 800;
        const int stable = mineral_stable(m, variables_au_point(r.plan, x, y), r.plan.temperature);
        ASSERT_GE(stable, 0) << nom;
        EXPECT_EQ(b.mineraux.grille.cellule(mineral_nom, stable + 1), nom);
    }
    EXPECT_EQ(noms.size(), 3u);

    b.mineraux.grille.ecrit(mineral_x, albite, "6");
    b.mineraux.grille.ecrit(mineral_y, albite, "8");
    canevas_enregistreur place(1000, 1000);
    traite_canvas(mode_passe::fichier, place, b.d(), r);
    const auto apres = noms_ecrits(place);
    ASSERT_EQ(apres.at("albite").size(), 1u);
    EXPECT_EQ(apres.at("albite")[0], (point_pixel{100 + 667, 900 - 693})); // (6 + 4) ÷ 12 × 800, (8 + 5) ÷ 15 × 800
}

} // namespace
} // namespace ondavia
