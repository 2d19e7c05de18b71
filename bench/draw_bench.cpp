// Drawing 10,000 group symbols of 5 groups (two of them unfilled, in mask mode) on a square
// export at 100 % (1502 × 1502 pixels) written as PNG, as SVG, as PDF, as EMF and as WMF, and
// into the recording canvas as JSON.
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/recording_canvas.hpp"
#include "draw/symbol.hpp"
#include "draw/units.hpp"
#include "groups/group_colours.hpp"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace ondavia;

// One symbol: x and y in drawing units, converted to pixels against the canvas width; the group
// picks its style and colour.
struct point_groupe {
    int x; // drawing units
    int y;
    int groupe; // 1..5
};

std::vector<point_groupe> points_varies() {
    std::vector<point_groupe> p;
    // A fixed seed and a linear congruential step give the same 10,000 points on every run;
    // alea(n) takes the state without its low 8 bits modulo n, so each coordinate falls in 30 to
    // 969.
    unsigned graine = 12345;
    const auto alea = [&graine](int n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<unsigned>(n));
    };
    for (int i = 0; i < 10000; ++i)
        p.push_back({30 + alea(940), 30 + alea(940), 1 + i % 5});
    return p;
}

void dessine_points(canevas& c, const std::vector<point_groupe>& points) {
    const auto couleurs = couleurs_groupes_par_defaut();
    // The whole canvas is painted white first, so each pass starts from a blank background.
    c.couleur_pinceau(rgb(255, 255, 255));
    c.remplit_rectangle({0, 0, c.largeur(), c.hauteur()});
    for (const point_groupe& p : points) {
        style_groupe s;
        s.taille = 9;
        // Groups 1 to 4 get polygons of 3 to 6 sides and group 5 gets 0; groups 1 to 3 are filled
        // and groups 4 and 5 unfilled; only group 2 adds a cross.
        s.polygone = p.groupe == 5 ? 0 : p.groupe + 2;
        s.plein = p.groupe <= 3;
        s.epaisseur = 2;
        s.croix = p.groupe == 2;
        // Both coordinates are scaled by the width, which holds only because the exports drawn
        // here are square.
        dessine_symbole(c, vers_pixels(p.x, c.largeur()), vers_pixels(p.y, c.largeur()), s,
                        couleurs[static_cast<std::size_t>(p.groupe)]);
    }
}

// The five wrappers differ only in the file name's extension, and ecrit_dessin takes the output
// kind from the path.
void fichier(benchmark::State& etat, const char* nom) {
    const auto points = points_varies();
    // The export size for Piper at 100 %, the 1502 × 1502 square.
    const taille_dessin t = taille_export("Piper", 100);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur,
                                      [&](canevas& c) { dessine_points(c, points); });
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    // The size of the file left by the last iteration; the file is removed afterwards.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
    std::filesystem::remove(chemin);
}

void png_100(benchmark::State& etat) {
    fichier(etat, "ondavia-banc-symboles.png");
}
void svg_100(benchmark::State& etat) {
    fichier(etat, "ondavia-banc-symboles.svg");
}
void pdf_100(benchmark::State& etat) {
    fichier(etat, "ondavia-banc-symboles.pdf");
}
void emf_100(benchmark::State& etat) {
    fichier(etat, "ondavia-banc-symboles.emf");
}
void wmf_100(benchmark::State& etat) {
    fichier(etat, "ondavia-banc-symboles.wmf");
}

// The raster image alone, without encoding: all filled, then with the two unfilled groups.
void image_seule(benchmark::State& etat) {
    auto points = points_varies();
    // With argument 0 the groups become 1 + (g − 1) % 3, so 4 becomes 1 and 5 becomes 2 and every
    // symbol is filled; argument 1 keeps the two unfilled groups.
    if (etat.range(0) == 0)
        for (auto& p : points)
            p.groupe = 1 + (p.groupe - 1) % 3;
    for (auto _ : etat)
        benchmark::DoNotOptimize(
            dessine_image(1502, 1502, [&](canevas& c) { dessine_points(c, points); }));
}

void enregistreur_json(benchmark::State& etat) {
    const auto points = points_varies();
    for (auto _ : etat) {
        // A new recorder on each iteration starts with no calls, and its serialisation to JSON is
        // timed along with the drawing.
        canevas_enregistreur c(1502, 1502);
        dessine_points(c, points);
        benchmark::DoNotOptimize(c.en_json());
    }
}

BENCHMARK(png_100)->Unit(benchmark::kMillisecond);
BENCHMARK(svg_100)->Unit(benchmark::kMillisecond);
BENCHMARK(pdf_100)->Unit(benchmark::kMillisecond);
BENCHMARK(emf_100)->Unit(benchmark::kMillisecond);
BENCHMARK(wmf_100)->Unit(benchmark::kMillisecond);
BENCHMARK(image_seule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(enregistreur_json)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and image writers need a GUI application; no display is used.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
