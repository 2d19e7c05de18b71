// The BDH+ export of 10,500 computed analyses with a correspondence of 20 parameters (about
// 210,000 measurement lines): building the three files, the uniqueness test of Libellé, and
// the whole export with its checks and the three files written together.
#include "bench/varied_waters.hpp"
#include "core/cell_numbers.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/constants_table.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "external/bdh/bdh_export.hpp"
#include "external/bdh/bdh_files.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

// With the 300 names below, each Nom is shared by 35 analyses.
constexpr int nb_analyses = 10500;

const table_analyses& table_calculee() {
    // Built and computed once, on the first call, and shared by all three benchmarks, so none of
    // them times the setup.
    static const table_analyses table = [] {
        definit_separateur_decimal('.');
        table_analyses t = banc::table_variee(nb_analyses);
        const table_especes especes;
        calcule_tout(t, especes, table_constantes_par_defaut(), options_calcul{});
        t.definit_ajout_automatique(true);
        const int nom = t.indice_colonne("Nom"), libelle = t.indice_colonne("Libellé"),
                  date = t.indice_colonne("Date"), heure = t.indice_colonne("Heure"),
                  minute = t.indice_colonne("Minute"), debit = t.indice_colonne("Débit");
        for (int r = 1; r <= t.nb_analyses(); ++r) {
            // Nom cycles through P0..P299, the same names that carry altitudes in formatage_20;
            // every Libellé, ECH-r, differs.
            t.ecrit(nom, r, "P" + std::to_string(r % 300));
            t.ecrit(libelle, r, "ECH-" + std::to_string(r));
            t.ecrit(date, r, "12/03/2024");
            t.ecrit(heure, r, std::to_string(r % 24));
            t.ecrit(minute, r, std::to_string(r % 60));
            // A comma-written flow on every third row, 3,500 rows in all.
            if (r % 3 == 0) t.ecrit(debit, r, "1,25");
        }
        return t;
    }();
    return table;
}

// 20 parameters, every one of them filled in every analysis of the varied table or nearly.
formatage_bdh formatage_20() {
    formatage_bdh f;
    f.tableau_trouve = true;
    // The first entry names the seven fields of each later entry; the 20 parameters follow, 21
    // entries in all.
    f.correspondance.push_back(
        {"colonne", "code", "unité", "méthode", "LD", "labo", "incertitude"});
    for (const char* c : {"T°C",     "pH",        "c25°C",      "Ca",      "Mg",    "Na",  "K",
                          "HCO3",    "Cl",        "SO4",        "NO3",     "SiO2",  "F",   "TDS",
                          "Balance", "IsCalcite", "IsDolomite", "IsGypse", "Ca+Mg", "Na+K"})
        f.correspondance.push_back({c, std::string("ZZ-") + c, "mg/L", "ICP", "0.1", "LABO", "5"});
    // Heading lines of 13, 15 and 6 semicolon-separated fields.
    f.entete_mesures = "a;b;c;d;e;f;g;h;i;j;k;l;m";
    f.entete_echantillons = "a;b;c;d;e;f;g;h;i;j;k;l;m;n;o";
    f.entete_debits = "a;b;c;d;e;f";
    for (int p = 0; p < 300; ++p)
        f.altitudes.emplace_back("P" + std::to_string(p), std::to_string(200 + p) + ",5");
    return f;
}

const reglage_bdh reglage{"f.xlsx", "BDH_2024", "", "a@x.org", "b@x.org", "SITE"};

void BM_fichiers_bdh(benchmark::State& state) {
    const table_analyses& t = table_calculee();
    const formatage_bdh f = formatage_20();
    long lignes = 0;
    for (auto _ : state) {
        const contenu_bdh c = construit_fichiers_bdh({t, f, reglage, "analyses_2024.ond"});
        lignes = c.lignes_mesures;
        // DoNotOptimize on the text keeps the build from being optimised away.
        benchmark::DoNotOptimize(c.mesures.data());
    }
    // Only the count of the last iteration is kept for the counter.
    state.counters["lignes_mesures"] = static_cast<double>(lignes);
}
BENCHMARK(BM_fichiers_bdh)->Unit(benchmark::kMillisecond);

void BM_unicite_libelle(benchmark::State& state) {
    const table_analyses& t = table_calculee();
    for (auto _ : state)
        benchmark::DoNotOptimize(doublons_libelle(t).size());
}
BENCHMARK(BM_unicite_libelle)->Unit(benchmark::kMillisecond);

void BM_export_bdh_complet(benchmark::State& state) {
    const table_analyses& t = table_calculee();
    const formatage_bdh f = formatage_20();
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / "ondavia-bench-bdh";
    // The files are written into a folder of the system's temporary directory, removed after the
    // runs.
    std::filesystem::create_directories(dossier);
    demande_bdh d;
    d.reglage = reglage;
    d.reglage.repertoire = dossier.string();
    d.fichier_donnees = "analyses_2024.ond";
    // With ecraser set, each iteration writes the same three files again.
    d.ecraser = true;
    reponses_par_defaut oui;
    // reponses_par_defaut serves as the current questions for the loop and is removed after it, so
    // the export's questions are answered by it.
    definit_questions_courantes(&oui);
    for (auto _ : state) {
        const bilan_bdh b = exporte_bdh(t, f, d);
        // A failed export stops the benchmark with the error text.
        if (!b.ecrits) state.SkipWithError(b.erreur.c_str());
    }
    definit_questions_courantes(nullptr);
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_export_bdh_complet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
