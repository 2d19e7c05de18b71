// EMF and WMF files from the GDI canvas: record structure, headers, objects written only on
// change, the mask raster operation, turned text, UTF-16 and Windows-1252 text, failed
// writes, and an independent reader of WMF files when one is installed.
#include "draw/gdi/emf_file.hpp"
#include "draw/gdi/gdi_canvas.hpp"
#include "draw/gdi/wmf_file.hpp"
#include "draw/label.hpp"
#include "draw/symbol.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ondavia {
namespace {

std::uint32_t u16(const std::string& o, std::size_t i) {
    return static_cast<unsigned char>(o[i]) | static_cast<unsigned char>(o[i + 1]) << 8;
}
std::uint32_t u32(const std::string& o, std::size_t i) {
    return u16(o, i) | u16(o, i + 2) << 16;
}
int i32(const std::string& o, std::size_t i) {
    return static_cast<std::int32_t>(u32(o, i));
}
int i16(const std::string& o, std::size_t i) {
    return static_cast<std::int16_t>(u16(o, i));
}

struct enregistrement {
    std::uint32_t type;
    std::size_t debut;  // offset of the record
    std::size_t taille; // bytes
};

// Walks the records of an EMF file; every size must be a positive multiple of 4 inside the file.
std::vector<enregistrement> enregistrements_emf(const std::string& o) {
    std::vector<enregistrement> r;
    for (std::size_t i = 0; i < o.size();) {
        EXPECT_LE(i + 8, o.size());
        const std::uint32_t taille = u32(o, i + 4);
        EXPECT_TRUE(taille >= 8 && taille % 4 == 0 && i + taille <= o.size()) << "at " << i;
        if (taille < 8 || i + taille > o.size()) break;
        r.push_back({u32(o, i), i, taille});
        i += taille;
    }
    return r;
}

// Walks the records of a placeable WMF file after its two headers.
std::vector<enregistrement> enregistrements_wmf(const std::string& o) {
    std::vector<enregistrement> r;
    for (std::size_t i = 22 + 18; i < o.size();) {
        const std::size_t taille = 2 * u32(o, i);
        EXPECT_TRUE(taille >= 6 && i + taille <= o.size()) << "at " << i;
        if (taille < 6 || i + taille > o.size()) break;
        r.push_back({u16(o, i + 4), i, taille});
        i += taille;
    }
    return r;
}

std::size_t compte(const std::vector<enregistrement>& r, std::uint32_t type) {
    return static_cast<std::size_t>(std::count_if(
        r.begin(), r.end(), [type](const enregistrement& e) { return e.type == type; }));
}

// A small drawing: background, a filled and an unfilled (mask) symbol, a line, a text.
void petit_dessin(canevas& c) {
    c.couleur_pinceau(rgb(255, 255, 255));
    c.remplit_rectangle({0, 0, c.largeur(), c.hauteur()});
    style_groupe plein;
    plein.taille = 40;
    plein.polygone = 3;
    plein.plein = true;
    plein.epaisseur = 4;
    dessine_symbole(c, 100, 100, plein, {rgb(255, 0, 0), rgb(0, 0, 255)});
    style_groupe vide = plein;
    vide.plein = false;
    vide.polygone = 0;
    dessine_symbole(c, 120, 100, vide, {rgb(255, 255, 0), rgb(0, 128, 0)});
    c.choisit_stylo({rgb(0, 0, 0), 1, style_trait::tirets, mode_melange::copie});
    c.deplace_vers(10, 180);
    c.trace_vers(290, 180);
    c.police_courante() = {"Arial", 20, true, rgb(0, 0, 128), 0};
    dessine_etiquette(c, 20, 20, "Ca²⁺ é€", mode_melange::copie, false, rgb(0, 0, 128), 450);
}

metafichier_gdi dessine(void (*dessin)(canevas&), int largeur = 300, int hauteur = 200) {
    canevas_gdi c(largeur, hauteur);
    dessin(c);
    return c.metafichier();
}

TEST(fichiers_gdi, structure_emf) {
    const metafichier_gdi m = dessine(petit_dessin);
    const std::string o = en_emf(m);
    const auto r = enregistrements_emf(o);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front().type, 1u);
    EXPECT_EQ(r.back().type, 14u);
    EXPECT_EQ(r.back().taille, 20u);
    EXPECT_EQ(u32(o, r.back().debut + 16), 20u); // the EOF repeats its size
    EXPECT_EQ(u32(o, 40), 0x464D4520u);          // " EMF"
    EXPECT_EQ(u32(o, 48), o.size());
    EXPECT_EQ(u32(o, 52), r.size());
    EXPECT_EQ(u16(o, 56), static_cast<std::uint32_t>(m.objets_max + 1));
    // Bounds in pixels and frame in hundredths of a millimetre at 96 dpi, edges inclusive.
    const int attendu[8] = {0, 0, 299, 199, 0, 0, 7938 - 1, 5292 - 1};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(i32(o, 8 + 4 * static_cast<std::size_t>(k)), attendu[k]) << k;
    // A 96 dpi reference device.
    EXPECT_EQ(i32(o, 72) * 254, i32(o, 80) * 960);
    EXPECT_EQ(i32(o, 76) * 254, i32(o, 84) * 960);
    // The description: creator, then the picture's name.
    const std::size_t n = u32(o, 60), debut = u32(o, 64);
    ASSERT_LE(debut + 2 * n, r.front().taille);
    std::u16string description;
    for (std::size_t k = 0; k < n; ++k)
        description.push_back(static_cast<char16_t>(u16(o, debut + 2 * k)));
    EXPECT_EQ(description.substr(0, 8), std::u16string(u"Ondavia") + u'\0');
    EXPECT_EQ(description.substr(description.size() - 2), std::u16string(2, u'\0'));
    // Every object is created, selected and deleted through handles 1..objets_max.
    for (const auto& e : r)
        if (e.type == 37 || e.type == 40 || e.type == 38 || e.type == 39 || e.type == 82) {
            const std::uint32_t h = u32(o, e.debut + 8);
            EXPECT_GE(h, 1u);
            EXPECT_LE(h, static_cast<std::uint32_t>(m.objets_max));
        }
}

TEST(fichiers_gdi, structure_wmf) {
    const metafichier_gdi m = dessine(petit_dessin);
    const resultat<std::string> f = en_wmf(m);
    ASSERT_TRUE(f.ok()) << f.message();
    const std::string& o = *f;
    EXPECT_EQ(u32(o, 0), 0x9AC6CDD7u);
    EXPECT_EQ(i16(o, 6), 0);
    EXPECT_EQ(i16(o, 10), 300);
    EXPECT_EQ(i16(o, 12), 200);
    EXPECT_EQ(u16(o, 14), 96u);
    std::uint32_t somme = 0;
    for (std::size_t k = 0; k < 10; ++k)
        somme ^= u16(o, 2 * k);
    EXPECT_EQ(u16(o, 20), somme);
    // Standard header: in memory, 9 words, version 3; size and largest record in words.
    EXPECT_EQ(u16(o, 22), 1u);
    EXPECT_EQ(u16(o, 24), 9u);
    EXPECT_EQ(u16(o, 26), 0x0300u);
    EXPECT_EQ(2 * u32(o, 28), o.size() - 22);
    EXPECT_EQ(u16(o, 32), static_cast<std::uint32_t>(m.objets_max));
    const auto r = enregistrements_wmf(o);
    ASSERT_GE(r.size(), 3u);
    std::size_t plus_grand = 0;
    for (const auto& e : r)
        plus_grand = std::max(plus_grand, e.taille / 2);
    EXPECT_EQ(u32(o, 34), plus_grand);
    EXPECT_EQ(r.back().type, 0u);
    EXPECT_EQ(r.back().taille, 6u);
    EXPECT_EQ(r.back().debut + 6, o.size());
    // The window is the drawing's pixels.
    EXPECT_EQ(r[1].type, 0x020Cu);
    EXPECT_EQ(i16(o, r[1].debut + 6), 200);
    EXPECT_EQ(i16(o, r[1].debut + 8), 300);
    // Objects take the lowest free slot of the table.
    for (const auto& e : r) {
        if (e.type == 0x012D || e.type == 0x01F0) {
            EXPECT_LT(u16(o, e.debut + 6), static_cast<std::uint32_t>(m.objets_max));
        }
    }
}

// The records of each kind that the small drawing needs, the same in both formats.
TEST(fichiers_gdi, enregistrements_par_format) {
    const metafichier_gdi m = dessine(petit_dessin);
    const auto emf = enregistrements_emf(en_emf(m));
    const auto wmf = enregistrements_wmf(*en_wmf(m));
    struct cas {
        const char* quoi;
        std::uint32_t type_emf;
        std::uint32_t type_wmf;
        std::size_t nombre;
    };
    // Pens: null (background), blue (triangle), green (circle), dashed black (line) → one
    // EMR_CREATEPEN each (none is a wide dashed pen). Brushes: white, red, yellow; the label's
    // clear brush is a transparent text background, not a brush. Fonts: the turned label's.
    for (const cas& k : {cas{"crayons", 38, 0x02FA, 4}, cas{"pinceaux", 39, 0x02FC, 3},
                         cas{"polices", 82, 0x02FB, 1}, cas{"rectangles", 43, 0x041B, 1},
                         cas{"ellipses", 42, 0x0418, 1}, cas{"polygones", 86, 0x0324, 1},
                         cas{"déplacements", 27, 0x0214, 1}, cas{"lignes", 54, 0x0213, 1},
                         cas{"textes", 84, 0x0A32, 1}, cas{"modes de mélange", 20, 0x0104, 3}}) {
        EXPECT_EQ(compte(emf, k.type_emf), k.nombre) << k.quoi;
        EXPECT_EQ(compte(wmf, k.type_wmf), k.nombre) << k.quoi;
    }
    // Every object but the three still selected is deleted.
    const std::size_t crees = 4 + 3 + 1;
    EXPECT_EQ(compte(emf, 40), crees - 3);
    EXPECT_EQ(compte(wmf, 0x01F0), crees - 3);
    EXPECT_EQ(compte(emf, 37), crees);
    EXPECT_EQ(compte(wmf, 0x012D), crees);
}

// 200 identical unfilled symbols select their pen and brush once and set the mask mode once.
TEST(fichiers_gdi, etat_ecrit_seulement_quand_il_change) {
    const metafichier_gdi m = dessine([](canevas& c) {
        style_groupe s;
        s.taille = 10;
        s.polygone = 4;
        s.plein = false;
        s.croix = true;
        for (int i = 0; i < 200; ++i)
            dessine_symbole(c, 10 + i, 50, s, {rgb(0, 255, 255), rgb(255, 0, 255)});
    });
    const std::string o = en_emf(m);
    const auto r = enregistrements_emf(o);
    EXPECT_EQ(compte(r, 38), 1u);
    EXPECT_EQ(compte(r, 39), 1u);
    EXPECT_EQ(compte(r, 86), 200u);
    EXPECT_EQ(compte(r, 54), 400u); // the crosses
    ASSERT_EQ(compte(r, 20), 1u);
    for (const auto& e : r)
        if (e.type == 20) {
            EXPECT_EQ(u32(o, e.debut + 8), 9u); // R2_MASKPEN
        }
    EXPECT_EQ(m.objets_max, 2);
}

// Each mix mode gives its raster operation before the shape, in both formats; a fill goes back
// to copy.
TEST(fichiers_gdi, operations_raster) {
    struct cas {
        mode_melange melange;
        std::uint32_t rop2;
    };
    for (const cas& k : {cas{mode_melange::copie, 13}, cas{mode_melange::masque, 9},
                         cas{mode_melange::ou_exclusif, 7}}) {
        canevas_gdi c(100, 100);
        c.choisit_stylo({rgb(1, 2, 3), 2, style_trait::plein, k.melange});
        c.ellipse({10, 10, 50, 50});
        c.remplit_rectangle({0, 0, 5, 5});
        const std::string emf = en_emf(c.metafichier());
        const std::string wmf = *en_wmf(c.metafichier());
        std::vector<std::uint32_t> vus_emf, vus_wmf;
        for (const auto& e : enregistrements_emf(emf))
            if (e.type == 20) vus_emf.push_back(u32(emf, e.debut + 8));
        for (const auto& e : enregistrements_wmf(wmf))
            if (e.type == 0x0104) vus_wmf.push_back(u16(wmf, e.debut + 6));
        const std::vector<std::uint32_t> attendu =
            k.rop2 == 13 ? std::vector<std::uint32_t>{13} : std::vector<std::uint32_t>{k.rop2, 13};
        EXPECT_EQ(vus_emf, attendu);
        EXPECT_EQ(vus_wmf, attendu);
    }
}

// One-pixel pens are cosmetic EMR_CREATEPEN pens; wider ones are geometric EMR_EXTCREATEPEN
// pens (round ends and joins) that keep their width and dashes; WMF has only the one record.
TEST(fichiers_gdi, crayons) {
    struct cas {
        int largeur;
        style_trait style;
        std::uint32_t type_emf;
        std::uint32_t style_emf;
        std::uint32_t style_wmf;
        int largeur_ecrite;
    };
    for (const cas& k :
         {cas{1, style_trait::plein, 38, 0, 0, 1}, cas{0, style_trait::points, 38, 2, 2, 1},
          cas{3, style_trait::plein, 95, 0x10000, 0, 3},
          cas{2, style_trait::tiret_point_point, 95, 0x10004, 4, 2}}) {
        canevas_gdi c(100, 100);
        c.choisit_stylo({rgb(10, 20, 30), k.largeur, k.style, mode_melange::copie});
        c.deplace_vers(1, 1);
        c.trace_vers(50, 60);
        const std::string emf = en_emf(c.metafichier());
        const std::string wmf = *en_wmf(c.metafichier());
        const auto re = enregistrements_emf(emf);
        ASSERT_EQ(re[1].type, k.type_emf) << k.largeur;
        const std::size_t e = re[1].debut + 12 + (k.type_emf == 95 ? 16 : 0);
        EXPECT_EQ(u32(emf, e), k.style_emf);
        EXPECT_EQ(i32(emf, e + 4), k.largeur_ecrite);
        EXPECT_EQ(u32(emf, e + 12), 0x1E140Au);
        const auto rw = enregistrements_wmf(wmf);
        ASSERT_EQ(rw[2].type, 0x02FAu);
        EXPECT_EQ(u16(wmf, rw[2].debut + 6), k.style_wmf);
        EXPECT_EQ(i16(wmf, rw[2].debut + 8), k.largeur_ecrite);
        EXPECT_EQ(u32(wmf, rw[2].debut + 12), 0x1E140Au);
    }
}

// Turned text: escapement and orientation in tenths of a degree, bold weight, the face name;
// the reference point and the advances follow.
TEST(fichiers_gdi, texte_tourne) {
    const metafichier_gdi m = dessine([](canevas& c) {
        c.police_courante() = {"Arial", 24, true, rgb(0, 0, 0), 900};
        c.choisit_alignement({alignement_horizontal::centre, alignement_vertical::ligne_de_base});
        c.ecrit_texte(150, 120, "pH");
    });
    const std::string emf = en_emf(m);
    const std::string wmf = *en_wmf(m);
    const auto re = enregistrements_emf(emf);
    const auto rw = enregistrements_wmf(wmf);
    const auto police_emf =
        std::find_if(re.begin(), re.end(), [](auto& e) { return e.type == 82; });
    const auto police_wmf =
        std::find_if(rw.begin(), rw.end(), [](auto& e) { return e.type == 0x02FB; });
    ASSERT_NE(police_emf, re.end());
    ASSERT_NE(police_wmf, rw.end());
    EXPECT_EQ(police_emf->taille, 332u);
    const std::size_t f = police_emf->debut + 12;
    EXPECT_EQ(i32(emf, f), 24);       // height of the cell
    EXPECT_EQ(i32(emf, f + 8), 900);  // escapement
    EXPECT_EQ(i32(emf, f + 12), 900); // orientation
    EXPECT_EQ(i32(emf, f + 16), 700);
    EXPECT_EQ(u16(emf, f + 28), static_cast<std::uint32_t>('A'));
    EXPECT_EQ(u16(emf, f + 28 + 2 * 5), 0u);
    const std::size_t g = police_wmf->debut + 6;
    EXPECT_EQ(i16(wmf, g), 24);
    EXPECT_EQ(i16(wmf, g + 4), 900);
    EXPECT_EQ(i16(wmf, g + 6), 900);
    EXPECT_EQ(i16(wmf, g + 8), 700);
    EXPECT_EQ(wmf.substr(g + 18, 6), std::string("Arial\0", 6));
    // Alignment: centre (6) + baseline (24).
    for (const auto& e : re)
        if (e.type == 22) {
            EXPECT_EQ(u32(emf, e.debut + 8), 30u);
        }
    for (const auto& e : rw)
        if (e.type == 0x012E) {
            EXPECT_EQ(u16(wmf, e.debut + 6), 30u);
        }
    const auto texte = std::find_if(re.begin(), re.end(), [](auto& e) { return e.type == 84; });
    ASSERT_NE(texte, re.end());
    EXPECT_EQ(i32(emf, texte->debut + 36), 150);
    EXPECT_EQ(i32(emf, texte->debut + 40), 120);
    // The advances add up to the measured width of the line.
    const std::size_t dx = texte->debut + u32(emf, texte->debut + 72);
    canevas_gdi mesure(10, 10);
    mesure.police_courante() = {"Arial", 24, true, rgb(0, 0, 0), 0};
    EXPECT_EQ(i32(emf, dx) + i32(emf, dx + 4), mesure.largeur_texte("pH"));
}

// Text in UTF-16 (EMF, surrogate pairs with no advance of their own) and in Windows-1252
// (WMF, "?" for what the code page lacks).
TEST(fichiers_gdi, codage_des_textes) {
    struct cas {
        const char* texte;
        std::u16string utf16;
        std::string cp1252;
    };
    for (const cas& k : {cas{"SO4", u"SO4", "SO4"}, cas{"é€œ", u"é€œ", "\xE9\x80\x9C"},
                         cas{"µS/cm à 25 °C", u"µS/cm à 25 °C",
                             "\xB5S/cm \xE0 25 \xB0"
                             "C"},
                         cas{"Ca²⁺", u"Ca²⁺", "Ca\xB2?"}, cas{"x😀y", u"x😀y", "x?y"}}) {
        canevas_gdi c(100, 100);
        c.ecrit_texte(1, 2, k.texte);
        const std::string emf = en_emf(c.metafichier());
        const std::string wmf = *en_wmf(c.metafichier());
        bool vu = false;
        for (const auto& e : enregistrements_emf(emf)) {
            if (e.type != 84) continue;
            vu = true;
            const std::size_t n = u32(emf, e.debut + 44), s = e.debut + u32(emf, e.debut + 48);
            const std::size_t dx = e.debut + u32(emf, e.debut + 72);
            std::u16string lu;
            for (std::size_t i = 0; i < n; ++i)
                lu.push_back(static_cast<char16_t>(u16(emf, s + 2 * i)));
            EXPECT_EQ(lu, k.utf16) << k.texte;
            EXPECT_EQ(e.taille, dx - e.debut + 4 * n) << k.texte;
            for (std::size_t i = 0; i < n; ++i)
                if (lu[i] >= 0xDC00 && lu[i] < 0xE000) {
                    EXPECT_EQ(i32(emf, dx + 4 * i), 0);
                }
        }
        EXPECT_TRUE(vu);
        vu = false;
        for (const auto& e : enregistrements_wmf(wmf)) {
            if (e.type != 0x0A32) continue;
            vu = true;
            EXPECT_EQ(i16(wmf, e.debut + 6), 2);
            EXPECT_EQ(i16(wmf, e.debut + 8), 1);
            const std::size_t n = u16(wmf, e.debut + 10);
            EXPECT_EQ(wmf.substr(e.debut + 14, n), k.cp1252) << k.texte;
            EXPECT_EQ(e.taille, 14 + (n + 1) / 2 * 2 + 2 * n) << k.texte;
        }
        EXPECT_TRUE(vu);
    }
}

// Polygons that leave the 16-bit range take the 32-bit record in EMF and are held to the
// range in WMF; a surface too large for WMF is refused with a clear message.
TEST(fichiers_gdi, grandes_coordonnees) {
    canevas_gdi c(40000, 100);
    c.polygone({{0, 0}, {39000, 10}, {20, 90}});
    const std::string emf = en_emf(c.metafichier());
    const auto r = enregistrements_emf(emf);
    EXPECT_EQ(compte(r, 3), 1u);
    EXPECT_EQ(compte(r, 86), 0u);
    const resultat<std::string> wmf = en_wmf(c.metafichier());
    ASSERT_FALSE(wmf.ok());
    EXPECT_NE(wmf.message().find("32767"), std::string::npos);
}

TEST(fichiers_gdi, ecriture_atomique_et_erreurs) {
    test::dossier_temporaire d;
    const metafichier_gdi m = dessine(petit_dessin);
    ASSERT_TRUE(ecrit_emf(d / "a.emf", m).ok());
    ASSERT_TRUE(ecrit_wmf(d / "a.wmf", m).ok());
    EXPECT_EQ(std::filesystem::file_size(d / "a.emf"), en_emf(m).size());
    for (const auto& s :
         {ecrit_emf(d / "absent" / "b.emf", m), ecrit_wmf(d / "absent" / "b.wmf", m)}) {
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.message().find("absent"), std::string::npos) << s.message();
    }
    EXPECT_FALSE(std::filesystem::exists(d / "absent"));
    // A refused WMF leaves the previous file as it was.
    canevas_gdi grand(33000, 10);
    const statut s = ecrit_wmf(d / "a.wmf", grand.metafichier());
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("a.wmf"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(d / "a.wmf"), en_wmf(m)->size());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin()),
                            std::filesystem::directory_iterator()),
              2);
}

// The SVG an independent reader makes of our file: `commande` with {in} and {out} replaced by
// the file and the SVG's paths. Empty, with a failure, when the reader does not finish well.
std::string svg_du_lecteur(const test::dossier_temporaire& d, const std::filesystem::path& fichier,
                           std::string commande) {
    const auto remplace = [&](const std::string& quoi, const std::filesystem::path& par) {
        commande.replace(commande.find(quoi), quoi.size(), "'" + par.string() + "'");
    };
    remplace("{in}", fichier);
    remplace("{out}", d / "a.svg");
    commande += " 2>'" + (d / "err.txt").string() + "'";
    if (std::system(commande.c_str()) != 0) {
        ADD_FAILURE() << commande << "\n" << test::lit_octets(d / "err.txt");
        return {};
    }
    std::ifstream f(d / "a.svg");
    std::stringstream svg;
    svg << f.rdbuf();
    return svg.str();
}

// libwmf's wmf2svg reads the WMF file and draws its shapes and text.
TEST(fichiers_gdi, lecteur_independant_wmf) {
    if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "wmf2svg (Debian libwmf-bin) is not installed";
    test::dossier_temporaire d;
    ASSERT_TRUE(ecrit_wmf(d / "a.wmf", dessine(petit_dessin)).ok());
    const std::string s = svg_du_lecteur(d, d / "a.wmf", "wmf2svg -o {out} {in}");
    EXPECT_NE(s.find("<svg"), std::string::npos);
    EXPECT_NE(s.find("polygon"), std::string::npos) << s;
    EXPECT_NE(s.find("ellipse"), std::string::npos) << s;
    EXPECT_NE(s.find("</svg>"), std::string::npos);
}

// emf2svg reads the EMF file: the filled triangle, the circle, the dashed line and the
// turned label's text.
TEST(fichiers_gdi, lecteur_independant_emf) {
    if (std::system("command -v emf2svg-conv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "emf2svg-conv (Debian emf2svg) is not installed";
    test::dossier_temporaire d;
    ASSERT_TRUE(ecrit_emf(d / "a.emf", dessine(petit_dessin)).ok());
    const std::string s = svg_du_lecteur(d, d / "a.emf", "emf2svg-conv -i {in} -o {out}");
    EXPECT_NE(s.find("<svg"), std::string::npos);
    EXPECT_NE(s.find("#FF0000"), std::string::npos) << s;
    EXPECT_NE(s.find("ellipse"), std::string::npos) << s;
    EXPECT_NE(s.find("stroke-dasharray"), std::string::npos) << s;
    EXPECT_NE(s.find("Ca"), std::string::npos) << s;
    EXPECT_NE(s.find("</svg>"), std::string::npos);
}

} // namespace
} // namespace ondavia
