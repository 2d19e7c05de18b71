// Text conversions of the GDI record model.
#include "draw/gdi/gdi_records.hpp"

#include <algorithm>

namespace ondavia {

namespace {
// Length in bytes of the UTF-8 character that starts with `c` (1 for a stray byte).
std::size_t longueur_utf8(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

// The code point of the character at texte[i], of `n` bytes; U+FFFD for a broken sequence.
char32_t code_point(std::string_view texte, std::size_t i, std::size_t n) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    if (n == 1) return c < 0x80 ? c : U'\uFFFD';
    if (i + n > texte.size()) return U'\uFFFD';
    char32_t v = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char s = static_cast<unsigned char>(texte[i + k]);
        if ((s & 0xC0) != 0x80) return U'\uFFFD';
        v = v << 6 | (s & 0x3F);
    }
    return v;
}
} // namespace

char32_t caractere_suivant(std::string_view texte, std::size_t& i) {
    const std::size_t n =
        std::min(longueur_utf8(static_cast<unsigned char>(texte[i])), texte.size() - i);
    const char32_t c = code_point(texte, i, n);
    i += c == U'\uFFFD' && n > 1 ? 1 : n;
    return c;
}

std::u32string caracteres_utf8(std::string_view texte) {
    std::u32string r;
    for (std::size_t i = 0; i < texte.size();)
        r.push_back(caractere_suivant(texte, i));
    return r;
}

std::u16string en_utf16(const std::u32string& texte) {
    std::u16string r;
    r.reserve(texte.size());
    for (const char32_t c : texte) {
        if (c < 0x10000) {
            r.push_back(static_cast<char16_t>(c));
        } else {
            const char32_t v = c - 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return r;
}

} // namespace ondavia
