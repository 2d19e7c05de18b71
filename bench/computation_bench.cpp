// The complete computation pass over 10,500 varied analyses, cells written: analyses per
// second on one core.
#include "bench/varied_waters.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/cell_numbers.hpp"
#include "core/constants_table.hpp"
#include "core/species_table.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace ondavia;

void passe_complete(benchmark::State& state) {
    // The decimal separator is set to a point before the table is built and before any pass reads
    // its cells.
    definit_separateur_decimal('.');
    const int n = 10500;
    table_analyses table = banc::table_variee(n);
    const table_especes especes;
    const table_constantes constantes = table_constantes_par_defaut();
    options_calcul options;
    options.temperature_table = 20;
    // The table, species and constants are built once outside the loop, so each iteration times
    // only calcule_tout; the balance sum is passed to DoNotOptimize so the result cannot be
    // dropped.
    for (auto _ : state) {
        const bilan_calcul bilan = calcule_tout(table, especes, constantes, options);
        benchmark::DoNotOptimize(bilan.balance.somme);
    }
    // Items are analyses (iterations × 10,500), so the rate reported is analyses per second.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(passe_complete)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
