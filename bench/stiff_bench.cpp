// The Stiff and Stabler diagrams of 40 varied analyses (the most the Stiff column selects)
// drawn as the window shows them (a raster image of 687 × 972 pixels, an A4 page on a
// 1080-pixel screen), into a PNG file at the export size of 100 % and into the recording
// canvas; and the graph paper at the export size of 200 %. Targets: 30 ms for a diagram,
// 100 ms for the graph paper.
#include "diagrams/profiles/stabler_drawing.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include "varied_waters.hpp"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

constexpr taille_dessin ecran{687, 972};

// Holds the 40 analyses and every setting shared by the benchmarks. Each benchmark builds its own
// copy, so a setting one benchmark changes never carries over to another.
struct banc_stiff {
    table_analyses table = banc::table_variee(40);
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_stiff stiff;
    reglages_fenetre_stiff r;
    reglages_fenetre_stabler s;

    // The constructor marks the rows, then sets the scale once, outside every timed loop.
    banc_stiff() {
        const int marque = table.indice_colonne("Stiff"), nom = table.indice_colonne("Nom"),
                  groupe = table.indice_colonne("Groupe");
        for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
            // The slot number equals the row number, so rows 1 to 40 take slots 1 to 40.
            table.ecrit(marque, ligne, std::to_string(ligne));
            table.ecrit(nom, ligne, "Source " + std::to_string(ligne));
            // 1 + ligne % 5 spreads the rows over groups 1 to 5: row 1 goes to group 2 and row 5
            // to group 1.
            table.ecrit(groupe, ligne, std::to_string(1 + ligne % 5));
        }
        r.titre = true;
        r.distance = 60; // two columns of 20 bands fit an A4 page
        r.transparent = false;
        // An untimed pass on a recording canvas gives the values read, and zoom_tout sets the
        // scale of r from them, so every timed pass draws at that one scale.
        canevas_enregistreur c(ecran.largeur, ecran.hauteur);
        zoom_tout(stiff_sur(c).valeurs_lues, r);
    }
    donnees_profils donnees() const { return {table, especes, legendes, couleurs}; }
    // Both passes draw in screen mode with the same Stiff settings; only the window settings
    // differ, r for Stiff and s for Stabler.
    avis_stiff stiff_sur(canevas& c) {
        return traite_canvas(mode_passe::ecran, c, donnees(), stiff, r);
    }
    avis_profil stabler_sur(canevas& c) {
        return traite_canvas(mode_passe::ecran, c, donnees(), stiff, s);
    }
};

void ecran_stiff(benchmark::State& etat, bool compact) {
    banc_stiff b;
    b.r.compact = compact;
    // Twenty waters in the first column, the layout that the comment on distance plans for.
    b.r.eaux_premiere_colonne = 20;
    for (auto _ : etat) {
        // A new image is made in each iteration, so its allocation is timed along with the
        // drawing.
        const QImage image =
            dessine_image(ecran.largeur, ecran.hauteur, [&](canevas& c) { b.stiff_sur(c); });
        // Keeps the image's pixels in use so the drawing is not optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}
void stiff_40_ecran(benchmark::State& etat) {
    ecran_stiff(etat, false);
}
void stiff_40_compact_ecran(benchmark::State& etat) {
    ecran_stiff(etat, true);
}

void stabler_40_ecran(benchmark::State& etat) {
    banc_stiff b;
    for (auto _ : etat) {
        const QImage image =
            dessine_image(ecran.largeur, ecran.hauteur, [&](canevas& c) { b.stabler_sur(c); });
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Times writing a whole file: the drawing pass plus the file's encoding. grilles turns the graph
// paper on.
void fichier(benchmark::State& etat, const char* cle, const char* nom, int pourcentage,
             const std::function<void(banc_stiff&, canevas&)>& dessin, bool grilles = false) {
    banc_stiff b;
    b.r.grilles = grilles;
    // The export size follows the key and the percentage, with the screen size as its third
    // argument.
    const taille_dessin t = taille_export(cle, pourcentage, ecran);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s =
            ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) { dessin(b, c); });
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    // The size of the file left by the last iteration, recorded before the file is removed.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
    std::filesystem::remove(chemin);
}

void stiff_40_png_100(benchmark::State& etat) {
    fichier(etat, "Stiff", "ondavia-banc-stiff.png", 100,
            [](banc_stiff& b, canevas& c) { b.stiff_sur(c); });
}
void stabler_40_png_100(benchmark::State& etat) {
    fichier(etat, "Stadler", "ondavia-banc-stabler.png", 100,
            [](banc_stiff& b, canevas& c) { b.stabler_sur(c); });
}
void grille_quadrillee_png_200(benchmark::State& etat) {
    fichier(
        etat, "Stiff", "ondavia-banc-grille.png", 200,
        [](banc_stiff& b, canevas& c) { b.stiff_sur(c); }, true);
}
void grille_axono_png_200(benchmark::State& etat) {
    fichier(
        etat, "Stiff", "ondavia-banc-axono.png", 200,
        [](banc_stiff& b, canevas& c) {
            // The pattern is set inside the pass, before each drawing. Because b outlives the
            // loop, it stays set.
            b.r.motif = motif_grille::axono_horizontale;
            b.stiff_sur(c);
        },
        true);
}
void grille_quadrillee_svg_200(benchmark::State& etat) {
    fichier(
        etat, "Stiff", "ondavia-banc-grille.svg", 200,
        [](banc_stiff& b, canevas& c) { b.stiff_sur(c); }, true);
}

// The drawing alone at an export size, without the file's encoding.
void image(benchmark::State& etat, const char* cle, int pourcentage, bool grilles,
           motif_grille motif) {
    banc_stiff b;
    b.r.grilles = grilles;
    b.r.motif = motif;
    // The same size computation as in fichier, so this drawing can be compared with the timing of
    // the matching file.
    const taille_dessin t = taille_export(cle, pourcentage, ecran);
    for (auto _ : etat) {
        const QImage i = dessine_image(t.largeur, t.hauteur, [&](canevas& c) { b.stiff_sur(c); });
        benchmark::DoNotOptimize(i.constBits());
    }
}
// The cost of an image of that size with nothing drawn on it, to compare with.
void image_vide_200(benchmark::State& etat) {
    const taille_dessin t = taille_export("Stiff", 200, ecran);
    for (auto _ : etat) {
        const QImage i = dessine_image(t.largeur, t.hauteur, [](canevas&) {});
        benchmark::DoNotOptimize(i.constBits());
    }
}
void stiff_40_image_100(benchmark::State& etat) {
    image(etat, "Stiff", 100, false, motif_grille::quadrille);
}
void grille_quadrillee_image_200(benchmark::State& etat) {
    image(etat, "Stiff", 200, true, motif_grille::quadrille);
}
void grille_axono_image_200(benchmark::State& etat) {
    image(etat, "Stiff", 200, true, motif_grille::axono_horizontale);
}
void grille_quadrillee_emf_200(benchmark::State& etat) {
    fichier(
        etat, "Stiff", "ondavia-banc-grille.emf", 200,
        [](banc_stiff& b, canevas& c) { b.stiff_sur(c); }, true);
}

// A new recording canvas each iteration starts with no recorded calls, so the count of calls
// belongs to one pass only.
void enregistreur(benchmark::State& etat, bool stabler) {
    banc_stiff b;
    for (auto _ : etat) {
        canevas_enregistreur c(ecran.largeur, ecran.hauteur);
        if (stabler)
            b.stabler_sur(c);
        else
            b.stiff_sur(c);
        // The number of recorded calls is kept in use so the pass is not optimised away.
        benchmark::DoNotOptimize(c.appels().size());
    }
}
void stiff_40_enregistreur(benchmark::State& etat) {
    enregistreur(etat, false);
}
void stabler_40_enregistreur(benchmark::State& etat) {
    enregistreur(etat, true);
}

// Google Benchmark runs the benchmarks in the order they are registered here.
BENCHMARK(stiff_40_ecran)->Unit(benchmark::kMillisecond);
BENCHMARK(stiff_40_compact_ecran)->Unit(benchmark::kMillisecond);
BENCHMARK(stabler_40_ecran)->Unit(benchmark::kMillisecond);
BENCHMARK(stiff_40_png_100)->Unit(benchmark::kMillisecond);
BENCHMARK(stabler_40_png_100)->Unit(benchmark::kMillisecond);
BENCHMARK(stiff_40_enregistreur)->Unit(benchmark::kMillisecond);
BENCHMARK(stabler_40_enregistreur)->Unit(benchmark::kMillisecond);
BENCHMARK(stiff_40_image_100)->Unit(benchmark::kMillisecond);
BENCHMARK(image_vide_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_quadrillee_image_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_axono_image_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_quadrillee_emf_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_quadrillee_png_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_axono_png_200)->Unit(benchmark::kMillisecond);
BENCHMARK(grille_quadrillee_svg_200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
