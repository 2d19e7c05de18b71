// Drawings as images: on screen (a raster image) and in files whose extension chooses the
// format (PNG, BMP, JPEG at quality 100, SVG, PDF).
#pragma once

#include "core/result.hpp"
#include "draw/canvas.hpp"

#include <QImage>

#include <filesystem>
#include <functional>

namespace ondavia {

// A drawing operation: paints a whole drawing on the canvas it is given (a diagram's
// traite_canvas with its mode and settings bound).
using operation_dessin = std::function<void(canevas&)>;

// The drawing as a raster image of largeur × hauteur pixels at 96 pixels per inch, on a white
// surface. A null image when the size is not positive or the memory cannot be had.
QImage dessine_image(int largeur, int hauteur, const operation_dessin& dessin);

// What a file's surface holds before the drawing: white (every diagram), or nothing, for
// images laid over other material (the Stiff polygons of a map). BMP and JPEG have no
// transparency and stay white; EMF and WMF never paint a background.
enum class fond_dessin { blanc, transparent };

// Draws into a file of largeur × hauteur pixels; the format follows the file name's
// extension (.png, .bmp, .jpg/.jpeg, .svg, .pdf, and .emf/.wmf through the GDI record writers;
// case ignored). ".json" writes the drawing's calls as the recording canvas saw them, text
// measured with the Qt fonts. The file is written beside the target and renamed over it, so a
// failure leaves a previous file as it was. Errors name the file: an unknown extension, a size
// that is not positive (or a WMF beyond 16-bit coordinates), an encoder failure, or an
// unwritable folder.
statut ecrit_dessin(const std::filesystem::path& chemin, int largeur, int hauteur,
                    const operation_dessin& dessin, fond_dessin fond = fond_dessin::blanc);

} // namespace ondavia
