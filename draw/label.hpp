// Labels: one line of text written beside a point, on a white or transparent background.
#pragma once

#include "draw/canvas.hpp"

#include <string_view>

namespace ondavia {

// Writes `texte` (UTF-8) with its top-left corner at the pixel (x, y). The angle is in
// tenths of a degree counter-clockwise; any angle but 0 writes through a turned font of the
// current face, as high as the text height of the label's first character, bold when the
// current font is bold. Opaque: on a white background; otherwise transparent. The brush,
// the pen's mix mode, the font (except its colour, which stays the given one) and the text
// alignment are as before afterwards. An empty text draws nothing.
void dessine_etiquette(canevas& c, int x, int y, std::string_view texte, mode_melange melange,
                       bool opaque, couleur teinte, int angle);

// The first character of a UTF-8 text (one code point, all its bytes); empty for "".
std::string_view premier_caractere(std::string_view texte);

} // namespace ondavia
