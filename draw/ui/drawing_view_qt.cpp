// The screen image of a diagram in its scroll box.
#include "draw/ui/drawing_view_qt.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace ondavia {

image_dessin::image_dessin(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void image_dessin::definit_image(QImage image) {
    image_ = std::move(image);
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
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Mid);
    image_ = new image_dessin;
    setWidget(image_);
    panneau_etiquette_ = new QLabel(viewport());
    panneau_analyse_ = new QLabel(viewport());
    for (QLabel* l : {panneau_etiquette_, panneau_analyse_}) {
        l->setAutoFillBackground(true);
        l->setMargin(3);
        l->setFrameShape(QFrame::Box);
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
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    image_->definit_image(std::move(image));
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
}

void vue_dessin::defile(int dx, int dy) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void vue_dessin::montre_panneau_analyse(const QString& texte) {
    panneau_analyse_->setText(texte);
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
    if (!e->isAccepted()) QScrollArea::wheelEvent(e);
}

bool traite_touche_dessin(const QKeyEvent& touche, vue_dessin& vue, const actions_clavier_dessin& actions) {
    const bool alt = touche.modifiers() & Qt::AltModifier;
    switch (touche.key()) {
    case Qt::Key_Escape: actions.ferme(); return true;
    case Qt::Key_PageUp: actions.zoom(false); return true;
    case Qt::Key_PageDown: actions.zoom(true); return true;
    case Qt::Key_F4: actions.redessine(); return true;
    case Qt::Key_Left: if (alt) { vue.defile(-10, 0); return true; } break;
    case Qt::Key_Right: if (alt) { vue.defile(10, 0); return true; } break;
    case Qt::Key_Up: if (alt) { vue.defile(0, -10); return true; } break;
    case Qt::Key_Down: if (alt) { vue.defile(0, 10); return true; } break;
    default: break;
    }
    return false;
}

} // namespace ondavia
