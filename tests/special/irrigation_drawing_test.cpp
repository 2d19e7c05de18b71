// The irrigation drawing pass on the recording canvas: the class lines where the table puts
// them, the zone names from the catalogue, and the notice of a point that cannot be placed.
#include "core/cell_numbers.hpp"
#include "diagrams/special/irrigation_drawing.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    grille_texte style = table_style_par_defaut();
    banc() {
        definit_separateur_decimal('.');
        table.definit_nb_analyses(2);
        table.ecrit(table.cherche_colonne("c25°C"), 1, "750");
        table.ecrit(table.cherche_colonne("Na"), 1, "100");
        table.ecrit(table.cherche_colonne("Ca"), 1, "40");
        table.ecrit(table.cherche_colonne("Groupe"), 1, "1");
        table.ecrit(table.cherche_colonne("c25°C"), 2, "n.d.");
    }
    donnees_irrigation d() const { return {table, especes, legendes, couleurs, style}; }
};

TEST(irrigation_dessin, lignes_de_classes_et_point_omis) {
    banc b;
    canevas_enregistreur c(1000, 1000);
    reglages_irrigation r;
    r.diagramme = diagramme_irrigation::wilcox_log;
    r.indice = indice_sodium::sar;
    const auto avis = traite_canvas(mode_passe::fichier, c, b.d(), r);
    ASSERT_EQ(avis.points.size(), 1u);
    EXPECT_EQ(avis.points[0].ligne, 1);
    ASSERT_EQ(avis.messages.size(), 1u);
    EXPECT_NE(avis.messages[0].find("n.d."), std::string::npos);
    EXPECT_NE(avis.messages[0].find("2"), std::string::npos);
    // The vertical class line at 100 µS/cm rises from SAR 0 to 26: y from 800 to 800 − 569.
    bool verticale = false, oblique = false;
    for (const auto& a : c.appels()) {
        if (a.operation != "ligne" || a.stylo_actif.teinte != rgb(0, 128, 128)) continue;
        if (a.points[0] == point_pixel{200, 800} && a.points[1] == point_pixel{200, 231}) verticale = true;
        // The lowest sloping line from (100, 10) to (5000, 2.5).
        if (a.points[0] == point_pixel{200, 581} && a.points[1] == point_pixel{900, 745}) oblique = true;
    }
    EXPECT_TRUE(verticale);
    EXPECT_TRUE(oblique);
    bool s4 = false;
    for (const auto& a : c.appels()) s4 = s4 || (a.operation == "ecrit_texte" && a.texte == "S4" && a.police_active.angle == 900);
    EXPECT_TRUE(s4);
}

// A long legend text at the default place ends inside the drawing, and an analysis beyond the
// Wilcox axis is drawn on the frame with a notice counting it.
TEST(irrigation_dessin, legende_et_point_dans_le_cadre) {
    banc b;
    b.table.ecrit(b.table.cherche_colonne("c25°C"), 2, "5000");
    b.table.ecrit(b.table.cherche_colonne("Na"), 2, "100");
    b.table.ecrit(b.table.cherche_colonne("Ca"), 2, "40");
    b.table.ecrit(b.table.cherche_colonne("Groupe"), 2, "1");
    const std::string longue = "Karst - sources calcaires du plateau";
    b.style.ecrit(sty_legende, 1, longue);
    canevas_enregistreur c(1000, 1000);
    const auto avis = traite_canvas(mode_passe::fichier, c, b.d(), reglages_irrigation{});
    ASSERT_EQ(avis.points.size(), 2u);
    EXPECT_EQ(avis.points[1].x, 900);
    ASSERT_EQ(avis.messages.size(), 1u);
    EXPECT_EQ(avis.messages[0].rfind("1 ", 0), 0u) << avis.messages[0];
    bool vue = false;
    for (const auto& a : c.appels()) {
        if (a.operation != "ecrit_texte_rectangle" || a.texte != longue) continue;
        vue = true;
        EXPECT_LE(a.rect.droite, 1000);
        EXPECT_GE(a.rect.gauche, 0);
    }
    EXPECT_TRUE(vue);
}

} // namespace
} // namespace ondavia
