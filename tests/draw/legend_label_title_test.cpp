// Legend layout, labels and titles, as the recording canvas sees them.
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/symbol.hpp"
#include "draw/text_metrics.hpp"
#include "draw/titles.hpp"
#include "groups/group_tables.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Collects, in recording order, pointers to the calls with one operation name. The pointers stay
// valid only while the canvas records nothing more.
std::vector<const appel_canevas*> de_type(const canevas_enregistreur& c, const std::string& op) {
    std::vector<const appel_canevas*> r;
    for (const auto& a : c.appels())
        if (a.operation == op) r.push_back(&a);
    return r;
}

// Only rows with a legend text and a non-blank display cell give lines. Row 7's display cell,
// blank after trimming, hides it.
TEST(legende, disposition_des_lignes) {
    grille_texte style = table_style_par_defaut();
    style.ecrit(sty_legende, 2, "Sources");
    style.ecrit(sty_legende, 5, "Forages");
    style.ecrit(sty_legende, 7, "Caché");
    style.ecrit(sty_affiche, 7, " "); // blank after trimming: hidden
    style.ecrit(sty_legende, 9, "Puits");
    parametres_legende p;
    p.x = 700;
    p.y = 100;
    p.hauteur_texte = 25;
    const auto l = dispose_legende(style, p);
    ASSERT_EQ(l.size(), 3u);
    // Rows are spaced by the text height of 25 (100, 125, 150). The symbol sits at the text top
    // plus 25 div 2 = 12, and the text starts 20 to the right of X here.
    EXPECT_EQ(l[0], (ligne_legende{2, 700, 112, 720, 100, "Sources"}));
    EXPECT_EQ(l[1], (ligne_legende{5, 700, 137, 720, 125, "Forages"}));
    EXPECT_EQ(l[2], (ligne_legende{9, 700, 162, 720, 150, "Puits"}));
}

// Every character as wide as half the font height: widths are easy to reckon.
struct mesureur_demi_hauteur : mesureur_texte {
    // Integer arithmetic: 7 characters at height 25 give 7 × 25 / 2 = 87.
    int largeur(const police& p, std::string_view t) const override { return static_cast<int>(t.size()) * p.hauteur / 2; }
    int hauteur(const police& p, std::string_view) const override { return p.hauteur; }
};

// The legend is moved, and shrunk if needed, so that its widest text ends 5 pixels inside the
// right edge and its last row ends 5 pixels above the bottom.
TEST(legende, ramenee_dans_le_dessin) {
    grille_texte style = table_style_par_defaut();
    style.ecrit(sty_legende, 1, "Sources");                    // 7 characters
    style.ecrit(sty_legende, 2, "Karst - sources calcaires"); // 25 characters
    const mesureur_demi_hauteur m;
    canevas_enregistreur c(1000, 1000, &m);
    struct cas {
        int x, y, hauteur;
        int x_attendu, y_attendu, hauteur_attendue;
    };
    const cas table[] = {
        {500, 100, 20, 500, 100, 20},  // inside: untouched
        {830, 90, 25, 643, 90, 25},    // 25 × 12.5 = 312 wide after X + 40: ends at 995
        {830, 990, 20, 705, 955, 20},  // two rows of 20 from y = 955 end at the bottom margin
        {0, 0, 100, 5, 0, 76},         // 25 × 50 = 1250 cannot fit in 950: the height becomes 76
    };
    // The last case: the width available to text is 1000 − 5 − 5 − 40 = 950, and 25 × 76 / 2 =
    // 950, so 76 is the largest height that fits.
    for (const cas& k : table) {
        parametres_legende p;
        p.x = k.x;
        p.y = k.y;
        p.hauteur_texte = k.hauteur;
        p.decalage_texte = 40;
        const parametres_legende r = legende_dans_le_dessin(c, style, p);
        EXPECT_EQ(r.x, k.x_attendu) << k.x << "," << k.y;
        EXPECT_EQ(r.y, k.y_attendu) << k.x << "," << k.y;
        EXPECT_EQ(r.hauteur_texte, k.hauteur_attendue) << k.x << "," << k.y;
    }
    // The fitting measures text with a changed font height, but the canvas font is restored before
    // it returns.
    EXPECT_EQ(c.police_courante().hauteur, police{}.hauteur); // the font as before
}

TEST(legende, dessin_symboles_et_textes) {
    grille_texte style = table_style_par_defaut();
    style.ecrit(sty_legende, 1, "Un");
    style.ecrit(sty_legende, 13, "Treize");
    const grille_texte legendes = table_legendes_par_defaut();
    const auto couleurs = couleurs_groupes_par_defaut();
    for (const auto mode : {mode_couleur::couleur, mode_couleur::noir_et_blanc}) {
        canevas_enregistreur c(2000, 2000);
        c.police_courante().hauteur = 77;
        parametres_legende p;
        p.x = 100;
        p.y = 200;
        p.mode = mode;
        // Each expected pixel value here is twice the legend units on this 2000-pixel canvas.
        dessine_legende(c, style, legendes, couleurs, p);
        const auto symboles = de_type(c, "polygone");
        const auto cercles = de_type(c, "ellipse");
        const auto textes = de_type(c, "ecrit_texte_rectangle");
        ASSERT_EQ(symboles.size(), 1u);
        ASSERT_EQ(cercles.size(), 1u); // group 13 is a circle by default
        ASSERT_EQ(textes.size(), 2u);
        // Row 0: symbol at (X, Y + t div 2) = (100, 212) units = (200, 424) pixels.
        EXPECT_EQ(symboles[0]->points, sommets_symbole(200, 424, 18, 3, false));
        // Row 1, group 13, is centred at 2 × (200 + 25 + 12) = 474, with radius 18.
        EXPECT_EQ(cercles[0]->rect, (rectangle_pixel{200 - 18, 474 - 18, 200 + 18, 474 + 18}));
        EXPECT_EQ(textes[0]->texte, "Un");
        // The text x is 2 × (100 + 20) = 240, and its tops are 2 × 200 = 400 and 2 × 225 = 450.
        // The font height becomes 2 × 25 = 50.
        EXPECT_EQ(textes[0]->rect.gauche, 240);
        EXPECT_EQ(textes[0]->rect.haut, 400);
        EXPECT_EQ(textes[1]->rect.haut, 450);
        EXPECT_EQ(textes[0]->police_active.hauteur, 50);
        // Legend text is written with an empty brush, so its box is not painted.
        EXPECT_TRUE(textes[0]->pinceau_actif.vide);
        // In colour mode the text takes group 1's border colour. In black and white the text turns
        // black and the symbol fill turns white.
        const couleur bord = mode == mode_couleur::couleur ? couleurs[1].bord : rgb(0, 0, 0);
        EXPECT_EQ(textes[0]->police_active.teinte, bord);
        EXPECT_EQ(symboles[0]->pinceau_actif.teinte,
                  mode == mode_couleur::couleur ? couleurs[1].fond : rgb(255, 255, 255));
        // The canvas font height of 77 set before the call must come back afterwards.
        EXPECT_EQ(c.police_courante().hauteur, 77); // font given back
    }
}

// A fixed text colour still passes through grey mode: (200 + 0 + 0) / 3 = 66.
TEST(legende, couleur_de_texte_fixe_et_groupe_inconnu) {
    grille_texte style = table_style_par_defaut();
    style.ecrit(sty_groupe, 3, "99"); // no legend row names group 99
    style.ecrit(sty_legende, 3, "Ailleurs");
    canevas_enregistreur c(1000, 1000);
    parametres_legende p;
    p.couleur_texte = rgb(200, 0, 0);
    p.mode = mode_couleur::gris;
    dessine_legende(c, style, table_legendes_par_defaut(), couleurs_groupes_par_defaut(), p);
    const auto textes = de_type(c, "ecrit_texte_rectangle");
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->police_active.teinte, rgb(66, 66, 66));
    // Colours of entry 0 (no group), through grey.
    const auto zero = couleurs_groupes_par_defaut()[0];
    const int m = (rouge(zero.fond) + vert(zero.fond) + bleu(zero.fond)) / 3;
    EXPECT_EQ(de_type(c, "polygone")[0]->pinceau_actif.teinte, rgb(m, m, m));
}

TEST(etiquette, horizontale_opaque_puis_etat_rendu) {
    canevas_enregistreur c(1000, 1000);
    c.choisit_pinceau({rgb(1, 2, 3), true});
    c.stylo_courant().melange = mode_melange::masque;
    c.choisit_alignement({alignement_horizontal::droite, alignement_vertical::bas});
    c.police_courante().hauteur = 20;
    // An opaque horizontal label is one rectangle call: it starts at (30, 40), is as wide as the
    // text and as tall as the 20-pixel font, is centred, and sits on a white opaque brush in copy
    // mode.
    dessine_etiquette(c, 30, 40, "Ab", mode_melange::copie, true, rgb(9, 9, 9), 0);
    ASSERT_EQ(c.appels().size(), 1u);
    const auto& a = c.appels()[0];
    EXPECT_EQ(a.operation, "ecrit_texte_rectangle");
    EXPECT_EQ(a.rect, (rectangle_pixel{30, 40, 30 + c.largeur_texte("Ab"), 60}));
    EXPECT_EQ(a.alignement_rectangle, alignement_horizontal::centre);
    EXPECT_EQ(a.pinceau_actif, (pinceau{rgb(255, 255, 255), false}));
    EXPECT_EQ(a.stylo_actif.melange, mode_melange::copie);
    EXPECT_EQ(a.police_active.teinte, rgb(9, 9, 9));
    // Brush, mix mode and alignment come back; the font keeps its new colour.
    EXPECT_EQ(c.pinceau_courant(), (pinceau{rgb(1, 2, 3), true}));
    EXPECT_EQ(c.stylo_courant().melange, mode_melange::masque);
    EXPECT_EQ(c.alignement().horizontal, alignement_horizontal::droite);
    EXPECT_EQ(c.police_courante().teinte, rgb(9, 9, 9));
}

TEST(etiquette, tournee_et_vide) {
    canevas_enregistreur c(1000, 1000);
    c.police_courante().hauteur = 24;
    c.police_courante().gras = true;
    // An empty text records nothing, even with a rotation angle.
    dessine_etiquette(c, 5, 6, "", mode_melange::copie, false, 0, 600);
    EXPECT_TRUE(c.appels().empty());
    dessine_etiquette(c, 5, 6, "Éa", mode_melange::copie, false, rgb(0, 0, 128), 600);
    ASSERT_EQ(c.appels().size(), 1u);
    const auto& a = c.appels()[0];
    // A rotated label is written at its point with ecrit_texte, using the rotated bold font, an
    // empty brush and the default alignment. The font angle returns to 0 afterwards.
    EXPECT_EQ(a.operation, "ecrit_texte");
    EXPECT_EQ(a.points, (std::vector<point_pixel>{{5, 6}}));
    EXPECT_EQ(a.police_active.angle, 600);
    EXPECT_TRUE(a.police_active.gras);
    EXPECT_TRUE(a.pinceau_actif.vide);
    EXPECT_EQ(a.alignement_actif, alignement_texte{});
    EXPECT_EQ(c.police_courante().angle, 0);
    // The first character of a UTF-8 string keeps every byte of a multi-byte letter such as É.
    EXPECT_EQ(premier_caractere("Éa"), "É");
}

TEST(titre, ligne_sur_toute_la_largeur) {
    canevas_enregistreur c(1500, 1200);
    c.police_courante().nom = "Liberation Serif";
    parametres_titre p;
    p.y = 40;
    p.hauteur = 40;
    p.gras = true;
    // On this 1500-pixel canvas the title units are multiplied by 1.5: y 40 becomes top 60, and
    // height 40 becomes a 60-pixel font.
    dessine_titre(c, "Ondavia de Piper", p);
    p.alignement = alignement_horizontal::droite;
    // An empty title records no call, so only one call is expected.
    dessine_titre(c, "", p);
    ASSERT_EQ(c.appels().size(), 1u);
    const auto& a = c.appels()[0];
    EXPECT_EQ(a.rect, (rectangle_pixel{0, 60, 1500, 1200}));
    EXPECT_EQ(a.alignement_rectangle, alignement_horizontal::centre);
    EXPECT_EQ(a.police_active.hauteur, 60);
    EXPECT_EQ(a.police_active.nom, "Liberation Serif");
    EXPECT_TRUE(a.police_active.gras);
    // The title's bold and the canvas font name are used only for the call; the canvas font stays
    // unbolded.
    EXPECT_FALSE(c.police_courante().gras);
}

} // namespace
} // namespace ondavia
