// Fonts of the plot canvas as Qt fonts, and text measurement with them.
#pragma once

#include "draw/text_metrics.hpp"

#include <QFont>

namespace ondavia {

// The Qt font of a canvas font: the face (Arial is drawn with Liberation Sans, which has its
// metrics), bold or not, sized in pixels so that a line of text is `hauteur` pixels high
// (ascent plus descent), whatever the device's resolution. Needs a QGuiApplication.
QFont police_qt(const police& p);

// Measures text with the Qt fonts, as canevas_qt draws it; lets a recording canvas report the
// same text sizes as an image would have.
class mesureur_qt final : public mesureur_texte {
  public:
    int largeur(const police& p, std::string_view texte) const override;
    int hauteur(const police& p, std::string_view texte) const override;
};

} // namespace ondavia
