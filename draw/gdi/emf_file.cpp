// Enhanced metafiles from GDI records.
#include "draw/gdi/emf_file.hpp"

#include "core/text_file.hpp"
#include "draw/gdi/little_endian.hpp"

#include <algorithm>
#include <limits>

namespace ondavia {

namespace {
// Record types.
constexpr std::uint32_t emr_header = 1, emr_polygon = 3, emr_eof = 14, emr_setbkmode = 18,
                        emr_setrop2 = 20, emr_settextalign = 22, emr_settextcolor = 24,
                        emr_setbkcolor = 25, emr_movetoex = 27, emr_selectobject = 37,
                        emr_createpen = 38, emr_createbrushindirect = 39, emr_deleteobject = 40,
                        emr_ellipse = 42, emr_rectangle = 43, emr_lineto = 54,
                        emr_extcreatefontindirectw = 82, emr_exttextoutw = 84, emr_polygon16 = 86,
                        emr_extcreatepen = 95;
// Written as a little-endian 32-bit value at byte 40 of the header record, after its type, size,
// bounds and frame.
constexpr std::uint32_t signature_emf = 0x464D4520; // " EMF"
constexpr std::uint32_t ps_geometric = 0x00010000;
constexpr int gm_compatible = 1;
constexpr std::uint8_t ansi_charset = 0, out_tt_precis = 4, proof_quality = 2;
// Size of the header record before its description string (with both header extensions).
constexpr std::uint32_t taille_entete = 108;

// The reference device: 96 dpi exactly (1920 pixels are 508 mm, 1440 pixels 381 mm).
constexpr int appareil_pixels_x = 1920, appareil_pixels_y = 1440;
constexpr int appareil_mm_x = 508, appareil_mm_y = 381;

// Pixels at 96 dpi in hundredths of a millimetre.
int centiemes_mm(int pixels) {
    // Adding 48, half of 96, rounds to the nearest hundredth: 1502 pixels give (1502 × 2540 + 48)
    // div 96 = 39740.
    return static_cast<int>((static_cast<long long>(pixels) * 2540 + 48) / 96);
}

// Decides whether a polygon can use the 16-bit EMR_POLYGON16 record; an empty list counts as
// fitting.
bool tient_en_16_bits(const std::vector<point_pixel>& points) {
    constexpr int bas = std::numeric_limits<std::int16_t>::min();
    constexpr int haut = std::numeric_limits<std::int16_t>::max();
    return std::all_of(points.begin(), points.end(), [](point_pixel p) {
        return p.x >= bas && p.x <= haut && p.y >= bas && p.y <= haut;
    });
}

// Serialises a metafichier_gdi into one byte buffer: the header, then one record per
// enregistrement_gdi through std::visit on the overloads below, then EMR_EOF, then the file size
// and record count patched into the header. The buffer is moved out at the end, so each writer
// serves a single call of ecrit.
class ecrivain_emf {
  public:
    explicit ecrivain_emf(const metafichier_gdi& m) : m_(m) {}

    std::string ecrit() {
        entete();
        for (const enregistrement_gdi& e : m_.enregistrements)
            std::visit(*this, e);
        // EMR_EOF: no palette; the last field repeats the record's size.
        debut(emr_eof, 20);
        o_.u32(0);
        o_.u32(16);
        o_.u32(20);
        // Patched only once every record is written, at offsets 48 and 52 of the header; the count
        // includes the header and EOF records, since debut counts each record.
        o_.u32_a(48, static_cast<std::uint32_t>(o_.taille()));
        o_.u32_a(52, enregistrements_);
        return std::move(o_.octets());
    }

    void operator()(const cree_stylo& c) {
        const stylo_gdi& s = c.stylo;
        // Pens of width 1, and null pens of any width, take the shorter EMR_CREATEPEN path below.
        if (s.largeur > 1 && s.style != gdi::ps_null) {
            // A pen wider than one pixel is a geometric pen with round ends and joins: readers
            // take a EMR_CREATEPEN pen for a cosmetic one, one pixel wide, and GDI itself draws
            // a wide CreatePen pen solid whatever its style.
            debut(emr_extcreatepen, 52);
            // 52 bytes: 8 of type and size, 4 of handle, 16 of empty bitmap fields, then six
            // 4-byte fields from style to style count.
            o_.u32(handle(c.objet));
            o_.zeros(16); // no brush bitmap
            o_.u32(ps_geometric |
                   static_cast<std::uint32_t>(s.style)); // PS_ENDCAP_ROUND, PS_JOIN_ROUND are 0
            o_.u32(static_cast<std::uint32_t>(s.largeur));
            o_.u32(gdi::bs_solid);
            o_.u32(colorref(s.teinte));
            o_.u32(0);
            o_.u32(0);
            return;
        }
        // 28 bytes: type and size, handle, style, the width as the x of a point whose y is 0, and
        // the colour.
        debut(emr_createpen, 28);
        o_.u32(handle(c.objet));
        o_.u32(static_cast<std::uint32_t>(s.style));
        o_.i32(s.largeur);
        o_.i32(0);
        o_.u32(colorref(s.teinte));
    }
    void operator()(const cree_pinceau& c) {
        debut(emr_createbrushindirect, 24);
        o_.u32(handle(c.objet));
        o_.u32(static_cast<std::uint32_t>(c.pinceau.style));
        o_.u32(colorref(c.pinceau.teinte));
        o_.u32(0);
    }
    void operator()(const cree_police& c) {
        // LOGFONTW followed by the rest of a LOGFONTPANOSE (full name, style, version...),
        // left empty: 332 bytes, as GDI writes it.
        debut(emr_extcreatefontindirectw, 332);
        o_.u32(handle(c.objet));
        o_.i32(c.police.hauteur);
        o_.i32(0);
        o_.i32(c.police.angle);
        o_.i32(c.police.angle);
        o_.i32(c.police.poids);
        // Italic, underline and strike-out bytes, all 0; then character set, output precision,
        // clip precision, quality and pitch-and-family.
        o_.u8(0);
        o_.u8(0);
        o_.u8(0);
        o_.u8(ansi_charset);
        o_.u8(out_tt_precis);
        o_.u8(0);
        o_.u8(proof_quality);
        o_.u8(0);
        std::u16string nom = en_utf16(caracteres_utf8(c.police.nom));
        // At most 31 UTF-16 units, so the 32-unit face-name field always ends with at least one
        // zero unit.
        nom.resize(std::min<std::size_t>(nom.size(), 31));
        for (const char16_t u : nom)
            o_.u16(u);
        o_.zeros(2 * (32 - nom.size()));
        // The 92 bytes of the logical font plus these 228 zeros make 320, which with 12 bytes of
        // type, size and handle give the 332 announced.
        o_.zeros(320 - 92);
    }
    void operator()(const selectionne_objet& s) { objet(emr_selectobject, s.objet); }
    void operator()(const supprime_objet& s) { objet(emr_deleteobject, s.objet); }
    void operator()(const fixe_rop2& f) { valeur(emr_setrop2, static_cast<std::uint32_t>(f.mode)); }
    void operator()(const fixe_alignement_texte& f) {
        valeur(emr_settextalign, static_cast<std::uint32_t>(f.drapeaux));
    }
    void operator()(const fixe_couleur_texte& f) { valeur(emr_settextcolor, colorref(f.teinte)); }
    void operator()(const fixe_couleur_fond& f) { valeur(emr_setbkcolor, colorref(f.teinte)); }
    void operator()(const fixe_mode_fond& f) {
        valeur(emr_setbkmode, static_cast<std::uint32_t>(f.mode));
    }
    void operator()(const trace_rectangle& t) { boite(emr_rectangle, t.r); }
    void operator()(const trace_ellipse& t) { boite(emr_ellipse, t.boite); }
    void operator()(const trace_polygone& t) {
        const auto n = static_cast<std::uint32_t>(t.sommets.size());
        const bool court = tient_en_16_bits(t.sommets);
        // 28 bytes of type, size, bounds and count, then 4 bytes per vertex in 16 bits or 8 in 32:
        // three short vertices make 40 bytes.
        debut(court ? emr_polygon16 : emr_polygon, 28 + n * (court ? 4 : 8));
        // Bounds: the smallest rectangle holding every vertex, edges inclusive.
        int g = t.sommets[0].x, d = g, h = t.sommets[0].y, b = h;
        for (const point_pixel& p : t.sommets) {
            g = std::min(g, p.x);
            d = std::max(d, p.x);
            h = std::min(h, p.y);
            b = std::max(b, p.y);
        }
        o_.i32(g);
        o_.i32(h);
        o_.i32(d);
        o_.i32(b);
        o_.u32(n);
        for (const point_pixel& p : t.sommets) {
            if (court) {
                o_.i16(p.x);
                o_.i16(p.y);
            } else {
                o_.i32(p.x);
                o_.i32(p.y);
            }
        }
    }
    void operator()(const deplace_point& d) { point(emr_movetoex, d.p); }
    void operator()(const trace_ligne_vers& t) { point(emr_lineto, t.p); }
    void operator()(const ecrit_texte_gdi& t) {
        std::u16string unites;
        std::vector<int> avances;
        // Each code point becomes one or two UTF-16 units, and the advances stay one per unit so a
        // reader pairs them with the string.
        for (std::size_t k = 0; k < t.caracteres.size(); ++k) {
            const std::u16string u = en_utf16(std::u32string(1, t.caracteres[k]));
            unites += u;
            avances.push_back(t.avances[k]);
            if (u.size() == 2) avances.push_back(0); // the low surrogate adds no advance
        }
        const auto n = static_cast<std::uint32_t>(unites.size());
        // 76 is where the string starts: 36 bytes of type, size, bounds, graphics mode and scales,
        // then 40 of reference point, count, string offset, options, rectangle and advance offset.
        const std::uint32_t debut_texte = 76;
        // The string is padded to a multiple of 4 bytes: 3 units take 6 bytes, padded to 8, so the
        // advances start at 84 and the record is 96 bytes.
        const std::uint32_t octets_texte = (2 * n + 3) / 4 * 4;
        const std::uint32_t debut_avances = debut_texte + octets_texte;
        debut(emr_exttextoutw, debut_avances + 4 * n);
        // Bounds not computed (the reader measures the text itself).
        o_.i32(0);
        o_.i32(0);
        o_.i32(-1);
        o_.i32(-1);
        o_.u32(gm_compatible);
        o_.f32(0);
        o_.f32(0);
        o_.i32(t.p.x);
        o_.i32(t.p.y);
        o_.u32(n);
        o_.u32(debut_texte);
        o_.u32(0); // no opaquing or clipping rectangle
        o_.zeros(16);
        o_.u32(debut_avances);
        for (const char16_t u : unites)
            o_.u16(u);
        o_.zeros(octets_texte - 2 * n);
        for (const int a : avances)
            o_.i32(a);
    }

  private:
    // The canvas numbers objects from 0; in the file they run from 1, which is why the header's
    // handle count is objets_max + 1.
    static std::uint32_t handle(int objet) { return static_cast<std::uint32_t>(objet + 1); }

    // Every record starts with its type and declared size in bytes, which must equal what the
    // caller then writes; each call counts one record for the header.
    void debut(std::uint32_t type, std::uint32_t taille) {
        o_.u32(type);
        o_.u32(taille);
        ++enregistrements_;
    }
    void objet(std::uint32_t type, int objet) {
        debut(type, 12);
        o_.u32(handle(objet));
    }
    void valeur(std::uint32_t type, std::uint32_t v) {
        debut(type, 12);
        o_.u32(v);
    }
    void boite(std::uint32_t type, const rectangle_pixel& r) {
        debut(type, 24);
        o_.i32(r.gauche);
        o_.i32(r.haut);
        o_.i32(r.droite);
        o_.i32(r.bas);
    }
    void point(std::uint32_t type, point_pixel p) {
        debut(type, 16);
        o_.i32(p.x);
        o_.i32(p.y);
    }

    // The description is two zero-terminated strings and a final zero: 7 + 1 + 29 + 1 + 1 = 39
    // units, 78 bytes padded to 80, so the header record is 188 bytes.
    void entete() {
        const std::u16string description =
            std::u16string(u"Ondavia") + u'\0' + u"Diagramme dessiné par Ondavia" + u'\0' + u'\0';
        const auto n = static_cast<std::uint32_t>(description.size());
        const std::uint32_t taille = taille_entete + (2 * n + 3) / 4 * 4;
        debut(emr_header, taille);
        // Bounds in pixels and frame in hundredths of a millimetre, edges inclusive.
        o_.i32(0);
        o_.i32(0);
        // A surface 1502 pixels wide gives a right bound of 1501 and a frame right edge of 39740 −
        // 1 = 39739.
        o_.i32(m_.largeur - 1);
        o_.i32(m_.hauteur - 1);
        o_.i32(0);
        o_.i32(0);
        o_.i32(centiemes_mm(m_.largeur) - 1);
        o_.i32(centiemes_mm(m_.hauteur) - 1);
        o_.u32(signature_emf);
        o_.u32(0x00010000); // version
        o_.u32(0);          // size of the file, written at the end (offset 48)
        o_.u32(0);          // number of records, written at the end (offset 52)
        // A 16-bit handle count, then a 16-bit zero; the table has room for indexes 0 to
        // objets_max.
        o_.u16(static_cast<std::uint32_t>(m_.objets_max + 1));
        o_.u16(0);
        o_.u32(n);
        // The description starts right after the 108 fixed bytes of the header.
        o_.u32(taille_entete);
        o_.u32(0); // no palette
        o_.i32(appareil_pixels_x);
        o_.i32(appareil_pixels_y);
        o_.i32(appareil_mm_x);
        o_.i32(appareil_mm_y);
        o_.u32(0); // no pixel format
        o_.u32(0);
        o_.u32(0); // no OpenGL
        o_.i32(appareil_mm_x * 1000);
        o_.i32(appareil_mm_y * 1000);
        for (const char16_t u : description)
            o_.u16(u);
        // Pads the description to the record size computed above: 2 bytes in the 188-byte example.
        o_.zeros(taille - taille_entete - 2 * n);
    }

    const metafichier_gdi& m_;
    octets_le o_;
    std::uint32_t enregistrements_ = 0;
};
} // namespace

// A fresh writer per call, since ecrit moves its buffer out.
std::string en_emf(const metafichier_gdi& m) {
    return ecrivain_emf(m).ecrit();
}

statut ecrit_emf(const std::filesystem::path& chemin, const metafichier_gdi& m) {
    return ecrit_octets_atomique(chemin, en_emf(m));
}

} // namespace ondavia
