// Reading and writing the program's text files: Windows-1252 (or UTF-8) on disk, UTF-8 in
// memory, CR LF line ends, atomic replacement of the target.
#include "core/text_file.hpp"

#include "core/utf8_text.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// The UTF-8 bytes of the path are copied one by one into a std::string, whatever character type
// u8string returns, for use in messages and file names.
std::string texte_chemin(const fs::path& chemin) {
    const auto u8 = chemin.u8string();
    return std::string(u8.begin(), u8.end());
}

namespace {

// UTF-16 text (little or big endian) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16_vers_utf8(std::string_view octets, bool petit_boutiste) {
    std::string r;
    r.reserve(octets.size());
    // A unit is built from bytes i and i + 1 in the given byte order. Little-endian bytes 0x41
    // 0x00 give 0x0041.
    const auto unite = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(octets[i]);
        const auto b = static_cast<unsigned char>(octets[i + 1]);
        return static_cast<char32_t>(petit_boutiste ? a | (b << 8) : (a << 8) | b);
    };
    // A code point becomes 1, 2, 3 or 4 UTF-8 bytes according to its range. For example, U+00E9
    // gives 0xC3 0xA9.
    const auto ajoute = [&r](char32_t c) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xF0 | (c >> 18));
            r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    // Only whole two-byte units are read.
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
        char32_t c = unite(i);
        // A high surrogate followed by a low one forms one code point. D83D then DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra i += 2 skips the low unit. A high
        // surrogate with no unit after it falls to the next test and becomes U+FFFD.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < octets.size()) {
            const char32_t bas = unite(i + 2);
            if (bas >= 0xDC00 && bas < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (bas - 0xDC00);
                i += 2;
            } else {
                // The unit that follows is not consumed here, so the next pass reads it on its
                // own.
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        ajoute(c);
    }
    return r;
}

// UTF-16 without its mark: text where most bytes of one parity are zero over its first
// hundred characters and almost none of the other (a table of Latin text; text in
// Windows-1252 or UTF-8 holds no zero byte).
int utf16_sans_marque(std::string_view octets) {
    // At most the first 200 bytes are checked, an even count, which is 100 units. Fewer than 4
    // bytes is too little to judge.
    const std::size_t n = std::min<std::size_t>(octets.size() & ~std::size_t{1}, 200);
    if (n < 4) return 0;
    std::size_t pairs = 0, impairs = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        pairs += octets[i] == '\0';
        impairs += octets[i + 1] == '\0';
    }
    const std::size_t moitie = n / 2;
    // With n = 200 there are 100 pairs. Little endian needs at least 60 zero odd bytes and fewer
    // than 10 zero even bytes. ASCII 'A' is stored as 0x41 0x00, with the zero at the odd
    // position.
    if (impairs * 10 >= moitie * 6 && pairs * 10 < moitie) return 1; // little endian
    if (pairs * 10 >= moitie * 6 && impairs * 10 < moitie) return 2; // big endian
    return 0;
}

} // namespace

// The order of the tests matters. The UTF-16 marks come first, then unmarked UTF-16, because
// UTF-16 text holds zero bytes that the UTF-8 and Windows-1252 paths would pass through. For
// UTF-16 input, *etait_utf8 is set to true.
std::string decode_octets(std::string_view octets, bool* etait_utf8) {
    // UTF-16, with or without its mark (some laboratory programs export it).
    if (octets.size() >= 2 && (octets.substr(0, 2) == "\xFF\xFE" || octets.substr(0, 2) == "\xFE\xFF")) {
        if (etait_utf8) *etait_utf8 = true;
        // The mark FF FE means little endian, and the two mark bytes are not decoded.
        return utf16_vers_utf8(octets.substr(2), octets[0] == '\xFF');
    }
    if (const int sorte = utf16_sans_marque(octets)) {
        if (etait_utf8) *etait_utf8 = true;
        return utf16_vers_utf8(octets, sorte == 1);
    }
    bool utf8 = false;
    // After a UTF-8 mark, text that is all ASCII is also taken as UTF-8. Without the mark,
    // est_utf8_non_ascii alone decides, and anything else is converted from Windows-1252.
    if (octets.size() >= 3 && octets.substr(0, 3) == "\xEF\xBB\xBF") {
        octets.remove_prefix(3);
        // After the mark, bytes that are not valid UTF-8 (a damaged file) are read as
        // Windows-1252, so that every line is valid UTF-8 text.
        utf8 = est_utf8_non_ascii(octets) ||
               std::all_of(octets.begin(), octets.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    } else {
        utf8 = est_utf8_non_ascii(octets);
    }
    if (etait_utf8) *etait_utf8 = utf8;
    return utf8 ? std::string(octets) : cp1252_vers_utf8(octets);
}

// CR LF, a lone CR and a lone LF each end one line. "a\r\nb\n" gives "a" and "b", "a\n\nb" gives
// "a", "" and "b", and a final line without an end is kept. The views point into `texte`, which
// must outlive them.
std::vector<std::string_view> vues_lignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != '\n' && c != '\r') continue;
        lignes.push_back(texte.substr(debut, i - debut));
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.push_back(texte.substr(debut));
    return lignes;
}

// The lines are copied, so they outlive the text they were cut from.
std::vector<std::string> decoupe_lignes(std::string_view texte) {
    const auto vues = vues_lignes(texte);
    return std::vector<std::string>(vues.begin(), vues.end());
}

// A folder is tested first so that it gets its own message. If the test fails, ec is left aside
// and the open below reports the failure.
resultat<std::string> lit_texte_decode(const fs::path& chemin, bool* etait_utf8) {
    std::error_code ec;
    if (fs::is_directory(chemin, ec))
        return resultat<std::string>::echec("<" + texte_chemin(chemin) + "> est un dossier, pas un fichier");
    // The file is opened at its end so that tellg gives its size; seekg(0) then rewinds it for the
    // single read.
    std::ifstream in(chemin, std::ios::binary | std::ios::ate);
    if (!in) return resultat<std::string>::echec("Le fichier <" + texte_chemin(chemin) + "> ne peut pas être lu");
    const auto taille = in.tellg();
    if (taille < 0)
        return resultat<std::string>::echec("Le fichier <" + texte_chemin(chemin) + "> ne peut pas être lu");
    std::string octets(taille > 0 ? static_cast<std::size_t>(taille) : 0, '\0');
    in.seekg(0);
    in.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    // A read shorter than the size counts as a failure, not as a shorter file.
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(octets.size()))
        return resultat<std::string>::echec("Erreur de lecture du fichier <" + texte_chemin(chemin) + ">");
    return decode_octets(octets, etait_utf8);
}

// etait_utf8 is kept with the lines, alongside the encoding that was read.
resultat<fichier_texte> lit_lignes_texte(const fs::path& chemin) {
    fichier_texte f;
    auto texte = lit_texte_decode(chemin, &f.etait_utf8);
    if (!texte) return resultat<fichier_texte>::echec(texte.message());
    f.lignes = decoupe_lignes(*texte);
    return f;
}

// The bytes go to a hidden temporary file in the target's folder, and only the rename touches the
// target, so a failed write leaves the previous file whole. The counter makes each name unique
// within the process; the first temporary for "data.txt" is ".data.txt.~0~tmp".
statut ecrit_octets_atomique(const fs::path& chemin, std::string_view octets) {
    static std::atomic<unsigned> compteur{0};
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    const fs::path temporaire =
        dossier / ("." + texte_chemin(chemin.filename()) + ".~" +
                   std::to_string(compteur++) + "~tmp");
    {
        // The stream is closed when this block ends, before the rename.
        std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
        if (!out)
            return statut::echec("Le fichier <" + texte_chemin(chemin) +
                                 "> ne peut pas être écrit (dossier protégé ou absent)");
        out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        out.flush();
        // On failure the partial temporary file is removed, and an error from the removal is
        // ignored.
        if (!out) {
            out.close();
            std::error_code ignore;
            fs::remove(temporaire, ignore);
            return statut::echec("Écriture incomplète du fichier <" + texte_chemin(chemin) +
                                 "> (disque plein ?) ; le fichier précédent est conservé");
        }
    }
    std::error_code ec;
    fs::rename(temporaire, chemin, ec);
    // If the rename fails, the temporary file is removed so that no hidden file is left behind.
    if (ec) {
        std::error_code ignore;
        fs::remove(temporaire, ignore);
        return statut::echec("Le fichier <" + texte_chemin(chemin) +
                             "> ne peut pas être remplacé : " + ec.message());
    }
    return statut::succes();
}

statut ecrit_lignes_texte(const fs::path& chemin, const std::vector<std::string>& lignes) {
    std::size_t taille = 0;
    // Each line takes its bytes plus 2 for CR LF.
    for (const auto& l : lignes) taille += l.size() + 2;
    std::string octets;
    octets.reserve(taille);
    bool cp1252 = true;
    for (const auto& l : lignes) {
        // Windows-1252 is tried first. The first line it cannot encode stops the loop, and
        // everything is redone in UTF-8, so one file never mixes the two encodings.
        if (!ajoute_cp1252(octets, l)) {
            cp1252 = false;
            break;
        }
        octets += "\r\n";
    }
    if (!cp1252) {
        // A character that Windows-1252 cannot hold: the whole file is written in UTF-8.
        octets.clear();
        for (const auto& l : lignes) {
            octets += l;
            octets += "\r\n";
        }
    }
    return ecrit_octets_atomique(chemin, octets);
}

} // namespace ondavia
