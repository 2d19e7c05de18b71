// The plot canvas over a QPainter.
#include "draw/qt/qt_canvas.hpp"

#include "draw/qt/vector_blend.hpp"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace ondavia {

namespace {
QColor qcouleur(couleur c) {
    return QColor(rouge(c), vert(c), bleu(c));
}

Qt::PenStyle qstyle(style_trait s) {
    switch (s) {
    case style_trait::tirets:
        return Qt::DashLine;
    case style_trait::points:
        return Qt::DotLine;
    case style_trait::tiret_point:
        return Qt::DashDotLine;
    case style_trait::tiret_point_point:
        return Qt::DashDotDotLine;
    case style_trait::plein:
        break;
    }
    return Qt::SolidLine;
}

QString qtexte(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
} // namespace

canevas_qt::canevas_qt(QPainter& peintre, int largeur, int hauteur, QImage* image)
    : peintre_(peintre), largeur_(largeur), hauteur_(hauteur), image_(image) {}

double canevas_qt::prepare(bool avec_trait, bool avec_fond) {
    const stylo& s = stylo_courant();
    const pinceau& p = pinceau_courant();
    const int largeur = std::max(1, s.largeur);
    QPen pen(Qt::NoPen);
    if (avec_trait) {
        pen = QPen(qcouleur(s.teinte));
        pen.setWidth(largeur);
        pen.setStyle(qstyle(s.style));
        // Round ends and joins, as the outlines of a Windows geometric pen.
        pen.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    QBrush brosse = avec_fond && !p.vide ? QBrush(qcouleur(p.teinte)) : QBrush(Qt::NoBrush);

    bool lisse = true;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (s.melange) {
    case mode_melange::masque:
        if (image_) {
            // Exact bitwise AND; raster operations ignore antialiasing, so it is left off.
            mode = QPainter::RasterOp_SourceAndDestination;
            lisse = false;
        } else {
            // The vector generators ignore composition modes: the shape is marked by an
            // alpha that no colour of a drawing has, and the file's writer turns the mark
            // into a multiplying blend (see vector_blend.hpp).
            if (avec_trait) {
                QColor trait = pen.color();
                trait.setAlpha(alpha_multiplication);
                pen.setColor(trait);
            }
            if (brosse.style() != Qt::NoBrush) {
                QColor fond = brosse.color();
                fond.setAlpha(alpha_multiplication);
                brosse = QBrush(fond);
            }
        }
        break;
    case mode_melange::ou_exclusif:
        // Drawn as copy in vector files: an XOR mark belongs to the screen.
        if (image_) {
            mode = QPainter::RasterOp_SourceXorDestination;
            lisse = false;
        }
        break;
    case mode_melange::copie:
        break;
    }
    // Only what changes is set: a vector file writes a new group with all its attributes
    // at every change of the painter's state, so that symbols alike share one.
    if (peintre_.pen() != pen) peintre_.setPen(pen);
    if (peintre_.brush() != brosse) peintre_.setBrush(brosse);
    if (peintre_.compositionMode() != mode) peintre_.setCompositionMode(mode);
    if (peintre_.testRenderHint(QPainter::Antialiasing) != lisse) peintre_.setRenderHint(QPainter::Antialiasing, lisse);
    return avec_trait && largeur % 2 == 1 ? 0.5 : 0.0;
}

void canevas_qt::remplit_rectangle(const rectangle_pixel& r) {
    peintre_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre_.fillRect(QRect(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut),
                      qcouleur(pinceau_courant().teinte));
}

void canevas_qt::rectangle(const rectangle_pixel& r) {
    const double o = prepare(true, true);
    const int l = r.droite - r.gauche, h = r.bas - r.haut;
    QPainterPath chemin;
    chemin.addRect(QRectF(o, o, l - 1, h - 1));
    forme(chemin, {r.gauche, r.haut}, {1, l, h});
}

void canevas_qt::ellipse(const rectangle_pixel& b) {
    const double o = prepare(true, true);
    const int l = b.droite - b.gauche, h = b.bas - b.haut;
    QPainterPath chemin;
    chemin.addEllipse(QRectF(o, o, l - 1, h - 1));
    forme(chemin, {b.gauche, b.haut}, {2, l, h});
}

void canevas_qt::polygone(const std::vector<point_pixel>& sommets) {
    if (sommets.size() < 2) return;
    const double o = prepare(true, true);
    const point_pixel origine = sommets.front();
    std::vector<int> cle{3};
    cle.reserve(1 + 2 * sommets.size());
    QPolygonF q;
    q.reserve(static_cast<qsizetype>(sommets.size()));
    for (const point_pixel& p : sommets) {
        q.append(QPointF(p.x - origine.x + o, p.y - origine.y + o));
        cle.push_back(p.x - origine.x);
        cle.push_back(p.y - origine.y);
    }
    QPainterPath chemin;
    chemin.addPolygon(q);
    chemin.closeSubpath();
    forme(chemin, origine, std::move(cle));
}

void canevas_qt::peint_forme(QPainter& p, const QPainterPath& chemin, const std::vector<int>& cle, bool separe) {
    if (separe) {
        // A bitwise operation (or a multiplying blend) applied twice to the same pixel would
        // combine the outline with the interior as well as with what lies below: the
        // interior is painted without the outline's pixels, then the outline. Symbols repeat
        // the same few shapes, so the interiors are kept by shape and pen.
        auto it = interieurs_.find(cle);
        if (it == interieurs_.end()) {
            if (interieurs_.size() > 256) interieurs_.clear();
            const QPainterPath contour = QPainterPathStroker(p.pen()).createStroke(chemin);
            it = interieurs_.emplace(cle, chemin.subtracted(contour)).first;
        }
        const QBrush fond = p.brush();
        p.fillPath(it->second, fond);
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(chemin);
}

void canevas_qt::forme(const QPainterPath& chemin, point_pixel origine, std::vector<int> cle) {
    const mode_melange m = stylo_courant().melange;
    const bool separe = m != mode_melange::copie && !pinceau_courant().vide &&
                        (image_ || m == mode_melange::masque);
    cle.push_back(std::max(1, stylo_courant().largeur));
    cle.push_back(static_cast<int>(stylo_courant().style));
    // Only small shapes repeat (group symbols); a frame or a TDS circle is painted directly.
    const QRectF etendue = chemin.controlPointRect();
    const bool tamponnable = image_ && m != mode_melange::ou_exclusif && etendue.width() <= 96 &&
                             etendue.height() <= 96 &&
                             peintre_.worldTransform().type() <= QTransform::TxTranslate;
    if (!tamponnable) {
        if (!image_ && !separe) {
            // A vector file writes a new group with all its attributes whenever the
            // painter's state changes: the shape is moved rather than the painter, so
            // symbols of one group share their attributes.
            peint_forme(peintre_, chemin.translated(origine.x, origine.y), cle, separe);
            return;
        }
        peintre_.translate(origine.x, origine.y);
        peint_forme(peintre_, chemin, cle, separe);
        peintre_.translate(-origine.x, -origine.y);
        return;
    }
    // The stamp of this shape, pen and brush: painted once on a blank that the final
    // operation leaves unchanged (transparent for copy, white for the AND of the mask mode),
    // then put at each origin. Origins are whole pixels, so the pixels are those of a
    // direct painting.
    std::vector<int> cle_tampon = cle;
    cle_tampon.push_back(static_cast<int>(m));
    cle_tampon.push_back(static_cast<int>(peintre_.pen().color().rgba()));
    cle_tampon.push_back(peintre_.brush().style() == Qt::NoBrush ? -1 : 0);
    cle_tampon.push_back(static_cast<int>(peintre_.brush().color().rgba()));
    auto it = tampons_.find(cle_tampon);
    if (it == tampons_.end()) {
        if (tampons_.size() > 512) tampons_.clear();
        const qreal marge = std::max(1, stylo_courant().largeur) + 2;
        const QRect zone = etendue.adjusted(-marge, -marge, marge, marge).toAlignedRect();
        const bool masque = m == mode_melange::masque;
        QImage image(zone.size(), masque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.fill(masque ? Qt::white : Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, peintre_.testRenderHint(QPainter::Antialiasing));
            p.setCompositionMode(peintre_.compositionMode());
            p.setPen(peintre_.pen());
            p.setBrush(peintre_.brush());
            p.translate(-zone.left(), -zone.top());
            peint_forme(p, chemin, cle, separe);
        }
        it = tampons_
                 .emplace(std::move(cle_tampon),
                          tampon_forme{std::move(image), zone.topLeft(),
                                       masque ? QPainter::RasterOp_SourceAndDestination
                                              : QPainter::CompositionMode_SourceOver})
                 .first;
    }
    peintre_.setCompositionMode(it->second.mode);
    peintre_.drawImage(QPoint(origine.x + it->second.coin.x(), origine.y + it->second.coin.y()), it->second.image);
    if (separe) peintre_.setBrush(Qt::NoBrush);
}

void canevas_qt::segment(point_pixel de, point_pixel a) {
    const double o = prepare(true, false);
    if (de == a) {
        // A dot as wide as the pen.
        const int l = std::max(1, stylo_courant().largeur);
        peintre_.setPen(Qt::NoPen);
        peintre_.setBrush(qcouleur(stylo_courant().teinte));
        if (l == 1)
            peintre_.fillRect(QRect(de.x, de.y, 1, 1), qcouleur(stylo_courant().teinte));
        else
            peintre_.drawEllipse(QPointF(de.x + o, de.y + o), l / 2.0, l / 2.0);
        return;
    }
    const QPointF p1(de.x + o, de.y + o), p2(a.x + o, a.y + o);
    if (image_ && peintre_.pen().capStyle() == Qt::RoundCap &&
        peintre_.pen().style() == Qt::SolidLine && peintre_.pen().color().alpha() == 255 &&
        peintre_.compositionMode() == QPainter::CompositionMode_SourceOver &&
        peintre_.worldTransform().type() <= QTransform::TxTranslate) {
        // Qt rasterizes a wide line with flat ends on a fast path, but with round ends
        // through its general stroker, which costs about a millisecond for a long segment
        // at export sizes (a Schoeller diagram at 200 % spent 0.1 s there). An opaque line
        // is the same drawn with flat ends and the disc of each round end added.
        QPen plat = peintre_.pen();
        plat.setCapStyle(Qt::FlatCap);
        peintre_.setPen(plat);
        peintre_.drawLine(p1, p2);
        const qreal rayon = plat.widthF() / 2.0;
        peintre_.setPen(Qt::NoPen);
        peintre_.setBrush(plat.color());
        peintre_.drawEllipse(p1, rayon, rayon);
        peintre_.drawEllipse(p2, rayon, rayon);
        return;
    }
    peintre_.drawLine(p1, p2);
}

void canevas_qt::texte_place(double ox, double oy, double dx, double dy, const QString& texte,
                             const QFont& f, int angle) {
    const QFontMetricsF m(f);
    const QRectF boite(dx, dy, m.horizontalAdvance(texte), m.height());
    peintre_.save();
    peintre_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre_.setRenderHint(QPainter::Antialiasing, true);
    peintre_.setRenderHint(QPainter::TextAntialiasing, true);
    peintre_.translate(ox, oy);
    if (angle != 0) peintre_.rotate(-angle / 10.0);
    if (!pinceau_courant().vide) peintre_.fillRect(boite, qcouleur(pinceau_courant().teinte));
    peintre_.setFont(f);
    peintre_.setPen(qcouleur(police_courante().teinte));
    peintre_.drawText(QPointF(boite.left(), boite.top() + m.ascent()), texte);
    peintre_.restore();
}

void canevas_qt::ecrit_texte(int x, int y, std::string_view texte) {
    if (texte.empty()) return;
    const QFont f = police_qt(police_courante());
    const QFontMetricsF m(f);
    const QString q = qtexte(texte);
    const double w = m.horizontalAdvance(q);
    double dx = 0, dy = 0;
    switch (alignement().horizontal) {
    case alignement_horizontal::centre:
        dx = -w / 2;
        break;
    case alignement_horizontal::droite:
        dx = -w;
        break;
    case alignement_horizontal::gauche:
        break;
    }
    switch (alignement().vertical) {
    case alignement_vertical::ligne_de_base:
        dy = -m.ascent();
        break;
    case alignement_vertical::bas:
        dy = -m.height();
        break;
    case alignement_vertical::haut:
        break;
    }
    texte_place(x, y, dx, dy, q, f, police_courante().angle);
}

void canevas_qt::ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                                       alignement_horizontal horizontal) {
    if (texte.empty()) return;
    const QFont f = police_qt(police_courante());
    const QString q = qtexte(texte);
    const double w = QFontMetricsF(f).horizontalAdvance(q);
    double x = r.gauche;
    if (horizontal == alignement_horizontal::centre) x = (r.gauche + r.droite - w) / 2;
    if (horizontal == alignement_horizontal::droite) x = r.droite - w;
    texte_place(0, 0, x, r.haut, q, f, 0);
}

int canevas_qt::largeur_texte(std::string_view texte) {
    return mesureur_qt().largeur(police_courante(), texte);
}

int canevas_qt::hauteur_texte(std::string_view texte) {
    return mesureur_qt().hauteur(police_courante(), texte);
}

std::optional<couleur> canevas_qt::lit_pixel(int x, int y) {
    if (!image_ || !image_->valid(x, y)) return std::nullopt;
    const QRgb p = image_->pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

} // namespace ondavia
