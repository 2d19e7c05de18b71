// UTF-8 helpers for cell text: character counts, upper-casing and encoding conversion.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// Number of characters (code points) in a UTF-8 text; stray bytes count one each.
std::size_t nombre_caracteres(std::string_view texte);

// Byte offset of the character at index `rang` (0-based); texte.size() past the end.
std::size_t octet_du_caractere(std::string_view texte, std::size_t rang);

// Upper-cases ASCII letters and the accented Latin-1 letters (é -> É), leaves the rest.
std::string majuscules(std::string_view texte);

// True when the bytes form valid UTF-8 and hold at least one multi-byte character.
bool est_utf8_non_ascii(std::string_view octets);

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves undefined map to
// the C1 control characters of the same value, so they survive a round trip.
std::string cp1252_vers_utf8(std::string_view octets);

// UTF-8 to Windows-1252. Returns nothing when a character has no place in that code page
// (the caller then keeps UTF-8); `position` receives the byte offset of the first such one.
std::optional<std::string> utf8_vers_cp1252(std::string_view texte, std::size_t* position = nullptr);

// Appends `texte` converted to Windows-1252 to `out`; false (with `out` partly written) when
// a character has no place in that code page.
bool ajoute_cp1252(std::string& out, std::string_view texte, std::size_t* position = nullptr);

} // namespace ondavia
