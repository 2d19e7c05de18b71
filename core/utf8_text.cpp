// UTF-8 helpers for cell text: character counts, upper-casing and encoding conversion.
#include "core/utf8_text.hpp"

#include <array>

namespace ondavia {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (undefined ones keep their value).
constexpr std::array<char32_t, 32> cp1252_haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Continuation bytes have the bit pattern 10xxxxxx, e.g. 0xA9 & 0xC0 = 0x80.
bool est_suite(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes are invalid.
std::size_t decode(std::string_view s, std::size_t i, char32_t& cp) {
    // The lead byte chooses the length and keeps its payload bits: 110xxxxx gives 2, 1110xxxx
    // gives 3, 11110xxx gives 4. Anything else is rejected, including a stray continuation byte.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid, so nothing is read past the end.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if (!est_suite(d)) return 0;
        // Each continuation byte adds six bits, e.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// Picks the shortest form by value: below 0x80 one byte, below 0x800 two, below 0x10000 three,
// otherwise four. For example, 0xE9 gives C3 A9.
void ajoute_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

// Counts every byte that is not a continuation byte, so "é" (C3 A9) counts 1, and a lead byte
// missing its continuation still counts 1.
std::size_t nombre_caracteres(std::string_view texte) {
    std::size_t n = 0;
    for (const char c : texte)
        if (!est_suite(static_cast<unsigned char>(c))) ++n;
    return n;
}

// Walks the same lead bytes as nombre_caracteres: rang 1 in "éa" returns 2, and any rang at or
// past the count returns the text size.
std::size_t octet_du_caractere(std::string_view texte, std::size_t rang) {
    std::size_t vus = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (est_suite(static_cast<unsigned char>(texte[i]))) continue;
        if (vus == rang) return i;
        ++vus;
    }
    return texte.size();
}

// Only ASCII a–z and code points 0xE0–0xFE other than 0xF7 move down by 0x20. 0xFF and letters
// beyond Latin-1 are left alone, and invalid bytes are copied one by one unchanged.
std::string majuscules(std::string_view texte) {
    std::string out;
    out.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        char32_t cp = 0;
        std::size_t n = decode(texte, i, cp);
        if (n == 0) {
            out.push_back(texte[i]);
            ++i;
            continue;
        }
        if (cp >= 'a' && cp <= 'z')
            cp -= 0x20;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
            cp -= 0x20;
        ajoute_utf8(out, cp);
        i += n;
    }
    return out;
}

// Any invalid sequence returns false at once. An empty or all-ASCII input also gives false,
// although it is valid.
bool est_utf8_non_ascii(std::string_view octets) {
    bool multi = false;
    for (std::size_t i = 0; i < octets.size();) {
        char32_t cp = 0;
        const std::size_t n = decode(octets, i, cp);
        if (n == 0) return false;
        if (n > 1) multi = true;
        i += n;
    }
    return multi;
}

std::string cp1252_vers_utf8(std::string_view octets) {
    std::string out;
    // The reserve adds one byte per 16 input bytes for the multi-byte output.
    out.reserve(octets.size() + octets.size() / 16);
    std::size_t i = 0;
    while (i < octets.size()) {
        // Runs of ASCII bytes are copied as they are.
        std::size_t j = i;
        while (j < octets.size() && static_cast<unsigned char>(octets[j]) < 0x80) ++j;
        out.append(octets.substr(i, j - i));
        if (j == octets.size()) break;
        const auto c = static_cast<unsigned char>(octets[j]);
        // Bytes 0xA0–0xFF are encoded as the code point of the same value, and only 0x80–0x9F go
        // through the table; byte 0xE9 becomes C3 A9.
        ajoute_utf8(out, c < 0xA0 ? cp1252_haut[c - 0x80] : c);
        i = j + 1;
    }
    return out;
}

// Maps back by value: code points 0xA0–0xFF become one byte each, and the others are searched in
// the table, where index k gives byte 0x80 + k. Invalid UTF-8 also fails, and `position` gets the
// byte offset where the failing character starts.
bool ajoute_cp1252(std::string& out, std::string_view texte, std::size_t* position) {
    for (std::size_t i = 0; i < texte.size();) {
        // Runs of ASCII characters are copied as they are.
        std::size_t j = i;
        while (j < texte.size() && static_cast<unsigned char>(texte[j]) < 0x80) ++j;
        out.append(texte.substr(i, j - i));
        i = j;
        if (i == texte.size()) break;
        char32_t cp = 0;
        const std::size_t n = decode(texte, i, cp);
        int octet = -1;
        if (n != 0) {
            if (cp >= 0xA0 && cp <= 0xFF) {
                octet = static_cast<int>(cp);
            } else {
                for (std::size_t k = 0; k < cp1252_haut.size(); ++k)
                    if (cp1252_haut[k] == cp) octet = static_cast<int>(0x80 + k);
            }
        }
        if (octet < 0) {
            if (position) *position = i;
            return false;
        }
        out.push_back(static_cast<char>(octet));
        i += n;
    }
    return true;
}

// On failure the partial output is dropped, so the caller gets the whole conversion or nothing.
std::optional<std::string> utf8_vers_cp1252(std::string_view texte, std::size_t* position) {
    std::string out;
    out.reserve(texte.size());
    if (!ajoute_cp1252(out, texte, position)) return std::nullopt;
    return out;
}

} // namespace ondavia
