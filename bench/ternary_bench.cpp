// Classifying 10,000 analyses into the zones of a ternary diagram cut by 10 lines (target:
// under 20 ms), and the detection of its elementary surfaces.
#include "core/cell_numbers.hpp"
#include "diagrams/piper/ternary_classification.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace ondavia;

// Ten lines across the triangle in every direction; the zones are the detected surfaces.
ternaire dix_droites() {
    // The triangle is built and its surfaces are detected here, outside the timed loops.
    ternaire t;
    t.grandeurs = {grandeur_ternaire{"Ca", "Ca", 2, 1, 1}, grandeur_ternaire{"Mg", "Mg", 2, 1, 1},
                   grandeur_ternaire{"SiO2", "10 * SiO2", 1, 10, 1}};
    t.droites = {{50, 800, 950, 780, ""},  {50, 650, 950, 660, ""},  {50, 500, 950, 520, ""},
                 {50, 350, 950, 340, ""},  {200, 900, 600, 121, ""}, {400, 900, 700, 121, ""},
                 {600, 900, 300, 121, ""}, {800, 900, 450, 121, ""}, {50, 900, 950, 400, ""},
                 {950, 900, 50, 450, ""}};
    // The surfaces must be detected before classification, because the zones that classe_analyses
    // uses are these surfaces.
    detecte_surfaces(t);
    return t;
}

table_analyses analyses(int n) {
    table_analyses table;
    table.definit_nb_analyses(n);
    // A fixed seed, and lognormal draws that always give positive values. The medians are e^4 ≈
    // 54.6 for Ca, e^2.5 ≈ 12.2 for Mg and e^2 ≈ 7.4 for SiO2.
    std::mt19937 alea(42);
    std::lognormal_distribution<double> ca(4, 1), mg(2.5, 1), si(2, 0.8);
    const int c_ca = table.cherche_colonne("Ca"), c_mg = table.cherche_colonne("Mg"),
              c_si = table.cherche_colonne("SiO2");
    for (int ligne = 1; ligne <= n; ++ligne) {
        table.ecrit(c_ca, ligne, formate_nombre(ca(alea), 8, 3));
        table.ecrit(c_mg, ligne, formate_nombre(mg(alea), 8, 3));
        table.ecrit(c_si, ligne, formate_nombre(si(alea), 8, 3));
    }
    return table;
}

void classement_10000_analyses(benchmark::State& etat) {
    const ternaire t = dix_droites();
    // The table is built once before the loop, so only the classification is timed.
    table_analyses table = analyses(10000);
    const table_especes especes;
    for (auto _ : etat) {
        auto bilan = classe_analyses(table, especes, t);
        benchmark::DoNotOptimize(bilan);
    }
    // Reports how many zones the ten lines produced.
    etat.counters["surfaces"] = static_cast<double>(t.zones.size());
}
BENCHMARK(classement_10000_analyses)->Unit(benchmark::kMillisecond);

void detection_des_surfaces_10_droites(benchmark::State& etat) {
    // t is not const because detecte_surfaces works on it; each iteration runs the detection again
    // on the same lines.
    ternaire t = dix_droites();
    for (auto _ : etat)
        benchmark::DoNotOptimize(detecte_surfaces(t));
}
BENCHMARK(detection_des_surfaces_10_droites)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
