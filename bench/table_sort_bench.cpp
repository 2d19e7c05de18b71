// Sorting 10,500 varied analyses by a number column (Ca) and by a text column (Nom), as the
// main window's sort buttons do, records of the diagrams included. Target: under 20 ms for
// the number sort.
#include "app/table_sort.hpp"
#include "bench/varied_waters.hpp"
#include "core/cell_numbers.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ondavia;

void tri(benchmark::State& etat, const char* colonne, mode_tri mode) {
    definit_separateur_decimal('.');
    document_ondavia modele;
    modele.table = banc::table_variee(10500);
    const int c = modele.table.cherche_colonne(colonne);
    // Copying the table before each sort and freeing it after are not timed.
    auto d = std::make_unique<document_ondavia>(modele);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(trier(*d, mode, c));
        etat.PauseTiming();
        d = std::make_unique<document_ondavia>(modele);
        etat.ResumeTiming();
    }
}

void tri_nombre(benchmark::State& etat) { tri(etat, "Ca", mode_tri::nombre_croissant); }
void tri_texte(benchmark::State& etat) { tri(etat, "Nom", mode_tri::texte_decroissant); }

BENCHMARK(tri_nombre)->Unit(benchmark::kMillisecond);
BENCHMARK(tri_texte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
