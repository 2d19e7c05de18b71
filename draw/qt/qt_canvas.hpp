// The plot canvas over a QPainter: the screen view (an image), raster image files, SVG and PDF.
#pragma once

#include "draw/canvas.hpp"
#include "draw/qt/qt_fonts.hpp"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <vector>

namespace ondavia {

class canevas_qt final : public canevas {
  public:
    // Draws through `peintre`, already active on a device of largeur × hauteur pixels at
    // 96 pixels per inch; both must outlive the canvas. `image` is the raster image under the
    // painter: it serves lit_pixel and makes the mask and XOR mix modes exact bitwise
    // operations. Without it (vector devices) mask shapes are marked for a multiplying blend,
    // which ecrit_dessin puts into SVG and PDF files (the same as AND on white, black and the
    // pure colours; close elsewhere), and XOR is drawn as copy.
    canevas_qt(QPainter& peintre, int largeur, int hauteur, QImage* image = nullptr);

    int largeur() const override { return largeur_; }
    int hauteur() const override { return hauteur_; }
    void remplit_rectangle(const rectangle_pixel& r) override;
    void rectangle(const rectangle_pixel& r) override;
    void ellipse(const rectangle_pixel& boite) override;
    void polygone(const std::vector<point_pixel>& sommets) override;
    void ecrit_texte(int x, int y, std::string_view texte) override;
    void ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                               alignement_horizontal horizontal) override;
    int largeur_texte(std::string_view texte) override;
    int hauteur_texte(std::string_view texte) override;
    std::optional<couleur> lit_pixel(int x, int y) override;

  protected:
    void segment(point_pixel de, point_pixel a) override;

  private:
    // Sets the painter's pen, brush, composition and antialiasing for a shape; returns the
    // offset that puts an odd-width outline on pixel centres.
    double prepare(bool avec_trait, bool avec_fond);
    // Paints a closed shape, given relative to `origine`, with the pen and brush that
    // prepare() set; `cle` names the shape (kind and relative size or vertices).
    void forme(const QPainterPath& chemin, point_pixel origine, std::vector<int> cle);
    // Draws one line of text with its top-left corner at (x, y) before turning by `angle`
    // around (ox, oy).
    void texte_place(double ox, double oy, double dx, double dy, const QString& texte,
                     const QFont& f, int angle);

    QPainter& peintre_;
    int largeur_;
    int hauteur_;
    QImage* image_;
    // Paints the shape as prepare() set it up: interior and outline apart when a bitwise
    // mode would otherwise combine them.
    void peint_forme(QPainter& p, const QPainterPath& chemin, const std::vector<int>& cle, bool separe);
    // Interiors without their outline, by shape and pen (the mask mode's painting).
    std::map<std::vector<int>, QPainterPath> interieurs_;
    // On raster images, each shape drawn with the same pen and brush is painted once into a
    // small image and then stamped: thousands of group symbols repeat a few shapes.
    struct tampon_forme {
        QImage image;
        QPoint coin; // the image's top-left corner relative to the shape's origin
        QPainter::CompositionMode mode;
    };
    std::map<std::vector<int>, tampon_forme> tampons_;
};

} // namespace ondavia
