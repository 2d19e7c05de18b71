// The mask mix mode in vector files. Qt's SVG and PDF generators ignore composition modes, so
// the Qt canvas marks the shapes drawn in mask mode with an alpha of 254/255, which no colour
// of a drawing has, and these functions turn the marks into a multiplying blend in the
// generated file: mix-blend-mode:multiply in SVG, /BM /Multiply in PDF. Multiplication gives
// what AND gives on white, black and the pure colours, and the nearest look elsewhere.
#pragma once

#include <string>

namespace ondavia {

// The alpha of the mark.
inline constexpr int alpha_multiplication = 254;

// Replaces every marked group of an SVG document by an opaque multiplying group.
void applique_multiplication_svg(std::string& svg);

// Replaces every marked graphics state of a PDF file (as QPdfWriter writes it, uncompressed)
// by an opaque multiplying one, keeping every object at its byte offset.
void applique_multiplication_pdf(std::string& pdf);

} // namespace ondavia
