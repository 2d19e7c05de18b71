// The Piper window's screen redraw of 10,000 varied analyses in 5 groups at the size a window
// starts with on a 1080-pixel screen (972 × 972): the drawing pass into the screen image, and
// the whole redraw of the window (options read, pass, image shown). Target: under 50 ms.
#include "diagrams/piper/piper_drawing.hpp"
#include "diagrams/piper/ui/piper_window.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/ui/shared_size.hpp"
#include "groups/group_tables.hpp"

#include "varied_waters.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace ondavia;

document_ondavia document_banc() {
    document_ondavia d;
    d.table = banc::table_variee(10000);
    const int g = d.table.indice_colonne("Groupe");
    for (int ligne = 1; ligne <= d.table.nb_analyses(); ++ligne) d.table.ecrit(g, ligne, std::to_string(1 + ligne % 5));
    for (int groupe = 1; groupe <= 5; ++groupe)
        d.piper.style.ecrit(sty_legende, groupe, "groupe " + std::to_string(groupe));
    return d;
}

const taille_dessin ecran = taille_initiale(1080);

void passe_ecran(benchmark::State& etat) {
    document_ondavia d = document_banc();
    const table_especes especes;
    const reglages_fenetre_piper r;
    const donnees_piper donnees{d.table, especes, d.legendes, d.couleurs};
    for (auto _ : etat) {
        const QImage image = dessine_image(ecran.largeur, ecran.hauteur, [&](canevas& c) {
            benchmark::DoNotOptimize(traite_canvas(mode_passe::ecran, c, donnees, d.piper, r));
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}

void redessin_fenetre(benchmark::State& etat) {
    document_ondavia d = document_banc();
    const table_especes especes;
    taille_partagee() = ecran;
    fenetre_piper f(liens_piper{d, especes, {}, {}, {}, {}}, nullptr, nullptr);
    f.redessine();
    for (auto _ : etat) f.redessine();
}

BENCHMARK(passe_ecran)->Unit(benchmark::kMillisecond);
BENCHMARK(redessin_fenetre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
