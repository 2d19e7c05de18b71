// Blank images of export size. An image of 3000 × 3000 pixels is 36 MB of fresh memory, and
// on a virtual machine touching it page by page costs more than drawing a whole diagram on
// it: such images are taken in blocks the kernel can map as huge pages.
#pragma once

#include <QImage>

namespace ondavia {

// A blank (uninitialised) image of the size and format; null when the memory is lacking.
QImage image_vierge(int largeur, int hauteur, QImage::Format format);

} // namespace ondavia
