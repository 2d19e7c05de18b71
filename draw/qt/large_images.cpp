// Blank images of export size, in memory the kernel may map as huge pages.
#include "draw/qt/large_images.hpp"

#include <cstdint>
#include <cstdlib>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ondavia {

namespace {
// Below this, an image is taken as Qt takes it (a few pages are no cost).
constexpr std::size_t seuil_octets = std::size_t{8} << 20;
// The size of a huge page on x86-64 and of the common arm64 configuration.
constexpr std::size_t bloc_octets = std::size_t{2} << 20;
} // namespace

QImage image_vierge(int largeur, int hauteur, QImage::Format format) {
    if (largeur <= 0 || hauteur <= 0) return {};
    const int profondeur = QImage::toPixelFormat(format).bitsPerPixel();
    const std::size_t ligne = (static_cast<std::size_t>(largeur) * profondeur + 31) / 32 * 4;
    const std::size_t octets = ligne * static_cast<std::size_t>(hauteur);
    if (octets < seuil_octets || ligne > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QImage(largeur, hauteur, format);
    const std::size_t arrondi = (octets + bloc_octets - 1) / bloc_octets * bloc_octets;
    void* memoire = std::aligned_alloc(bloc_octets, arrondi);
    if (!memoire) return QImage(largeur, hauteur, format);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: without huge pages the memory is the same, mapped page by page.
    madvise(memoire, arrondi, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(memoire), largeur, hauteur, static_cast<qsizetype>(ligne),
                  format, [](void* m) { std::free(m); }, memoire);
}

} // namespace ondavia
