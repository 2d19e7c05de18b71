// Approximate text measurement with Arial-compatible advance widths.
#include "draw/text_metrics.hpp"

#include <cmath>

namespace ondavia {

namespace {
// Advance widths of the printable ASCII characters (32..126) in a 2048-unit em.
constexpr int avances[95] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
// Ascent plus descent of the face in the same em: a line of height h has an em of
// h × 2048 / 2355 pixels.
constexpr int hauteur_ligne_em = 2355;
} // namespace

int mesureur_approche::largeur(const police& p, std::string_view texte) const {
    long long somme = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c >= 0x80 && (c & 0xC0) == 0x80) continue; // continuation byte of a character
        somme += (c >= 32 && c < 127) ? avances[c - 32] : 1139;
    }
    const double em = p.hauteur * 2048.0 / hauteur_ligne_em;
    const double gras = p.gras ? 1.07 : 1.0;
    return static_cast<int>(std::lround(somme * em / 2048.0 * gras));
}

int mesureur_approche::hauteur(const police& p, std::string_view texte) const {
    (void)texte;
    return p.hauteur;
}

} // namespace ondavia
