// Parsing and formatting of cell numbers, which the computation pass does about a hundred
// times per analysis.
#include "core/cell_numbers.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace ondavia;

void formatage(benchmark::State& state) {
    long double x = 0.0123456789L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formate_nombre(x, 5, 5));
        x = x * 1.37L + 0.5L;
        if (x > 1e6L) x = 0.0123456789L;
    }
}
BENCHMARK(formatage);

void lecture(benchmark::State& state) {
    const char* cellules[] = {"12,5 | 0,6237  | 0,8123  | 0,5067", "<0,05", "7.45", "", "n.a."};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lire_nombre(cellules[i++ % 5]));
}
BENCHMARK(lecture);

} // namespace

BENCHMARK_MAIN();
