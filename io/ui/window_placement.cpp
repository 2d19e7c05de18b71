// Windows on small screens: sizes held within the screen's available area.
#include "io/ui/window_placement.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ondavia {

namespace {

// The frame that the desktop adds around a window that has not been shown yet: a title bar
// and a thin border.
constexpr int cadre_horizontal = 2 * 4;
constexpr int cadre_vertical = 32 + 4;

const QScreen* ecran_de(const QWidget& fenetre) {
    if (const QScreen* e = fenetre.screen()) return e;
    return QGuiApplication::primaryScreen();
}

// Width and height of the frame around the client area.
QSize cadre(const QWidget& fenetre) {
    const QRect dehors = fenetre.frameGeometry();
    const QRect dedans = fenetre.geometry();
    if (fenetre.isVisible() && dehors != dedans)
        return {dehors.width() - dedans.width(), dehors.height() - dedans.height()};
    return {cadre_horizontal, cadre_vertical};
}

} // namespace

QSize taille_cliente_maximale(const QWidget& fenetre) {
    const QScreen* ecran = ecran_de(fenetre);
    if (!ecran) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize zone = ecran->availableGeometry().size();
    const QSize bord = cadre(fenetre);
    return {std::max(1, zone.width() - bord.width()), std::max(1, zone.height() - bord.height())};
}

void place_dans_l_ecran(QWidget& fenetre, QSize voulue, bool centre) {
    const QScreen* ecran = ecran_de(fenetre);
    const QSize taille = voulue.boundedTo(taille_cliente_maximale(fenetre)).expandedTo(fenetre.minimumSize());
    fenetre.resize(taille);
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    const QSize bord = cadre(fenetre);
    const QSize exterieure = fenetre.size() + bord;
    QPoint coin = centre ? zone.center() - QPoint(exterieure.width() / 2, exterieure.height() / 2)
                         : fenetre.frameGeometry().topLeft();
    coin.setX(std::clamp(coin.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - exterieure.width())));
    coin.setY(std::clamp(coin.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - exterieure.height())));
    fenetre.move(coin);
}

zone_defilante::zone_defilante(QWidget* contenu, QWidget* parent, bool verticale_seulement)
    : QScrollArea(parent), verticale_seulement_(verticale_seulement) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(contenu);
    if (verticale_seulement_) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        suit_le_contenu();
    }
}

int zone_defilante::largeur_barre() const {
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
               ? 0
               : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void zone_defilante::suit_le_contenu() {
    if (widget()) setMinimumWidth(widget()->minimumSizeHint().width() + 2 * frameWidth() + largeur_barre());
}

bool zone_defilante::eventFilter(QObject* objet, QEvent* evenement) {
    // A layout request: the content showed, hid or changed a child (a caption in another
    // language, a panel opened).
    if (verticale_seulement_ && objet == widget() && evenement->type() == QEvent::LayoutRequest)
        suit_le_contenu();
    return QScrollArea::eventFilter(objet, evenement);
}

QSize zone_defilante::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    const QSize contenu = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return contenu + QSize(2 * frameWidth() + largeur_barre(), 2 * frameWidth());
}

} // namespace ondavia
