// Drawings written as raster and vector image files.
#include "draw/qt/image_files.hpp"

#include "core/text_file.hpp"
#include "draw/export_size.hpp"
#include "draw/gdi/emf_file.hpp"
#include "draw/gdi/gdi_canvas.hpp"
#include "draw/gdi/wmf_file.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/qt/large_images.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/qt/vector_blend.hpp"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cctype>

namespace ondavia {

namespace {
// 96 pixels per inch in dots per metre.
constexpr int points_par_metre_96 = 3780;

// Gives the path as text for the error messages below, which quote the file's name between angle
// brackets.
std::string nom(const std::filesystem::path& chemin) {
    return texte_chemin(chemin);
}

// The drawing on a blank image of the format, filled with the colour first.
QImage image_dessinee(int largeur, int hauteur, const operation_dessin& dessin,
                      QImage::Format format, Qt::GlobalColor fond) {
    // A size that is not positive gives a null image, the same value callers read as a failed
    // allocation.
    if (largeur <= 0 || hauteur <= 0) return {};
    // The image's memory is uninitialised, so the fill below is what makes the surface blank;
    // without it, leftover bytes would show wherever the drawing paints nothing.
    QImage image = image_vierge(largeur, hauteur, format);
    if (image.isNull()) return {};
    // 3780 dots per metre is 96 per inch, so encoders that store a resolution record 96 dpi.
    image.setDotsPerMeterX(points_par_metre_96);
    image.setDotsPerMeterY(points_par_metre_96);
    image.fill(fond);
    {
        // The painter lives in its own scope so that it ends painting before the image is
        // returned. Passing the image lets the canvas read pixels and use exact raster operations
        // for the mask and XOR modes.
        QPainter peintre(&image);
        canevas_qt c(peintre, largeur, hauteur, &image);
        dessin(c);
    }
    return image;
}

// A PNG with an alpha channel, transparent where nothing is drawn. Only the copy mode makes
// sense on it (a mask ANDs with "nothing"), which is what such drawings use.
QImage image_transparente(int largeur, int hauteur, const operation_dessin& dessin) {
    // Premultiplied ARGB filled with Qt::transparent leaves every untouched pixel with zero alpha.
    return image_dessinee(largeur, hauteur, dessin, QImage::Format_ARGB32_Premultiplied,
                          Qt::transparent);
}

resultat<std::string> image_raster(int largeur, int hauteur, const operation_dessin& dessin,
                                   const char* format, const std::filesystem::path& chemin,
                                   fond_dessin fond = fond_dessin::blanc) {
    // Only the transparent choice changes the surface; otherwise the image is RGB32 on white,
    // which is why the BMP and JPEG calls leave out fond.
    const QImage image = fond == fond_dessin::transparent
                             ? image_transparente(largeur, hauteur, dessin)
                             : dessine_image(largeur, hauteur, dessin);
    // A null image here can only mean the memory was lacking, since ecrit_dessin has already
    // rejected sizes that are not positive.
    if (image.isNull())
        return resultat<std::string>::echec("Image trop grande pour la mémoire : <" + nom(chemin) +
                                            ">");
    // The file is encoded into memory first, so nothing touches the disk until ecrit_dessin writes
    // the finished bytes.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format);
    if (std::string_view(format) == "jpeg") ecrivain.setQuality(100);
    if (!ecrivain.write(image))
        return resultat<std::string>::echec(
            "L'image <" + nom(chemin) +
            "> ne peut pas être codée : " + ecrivain.errorString().toStdString());
    return octets.toStdString();
}

std::string image_svg(int largeur, int hauteur, const operation_dessin& dessin, fond_dessin fond) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    // Size and view box are both in pixels at 96 dpi, so one drawing unit is one SVG user unit.
    svg.setSize(QSize(largeur, hauteur));
    svg.setViewBox(QRect(0, 0, largeur, hauteur));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Ondavia"));
    svg.setDescription(QStringLiteral("Diagramme dessiné par Ondavia"));
    {
        QPainter peintre(&svg);
        // The white rectangle is painted only for the white background; a transparent one leaves
        // the page empty under the drawing.
        if (fond == fond_dessin::blanc) peintre.fillRect(QRect(0, 0, largeur, hauteur), Qt::white);
        canevas_qt c(peintre, largeur, hauteur);
        dessin(c);
    }
    // The painter's scope has closed by now, so the SVG text is complete. The canvas had no image,
    // so mask shapes carry the alpha_multiplication mark, which the next call turns into a
    // multiplying blend.
    std::string texte = octets.toStdString();
    applique_multiplication_svg(texte);
    return texte;
}

std::string image_pdf(int largeur, int hauteur, const operation_dessin& dessin, fond_dessin fond) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setResolution(96);
    pdf.setCreator(QStringLiteral("Ondavia"));
    pdf.setTitle(QStringLiteral("Diagramme dessiné par Ondavia"));
    // One page exactly the drawing's size: a pixel is 1/96 inch, 0.75 point.
    pdf.setPageSize(QPageSize(QSizeF(largeur * 0.75, hauteur * 0.75), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    // With zero margins, pixel (0, 0) sits at the page corner; an 800 × 600 drawing gives a 600 ×
    // 450 point page.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        QPainter peintre(&pdf);
        if (fond == fond_dessin::blanc) peintre.fillRect(QRect(0, 0, largeur, hauteur), Qt::white);
        canevas_qt c(peintre, largeur, hauteur);
        dessin(c);
    }
    std::string octets_pdf = octets.toStdString();
    // As for SVG: the mask marks are rewritten as a multiplying blend once the painter has
    // finished.
    applique_multiplication_pdf(octets_pdf);
    return octets_pdf;
}
} // namespace

QImage dessine_image(int largeur, int hauteur, const operation_dessin& dessin) {
    return image_dessinee(largeur, hauteur, dessin, QImage::Format_RGB32, Qt::white);
}

statut ecrit_dessin(const std::filesystem::path& chemin, int largeur, int hauteur,
                    const operation_dessin& dessin, fond_dessin fond) {
    // The size is checked before the extension, so it is rejected for every format, .json and .emf
    // included.
    if (largeur <= 0 || hauteur <= 0)
        return statut::echec("Taille d'image impossible (" + std::to_string(largeur) + " × " +
                             std::to_string(hauteur) + ") pour <" + nom(chemin) + ">");
    // The extension is lowercased so that ".PNG" or ".Jpg" match.
    std::string extension = chemin.filename().extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // JSON is handled before format_depuis_nom, which does not know it. It records the drawing's
    // calls, measuring text with the Qt fonts.
    if (extension == ".json") {
        const mesureur_qt mesureur;
        canevas_enregistreur c(largeur, hauteur, &mesureur);
        dessin(c);
        return c.ecrit_json(chemin);
    }
    const auto format = format_depuis_nom(chemin);
    if (!format)
        return statut::echec("Extension inconnue pour une image : <" + nom(chemin) +
                             "> (.emf, .wmf, .png, .bmp, .jpg, .svg, .pdf ou .json)");
    // Starts as an empty successful result; each raster or vector case below replaces it.
    resultat<std::string> octets = std::string();
    switch (*format) {
    case format_image::png:
        // Only PNG passes the background choice; BMP and JPEG take the default white.
        octets = image_raster(largeur, hauteur, dessin, "png", chemin, fond);
        break;
    case format_image::bmp:
        octets = image_raster(largeur, hauteur, dessin, "bmp", chemin);
        break;
    case format_image::jpeg:
        octets = image_raster(largeur, hauteur, dessin, "jpeg", chemin);
        break;
    case format_image::svg:
        octets = image_svg(largeur, hauteur, dessin, fond);
        break;
    case format_image::pdf:
        octets = image_pdf(largeur, hauteur, dessin, fond);
        break;
    // EMF and WMF are drawn through the GDI canvas, and their writers produce the file themselves,
    // so these cases return without reaching the byte write below.
    case format_image::emf:
    case format_image::wmf: {
        // Text measured by the Qt fonts, as the raster and vector images are laid out.
        const mesureur_qt mesureur;
        canevas_gdi c(largeur, hauteur, &mesureur);
        dessin(c);
        return *format == format_image::emf ? ecrit_emf(chemin, c.metafichier())
                                            : ecrit_wmf(chemin, c.metafichier());
    }
    }
    // An encoder failure carries a message that already names the file.
    if (!octets) return statut::echec(octets.message());
    return ecrit_octets_atomique(chemin, *octets);
}

} // namespace ondavia
