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

} // namespace
} // namespace ondavia
