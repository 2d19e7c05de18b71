// Exporting the whole computed table of 10,500 analyses as the export panel does: the lines
// for spreadsheets, the lines for R (format a), and the lines written to presse_papier.txt.
#include "app/export_target.hpp"
#include "app/table_export.hpp"
#include "bench/varied_waters.hpp"
#include "core/cell_numbers.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/constants_table.hpp"
#include "core/species_table.hpp"
#include "groups/group_tables.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

constexpr int nb_analyses = 10500;

// The computed table, built once for every benchmark.
const table_analyses& table_calculee() {
    // Built once, at the first call, inside a function-local static, so the generation and full
    // computation are never timed. Each benchmark calls this before its loop.
    static const table_analyses table = [] {
        // The separator is set before the table is generated and computed, and matches the '.'
        // that donnees_export receives.
        definit_separateur_decimal('.');
        table_analyses t = banc::table_variee(nb_analyses);
        const table_especes especes;
        const table_constantes constantes = table_constantes_par_defaut();
        calcule_tout(t, especes, constantes, options_calcul{});
        return t;
    }();
    return table;
}

void exporte(benchmark::State& state, quoi_exporter quoi, sorte_valeur valeurs, bool pour_r,
             bool fichier) {
    const table_analyses& table = table_calculee();
    const grille_texte legendes = table_legendes_par_defaut();
    const table_especes especes;
    const donnees_export d{table, legendes, especes, '.'};
    const std::filesystem::path dossier = std::filesystem::temp_directory_path();
    for (auto _ : state) {
        // The settings are rebuilt in every iteration, so each export starts from the same state.
        reglages_export r;
        r.quoi = quoi;
        r.valeurs = valeurs;
        // The R format is always a, as exported for R. pour_r decides whether the lines are built
        // for R.
        r.format = format_r::a;
        const lignes_exportees e = construit_export(d, r, {}, pour_r);
        if (fichier) {
            // The temporary folder is passed for both folder arguments, so the write stays outside
            // the source tree.
            const auto ecrit = ecrit_presse_papier(dossier, dossier, e.lignes);
            benchmark::DoNotOptimize(ecrit.ok);
        }
        benchmark::DoNotOptimize(e.lignes.data());
    }
    // Items are iterations × 10,500, so the report shows analyses exported per second.
    state.SetItemsProcessed(state.iterations() * nb_analyses);
}

void tableau_entier_pour_tableurs(benchmark::State& s) {
    exporte(s, quoi_exporter::tableau_entier, sorte_valeur::mg, false, false);
}
void tableau_entier_mg_et_meq(benchmark::State& s) {
    exporte(s, quoi_exporter::tableau_entier, sorte_valeur::mg_et_meq, false, false);
}
void tableau_entier_pour_r(benchmark::State& s) {
    exporte(s, quoi_exporter::tableau_entier, sorte_valeur::mg, true, false);
}
void tableau_entier_mmol_dans_le_fichier(benchmark::State& s) {
    exporte(s, quoi_exporter::tableau_entier, sorte_valeur::mmol, false, true);
}
void tableau_entier_dans_le_fichier(benchmark::State& s) {
    exporte(s, quoi_exporter::tableau_entier, sorte_valeur::mg, false, true);
}

BENCHMARK(tableau_entier_pour_tableurs)->Unit(benchmark::kMillisecond);
BENCHMARK(tableau_entier_mg_et_meq)->Unit(benchmark::kMillisecond);
BENCHMARK(tableau_entier_pour_r)->Unit(benchmark::kMillisecond);
BENCHMARK(tableau_entier_dans_le_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(tableau_entier_mmol_dans_le_fichier)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
