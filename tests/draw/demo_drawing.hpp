// A drawing that uses every part of the framework (every symbol shape, crossed and tilted
// symbols, mask mode overlaps, labels at angles, a legend, titles, line styles, a gradient),
// for the image tests and for looking at the output.
#pragma once

#include "draw/canvas.hpp"

namespace ondavia::test {

void dessin_demonstration(canevas& c);

} // namespace ondavia::test
