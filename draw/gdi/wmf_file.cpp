// Placeable Windows metafiles from GDI records.
#include "draw/gdi/wmf_file.hpp"

#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "draw/gdi/little_endian.hpp"

#include <algorithm>
#include <array>

namespace ondavia {

namespace {
// Record functions.
constexpr std::uint16_t meta_eof = 0x0000, meta_setbkmode = 0x0102, meta_setrop2 = 0x0104,
                        meta_selectobject = 0x012D, meta_settextalign = 0x012E,
                        meta_deleteobject = 0x01F0, meta_setbkcolor = 0x0201,
                        meta_settextcolor = 0x0209, meta_setwindoworg = 0x020B,
                        meta_setwindowext = 0x020C, meta_lineto = 0x0213, meta_moveto = 0x0214,
                        meta_createpenindirect = 0x02FA, meta_createfontindirect = 0x02FB,
                        meta_createbrushindirect = 0x02FC, meta_polygon = 0x0324,
                        meta_ellipse = 0x0418, meta_rectangle = 0x041B, meta_exttextout = 0x0A32;
constexpr std::uint32_t cle_placable = 0x9AC6CDD7;
constexpr std::uint8_t ansi_charset = 0, out_tt_precis = 4, proof_quality = 2;

// A coordinate held to the format's 16 bits.
int c16(int v) {
    // Out-of-range values saturate instead of wrapping: 40000 gives 32767 and −40000 gives −32768.
    return std::clamp(v, -32768, 32767);
}

// Windows-1252 byte of a character; "?" when the code page has none.
std::uint8_t octet_cp1252(char32_t c) {
    // Built on first use: entry b − 0x80 holds the code point cp1252_vers_utf8 gives for byte b,
    // so the lookup below runs the code page backwards by searching these 128 entries.
    static const std::array<char32_t, 128> haut = [] {
        std::array<char32_t, 128> t{};
        for (int b = 0x80; b < 0x100; ++b) {
            const std::string u = cp1252_vers_utf8(std::string(1, static_cast<char>(b)));
            t[static_cast<std::size_t>(b - 0x80)] = caracteres_utf8(u).front();
        }
        return t;
    }();
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    const auto it = std::find(haut.begin(), haut.end(), c);
    // When two bytes share a code point, std::find returns the lower byte.
    return it == haut.end() ? '?' : static_cast<std::uint8_t>(0x80 + (it - haut.begin()));
}

// ecrit writes the headers and then hands each record to std::visit, which calls the matching
// operator(); every record begins through debut, which also tracks the largest record size for the
// header.
class ecrivain_wmf {
  public:
    explicit ecrivain_wmf(const metafichier_gdi& m) : m_(m) {}

    // Order matters: the checksum in entete_placable reads bytes 0 to 19 of the buffer, and the
    // two zero fields of the standard header are patched only after the end-of-file record.
    std::string ecrit() {
        entete_placable();
        const std::size_t debut_entete = o_.taille();
        o_.u16(1);      // in memory
        o_.u16(9);      // header size in words
        o_.u16(0x0300); // version
        o_.u32(0);      // size in words, written at the end
        o_.u16(static_cast<std::uint32_t>(m_.objets_max));
        o_.u32(0); // largest record in words, written at the end
        o_.u16(0);
        // Logical units are the drawing's pixels.
        debut(meta_setwindoworg, 5);
        o_.i16(0);
        o_.i16(0);
        // Parameters are stored in reverse, so the extent gives height before width.
        debut(meta_setwindowext, 5);
        o_.i16(m_.hauteur);
        o_.i16(m_.largeur);
        for (const enregistrement_gdi& e : m_.enregistrements)
            std::visit(*this, e);
        debut(meta_eof, 3);
        // The standard header's size field sits 6 bytes in and the largest-record field 12 bytes
        // in; the size counts words from the standard header on, leaving out the 22-byte placeable
        // header.
        o_.u32_a(debut_entete + 6, static_cast<std::uint32_t>((o_.taille() - debut_entete) / 2));
        o_.u32_a(debut_entete + 12, plus_grand_);
        return std::move(o_.octets());
    }

    void operator()(const cree_stylo& c) {
        // 8 words: the 3-word record header, style, width, a zero height, and the two-word
        // COLORREF.
        debut(meta_createpenindirect, 8);
        o_.u16(static_cast<std::uint32_t>(c.stylo.style));
        o_.i16(c16(c.stylo.largeur));
        o_.i16(0);
        o_.u32(colorref(c.stylo.teinte));
    }
    void operator()(const cree_pinceau& c) {
        // 7 words: header, style, colour, and a zero hatch word.
        debut(meta_createbrushindirect, 7);
        o_.u16(static_cast<std::uint32_t>(c.pinceau.style));
        o_.u32(colorref(c.pinceau.teinte));
        o_.u16(0);
    }
    void operator()(const cree_police& c) {
        // 28 words: 3 of header, 5 of signed fields, 4 of single bytes (italic, underline,
        // strike-out, charset, precisions, quality, pitch) and 16 for the 32-byte face name.
        debut(meta_createfontindirect, 28);
        o_.i16(c16(c.police.hauteur));
        o_.i16(0);
        o_.i16(c.police.angle);
        o_.i16(c.police.angle);
        o_.i16(c.police.poids);
        o_.u8(0);
        o_.u8(0);
        o_.u8(0);
        o_.u8(ansi_charset);
        o_.u8(out_tt_precis);
        o_.u8(0);
        o_.u8(proof_quality);
        o_.u8(0);
        // The face name in 32 bytes, nul-terminated.
        const std::u32string nom = caracteres_utf8(c.police.nom);
        // At most 31 characters, so a nul always remains: "Arial" writes 5 bytes and 27 zeros.
        const std::size_t n = std::min<std::size_t>(nom.size(), 31);
        for (std::size_t k = 0; k < n; ++k)
            o_.u8(octet_cp1252(nom[k]));
        o_.zeros(32 - n);
    }
    void operator()(const selectionne_objet& s) { mot(meta_selectobject, s.objet); }
    void operator()(const supprime_objet& s) { mot(meta_deleteobject, s.objet); }
    void operator()(const fixe_rop2& f) {
        debut(meta_setrop2, 5);
        o_.u16(static_cast<std::uint32_t>(f.mode));
        o_.u16(0);
    }
    void operator()(const fixe_alignement_texte& f) { mot(meta_settextalign, f.drapeaux); }
    void operator()(const fixe_couleur_texte& f) { teinte(meta_settextcolor, f.teinte); }
    void operator()(const fixe_couleur_fond& f) { teinte(meta_setbkcolor, f.teinte); }
    void operator()(const fixe_mode_fond& f) {
        debut(meta_setbkmode, 5);
        o_.u16(static_cast<std::uint32_t>(f.mode));
        o_.u16(0);
    }
    void operator()(const trace_rectangle& t) { boite(meta_rectangle, t.r); }
    void operator()(const trace_ellipse& t) { boite(meta_ellipse, t.boite); }
    void operator()(const trace_polygone& t) {
        const auto n = static_cast<std::uint32_t>(t.sommets.size());
        // 4 + 2n words: header, point count, then x and y per vertex; a triangle takes 10.
        debut(meta_polygon, 4 + 2 * n);
        o_.u16(n);
        for (const point_pixel& p : t.sommets) {
            o_.i16(c16(p.x));
            o_.i16(c16(p.y));
        }
    }
    void operator()(const deplace_point& d) { point(meta_moveto, d.p); }
    void operator()(const trace_ligne_vers& t) { point(meta_lineto, t.p); }
    void operator()(const ecrit_texte_gdi& t) {
        // The character count is a 16-bit field, so text past 32767 characters is dropped; the
        // size is 7 words of fixed fields, the bytes padded to whole words, then one word per
        // advance, e.g. 3 characters take 7 + 2 + 3 = 12.
        const auto n =
            static_cast<std::uint32_t>(std::min<std::size_t>(t.caracteres.size(), 32767));
        debut(meta_exttextout, 7 + (n + 1) / 2 + n);
        o_.i16(c16(t.p.y));
        o_.i16(c16(t.p.x));
        o_.u16(n);
        o_.u16(0); // no opaquing or clipping rectangle
        for (std::uint32_t k = 0; k < n; ++k)
            o_.u8(octet_cp1252(t.caracteres[k]));
        // A pad byte after an odd count keeps the advances on a word boundary.
        if (n % 2 == 1) o_.u8(0);
        // Reads the first n entries of avances, so it must hold one per character.
        for (std::uint32_t k = 0; k < n; ++k)
            o_.i16(c16(t.avances[k]));
    }

  private:
    // Every record starts with its size in words, these 3 header words included, then its
    // function.
    void debut(std::uint16_t fonction, std::uint32_t mots) {
        o_.u32(mots);
        o_.u16(fonction);
        plus_grand_ = std::max(plus_grand_, mots);
    }
    void mot(std::uint16_t fonction, int v) {
        debut(fonction, 4);
        o_.u16(static_cast<std::uint32_t>(v));
    }
    void teinte(std::uint16_t fonction, couleur c) {
        debut(fonction, 5);
        o_.u32(colorref(c));
    }
    // The parameters of a WMF record come in reverse order: bottom, right, top, left.
    void boite(std::uint16_t fonction, const rectangle_pixel& r) {
        debut(fonction, 7);
        o_.i16(c16(r.bas));
        o_.i16(c16(r.droite));
        o_.i16(c16(r.haut));
        o_.i16(c16(r.gauche));
    }
    void point(std::uint16_t fonction, point_pixel p) {
        debut(fonction, 5);
        o_.i16(c16(p.y));
        o_.i16(c16(p.x));
    }

    void entete_placable() {
        o_.u32(cle_placable);
        o_.u16(0); // no handle
        o_.i16(0);
        o_.i16(0);
        o_.i16(m_.largeur);
        o_.i16(m_.hauteur);
        o_.u16(96); // logical units (pixels) per inch
        o_.u32(0);
        // Checksum: XOR of the ten 16-bit words before it.
        std::uint16_t somme = 0;
        const std::string& b = o_.octets();
        // Ten words are bytes 0 to 19, key through reserved field, which holds only while the
        // placeable header is the first thing in the buffer.
        for (int k = 0; k < 10; ++k)
            somme ^= static_cast<std::uint16_t>(static_cast<unsigned char>(b[2 * k]) |
                                                static_cast<unsigned char>(b[2 * k + 1]) << 8);
        o_.u16(somme);
    }

    const metafichier_gdi& m_;
    octets_le o_;
    // Largest record size in words so far; written into the header by ecrit.
    std::uint32_t plus_grand_ = 0;
};
} // namespace

resultat<std::string> en_wmf(const metafichier_gdi& m) {
    // The bounding box and window extent store the size in signed 16-bit fields, hence the limit;
    // a zero or negative size is refused too.
    if (m.largeur <= 0 || m.hauteur <= 0 || m.largeur > 32767 || m.hauteur > 32767)
        return resultat<std::string>::echec(
            "Un métafichier WMF ne peut pas mesurer " + std::to_string(m.largeur) + " × " +
            std::to_string(m.hauteur) + " pixels (32767 au plus) ; choisir EMF");
    return ecrivain_wmf(m).ecrit();
}

statut ecrit_wmf(const std::filesystem::path& chemin, const metafichier_gdi& m) {
    const resultat<std::string> octets = en_wmf(m);
    // The error adds the path in angle brackets after the size message.
    if (!octets) return statut::echec(octets.message() + " : <" + texte_chemin(chemin) + ">");
    return ecrit_octets_atomique(chemin, *octets);
}

} // namespace ondavia
