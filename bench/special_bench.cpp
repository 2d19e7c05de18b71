// The special diagrams: Korjinski at one node per pixel of the plot box of a 100 % export with
// all 42 minerals selected, to PNG; Riverside / Wilcox with 10,000 varied analyses in 5 groups,
// to PNG; the titration computed over 10,000 steps with every curve, and its drawing pass to
// PNG at the largest resolution of a 100 % export. Targets: 0.3 s, 0.2 s and 0.1 s.
#include "diagrams/special/irrigation_drawing.hpp"
#include "diagrams/special/korjinski_drawing.hpp"
#include "diagrams/special/titration_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "groups/group_tables.hpp"
#include "io/document.hpp"

#include "varied_waters.hpp"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

template <class F> void en_png(benchmark::State& etat, const char* cle, const char* nom, F&& passe) {
    const taille_dessin t = taille_export(cle, 100);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur, passe);
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    std::filesystem::remove(chemin);
}

void korjinski_png(benchmark::State& etat) {
    table_mineraux m = table_mineraux_par_defaut();
    for (int l = 1; l < m.grille.nb_lignes(); ++l) m.grille.ecrit(mineral_choisi, l, "x");
    document_ondavia d;
    const table_especes especes;
    const donnees_korjinski donnees{d.table, especes, d.legendes, d.couleurs, d.xy.style, m};
    reglages_korjinski r;
    r.plan.temperature = 0; // every mineral has a log K at 25 °C
    r.plan.resolution = resolution_korjinski_maximum(taille_export("Korj", 100).largeur);
    etat.counters["noeuds"] = static_cast<double>(r.plan.resolution + 1) * (r.plan.resolution + 1);
    en_png(etat, "Korj", "ondavia-banc-korj.png", [&](canevas& c) { benchmark::DoNotOptimize(traite_canvas(mode_passe::fichier, c, donnees, r)); });
}

void riverside_png(benchmark::State& etat) {
    document_ondavia d;
    d.table = banc::table_variee(10000);
    const int g = d.table.indice_colonne("Groupe");
    for (int ligne = 1; ligne <= d.table.nb_analyses(); ++ligne) d.table.ecrit(g, ligne, std::to_string(1 + ligne % 5));
    const table_especes especes;
    const donnees_irrigation donnees{d.table, especes, d.legendes, d.couleurs, d.xy.style};
    reglages_irrigation r;
    r.conductivite_calculee = true;
    en_png(etat, "Riverside", "ondavia-banc-riverside.png", [&](canevas& c) { benchmark::DoNotOptimize(traite_canvas(mode_passe::fichier, c, donnees, r)); });
}

void titration_10000(benchmark::State& etat) {
    reglages_titration r;
    r.resolution = 10000;
    for (auto _ : etat) benchmark::DoNotOptimize(calcule_titration(r));
}

void titration_png(benchmark::State& etat) {
    affichage_titration a;
    a.derivee_seconde = true;
    a.gran = true;
    en_png(etat, "pH", "ondavia-banc-ph.png", [&](canevas& c) {
        reglages_titration r;
        r.resolution = resolution_maximum(c.largeur());
        benchmark::DoNotOptimize(traite_canvas(mode_passe::fichier, c, r, a));
    });
}

BENCHMARK(korjinski_png)->Unit(benchmark::kMillisecond);
BENCHMARK(riverside_png)->Unit(benchmark::kMillisecond);
BENCHMARK(titration_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(titration_png)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
