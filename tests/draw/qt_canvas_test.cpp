// The Qt canvas on a raster image: mix modes, dots, read pixel, symbols and text.
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/symbol.hpp"

#include "tests/support/qt_application.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

couleur pixel(const QImage& i, int x, int y) {
    const QRgb p = i.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

TEST(canevas_qt, melange_masque_exact_et_ou_exclusif) {
    test::application_qt();
    const QImage image = dessine_image(100, 100, [](canevas& c) {
        c.choisit_stylo({rgb(200, 100, 50), 1, style_trait::plein, mode_melange::copie});
        c.couleur_pinceau(rgb(200, 100, 50));
        c.rectangle({0, 0, 60, 60});
        // Mask: the interior and the outline are ANDed with what lies below.
        c.choisit_stylo({rgb(0, 0, 255), 3, style_trait::plein, mode_melange::masque});
        c.couleur_pinceau(rgb(120, 255, 60));
        c.rectangle({40, 40, 100, 100});
        // XOR twice over the same spot gives back what was there.
        c.choisit_stylo({rgb(255, 255, 255), 1, style_trait::plein, mode_melange::ou_exclusif});
        c.couleur_pinceau(rgb(255, 255, 255));
        c.rectangle({5, 5, 15, 15});
        c.rectangle({5, 5, 15, 15});
        c.rectangle({80, 5, 90, 15});
    });
    EXPECT_EQ(pixel(image, 50, 50), rgb(200 & 120, 100 & 255, 50 & 60));
    EXPECT_EQ(pixel(image, 70, 70), rgb(120, 255, 60));
    EXPECT_EQ(pixel(image, 41, 70), rgb(0, 0, 255)); // outline over white
    EXPECT_EQ(pixel(image, 41, 50), rgb(0, 0, 50));  // outline over the first rectangle
    EXPECT_EQ(pixel(image, 10, 10), rgb(200, 100, 50));
    EXPECT_EQ(pixel(image, 85, 10), rgb(0, 0, 0));
}

TEST(canevas_qt, point_de_la_largeur_du_stylo_et_lecture_de_pixel) {
    test::application_qt();
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    canevas_qt c(peintre, 60, 60, &image);
    c.choisit_stylo({rgb(0, 0, 0), 9, style_trait::plein, mode_melange::copie});
    c.deplace_vers(30, 30);
    c.trace_vers(30, 30);
    c.choisit_stylo({rgb(0, 0, 0), 1, style_trait::plein, mode_melange::copie});
    c.deplace_vers(5, 5);
    c.trace_vers(5, 5);
    EXPECT_EQ(c.lit_pixel(30, 30), rgb(0, 0, 0));
    EXPECT_EQ(c.lit_pixel(33, 30), rgb(0, 0, 0));
    EXPECT_EQ(c.lit_pixel(37, 30), rgb(255, 255, 255));
    EXPECT_EQ(c.lit_pixel(5, 5), rgb(0, 0, 0));
    EXPECT_EQ(c.lit_pixel(6, 5), rgb(255, 255, 255));
    EXPECT_FALSE(c.lit_pixel(60, 0).has_value());
    EXPECT_FALSE(c.lit_pixel(-1, 3).has_value());
}

TEST(canevas_qt, symbole_plein_centre_et_bord) {
    test::application_qt();
    const couleurs_groupe g{rgb(250, 200, 0), rgb(0, 0, 160)};
    const QImage image = dessine_image(1000, 1000, [&](canevas& c) {
        style_groupe s;
        s.taille = 40;
        s.polygone = 4;
        s.plein = true;
        s.epaisseur = 3;
        dessine_symbole(c, 500, 500, s, g);
    });
    EXPECT_EQ(pixel(image, 500, 500), g.fond);
    // Square of circumradius 40: sides at ±28; the 3-pixel outline covers them.
    EXPECT_EQ(pixel(image, 472, 500), g.bord);
    EXPECT_EQ(pixel(image, 500, 528), g.bord);
    EXPECT_EQ(pixel(image, 465, 500), rgb(255, 255, 255));
}

TEST(canevas_qt, texte_hauteur_largeur_et_fond) {
    test::application_qt();
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    canevas_qt c(peintre, 400, 200, &image);
    for (int h : {8, 16, 25, 60}) {
        c.police_courante().hauteur = h;
        EXPECT_NEAR(c.hauteur_texte("M"), h, 1) << h;
        EXPECT_EQ(c.hauteur_texte("M"), mesureur_qt().hauteur(c.police_courante(), "M"));
    }
    c.police_courante().hauteur = 30;
    EXPECT_GT(c.largeur_texte("MMMM"), c.largeur_texte("iiii"));
    EXPECT_EQ(c.largeur_texte(""), 0);
    // An opaque background in the brush colour covers the text's box.
    c.couleur_pinceau(rgb(0, 255, 0));
    c.ecrit_texte(10, 10, "Ca");
    EXPECT_EQ(c.lit_pixel(11, 11), rgb(0, 255, 0));
    // A transparent one leaves the surface, and the text is drawn in the font colour.
    c.pinceau_courant().vide = true;
    c.police_courante().teinte = rgb(255, 0, 0);
    c.ecrit_texte(200, 10, "MMMM");
    EXPECT_EQ(c.lit_pixel(201, 11), rgb(255, 255, 255));
    bool rouge_vu = false;
    for (int x = 200; x < 200 + c.largeur_texte("MMMM"); ++x)
        for (int y = 10; y < 40; ++y)
            rouge_vu |= c.lit_pixel(x, y) == rgb(255, 0, 0);
    EXPECT_TRUE(rouge_vu);
}

TEST(canevas_qt, texte_tourne_et_aligne) {
    test::application_qt();
    // Turned by 90° counter-clockwise the text runs upward from its reference point; aligned
    // right and bottom it ends left of and above it.
    const auto encre = [](const QImage& i, QRect zone) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (qGray(i.pixel(x, y)) < 128) return true;
        return false;
    };
    const QImage tourne = dessine_image(300, 300, [](canevas& c) {
        c.pinceau_courant().vide = true;
        c.police_courante() = {"Arial", 30, false, rgb(0, 0, 0), 900};
        c.ecrit_texte(150, 150, "MMMM");
    });
    EXPECT_TRUE(encre(tourne, QRect(150, 20, 30, 130)));
    EXPECT_FALSE(encre(tourne, QRect(0, 152, 300, 148)));
    EXPECT_FALSE(encre(tourne, QRect(0, 0, 148, 300)));
    const QImage aligne = dessine_image(300, 300, [](canevas& c) {
        c.pinceau_courant().vide = true;
        c.police_courante().hauteur = 30;
        c.choisit_alignement({alignement_horizontal::droite, alignement_vertical::bas});
        c.ecrit_texte(150, 150, "MMMM");
    });
    EXPECT_TRUE(encre(aligne, QRect(20, 120, 130, 30)));
    EXPECT_FALSE(encre(aligne, QRect(152, 0, 148, 300)));
    EXPECT_FALSE(encre(aligne, QRect(0, 152, 300, 148)));
}

// Wide opaque segments are drawn with flat ends and a disc at each end (Qt's fast path):
// the pixels must be those of Qt's own round ends, on an image of export size too (taken
// in huge-page blocks).
TEST(canevas_qt, segments_larges_a_bouts_ronds) {
    test::application_qt();
    const int cote = 1700; // over 8 MB: the blank image comes from image_vierge's blocks
    const std::vector<std::pair<point_pixel, point_pixel>> segments{
        {{100, 100}, {1500, 1400}}, {{1500, 1400}, {200, 1600}}, {{300, 200}, {300, 900}}};
    const auto dessine = [&](canevas& c) {
        c.choisit_stylo({rgb(20, 120, 200), 9, style_trait::plein, mode_melange::copie});
        for (const auto& [de, a] : segments) {
            c.deplace_vers(de.x, de.y);
            c.trace_vers(a.x, a.y);
        }
    };
    const QImage image = dessine_image(cote, cote, dessine);
    ASSERT_EQ(image.size(), QSize(cote, cote));
    QImage reference(cote, cote, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(20, 120, 200), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        for (const auto& [de, a] : segments)
            p.drawLine(QPointF(de.x + 0.5, de.y + 0.5), QPointF(a.x + 0.5, a.y + 0.5));
    }
    int ecart_max = 0, differents = 0;
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            const QRgb p = image.pixel(x, y), q = reference.pixel(x, y);
            const int e = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            ecart_max = std::max(ecart_max, e);
            differents += e > 48;
        }
    // Qt's two rasterizers shade the antialiased edges a little differently; no more.
    EXPECT_LE(ecart_max, 80);
    EXPECT_LT(differents, 200) << ecart_max;
    // The round end reaches half a pen width beyond the end point, not the square corner.
    EXPECT_EQ(pixel(image, 300, 903), rgb(20, 120, 200));
    EXPECT_EQ(pixel(image, 304, 904), rgb(255, 255, 255));

}

} // namespace
} // namespace ondavia
