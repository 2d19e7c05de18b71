// The PHREEQC link at the largest table: writing the input of 10,500 analyses, and reading
// back PHREEQC's output for them (about 135 MB: the blocks of the 40 shared waters repeated,
// or a block laid out as PHREEQC's when the shared runs are absent) with the summary.
#include "bench/varied_waters.hpp"
#include "core/cell_numbers.hpp"
#include "external/phreeqc/phreeqc_input.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_output.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace ondavia;

constexpr int nb_analyses = 10500;

// Built once: the varied table with every analysis marked "oui" in the Phreeq column, the
// separator set before the table is built.
const table_analyses& table_marquee() {
    static const table_analyses table = [] {
        definit_separateur_decimal('.');
        table_analyses t = banc::table_variee(nb_analyses);
        for (int r = 1; r <= nb_analyses; ++r)
            t.ecrit(t.cherche_colonne("Phreeq"), r, "oui");
        return t;
    }();
    return table;
}

// PHREEQC's output for 10,500 solutions: the solution blocks of the shared run, renumbered.
const std::string& sortie_10500() {
    // Built once: the shared output file is cut at each "Initial solution" heading, and each block
    // keeps the text from its first '.' on, e.g. "Initial solution 3.\teau" keeps ".\teau", so the
    // blocks can be renumbered.
    static const std::string sortie = [] {
        std::string modele;
        const std::filesystem::path partage =
            std::filesystem::path(ONDAVIA_PARTAGE) / "data" / "phreeqc" / "out.pqo";
        // ONDAVIA_PARTAGE comes from the build; an unreadable file gives empty text and so no
        // blocks.
        std::ifstream in(partage, std::ios::binary);
        std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> blocs;
        // When no further heading follows, fin is npos and the last block runs to the end of the
        // text.
        for (std::size_t debut = texte.find("\nInitial solution "); debut != std::string::npos;) {
            const std::size_t fin = texte.find("\nInitial solution ", debut + 1);
            std::string bloc =
                texte.substr(debut + 1, fin == std::string::npos ? std::string::npos : fin - debut);
            bloc = bloc.substr(bloc.find('.')); // the text after the number
            blocs.push_back(std::move(bloc));
            debut = fin;
        }
        // With no blocks found, a single block laid out with PHREEQC's section headings and 12,000
        // spaces of padding is used.
        if (blocs.empty())
            blocs.push_back(
                ".\teau\n\n-----Solution composition-----\n\n\tCa  2.4e-03\n\n"
                "-----Distribution of species-----\n" +
                std::string(12000, ' ') +
                "\n-----Saturation indices-----\n\n  Calcite   0.13  -8.28  -8.41  CaCO3\n\n");
        std::string s = "   Input file: in.pqi\n";
        // Solution k takes block (k − 1) mod the block count: with 40 blocks, solution 41 reuses
        // the first block's text.
        for (int k = 1; k <= nb_analyses; ++k)
            s += "Initial solution " + std::to_string(k) +
                 blocs[static_cast<std::size_t>(k - 1) % blocs.size()];
        return s;
    }();
    return sortie;
}

void ecrit_entree_10500(benchmark::State& state) {
    const table_analyses& t = table_marquee();
    for (auto _ : state) {
        // The input is prepared with default options from the marked table, and its text is
        // produced in each iteration.
        const entree_phreeqc e = prepare_entree_phreeqc(t, {});
        const std::string texte = e.texte();
        benchmark::DoNotOptimize(texte.data());
    }
    state.SetItemsProcessed(state.iterations() * nb_analyses);
}

void lit_sortie_10500(benchmark::State& state) {
    const std::string& s = sortie_10500();
    for (auto _ : state) {
        const sortie_phreeqc lue = lit_sortie_phreeqc(s, mineraux_par_defaut());
        benchmark::DoNotOptimize(lue.solutions.data());
    }
    // Bytes processed are the output's length per iteration, so the rate is the throughput of
    // reading.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.size()));
}

void resume_10500(benchmark::State& state) {
    const std::string& s = sortie_10500();
    for (auto _ : state) {
        // The summary reads the same built text as lit_sortie_10500.
        const auto resume = resume_phreeqc(s);
        benchmark::DoNotOptimize(resume.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.size()));
}

} // namespace

BENCHMARK(ecrit_entree_10500)->Unit(benchmark::kMillisecond);
BENCHMARK(lit_sortie_10500)->Unit(benchmark::kMillisecond);
BENCHMARK(resume_10500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
