// Writing and reading a data file of 10,500 analyses with every catalogue column filled,
// and the memory the loaded table takes.
#include "core/cell_numbers.hpp"
#include "io/data_file.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace ondavia;
namespace fs = std::filesystem;

constexpr int nb_analyses = 10500;

// Cells as a computed table holds them: identifiers, numbers, four-field species cells.
document_ondavia document_plein() {
    document_ondavia d;
    auto& t = d.table;
    // Row 0 is left as the table sets it; rows 1 to nb_analyses are filled below.
    t.definit_nb_analyses(nb_analyses);
    // Every column from Ca to SiO2 inclusive gets a four-field species cell, columns 0 to 4 get
    // identifier-like text, and any other column gets one number; for example r = 3, c = 7 gives
    // 7.25 + (21 % 13) = 15.25.
    const int ca = t.cherche_colonne("Ca");
    const int sio2 = t.cherche_colonne("SiO2");
    for (int r = 1; r <= nb_analyses; ++r) {
        for (int c = 0; c < t.nb_colonnes(); ++c) {
            std::string cellule;
            if (c == 0) cellule = formate_nombre(r, 4, 0);
            else if (c == 1) cellule = "S" + std::to_string(r);
            else if (c == 2) cellule = "Source de la vallée, point " + std::to_string(r % 97);
            else if (c == 3) cellule = "12/05/2024";
            else if (c == 4) cellule = std::to_string(1 + r % 30);
            else if (c >= ca && c <= sio2)
                cellule = formate_nombre(12.5L + r % 50, 5, 3) + " | " + formate_nombre(0.6237L, 5, 5) +
                          "  | " + formate_nombre(0.8123L, 5, 5) + "  | " + formate_nombre(0.5067L, 5, 5);
            else cellule = formate_nombre(7.25L + (r * c) % 13, 5, 3);
            t.ecrit(c, r, std::move(cellule));
        }
    }
    return d;
}

const document_ondavia& exemple() {
    // The document is built on the first call only and shared by both benchmarks, so building it
    // never falls inside a timed loop.
    static const document_ondavia d = document_plein();
    return d;
}

// One fixed name in the temporary directory: ecriture overwrites it on each iteration and lecture
// reads it back.
fs::path chemin_essai() { return fs::temp_directory_path() / "ondavia-bench-10500.ond"; }

// Bytes held by the cells of the table (strings and their heap buffers, row vectors).
std::size_t octets_table(const table_analyses& t) {
    std::size_t total = 0;
    for (int r = 0; r < t.nb_lignes(); ++r) {
        const auto& ligne = t.grille().ligne(r);
        // The row vector's own object plus its buffer of string slots, counted by capacity rather
        // than size.
        total += sizeof(ligne) + ligne.capacity() * sizeof(std::string);
        for (const auto& s : ligne)
            if (s.capacity() > 15) total += s.capacity() + 1;
    }
    return total;
}

long rss_max_ko() {
    // Scans Linux's status file word by word for the peak resident set, VmHWM, in kB; it returns 0
    // when the file or the label is absent.
    std::ifstream status("/proc/self/status");
    std::string mot;
    while (status >> mot)
        if (mot == "VmHWM:") {
            long ko = 0;
            status >> ko;
            return ko;
        }
    return 0;
}

void ecriture(benchmark::State& state) {
    const auto& d = exemple();
    for (auto _ : state) {
        auto s = sauve_fichier_donnees(chemin_essai(), d);
        if (!s) state.SkipWithError(s.message().c_str());
    }
    // The size is taken after the loop, from the file left by the last iteration.
    state.counters["Mo_fichier"] = static_cast<double>(fs::file_size(chemin_essai())) / 1e6;
}
BENCHMARK(ecriture)->Unit(benchmark::kMillisecond);

void lecture(benchmark::State& state) {
    // Lets lecture run on its own: the file is written first when absent, and that write's status
    // is ignored.
    if (!fs::exists(chemin_essai())) (void)sauve_fichier_donnees(chemin_essai(), exemple());
    std::size_t octets = 0;
    for (auto _ : state) {
        document_ondavia d;
        d.table.definit_ajout_automatique(true);
        auto r = lit_fichier_donnees(chemin_essai().string(), true, d);
        if (!r) state.SkipWithError(r.message().c_str());
        // Measured on each iteration; only the last table's bytes are reported.
        octets = octets_table(d.table);
        benchmark::DoNotOptimize(d);
    }
    state.counters["Mo_table"] = static_cast<double>(octets) / 1e6;
    // The peak covers the whole process, so the shared example document and any benchmark run
    // earlier count in it.
    state.counters["Mo_pic_processus"] = static_cast<double>(rss_max_ko()) / 1e3;
}
BENCHMARK(lecture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
