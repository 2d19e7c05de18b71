// The Schoeller-Berkaloff diagram with its 25 slots filled by varied waters, drawn at the
// export size of 200 % (3004 × 3004 pixels) into the raster image of the Qt back end, into
// PNG and SVG files and into the recording canvas; plain lines and the numbered line styles.
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include "varied_waters.hpp"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

// Fixture: 25 varied analyses, each marked in the Schoeller column with its own row number and
// named "eau N"; the flag chooses the numbered line styles.
struct banc_schoeller {
    table_analyses table = banc::table_variee(25);
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_schoeller schoeller;
    reglages_fenetre_schoeller r;

    explicit banc_schoeller(bool tirets) {
        const int marque = table.indice_colonne("Schoeller"), nom = table.indice_colonne("Nom");
        for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
            // Each analysis gets a different mark, 1 to 25, so the 25 slots each hold one water.
            table.ecrit(marque, ligne, std::to_string(ligne));
            table.ecrit(nom, ligne, "eau " + std::to_string(ligne));
        }
        r.tirets = tirets;
    }
    void dessine(canevas& c) {
        const donnees_profils d{table, especes, legendes, couleurs};
        // Every variant, the 972-pixel screen image included, runs the pass in file mode.
        benchmark::DoNotOptimize(traite_canvas(mode_passe::fichier, c, d, schoeller, r));
    }
};

void image(benchmark::State& etat, bool tirets) {
    banc_schoeller b(tirets);
    // The 200 % export size, 3004 × 3004 pixels.
    const taille_dessin t = taille_export("Schoeller", 200);
    for (auto _ : etat) {
        const QImage i = dessine_image(t.largeur, t.hauteur, [&](canevas& c) { b.dessine(c); });
        benchmark::DoNotOptimize(i.constBits());
    }
    // The counter records the width in pixels, not the count of pixels.
    etat.counters["pixels"] = t.largeur;
}

void fichier(benchmark::State& etat, const char* nom, bool tirets) {
    banc_schoeller b(tirets);
    const taille_dessin t = taille_export("Schoeller", 200);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s =
            ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) { b.dessine(c); });
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    // The size of the file left by the last iteration; the file is removed afterwards.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
    std::filesystem::remove(chemin);
}

void enregistreur(benchmark::State& etat, bool tirets) {
    banc_schoeller b(tirets);
    const taille_dessin t = taille_export("Schoeller", 200);
    for (auto _ : etat) {
        canevas_enregistreur c(t.largeur, t.hauteur);
        b.dessine(c);
        // A new recorder on each iteration; its call count is the value kept from the optimiser.
        benchmark::DoNotOptimize(c.appels().size());
    }
}

// The floor: the white image of that size, with nothing drawn on it.
void image_200_vide(benchmark::State& etat) {
    const taille_dessin t = taille_export("Schoeller", 200);
    for (auto _ : etat) {
        // An empty drawing function, so only making and returning the image is timed.
        const QImage i = dessine_image(t.largeur, t.hauteur, [](canevas&) {});
        benchmark::DoNotOptimize(i.constBits());
    }
}
// The pass alone, on one image of that size kept from a pass to the next (as a window that
// keeps its screen image would).
void passe(benchmark::State& etat, bool tirets) {
    banc_schoeller b(tirets);
    const taille_dessin t = taille_export("Schoeller", 200);
    // Allocated once outside the loop; each iteration opens a new painter on it, draws over the
    // last pass, and ends the painter when the iteration ends.
    QImage image(t.largeur, t.hauteur, QImage::Format_RGB32);
    for (auto _ : etat) {
        QPainter peintre(&image);
        canevas_qt c(peintre, t.largeur, t.hauteur, &image);
        b.dessine(c);
    }
}
void passe_200(benchmark::State& e) {
    passe(e, false);
}
// The screen redraw of a window on a 1080-pixel screen: 972 × 972 pixels.
void ecran_972(benchmark::State& etat) {
    banc_schoeller b(false);
    for (auto _ : etat) {
        // The fixed 972 × 972 size, drawn without the 200 % export scaling.
        const QImage i = dessine_image(972, 972, [&](canevas& c) { b.dessine(c); });
        benchmark::DoNotOptimize(i.constBits());
    }
}
void passe_200_tirets(benchmark::State& e) {
    passe(e, true);
}
void image_200(benchmark::State& e) {
    image(e, false);
}
void image_200_tirets(benchmark::State& e) {
    image(e, true);
}
void png_200(benchmark::State& e) {
    fichier(e, "ondavia-banc-schoeller.png", false);
}
void svg_200(benchmark::State& e) {
    fichier(e, "ondavia-banc-schoeller.svg", false);
}
void svg_200_tirets(benchmark::State& e) {
    fichier(e, "ondavia-banc-schoeller-tirets.svg", true);
}
void enregistreur_200(benchmark::State& e) {
    enregistreur(e, false);
}
void enregistreur_200_tirets(benchmark::State& e) {
    enregistreur(e, true);
}

// Registration order is run order: the floor first, then passes, images, files and recorders.
BENCHMARK(image_200_vide)->Unit(benchmark::kMillisecond);
BENCHMARK(passe_200)->Unit(benchmark::kMillisecond);
BENCHMARK(ecran_972)->Unit(benchmark::kMillisecond);
BENCHMARK(passe_200_tirets)->Unit(benchmark::kMillisecond);
BENCHMARK(image_200)->Unit(benchmark::kMillisecond);
BENCHMARK(image_200_tirets)->Unit(benchmark::kMillisecond);
BENCHMARK(png_200)->Unit(benchmark::kMillisecond);
BENCHMARK(svg_200)->Unit(benchmark::kMillisecond);
BENCHMARK(svg_200_tirets)->Unit(benchmark::kMillisecond);
BENCHMARK(enregistreur_200)->Unit(benchmark::kMillisecond);
BENCHMARK(enregistreur_200_tirets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
