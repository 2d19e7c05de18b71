// The statistics on 10,500 analyses: the correlation matrix of 100 columns (target: under
// 0.3 s), the group statistics of 100 columns (under 0.1 s), and the clustering of 1,000
// analyses (under 0.1 s) and of 10,500 analyses × 8 parameters (under 10 s and 1 GB).
#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "groups/group_tables.hpp"
#include "stats/clustering.hpp"
#include "stats/correlation_matrix.hpp"
#include "stats/group_statistics.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <random>

namespace {

using namespace ondavia;

constexpr int analyses = 10500;
constexpr int colonnes = 100;

// 10,500 analyses marked in Stat, in 10 groups, with 100 columns of numbers from TDS on (a
// few cells missing or "n.a.").
const table_analyses& table_numerique() {
    // The table is built once, on the first call, inside a function-local static, so building it
    // is never part of a timed loop: each benchmark calls this before its loop starts.
    static const table_analyses t = [] {
        table_analyses table;
        table.definit_nb_analyses(analyses);
        // The fixed seed gives the same 10,500 rows, missing cells included, on every run, so
        // timings stay comparable between runs.
        std::mt19937 alea(7);
        std::uniform_real_distribution<double> tirage(0, 500);
        const int tds = table.cherche_colonne("TDS");
        const int stat = table.cherche_colonne("Stat");
        const int groupe = table.cherche_colonne("Groupe");
        char tampon[32];
        for (int l = 1; l <= analyses; ++l) {
            table.ecrit(stat, l, "oui");
            table.ecrit(groupe, l, std::to_string(1 + l % 10));
            // The second condition stops at the last column of the table if fewer than 100 columns
            // follow TDS.
            for (int c = 0; c < colonnes && tds + c < table.nb_colonnes(); ++c) {
                // About one draw in 200 gives "n.a.", so roughly half a percent of the cells carry
                // no number.
                if (alea() % 200 == 0) {
                    table.ecrit(tds + c, l, "n.a.");
                    continue;
                }
                // Each cell holds two numbers joined by a bar; a draw of 250 followed by one of
                // 100 writes "250.0000|2.000". The longest text, "500.0000|10.000", is 15
                // characters and fits the 32-byte buffer.
                std::snprintf(tampon, sizeof tampon, "%.4f|%.3f", tirage(alea), tirage(alea) / 50);
                table.ecrit(tds + c, l, tampon);
            }
        }
        return table;
    }();
    return t;
}

void BM_matrice_correlation(benchmark::State& etat) {
    const table_analyses& t = table_numerique();
    const table_especes especes;
    for (auto _ : etat)
        benchmark::DoNotOptimize(calcule_matrice(t, especes, {}));
}
BENCHMARK(BM_matrice_correlation)->Unit(benchmark::kMillisecond);

void BM_statistiques_par_groupe(benchmark::State& etat) {
    const table_analyses& t = table_numerique();
    const grille_texte legendes = table_legendes_par_defaut();
    std::vector<int> cochees;
    for (int c = 0; c < colonnes; ++c)
        cochees.push_back(t.cherche_colonne("TDS") + c);
    reglages_extraction r;
    for (auto _ : etat)
        benchmark::DoNotOptimize(lignes_statistiques(t, legendes, cochees, r, "banc"));
}
BENCHMARK(BM_statistiques_par_groupe)->Unit(benchmark::kMillisecond);

// Builds n × p uniform values in [0, 100) in one flat vector, with a fixed seed so every run
// clusters the same data.
donnees_chd donnees_aleatoires_reelles(int n, int p) {
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> tirage(0, 100);
    donnees_chd d;
    d.n = n;
    d.p = p;
    for (int k = 0; k < n * p; ++k)
        d.x.push_back(tirage(alea));
    return d;
}

void BM_classification(benchmark::State& etat) {
    // The number of analyses comes from the Arg of the registration, 1,000 or 10,500, each with 8
    // parameters.
    const donnees_chd d = donnees_aleatoires_reelles(static_cast<int>(etat.range(0)), 8);
    for (auto _ : etat)
        benchmark::DoNotOptimize(traite_chd(d, true, 25));
    // ru_maxrss is the peak for the whole process so far, so it also counts memory kept from
    // earlier benchmarks, such as the static table.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; for example 524288
    // gives 512.
    etat.counters["memoire_max_Mo"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_classification)->Arg(1000)->Unit(benchmark::kMillisecond);
// A single iteration, because the run on 10,500 analyses is long enough to time on its own.
BENCHMARK(BM_classification)->Arg(10500)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
