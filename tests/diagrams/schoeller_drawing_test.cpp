// The Schoeller-Berkaloff diagram on the recording canvas: graduations, where a known water's
// profile lies, jumps over missing columns, slots, the values read, the mouse, typed settings
// refused or taken, and passes over hostile values that must still draw only what fits.
#include "core/cell_numbers.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "diagrams/profiles/schoeller_picking.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace ondavia {
namespace {

using cellules = std::map<std::string, std::string>;

// One analysis: its Schoeller cell and its cells in mg/L.
struct analyse {
    std::string marque;
    cellules valeurs;
};

struct banc {
    table_analyses table;
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_schoeller schoeller;

    explicit banc(const std::vector<analyse>& analyses) {
        definit_separateur_decimal(',');
        table.definit_nb_analyses(static_cast<int>(analyses.size()));
        for (std::size_t i = 0; i < analyses.size(); ++i) {
            const int ligne = static_cast<int>(i) + 1;
            table.ecrit(table.cherche_colonne("Schoeller"), ligne, analyses[i].marque);
            table.ecrit(table.cherche_colonne("Nom"), ligne, "E" + std::to_string(ligne));
            for (const auto& [nom, valeur] : analyses[i].valeurs) table.ecrit(table.cherche_colonne(nom), ligne, valeur);
        }
    }
    avis_schoeller dessine(canevas_enregistreur& c, const reglages_fenetre_schoeller& r = {},
                           mode_passe mode = mode_passe::fichier) {
        const donnees_profils d{table, especes, legendes, couleurs};
        return traite_canvas(mode, c, d, schoeller, r);
    }
};

// A water known by its analysis (a karst spring): meq/L Ca 4.6158, Mg 0.3374, Na + K 0.1154,
// Cl 0.1156, SO4 0.1416, HCO3 4.7528, NO3 0.0839. Heights on the default scale at 1000 pixels:
// 980 − round(log10(meq / 0.001) / log10(300 / 0.001) × 861).
const cellules source_karstique = {{"Ca", "92,5"}, {"Mg", "4,1"},  {"Na", "2,3"},  {"K", "0,6"},
                                   {"Cl", "4,1"},  {"SO4", "6,8"}, {"HCO3", "290"}, {"NO3", "5,2"}};
const std::vector<point_pixel> sommets_source = {{140, 404}, {220, 583}, {300, 656}, {380, 656},
                                                 {460, 642}, {540, 402}, {620, 678}};

constexpr couleur couleur_place_1 = rgb(152, 60, 3);

// The segments drawn in a colour left of the legend, with the pen style they were drawn in.
struct trait_enregistre {
    point_pixel de, a;
    style_trait style;
    bool operator==(const trait_enregistre&) const = default;
};
std::vector<trait_enregistre> traits_de(const canevas_enregistreur& c, couleur teinte) {
    std::vector<trait_enregistre> t;
    for (const auto& a : c.appels())
        if (a.operation == "ligne" && a.stylo_actif.teinte == teinte && a.points[0].x < 700 && a.points[1].x < 700)
            t.push_back({a.points[0], a.points[1], a.stylo_actif.style});
    return t;
}
std::vector<point_pixel> points_de(const canevas_enregistreur& c, couleur teinte) {
    std::vector<point_pixel> p;
    for (const auto& a : c.appels())
        if (a.operation == "ellipse" && !a.pinceau_actif.vide && a.pinceau_actif.teinte == teinte &&
            a.rect.gauche < 700)
            p.push_back({(a.rect.gauche + a.rect.droite) / 2, (a.rect.haut + a.rect.bas) / 2});
    return p;
}
// The texts written with their top-left corner at x.
std::vector<std::pair<std::string, int>> textes_a(const canevas_enregistreur& c, int x) {
    std::vector<std::pair<std::string, int>> t;
    for (const auto& a : c.appels())
        if (a.operation == "ecrit_texte_rectangle" && a.rect.gauche == x) t.emplace_back(a.texte, a.rect.haut);
    return t;
}
bool texte_present(const canevas_enregistreur& c, std::string_view texte) {
    return std::any_of(c.appels().begin(), c.appels().end(), [&](const appel_canevas& a) { return a.texte == texte; });
}

TEST(schoeller, sommets_d_une_eau_connue) {
    banc b({{"1", source_karstique}});
    canevas_enregistreur c(1000, 1000);
    const avis_schoeller avis = b.dessine(c);
    std::vector<point_pixel> lus;
    for (const auto& p : avis.profils[0].points) {
        ASSERT_TRUE(p.has_value());
        lus.push_back(*p);
    }
    EXPECT_EQ(lus, sommets_source);
    EXPECT_EQ(points_de(c, couleur_place_1), sommets_source);
    std::vector<trait_enregistre> attendus;
    for (std::size_t i = 0; i + 1 < sommets_source.size(); ++i)
        attendus.push_back({sommets_source[i], sommets_source[i + 1], style_trait::plein});
    EXPECT_EQ(traits_de(c, couleur_place_1), attendus);
    // The values read: the largest and smallest column sums.
    EXPECT_NEAR(static_cast<double>(avis.maximum_lu), 4.752766, 1e-5);
    EXPECT_NEAR(static_cast<double>(avis.minimum_lu), 0.083864, 1e-5);
    // Legend line of slot 1: the name after a blank, then the line's sample.
    EXPECT_EQ(textes_a(c, 760), (std::vector<std::pair<std::string, int>>{{" E1", 230}}));
    EXPECT_TRUE(avis.messages.empty());
}

// The edge cases a hydrochemist checks first, one row each.
struct cas_limite {
    const char* nom;
    std::vector<analyse> analyses;
    std::function<void(const avis_schoeller&, const canevas_enregistreur&, const reglages_schoeller&)> verifie;
};

TEST(schoeller, cas_limites) {
    const cas_limite cas[] = {
        {"graduation de l'échelle meq/L par défaut : 0,002 puis 0,01 … 100, mineures jusqu'à 300",
         {},
         [](const avis_schoeller&, const canevas_enregistreur& c, const reglages_schoeller&) {
             // Labels of the left scale at x 60 + 10, top 10 units above their tick.
             EXPECT_EQ(textes_a(c, 70), (std::vector<std::pair<std::string, int>>{
                                            {"0,002", 923}, {"0,01", 813}, {"0,1", 656}, {"1", 498},
                                            {"10", 341}, {"100", 184}, {"300", 109}}));
             int majeures = 0, mineures = 0, plus_haute = 1000;
             for (const auto& a : c.appels()) {
                 if (a.operation != "ligne" || a.points[0].y != a.points[1].y || a.points[1].x != 65) continue;
                 (a.points[0].x == 50 ? majeures : mineures) += 1;
                 plus_haute = std::min(plus_haute, a.points[0].y);
             }
             EXPECT_EQ(majeures, 6);
             EXPECT_EQ(mineures, 7 + 8 * 4 + 2); // 0,003…0,009, four decades of 2…9, 200 and 300
             EXPECT_EQ(plus_haute, 119);         // 300 meq/L, the top of the scale
         }},
        {"Ca 40,1 mg/L et Cl 71 mg/L (2 meq/L chacun) à la même hauteur",
         {{"1", {{"Ca", "40,1"}, {"Cl", "71"}}}},
         [](const avis_schoeller& avis, const canevas_enregistreur&, const reglages_schoeller&) {
             const auto& p = avis.profils[0].points;
             ASSERT_TRUE(p[0] && p[3]);
             EXPECT_EQ(p[0]->y, p[3]->y);
             EXPECT_EQ(p[0]->y, 461);
         }},
        {"sans SO4 : saut pointillé de Cl à HCO3+CO3",
         {{"1", {{"Ca", "40"}, {"Mg", "12"}, {"Na", "23"}, {"Cl", "35"}, {"HCO3", "122"}, {"NO3", "6"}}}},
         [](const avis_schoeller& avis, const canevas_enregistreur& c, const reglages_schoeller&) {
             EXPECT_FALSE(avis.profils[0].points[4].has_value());
             const auto traits = traits_de(c, couleur_place_1);
             ASSERT_EQ(traits.size(), 5u);
             EXPECT_EQ(traits[3].de, *avis.profils[0].points[3]);
             EXPECT_EQ(traits[3].a, *avis.profils[0].points[5]);
             EXPECT_EQ(traits[3].style, style_trait::points);
             for (std::size_t i : {0u, 1u, 2u, 4u}) EXPECT_EQ(traits[i].style, style_trait::plein) << i;
             EXPECT_EQ(points_de(c, couleur_place_1).size(), 6u);
         }},
        {"« 26 » et « x » ne sont pas dessinées",
         {{"26", source_karstique}, {"x", source_karstique}, {"3", source_karstique}},
         [](const avis_schoeller& avis, const canevas_enregistreur& c, const reglages_schoeller& s) {
             int remplies = 0;
             for (const auto& p : avis.profils) remplies += p.ligne > 0 ? 1 : 0;
             EXPECT_EQ(remplies, 1);
             EXPECT_EQ(avis.profils[2].ligne, 3);
             EXPECT_EQ(s.places_utilisees, 1);
             EXPECT_EQ(textes_a(c, 760), (std::vector<std::pair<std::string, int>>{{" E3", 290}}));
             EXPECT_FALSE(texte_present(c, " E1"));
             EXPECT_FALSE(texte_present(c, " E2"));
         }},
        {"aucune analyse choisie : colonnes et échelles, Max 0 et Min 40000",
         {{"", source_karstique}},
         [](const avis_schoeller& avis, const canevas_enregistreur& c, const reglages_schoeller&) {
             EXPECT_EQ(avis.maximum_lu, 0);
             EXPECT_EQ(avis.minimum_lu, 40000);
             EXPECT_FALSE(avis.valeurs_lues);
             for (const char* nom : {"Ca", "Mg", "Na+K", "Cl", "SO4", "HCO3+CO3", "NO3"})
                 EXPECT_TRUE(texte_present(c, nom)) << nom;
             int axes = 0;
             for (const auto& a : c.appels())
                 if (a.operation == "ligne" && a.points[0].x == a.points[1].x && a.points[0].y == 119 &&
                     a.points[1].y == 980 && a.stylo_actif.melange == mode_melange::masque)
                     ++axes;
             EXPECT_EQ(axes, 9);
         }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        banc b(k.analyses);
        canevas_enregistreur c(1000, 1000);
        const avis_schoeller avis = b.dessine(c);
        k.verifie(avis, c, b.schoeller);
    }
}

// The column names stand centred over their axes without running into each other (from fixed
// offsets, "HCO3+CO3" ran into "NO3"), on one baseline; a label too long for the legend ends
// with "…" before the right edge.
TEST(schoeller, noms_des_colonnes_et_legende_dans_le_dessin) {
    banc b({{"1", source_karstique}});
    b.table.ecrit(b.table.cherche_colonne("Libellé"), 1, "Résurgence du Verneau, Nans-sous-Sainte-Anne");
    reglages_fenetre_schoeller r;
    r.etiquette = etiquette_profil::libelle;
    for (const int W : {1000, 1502}) {
        canevas_enregistreur c(W, W);
        b.dessine(c, r);
        std::vector<rectangle_pixel> noms;
        for (const auto& a : c.appels())
            for (const char* nom : {"Ca", "Mg", "Na+K", "Cl", "SO4", "HCO3+CO3", "NO3"})
                if (a.operation == "ecrit_texte_rectangle" && a.texte == nom) noms.push_back(a.rect);
        ASSERT_EQ(noms.size(), 7u);
        for (std::size_t k = 0; k < noms.size(); ++k) {
            const int axe = vers_pixels(140 + 80 * static_cast<int>(k), W);
            EXPECT_LE(std::abs((noms[k].gauche + noms[k].droite) / 2 - axe), 1) << k;
            // One baseline (four fifths down a line of Arial), within a pixel of rounding.
            const auto ligne_de_base = [](const rectangle_pixel& t) { return t.haut + (t.bas - t.haut) * 4 / 5; };
            EXPECT_LE(std::abs(ligne_de_base(noms[k]) - ligne_de_base(noms[0])), 1) << k;
            if (k > 0) {
                EXPECT_LE(noms[k - 1].droite, noms[k].gauche) << k;
            }
        }
        const auto legende = std::find_if(c.appels().begin(), c.appels().end(), [](const appel_canevas& a) {
            return a.operation == "ecrit_texte_rectangle" && a.texte.rfind(" Résurgence", 0) == 0;
        });
        ASSERT_NE(legende, c.appels().end());
        EXPECT_EQ(legende->texte.substr(legende->texte.size() - 3), "\xE2\x80\xA6") << legende->texte;
        EXPECT_LE(legende->rect.droite, vers_pixels(995, W));
        EXPECT_GT(legende->texte.size(), 10u);
    }
}

// Na + K and HCO3 + CO3 add meq/L, not mg/L: 78,2 mg/L of K and 60 mg/L of CO3 are 2 meq/L
// each and lie at the height of 40,08 mg/L of Ca (2 meq/L). Added as mg/L on the Na and HCO3
// scales they would read 3,4 and 1 meq/L.
TEST(schoeller, colonnes_sommees_en_meq) {
    banc b({{"1", {{"Ca", "40,08"}, {"K", "78,1966"}, {"CO3", "60,0092"}}}});
    canevas_enregistreur c(1000, 1000);
    const auto p = b.dessine(c).profils[0].points;
    ASSERT_TRUE(p[0] && p[2] && p[5]);
    EXPECT_EQ(p[2]->y, p[0]->y);
    EXPECT_EQ(p[5]->y, p[0]->y);
}

// The slots come from the Schoeller cells, the "n" column of the style table shows their rows,
// and a later row takes a slot back.
TEST(schoeller, places_et_colonne_n) {
    banc b({{"2", source_karstique}, {"25", source_karstique}, {"2", source_karstique}});
    b.schoeller.style.ecrit(sch_ligne, 7, "99"); // left by a former pass
    canevas_enregistreur c(500, 500);
    b.dessine(c);
    EXPECT_EQ(b.schoeller.places_utilisees, 2);
    EXPECT_EQ(b.schoeller.places[1].ligne, 3);
    EXPECT_EQ(b.schoeller.style.cellule(sch_ligne, 2), "3");
    EXPECT_EQ(b.schoeller.style.cellule(sch_ligne, 25), "2");
    EXPECT_EQ(b.schoeller.style.cellule(sch_ligne, 7), "");
    EXPECT_EQ(b.schoeller.style.cellule(sch_ligne, 0), "n");
}

// "cellule vide (meq) =": a missing or zero column is plotted at the value given, which the
// values read include; no dotted jump then.
TEST(schoeller, cellule_vide) {
    banc b({{"1", {{"Ca", "40,08"}, {"Cl", "35,453"}, {"SO4", "0"}}}});
    reglages_fenetre_schoeller r;
    r.cellule_vide = true;
    r.valeur_cellule_vide = 0.01L;
    canevas_enregistreur c(1000, 1000);
    const avis_schoeller avis = b.dessine(c, r);
    for (int k : {1, 2, 4, 5, 6}) {
        ASSERT_TRUE(avis.profils[0].points[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(avis.profils[0].points[static_cast<std::size_t>(k)]->y, 823) << k; // 0,01 meq/L
    }
    EXPECT_EQ(avis.minimum_lu, 0.01L);
    for (const auto& t : traits_de(c, couleur_place_1)) EXPECT_EQ(t.style, style_trait::plein);
}

// Max. and Min. are the values plotted: one value above 40000 meq/L gives it for both.
TEST(schoeller, valeurs_lues_au_dela_de_40000) {
    banc b({{"1", {{"Cl", "1772650"}}}}); // 50000 meq/L
    canevas_enregistreur c(1000, 1000);
    const avis_schoeller avis = b.dessine(c);
    EXPECT_NEAR(static_cast<double>(avis.maximum_lu), 50000, 0.01);
    EXPECT_NEAR(static_cast<double>(avis.minimum_lu), 50000, 0.01);
}

TEST(schoeller, titres_et_cadre) {
    banc b({});
    b.schoeller.titre = "Jura, mars 2024";
    reglages_fenetre_schoeller r;
    canevas_enregistreur c(1000, 1000);
    b.dessine(c, r, mode_passe::ecran);
    // The frame of the screen drawing.
    ASSERT_FALSE(c.appels().empty());
    EXPECT_TRUE(std::any_of(c.appels().begin(), c.appels().end(), [](const appel_canevas& a) {
        return a.operation == "rectangle" && a.rect == rectangle_pixel{0, 0, 1000, 1000};
    }));
    const auto titre = std::find_if(c.appels().begin(), c.appels().end(),
                                    [](const appel_canevas& a) { return a.texte == "Jura, mars 2024"; });
    ASSERT_NE(titre, c.appels().end());
    EXPECT_EQ(titre->rect, (rectangle_pixel{10, 10, 950, 42}));
    EXPECT_EQ(titre->alignement_rectangle, alignement_horizontal::droite);
    EXPECT_TRUE(titre->police_active.gras);
    EXPECT_EQ(textes_a(c, 830), (std::vector<std::pair<std::string, int>>{{"Schöeller", 70}, {"Berkaloff", 100}}));
    // Without the boxes, neither title; no frame in a file.
    r.titre = r.titre_2 = false;
    canevas_enregistreur sans(1000, 1000);
    b.dessine(sans, r);
    EXPECT_FALSE(texte_present(sans, "Jura, mars 2024"));
    EXPECT_FALSE(texte_present(sans, "Schöeller"));
    EXPECT_FALSE(std::any_of(sans.appels().begin(), sans.appels().end(),
                             [](const appel_canevas& a) { return a.operation == "rectangle"; }));
}

// With "tirets" the legend sample and the profile take the slot's style (style 1: small
// squares every 15 units), and jumps stay dotted.
TEST(schoeller, tirets) {
    banc b({{"1", {{"Ca", "40,08"}, {"Mg", "24,305"}, {"Cl", "35,453"}}}});
    reglages_fenetre_schoeller r;
    r.tirets = true;
    canevas_enregistreur c(1000, 1000);
    b.dessine(c, r);
    int carres = 0;
    for (const auto& a : c.appels())
        if (a.operation == "rectangle" && a.pinceau_actif.teinte == couleur_place_1 && a.rect.gauche < 700) ++carres;
    // Ca to Mg: 80 pixels, round(80 / 15) = 5 steps, 6 squares.
    EXPECT_EQ(carres, 6);
    const auto traits = traits_de(c, couleur_place_1);
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0].style, style_trait::points);
    EXPECT_EQ(textes_a(c, 785), (std::vector<std::pair<std::string, int>>{{" E1", 230}}));
}

// What a click picks: the legend row under it (rows centred on their lines), or the nearest
// point within 500000 squared pixels; nothing outside slots 1..25 or without analyses.
TEST(schoeller, souris) {
    banc b({{"1", source_karstique}, {"3", {{"Ca", "4"}, {"Cl", "3"}}}});
    canevas_enregistreur c(1000, 1000);
    const avis_schoeller avis = b.dessine(c);
    const struct {
        const char* nom;
        int x, y, attendue;
    } cas[] = {
        {"légende, sur la ligne de la place 1", 800, 240, 1},
        {"légende, bas du texte de la place 1", 800, 252, 1},
        {"légende, haut du texte de la place 3", 800, 290, 3},
        {"légende, place 2 libre", 800, 270, 0},
        {"légende, au-dessus de la place 1", 800, 150, 0},
        {"légende, sous la place 25", 800, 990, 0},
        {"sur le point Ca de la place 1", 141, 405, 1},
        {"plus près du point Ca de la place 3", 140, 700, 3},
        {"trop loin de tout point", 140, -1500, 0},
    };
    for (const auto& k : cas) EXPECT_EQ(place_schoeller_pointee(avis, k.x, k.y), k.attendue) << k.nom;
    banc vide({{"", source_karstique}});
    canevas_enregistreur c2(1000, 1000);
    EXPECT_EQ(place_schoeller_pointee(vide.dessine(c2), 140, 404), 0);
    EXPECT_EQ(texte_place_schoeller(b.table, 1), "1 : E1 ");

    // The highlight: a yellow XOR line through the points, then the bar of the legend row.
    canevas_enregistreur h(1000, 1000);
    dessine_surbrillance_schoeller(h, avis, 1);
    int lignes = 0;
    for (const auto& a : h.appels()) {
        if (a.operation != "ligne") continue;
        ++lignes;
        EXPECT_EQ(a.stylo_actif.melange, mode_melange::ou_exclusif);
        EXPECT_EQ(a.stylo_actif.teinte, rgb(255, 255, 0));
    }
    EXPECT_EQ(lignes, 6 + 1);
    canevas_enregistreur rien(1000, 1000);
    dessine_surbrillance_schoeller(rien, avis, 2);
    EXPECT_TRUE(rien.appels().empty());
}

// Typed values the window would refuse: each gives one message naming the caption and leaves
// the settings as they were.
TEST(schoeller_reglages, valeurs_refusees) {
    const std::string trop_long(32, 'A');
    const struct {
        const char* caption;
        std::string valeur;
    } cas[] = {
        {"Taille", "0"}, {"Taille", "201"}, {"Taille", "22,5"}, {"Taille", "abc"}, {"Taille", ""},
        {"écart", "0"}, {"écart", "-15"}, {"écart", "1001"},
        {"échelle haut", "0"}, {"échelle haut", "-1"}, {"échelle haut", "nan"}, {"échelle haut", "inf"},
        {"échelle haut", "1e400"}, {"échelle haut", "2000000"}, {"échelle haut", "0,0005"}, {"échelle haut", "0,001"},
        {"échelle bas", "300"}, {"échelle bas", "500"}, {"échelle bas", "1e-9"}, {"échelle bas", "0,0,1"},
        {"échelle bas", "0x10"}, {"échelle bas", "1 000"},
        {"valeur cellule vide", "0"}, {"valeur cellule vide", "-0,1"}, {"valeur cellule vide", "infinity"},
        {"Gras", "peut-être"}, {"Titre", "2"}, {"tirets", "oui!"},
        {"afficher", "tout"}, {"mode couleur", "rouge"}, {"mode couleur", "transparent"},
        {"Fonte", ""}, {"Fonte", "   "}, {"Fonte", trop_long},
        {"Inconnu", "1"}, {"", "1"}, {"Max.", "3"},
    };
    for (const auto& k : cas) {
        reglages_fenetre_schoeller r;
        r.echelle_bas = 0.001L;
        r.echelle_haut = 300;
        const reglages_fenetre_schoeller avant = r;
        const statut s = applique_reglage_schoeller(k.caption, k.valeur, r);
        EXPECT_FALSE(s.ok()) << k.caption << " = " << k.valeur;
        EXPECT_FALSE(s.message().empty()) << k.caption;
        EXPECT_EQ(s.message().find('\n'), std::string::npos) << s.message();
        if (*k.caption) {
            EXPECT_NE(s.message().find(k.caption), std::string::npos) << s.message();
        }
        EXPECT_EQ(r, avant) << k.caption << " = " << k.valeur;
    }
}

TEST(schoeller_reglages, valeurs_prises) {
    const struct {
        const char* caption;
        const char* valeur;
        std::function<bool(const reglages_fenetre_schoeller&)> pris;
    } cas[] = {
        {"  ECHELLE HAUT  ", " 1000 ", [](const auto& r) { return r.echelle_haut == 1000; }},
        {"échelle bas", "0,01", [](const auto& r) { return r.echelle_bas == 0.01L; }},
        {"Échelle bas", "1e-4", [](const auto& r) { return std::abs(r.echelle_bas - 1e-4L) < 1e-12L; }},
        {"cellule vide (meq) =", "oui", [](const auto& r) { return r.cellule_vide; }},
        {"cellule vide (meq)", "1", [](const auto& r) { return r.cellule_vide; }},
        {"valeur cellule vide", "0,005", [](const auto& r) { return r.cellule_vide && r.valeur_cellule_vide == 0.005L; }},
        {"afficher", "n°", [](const auto& r) { return r.etiquette == etiquette_profil::numero; }},
        {"afficher", "Libellé", [](const auto& r) { return r.etiquette == etiquette_profil::libelle; }},
        {"afficher", " date ", [](const auto& r) { return r.etiquette == etiquette_profil::date; }},
        {"mode couleur", "noir et blanc", [](const auto& r) { return r.mode == mode_couleur::noir_et_blanc; }},
        {"mode couleur", "n && b", [](const auto& r) { return r.mode == mode_couleur::noir_et_blanc; }},
        {"mode couleur", "gris", [](const auto& r) { return r.mode == mode_couleur::gris; }},
        {"Schöeller-Berkaloff", "non", [](const auto& r) { return !r.titre_2; }},
        {"Schoeller-Berkaloff", "off", [](const auto& r) { return !r.titre_2; }},
        {"Titre", "0", [](const auto& r) { return !r.titre; }},
        {"Gras", "false", [](const auto& r) { return !r.gras; }},
        {"tirets", "x", [](const auto& r) { return r.tirets; }},
        {"écart", "1", [](const auto& r) { return r.ecart == 1; }},
        {"ecart=", "40", [](const auto& r) { return r.ecart == 40; }},
        {"Taille", "+30", [](const auto& r) { return r.taille_legende == 30; }},
        {"Fonte", " Liberation Serif ", [](const auto& r) { return r.police == "Liberation Serif"; }},
    };
    for (const auto& k : cas) {
        reglages_fenetre_schoeller r;
        const statut s = applique_reglage_schoeller(k.caption, k.valeur, r);
        EXPECT_TRUE(s.ok()) << k.caption << " = " << k.valeur << " : " << s.message();
        EXPECT_TRUE(k.pris(r)) << k.caption << " = " << k.valeur;
    }
    // Every caption listed is one that the function knows.
    for (const std::string& caption : reglages_schoeller_connus()) {
        reglages_fenetre_schoeller r;
        const statut s = applique_reglage_schoeller(caption, "?", r);
        EXPECT_EQ(s.message().find("inconnu"), std::string::npos) << caption;
    }
    // The window's two scale boxes together may cross the former bounds.
    reglages_fenetre_schoeller r;
    EXPECT_FALSE(applique_reglage_schoeller("échelle bas", "500", r).ok());
    EXPECT_TRUE(applique_echelle_schoeller("500", "5000", r).ok());
    EXPECT_EQ(r.echelle_bas, 500);
    EXPECT_EQ(r.echelle_haut, 5000);
    EXPECT_FALSE(applique_echelle_schoeller("10", "10", r).ok());
    EXPECT_FALSE(applique_echelle_schoeller("0", "10", r).ok());
    EXPECT_EQ(r.echelle_bas, 500);
}

// Every coordinate that reaches the canvas is near it, every size is sane: values far beyond
// any scale, zero, negative or unreadable, settings set by hand without the checks, at the
// smallest and largest export sizes.
TEST(schoeller, valeurs_extremes) {
    const std::vector<std::string> valeurs = {"1E300", "1E-300", "0", "-5", "abc", "1E4000", "<0,05",
                                              "99999999999999999999", "0,0000000001", "1E-4000"};
    const char* especes[] = {"Ca", "Mg", "Na", "K", "Cl", "SO4", "HCO3", "CO3", "NO3"};
    std::vector<analyse> analyses;
    for (int p = 1; p <= 25; ++p) {
        cellules v;
        for (std::size_t e = 0; e < std::size(especes); ++e)
            v[especes[e]] = valeurs[(static_cast<std::size_t>(p) * 3 + e * 7) % valeurs.size()];
        analyses.push_back({std::to_string(p), v});
    }
    const struct {
        const char* nom;
        std::function<void(reglages_fenetre_schoeller&, reglages_schoeller&)> regle;
    } reglages[] = {
        {"défaut", [](auto&, auto&) {}},
        {"tirets, écart 0", [](auto& r, auto&) { r.tirets = true; r.ecart = 0; }},
        {"échelle NaN", [](auto& r, auto&) { r.echelle_bas = std::numeric_limits<long double>::quiet_NaN(); }},
        {"échelle inversée", [](auto& r, auto&) { r.echelle_bas = 300; r.echelle_haut = 0.001L; }},
        {"échelle infinie", [](auto& r, auto&) { r.echelle_haut = std::numeric_limits<long double>::infinity(); }},
        {"échelle étroite", [](auto& r, auto&) { r.echelle_bas = 1; r.echelle_haut = 1.0000001L; }},
        {"cellule vide -1, tailles absurdes",
         [](auto& r, auto&) {
             r.cellule_vide = true;
             r.valeur_cellule_vide = -1;
             r.taille_legende = -40;
             r.ecart = 2000000000;
             r.police.clear();
         }},
        {"table de styles hostile",
         [](auto& r, auto& s) {
             r.tirets = true;
             for (int p = 1; p <= 25; ++p) {
                 s.style.ecrit(sch_epaisseur, p, p % 2 ? "1E9" : "-3");
                 s.style.ecrit(sch_tirets, p, p % 3 ? "-4" : "99999999999");
                 s.style.ecrit(sch_couleur, p, p % 2 ? "-1" : "abc");
             }
         }},
        {"table de styles tronquée", [](auto&, auto& s) { s.style = grille_texte(4, 3); }},
    };
    for (const int W : {150, 1000, 3004}) {
        for (const auto& k : reglages) {
            SCOPED_TRACE(std::string(k.nom) + " à " + std::to_string(W));
            banc b(analyses);
            reglages_fenetre_schoeller r;
            k.regle(r, b.schoeller);
            canevas_enregistreur c(W, W);
            const avis_schoeller avis = b.dessine(c, r);
            EXPECT_TRUE(std::isfinite(avis.maximum_lu));
            EXPECT_TRUE(std::isfinite(avis.minimum_lu));
            const long long limite = 3LL * W + 1000;
            ASSERT_LT(c.appels().size(), 200000u);
            for (const auto& a : c.appels()) {
                for (const auto& p : a.points) {
                    ASSERT_LE(std::llabs(p.x), limite) << a.operation;
                    ASSERT_LE(std::llabs(p.y), limite) << a.operation;
                }
                for (const int v : {a.rect.gauche, a.rect.haut, a.rect.droite, a.rect.bas})
                    ASSERT_LE(std::llabs(v), limite) << a.operation;
                ASSERT_GE(a.stylo_actif.largeur, 0);
                ASSERT_LE(a.stylo_actif.largeur, W);
                ASSERT_GE(a.police_active.hauteur, 0);
                ASSERT_LE(a.police_active.hauteur, 2 * W);
                ASSERT_FALSE(a.police_active.nom.empty());
            }
        }
    }
}

// An unusable scale is replaced by the default one, and said; so is an unusable value for
// empty cells, and an analysis without anything to plot.
TEST(schoeller, avis_de_la_passe) {
    banc b({{"1", {{"Ca", "0"}, {"Cl", "-3"}}}, {"2", source_karstique}});
    reglages_fenetre_schoeller r;
    r.echelle_bas = 10;
    r.echelle_haut = 1;
    r.cellule_vide = true;
    r.valeur_cellule_vide = 0;
    canevas_enregistreur c(1000, 1000);
    const avis_schoeller avis = b.dessine(c, r);
    ASSERT_EQ(avis.messages.size(), 3u) << ::testing::PrintToString(avis.messages);
    EXPECT_NE(avis.messages[0].find("0,001 à 300"), std::string::npos) << avis.messages[0];
    EXPECT_NE(avis.messages[2].find("ligne(s) 1"), std::string::npos) << avis.messages[2];
    EXPECT_EQ(textes_a(c, 70).front().first, "0,002"); // the default scale is drawn
    ASSERT_TRUE(avis.profils[1].points[0]);
    EXPECT_EQ(avis.profils[1].points[0]->y, 404);
}

// Graduations of other scales: a bottom just under a power of ten ends (9 gives 10 first,
// which is 1 × 10^1, not 10 × 10^0 read again for ever), and a first major too close to the
// next power of ten gives its label up instead of overlapping it.
TEST(schoeller, graduations_d_autres_echelles) {
    const auto g9 = graduations_schoeller(9, 300, ',');
    ASSERT_FALSE(g9.empty());
    EXPECT_EQ(g9.front().texte, "10");
    EXPECT_TRUE(g9.front().majeure);
    const auto g095 = graduations_schoeller(0.95L, 30, ',');
    ASSERT_FALSE(g095.empty());
    EXPECT_EQ(g095.front().texte, "1");
    const auto serree = graduations_schoeller(0.0085L, 300, ',');
    ASSERT_GE(serree.size(), 3u);
    EXPECT_TRUE(serree[0].majeure);
    EXPECT_EQ(serree[0].texte, "");  // 0,009
    EXPECT_EQ(serree[1].texte, "0,01");
    // The top label is left out when it would overlap the last power of ten: 100 to 110.
    const auto haut = graduations_schoeller(0.001L, 110, '.');
    EXPECT_EQ(haut.back().texte, "100");
    EXPECT_EQ(texte_graduation_schoeller(3, 2, ','), "300");
    EXPECT_EQ(texte_graduation_schoeller(2, -3, ','), "0,002");
    EXPECT_EQ(texte_graduation_schoeller(1, 0, '.'), "1");
    // The species columns: Ca from 0,02005 to 6015 mg/L.
    const auto ca = graduations_schoeller(0.001L * 40.1L / 2, 300 * 40.1L / 2, ',');
    EXPECT_EQ(ca.front().texte, "0,03");
    EXPECT_EQ(ca.back().texte, "6000");
}

} // namespace
} // namespace ondavia
