// The current point of the plot canvas.
#include "draw/canvas.hpp"

namespace ondavia {

void canevas::deplace_vers(int x, int y) {
    courant_ = {x, y};
    deplacement(courant_);
}

void canevas::trace_vers(int x, int y) {
    const point_pixel de = courant_;
    courant_ = {x, y};
    segment(de, courant_);
}

} // namespace ondavia
