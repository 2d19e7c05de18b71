// Image files: signatures, sizes, re-reading by Qt's readers, errors, and the demonstration
// drawing (written to $ONDAVIA_DRAW_DEMO when set, to look at it).
#include "demo_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_fonts.hpp"

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <QImageReader>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

// Fills the top-left quarter of any canvas in red and leaves the rest to the background, so 320 ×
// 200 gives the rectangle {0, 0, 160, 100}.
void carre_rouge(canevas& c) {
    c.couleur_pinceau(rgb(255, 0, 0));
    c.remplit_rectangle({0, 0, c.largeur() / 2, c.hauteur() / 2});
}

// Each format is written and then checked by its leading signature bytes, then read back by a
// separate reader: Qt's SVG renderer, a text search of the PDF, or QImageReader for raster files.
TEST(fichiers_image, signatures_et_relecture) {
    test::application_qt();
    test::dossier_temporaire d;
    struct cas {
        const char* nom;
        std::string signature;
    };
    for (const cas& k :
         {cas{"a.png", "\x89PNG\r\n"}, cas{"a.bmp", "BM"}, cas{"a.jpg", "\xFF\xD8\xFF"},
          cas{"a.JPEG", "\xFF\xD8\xFF"}, cas{"a.svg", "<?xml"}, cas{"a.pdf", "%PDF-"}}) {
        const auto chemin = d / k.nom;
        // ecrit_dessin chooses the writer from the extension, so "a.JPEG" must produce the same
        // JPEG signature as "a.jpg".
        ASSERT_TRUE(ecrit_dessin(chemin, 320, 200, carre_rouge).ok()) << k.nom;
        const std::string octets = test::lit_octets(chemin);
        EXPECT_EQ(octets.substr(0, k.signature.size()), k.signature) << k.nom;
        const std::string ext = chemin.extension().string();
        if (ext == ".svg") {
            QSvgRenderer svg(QString::fromStdString(chemin.string()));
            ASSERT_TRUE(svg.isValid());
            // The SVG view box is expressed in drawing pixels, 320 × 200.
            EXPECT_EQ(svg.viewBox(), QRect(0, 0, 320, 200));
            EXPECT_NE(octets.find("#ff0000"), std::string::npos);
        } else if (ext == ".pdf") {
            EXPECT_NE(octets.find("/Type /Page\n"), std::string::npos) << octets.substr(0, 2000);
            // The PDF page is measured in points at 0.75 per pixel: 320 × 0.75 = 240 and 200 ×
            // 0.75 = 150.
            EXPECT_NE(octets.find("/MediaBox [0 0 240.000000 150.000000]"), std::string::npos);
            EXPECT_NE(octets.find("%%EOF"), std::string::npos);
        } else {
            QImageReader lecteur(QString::fromStdString(chemin.string()));
            const QImage image = lecteur.read();
            ASSERT_FALSE(image.isNull()) << k.nom << lecteur.errorString().toStdString();
            EXPECT_EQ(image.size(), QSize(320, 200));
            // Pixel (10, 10) lies inside the red quarter and (300, 190) lies in the white
            // remainder. The tolerance of 2 allows for JPEG's lossy compression.
            const QRgb haut_gauche = image.pixel(10, 10), bas_droite = image.pixel(300, 190);
            EXPECT_NEAR(qRed(haut_gauche), 255, 2);
            EXPECT_NEAR(qGreen(haut_gauche), 0, 2);
            EXPECT_NEAR(qGreen(bas_droite), 255, 2);
        }
    }
}

// Images for maps leave the surface transparent where nothing is drawn: PNG with an alpha
// channel, SVG and PDF without the white rectangle; BMP and JPEG stay white.
TEST(fichiers_image, fond_transparent) {
    // The same drawing is written once with a white background and once with a transparent one, to
    // files that differ only by a _b or _t suffix.
    test::application_qt();
    test::dossier_temporaire d;
    for (const fond_dessin fond : {fond_dessin::blanc, fond_dessin::transparent}) {
        const bool transparent = fond == fond_dessin::transparent;
        const std::string suffixe = transparent ? "_t" : "_b";
        const auto png = d / ("a" + suffixe + ".png");
        ASSERT_TRUE(ecrit_dessin(png, 320, 200, carre_rouge, fond).ok());
        const QImage image = QImageReader(QString::fromStdString(png.string())).read();
        ASSERT_FALSE(image.isNull());
        // Outside the red quarter the PNG is fully transparent (alpha 0) only in the transparent
        // case, while the drawn pixel stays opaque in both cases.
        EXPECT_EQ(qAlpha(image.pixel(300, 190)), transparent ? 0 : 255);
        EXPECT_EQ(qAlpha(image.pixel(10, 10)), 255);
        EXPECT_NEAR(qRed(image.pixel(10, 10)), 255, 2);

        const auto svg = d / ("a" + suffixe + ".svg");
        ASSERT_TRUE(ecrit_dessin(svg, 320, 200, carre_rouge, fond).ok());
        // The white rectangle is present in the SVG exactly when the background is white.
        EXPECT_EQ(test::lit_octets(svg).find("#ffffff") == std::string::npos, transparent);
        EXPECT_NE(test::lit_octets(svg).find("#ff0000"), std::string::npos);

        const auto bmp = d / ("a" + suffixe + ".bmp");
        ASSERT_TRUE(ecrit_dessin(bmp, 320, 200, carre_rouge, fond).ok());
        const QImage opaque = QImageReader(QString::fromStdString(bmp.string())).read();
        // BMP carries no alpha channel, so only the low 24 colour bits are compared, and they stay
        // white even when transparency was asked for.
        EXPECT_EQ(opaque.pixel(300, 190) & 0xFFFFFF, 0xFFFFFFu);
    }
}

// The pixel size returned by taille_export goes straight into the file. QImageReader::size reads
// it from the header: 1502 × p / 100 gives 150, 1502 and 3004.
TEST(fichiers_image, tailles_d_export) {
    test::application_qt();
    test::dossier_temporaire d;
    for (const int p : {10, 100, 200}) {
        const taille_dessin t = taille_export("Piper", p);
        const auto chemin = d / ("piper" + std::to_string(p) + ".png");
        ASSERT_TRUE(ecrit_dessin(chemin, t.largeur, t.hauteur, carre_rouge).ok());
        const int cote = 1502 * p / 100;
        EXPECT_EQ(QImageReader(QString::fromStdString(chemin.string())).size(), QSize(cote, cote));
    }
}

// An upper-case ".JSON" extension still selects the JSON writer, which records the canvas calls
// instead of pixels, measuring text with Qt's fonts.
TEST(fichiers_image, enregistrement_json_mesure_par_qt) {
    test::application_qt();
    test::dossier_temporaire d;
    const auto chemin = d / "dessin.JSON";
    ASSERT_TRUE(ecrit_dessin(chemin, 300, 200, [](canevas& c) {
                    c.police_courante().hauteur = 40;
                    const int l = c.largeur_texte("Piper");
                    c.ecrit_texte_rectangle({0, 0, l, 40}, "Piper", alignement_horizontal::centre);
                    carre_rouge(c);
                }).ok());
    const std::string json = test::lit_octets(chemin);
    // rfind with start position 0 is a starts-with test: the file must begin with the size and the
    // opening of the calls array.
    EXPECT_EQ(json.rfind("{\"largeur\":300,\"hauteur\":200,\"appels\":[\n", 0), 0u);
    // The expected width is measured directly with the same Arial 40 font, so the recorded
    // rectangle must have exactly that width.
    const int l = mesureur_qt().largeur({"Arial", 40, false, 0, 0}, "Piper");
    EXPECT_NE(json.find("\"rectangle\":[0,0," + std::to_string(l) + ",40],\"texte\":\"Piper\""),
              std::string::npos)
        << json;
    // On the 300 × 200 drawing the red quarter is recorded as {0, 0, 150, 100}.
    EXPECT_NE(json.find("\"operation\":\"remplit_rectangle\",\"rectangle\":[0,0,150,100]"),
              std::string::npos);
}

// Each bad request fails before any file appears. The message names both the cause and the file: a
// WMF too wide, a missing directory, an unknown or absent extension, or a zero width.
TEST(fichiers_image, erreurs_claires_sans_fichier) {
    test::application_qt();
    test::dossier_temporaire d;
    struct cas {
        std::string nom;
        int largeur;
        const char* extrait;
    };
    for (const cas& k :
         {cas{"a.wmf", 40000, "WMF"}, cas{"absent/a.emf", 100, "absent"},
          cas{"a.gif", 100, "Extension inconnue"}, cas{"a", 100, "Extension inconnue"},
          cas{"a.png", 0, "Taille"}, cas{"absent/a.png", 100, "absent"}}) {
        const auto r = ecrit_dessin(d / k.nom, k.largeur, 100, carre_rouge);
        ASSERT_FALSE(r.ok()) << k.nom;
        EXPECT_NE(r.message().find(k.extrait), std::string::npos) << r.message();
        EXPECT_NE(r.message().find(std::filesystem::path(k.nom).filename().string()),
                  std::string::npos)
            << r.message();
        EXPECT_FALSE(std::filesystem::exists(d / k.nom));
    }
    // A failed write leaves the previous image and no temporary file.
    const auto bon = d / "b.png";
    ASSERT_TRUE(ecrit_dessin(bon, 50, 50, carre_rouge).ok());
    const std::string avant = test::lit_octets(bon);
    EXPECT_FALSE(ecrit_dessin(bon, -1, 50, carre_rouge).ok());
    EXPECT_EQ(test::lit_octets(bon), avant);
    // Only b.png may remain in the directory, so a failed write leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin()),
                            std::filesystem::directory_iterator()),
              1);
}

// Every object that the cross-reference table of a PDF file names starts at its offset.
void verifie_references_pdf(const std::string& pdf) {
    // startxref is followed, after its 9 letters and an end-of-line, by the byte offset of the
    // xref table. Hence the +10.
    const auto debut = pdf.rfind("startxref");
    ASSERT_NE(debut, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(debut + 10));
    ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
    // The line after "xref" is the first subsection header, "first count". Only this first
    // subsection is checked.
    std::size_t pos = pdf.find('\n', xref) + 1;
    const std::size_t premier = std::stoul(pdf.substr(pos));
    const std::size_t nombre = std::stoul(pdf.substr(pdf.find(' ', pos) + 1));
    pos = pdf.find('\n', pos) + 1;
    // Each xref entry is 20 bytes: a 10-digit offset, a space, a 5-digit generation, a space, the
    // type letter at byte 17, and a 2-byte end of line.
    for (std::size_t k = 0; k < nombre; ++k, pos += 20) {
        // Free entries ('f') point to no object and are skipped.
        if (pdf[pos + 17] != 'n') continue;
        const std::size_t offset = std::stoul(pdf.substr(pos, 10));
        const std::string attendu = std::to_string(premier + k) + " 0 obj";
        EXPECT_EQ(pdf.compare(offset, attendu.size(), attendu), 0) << attendu;
    }
}

// Mask-mode shapes must become multiply blending in both vector formats, while copy-mode shapes
// stay plain.
TEST(fichiers_image, melange_masque_dans_les_fichiers_vectoriels) {
    test::application_qt();
    test::dossier_temporaire d;
    const auto deux_symboles = [](canevas& c) {
        c.choisit_stylo({rgb(0, 0, 255), 2, style_trait::plein, mode_melange::masque});
        c.couleur_pinceau(rgb(255, 255, 0));
        c.ellipse({10, 10, 60, 60});
        c.rectangle({40, 40, 90, 90});
        c.choisit_stylo({rgb(0, 0, 0), 1, style_trait::plein, mode_melange::masque});
        c.deplace_vers(0, 0);
        c.trace_vers(99, 99);
        c.choisit_stylo({rgb(255, 0, 0), 1, style_trait::plein, mode_melange::copie});
        c.rectangle({0, 0, 5, 5});
    };
    ASSERT_TRUE(ecrit_dessin(d / "m.svg", 100, 100, deux_symboles).ok());
    const std::string svg = test::lit_octets(d / "m.svg");
    EXPECT_EQ(svg.find("0.996078"), std::string::npos);
    // In SVG the masked shapes sit in a group with CSS mix-blend-mode multiply, and their fill
    // stays fully opaque.
    EXPECT_NE(svg.find("<g style=\"mix-blend-mode:multiply\" fill=\"#ffff00\" fill-opacity=\"1\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<g fill=\"#ffff00\" fill-opacity=\"1\" stroke=\"#ff0000\""),
              std::string::npos)
        << svg; // the copy rectangle is not blended
    // The blended markup must still parse as valid SVG.
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid());

    ASSERT_TRUE(ecrit_dessin(d / "m.pdf", 100, 100, deux_symboles).ok());
    const std::string pdf = test::lit_octets(d / "m.pdf");
    EXPECT_EQ(pdf.find("0.996078431"), std::string::npos);
    // In the PDF, masked drawing goes through a graphics state with the Multiply blend mode and
    // full fill and stroke opacity.
    EXPECT_NE(pdf.find("/BM/Multiply/ca 1/CA 1"), std::string::npos);
    // The extra graphics-state objects must not shift any offset listed in the xref table.
    verifie_references_pdf(pdf);
}

// Writes the demonstration drawing at the 100 % export size. With ONDAVIA_DRAW_DEMO set the files
// stay in that directory; otherwise they go to a temporary one.
TEST(fichiers_image, dessin_de_demonstration) {
    test::application_qt();
    test::dossier_temporaire d;
    const char* dossier = std::getenv("ONDAVIA_DRAW_DEMO");
    const std::filesystem::path sortie = dossier ? std::filesystem::path(dossier) : d.chemin();
    const taille_dessin t = taille_export("Piper", 100);
    for (const char* nom : {"demonstration.png", "demonstration.svg", "demonstration.pdf"}) {
        const auto chemin = sortie / nom;
        ASSERT_TRUE(ecrit_dessin(chemin, t.largeur, t.hauteur, test::dessin_demonstration).ok())
            << nom;
        // More than 5000 bytes is taken as a sign that the drawing produced real content, not just
        // an empty page.
        EXPECT_GT(std::filesystem::file_size(chemin), 5000u) << nom;
    }
    QSvgRenderer svg(QString::fromStdString((sortie / "demonstration.svg").string()));
    EXPECT_TRUE(svg.isValid());
    // The demonstration PDF must also keep its object offsets consistent with its xref table.
    verifie_references_pdf(test::lit_octets(sortie / "demonstration.pdf"));
    const QImage png(QString::fromStdString((sortie / "demonstration.png").string()));
    EXPECT_EQ(png.size(), QSize(1502, 1502));
}

} // namespace
} // namespace ondavia
