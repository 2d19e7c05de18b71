// The recording canvas: calls in order with their state, and its JSON form.
#include "draw/recording_canvas.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Only drawing calls are logged, not pen, brush or font changes, so these nine statements yield
// five records: deplace_vers, ligne, rectangle, texte and lit_pixel, each holding the pen, brush
// and font in force when it was made.
TEST(enregistreur, appels_dans_l_ordre_avec_l_etat) {
    canevas_enregistreur c(800, 600);
    c.choisit_stylo({rgb(255, 0, 0), 2, style_trait::points, mode_melange::masque});
    c.deplace_vers(1, 2);
    c.trace_vers(3, 4);
    c.couleur_pinceau(rgb(0, 255, 0));
    c.rectangle({0, 0, 10, 10});
    // Editing the brush through the returned reference changes the state that later calls record:
    // a[3] sees vide set, while a[2], recorded before, keeps false.
    c.pinceau_courant().vide = true;
    c.police_courante() = {"Arial", 30, true, rgb(0, 0, 128), 600};
    c.ecrit_texte(7, 8, "Na+K");
    // The recorder has no pixels to read, so it answers with no value, yet the read is still
    // logged as a call.
    EXPECT_FALSE(c.lit_pixel(1, 1).has_value());
    const auto& a = c.appels();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].operation, "deplace_vers");
    EXPECT_EQ(a[1].operation, "ligne");
    // trace_vers is recorded as a "ligne" from the current point (1, 2) to (3, 4), and it moves
    // the current point to (3, 4).
    EXPECT_EQ(a[1].points, (std::vector<point_pixel>{{1, 2}, {3, 4}}));
    EXPECT_EQ(a[1].stylo_actif.style, style_trait::points);
    EXPECT_EQ(a[2].pinceau_actif, (pinceau{rgb(0, 255, 0), false}));
    EXPECT_TRUE(a[3].pinceau_actif.vide);
    EXPECT_EQ(a[3].police_active.angle, 600);
    EXPECT_EQ(a[4].operation, "lit_pixel");
    EXPECT_EQ(c.point_courant(), (point_pixel{3, 4}));
}

// The four newlines are the header, the polygon, the text and the closing line, so choisit_stylo
// and choisit_alignement add no record. The default brush is white and not empty, and the default
// font is Arial 16, not bold, black, angle 0.
TEST(enregistreur, json_une_ligne_par_appel) {
    canevas_enregistreur c(800, 600);
    c.choisit_stylo({rgb(255, 128, 0), 1, style_trait::plein, mode_melange::masque});
    c.polygone({{1, 2}, {3, 4}, {5, 6}});
    c.choisit_alignement({alignement_horizontal::centre, alignement_vertical::ligne_de_base});
    c.ecrit_texte(10, 20, "T°C \"eau\"\\\n");
    const std::string j = c.en_json();
    EXPECT_EQ(j.substr(0, j.find('\n')), "{\"largeur\":800,\"hauteur\":600,\"appels\":[");
    EXPECT_NE(j.find("{\"operation\":\"polygone\",\"points\":[[1,2],[3,4],[5,6]],\"stylo\":{"
                     "\"couleur\":\"#ff8000\",\"largeur\":1,\"style\":\"plein\",\"melange\":"
                     "\"masque\"},\"pinceau\":{\"couleur\":\"#ffffff\",\"vide\":false},"
                     "\"police\":{\"nom\":\"Arial\",\"hauteur\":16,\"gras\":false,"
                     "\"couleur\":\"#000000\",\"angle\":0}},\n"),
              std::string::npos)
        << j;
    // The quote, the backslash and the newline are escaped, while "°" stays as its raw UTF-8
    // bytes.
    EXPECT_NE(j.find("\"texte\":\"T°C \\\"eau\\\"\\\\\\n\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"alignement\":{\"horizontal\":\"centre\",\"vertical\":\"ligne_de_base\"}"),
              std::string::npos);
    EXPECT_EQ(j.substr(j.size() - 3), "]}\n");
    // One call per line between the opening and closing lines.
    EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 4);
}

// The file holds exactly en_json(); a path into a missing folder fails, and the message names the
// file.
TEST(enregistreur, ecriture_atomique) {
    test::dossier_temporaire d;
    canevas_enregistreur c(10, 10);
    c.remplit_rectangle({0, 0, 10, 10});
    const auto chemin = d / "dessin.json";
    ASSERT_TRUE(c.ecrit_json(chemin).ok());
    EXPECT_EQ(test::lit_octets(chemin), c.en_json());
    const auto r = c.ecrit_json(d / "absent" / "dessin.json");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message().find("dessin.json"), std::string::npos);
}

TEST(enregistreur, mesure_approchee) {
    canevas_enregistreur c(10, 10);
    c.police_courante().hauteur = 23;
    EXPECT_EQ(c.hauteur_texte("M"), 23);
    EXPECT_EQ(c.largeur_texte(""), 0);
    // "M" is 1706/2048 em; the em of a 23-pixel line is 20 pixels.
    EXPECT_EQ(c.largeur_texte("M"), 17);
    // 1706·20/2048 = 16.66 gives 17, so the width is rounded, not truncated.
    EXPECT_GT(c.largeur_texte("MM"), c.largeur_texte("ii"));
    EXPECT_EQ(c.largeur_texte("é"), c.largeur_texte("a")); // one character, two bytes
}

} // namespace
} // namespace ondavia
