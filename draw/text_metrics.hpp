// Text measurement for canvases that have no font engine of their own (the recording canvas).
#pragma once

#include "draw/canvas.hpp"

#include <string_view>

namespace ondavia {

class mesureur_texte {
  public:
    virtual ~mesureur_texte() = default;
    // Size of one line of text in the font, in pixels (unturned).
    virtual int largeur(const police& p, std::string_view texte) const = 0;
    virtual int hauteur(const police& p, std::string_view texte) const = 0;
};

// Measures with the advance widths of Liberation Sans (Arial's metrics) for every face: the
// line height is the font height, the width the sum of the characters' advances. Close to
// what a font engine gives for Arial; exact enough for layout in tests and recordings.
class mesureur_approche final : public mesureur_texte {
  public:
    int largeur(const police& p, std::string_view texte) const override;
    int hauteur(const police& p, std::string_view texte) const override;
};

} // namespace ondavia
