// The screen image of a diagram in its scroll box.
#include "draw/ui/drawing_view_qt.hpp"

#include "core/questions.hpp"
#include "draw/ui/shared_size.hpp"
#include "draw/units.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace ondavia {

image_dessin::image_dessin(QWidget* parent) : QWidget(parent) {
    // Mouse tracking makes move events, and so souris_deplacee, arrive even with no button held.
    setMouseTracking(true);
    // The paint event covers the widget with the image, and definit_image keeps the widget exactly
    // the image's size, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void image_dessin::definit_image(QImage image) {
    image_ = std::move(image);
    // With the widget fixed at the image's size, one widget pixel is one image pixel, so the mouse
    // positions the signals carry are image pixels and the scroll area takes its scroll range from
    // this size.
    setFixedSize(image_.size());
    update();
}

void image_dessin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void image_dessin::mousePressEvent(QMouseEvent* e) { emit souris_enfoncee(e); }
void image_dessin::mouseMoveEvent(QMouseEvent* e) { emit souris_deplacee(e); }
void image_dessin::mouseReleaseEvent(QMouseEvent* e) { emit souris_lachee(e); }

vue_dessin::vue_dessin(QWidget* parent) : QScrollArea(parent) {
    // Not resizable, so the image keeps its fixed size; AlignCenter centres it when the viewport
    // is larger.
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Mid);
    image_ = new image_dessin;
    setWidget(image_);
    // The panels are children of the viewport, not of the image, so they stay in place while the
    // image scrolls beneath them.
    panneau_etiquette_ = new QLabel(viewport());
    panneau_analyse_ = new QLabel(viewport());
    for (QLabel* l : {panneau_etiquette_, panneau_analyse_}) {
        l->setAutoFillBackground(true);
        l->setMargin(3);
        l->setFrameShape(QFrame::Box);
        // Transparent for the mouse so that presses and moves over a panel still reach the image
        // beneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
    QPalette jaune = panneau_etiquette_->palette();
    jaune.setColor(QPalette::Window, QColor(255, 255, 160));
    panneau_etiquette_->setPalette(jaune);
    QPalette blanc = panneau_analyse_->palette();
    blanc.setColor(QPalette::Window, QColor(255, 255, 225));
    panneau_analyse_->setPalette(blanc);
}

void vue_dessin::montre(QImage image) {
    // Read before the new image is set, because setFixedSize can change the scroll ranges and move
    // the bars; the values written back are clamped by the scroll bars to the new range.
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    image_->definit_image(std::move(image));
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
}

void vue_dessin::defile(int dx, int dy) {
    // Scroll bar values clamp to their range, so scrolling past an edge stops at it.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void vue_dessin::montre_panneau_analyse(const QString& texte) {
    panneau_analyse_->setText(texte);
    // Sized to its text first, because the placement below uses the panel's height.
    panneau_analyse_->adjustSize();
    // 300 pixels from the right edge and 40 from the bottom of the view.
    panneau_analyse_->move(std::max(0, viewport()->width() - 300),
                           std::max(0, viewport()->height() - 40 - panneau_analyse_->height()));
    panneau_analyse_->show();
    panneau_analyse_->raise();
}

void vue_dessin::wheelEvent(QWheelEvent* e) {
    // The image asks its window first (zoom by the wheel); unused wheel turns scroll.
    e->ignore();
    emit molette(e);
    // Only an event that no receiver of molette accepted reaches the scroll area's own scrolling.
    if (!e->isAccepted()) QScrollArea::wheelEvent(e);
}

bool traite_touche_dessin(const QKeyEvent& touche, vue_dessin& vue, const actions_clavier_dessin& actions) {
    // Alt matters only to the arrow keys; Escape, PageUp, PageDown and F4 act whatever modifiers
    // are held.
    const bool alt = touche.modifiers() & Qt::AltModifier;
    switch (touche.key()) {
    case Qt::Key_Escape: actions.ferme(); return true;
    case Qt::Key_PageUp: actions.zoom(false); return true;
    case Qt::Key_PageDown: actions.zoom(true); return true;
    case Qt::Key_F4: actions.redessine(); return true;
    // Without Alt an arrow key breaks out and returns false, leaving the key to the window's usual
    // handling.
    case Qt::Key_Left: if (alt) { vue.defile(-10, 0); return true; } break;
    case Qt::Key_Right: if (alt) { vue.defile(10, 0); return true; } break;
    case Qt::Key_Up: if (alt) { vue.defile(0, -10); return true; } break;
    case Qt::Key_Down: if (alt) { vue.defile(0, 10); return true; } break;
    default: break;
    }
    return false;
}

void installe_raccourcis_dessin(QWidget& fenetre, vue_dessin& vue, const actions_clavier_dessin& actions) {
    // Each shortcut is a child of fenetre and is destroyed with it; WindowShortcut makes it fire
    // whichever widget of that window has the focus.
    const auto raccourci = [&fenetre](QKeySequence touches, std::function<void()> action) {
        auto* s = new QShortcut(touches, &fenetre);
        s->setContext(Qt::WindowShortcut);
        QObject::connect(s, &QShortcut::activated, &fenetre, std::move(action));
    };
    // The scroll lambdas keep this pointer, so vue must outlive fenetre's shortcuts.
    vue_dessin* v = &vue;
    raccourci(QKeySequence(Qt::Key_Escape), actions.ferme);
    // The zoom function is copied into each lambda, so later changes to actions leave the
    // installed shortcuts as they are.
    raccourci(QKeySequence(Qt::Key_PageUp), [z = actions.zoom] { z(false); });
    raccourci(QKeySequence(Qt::Key_PageDown), [z = actions.zoom] { z(true); });
    raccourci(QKeySequence(Qt::Key_F4), actions.redessine);
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Left), [v] { v->defile(-10, 0); });
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Right), [v] { v->defile(10, 0); });
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Up), [v] { v->defile(0, -10); });
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Down), [v] { v->defile(0, 10); });
}

void montre_avis_nouveaux(const std::vector<std::string>& avis, std::vector<std::string>& deja_montres) {
    // The new list is recorded before the empty check, so an empty pass resets the memory: {a}
    // shown, then {}, then {a} again shows it a second time.
    if (avis == deja_montres) return;
    deja_montres = avis;
    if (avis.empty()) return;
    std::string texte;
    // Notices are joined with one blank line between them: {"A", "B"} gives "A\n\nB".
    for (const std::string& a : avis) texte += (texte.empty() ? "" : "\n\n") + a;
    questions_courantes().information(texte);
}

void glissement_vue::commence(const QMouseEvent& e) {
    if (e.button() != Qt::LeftButton) return;
    actif_ = true;
    // Screen coordinates, because scrolling moves the image under the mouse and widget coordinates
    // would shift with every step.
    dernier_ = e.globalPosition().toPoint();
}

bool glissement_vue::deplace(const QMouseEvent& e, vue_dessin& vue, int largeur_dessin) {
    // A move with the left button released scrolls nothing but leaves the drag active until
    // arrete.
    if (!actif_ || !(e.buttons() & Qt::LeftButton)) return false;
    const QPoint global = e.globalPosition().toPoint();
    const QPoint delta = global - dernier_;
    // Updated before the null check so that each event measures from the one before it.
    dernier_ = global;
    if (delta.isNull()) return false;
    vue.defile(pas_defilement(delta.x(), largeur_dessin), pas_defilement(delta.y(), largeur_dessin));
    return true;
}

taille_dessin taille_initiale_ecran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return taille_initiale(ecran ? ecran->geometry().height() : 1000);
}

taille_dessin& taille_partagee_prete() {
    taille_dessin& t = taille_partagee();
    // A size with either side zero or negative is replaced in the shared size itself, so later
    // callers receive the starting size too.
    if (t.largeur <= 0 || t.hauteur <= 0) t = taille_initiale_ecran();
    return t;
}

std::optional<bool> zoom_de_molette(QWheelEvent& e, bool zoom_molette) {
    if (!zoom_molette) return std::nullopt;
    const int pas = e.angleDelta().y();
    // A purely horizontal wheel movement has y equal to 0 and is left unaccepted, so the view can
    // still scroll sideways.
    if (pas == 0) return std::nullopt;
    e.accept();
    // A negative y is the wheel turned down: true, a smaller drawing.
    return pas < 0;
}

std::optional<couleur> peint_marque_lot(image_dessin& vue, int x, int y, int largeur_dessin) {
    QImage& image = vue.image();
    if (image.isNull()) return std::nullopt;
    // 10 drawing units converted against the width, with at least 1 pixel so that a tiny drawing
    // still gets a dot.
    const int r = std::max(1, vers_pixels(10, largeur_dessin));
    {
        // The painter lives in its own block so that it ends before update and the pixel read.
        QPainter peintre(&image);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(2, 1, 255));
        peintre.drawEllipse(QPoint(x, y), r, r);
    }
    vue.update();
    // The colour is read at (x, y), the disc's centre; when that point is outside the image the
    // result is none, even though part of the disc may have been painted.
    return couleur_du_pixel(image, x, y);
}

std::optional<couleur> couleur_du_pixel(const QImage& image, int x, int y) {
    // QImage::pixel expects a point inside the image, hence the check first.
    if (!image.rect().contains(x, y)) return std::nullopt;
    // The alpha channel is dropped.
    const QRgb lu = image.pixel(x, y);
    return rgb(qRed(lu), qGreen(lu), qBlue(lu));
}

} // namespace ondavia
