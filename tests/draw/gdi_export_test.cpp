// EMF and WMF files through ecrit_dessin: the extension chooses the format, text is measured
// by the Qt fonts, and the demonstration drawing is written as both (to $ONDAVIA_DRAW_DEMO
// when set, to look at it).
#include "demo_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_fonts.hpp"

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

std::uint32_t mot32(const std::string& o, std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(o[i + static_cast<std::size_t>(k)]);
    return v;
}

TEST(fichiers_metafichier, extension_choisit_le_format) {
    test::application_qt();
    test::dossier_temporaire d;
    const auto dessin = [](canevas& c) {
        c.couleur_pinceau(rgb(255, 0, 0));
        c.remplit_rectangle({0, 0, 10, 10});
        c.ecrit_texte(5, 5, "Piper");
    };
    struct cas {
        const char* nom;
        std::uint32_t signature;
        std::size_t position;
    };
    for (const cas& k : {cas{"a.emf", 0x464D4520, 40}, cas{"a.EMF", 0x464D4520, 40},
                         cas{"a.wmf", 0x9AC6CDD7, 0}, cas{"plan.bmp.Wmf", 0x9AC6CDD7, 0}}) {
        ASSERT_TRUE(ecrit_dessin(d / k.nom, 320, 200, dessin).ok()) << k.nom;
        const std::string o = test::lit_octets(d / k.nom);
        ASSERT_GT(o.size(), 64u);
        EXPECT_EQ(mot32(o, k.position), k.signature) << k.nom;
    }
    // The text's advances come from the Qt fonts: their sum is the width Qt measures.
    const std::string emf = test::lit_octets(d / "a.emf");
    for (std::size_t i = 0; i < emf.size(); i += mot32(emf, i + 4)) {
        if (mot32(emf, i) != 84) continue;
        const std::size_t dx = i + mot32(emf, i + 72);
        int somme = 0;
        for (std::size_t k = 0; k < 5; ++k)
            somme += static_cast<std::int32_t>(mot32(emf, dx + 4 * k));
        EXPECT_EQ(somme, mesureur_qt().largeur(police{}, "Piper"));
    }
}

TEST(fichiers_metafichier, demonstration) {
    test::application_qt();
    test::dossier_temporaire d;
    const char* dossier = std::getenv("ONDAVIA_DRAW_DEMO");
    const std::filesystem::path sortie = dossier ? std::filesystem::path(dossier) : d.chemin();
    const taille_dessin t = taille_export("Piper", 100);
    for (const char* nom : {"demonstration.emf", "demonstration.wmf"}) {
        ASSERT_TRUE(
            ecrit_dessin(sortie / nom, t.largeur, t.hauteur, test::dessin_demonstration).ok())
            << nom;
        EXPECT_GT(std::filesystem::file_size(sortie / nom), 5000u) << nom;
    }
}

} // namespace
} // namespace ondavia
