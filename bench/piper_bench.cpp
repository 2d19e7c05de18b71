// The Piper diagram of 10,000 varied analyses in 5 groups, with labels and TDS circles off,
// drawn at the export size of 100 % into PNG and SVG files and into the recording canvas.
#include "diagrams/piper/piper_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"

#include "varied_waters.hpp"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

// Fixture: 10,000 varied analyses with the group column rewritten, a caption for each of the five
// groups, and TDS circles off unless a caller turns them on.
struct banc_piper {
    table_analyses table = banc::table_variee(10000);
    table_especes especes;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_piper piper;
    reglages_fenetre_piper r;

    banc_piper() {
        // 1 + ligne % 5 gives analysis 1 group 2 and analysis 5 group 1; each group gets 2,000
        // analyses.
        const int g = table.indice_colonne("Groupe");
        for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne)
            table.ecrit(g, ligne, std::to_string(1 + ligne % 5));
        for (int groupe = 1; groupe <= 5; ++groupe) piper.style.ecrit(sty_legende, groupe, "groupe " + std::to_string(groupe));
        r.cercles = false;
    }
    void dessine(canevas& c) {
        // The data bundle is built at each draw from the fixture's members, and the pass runs in
        // file mode.
        const donnees_piper d{table, especes, legendes, couleurs};
        benchmark::DoNotOptimize(traite_canvas(mode_passe::fichier, c, d, piper, r));
    }
};

void fichier(benchmark::State& etat, const char* nom, bool cercles) {
    banc_piper b;
    // Overrides the false set by the constructor, for the TDS-circle variant.
    b.r.cercles = cercles;
    const taille_dessin t = taille_export("Piper", 100);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) { b.dessine(c); });
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    // The size of the last file written; the file is removed afterwards.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
    std::filesystem::remove(chemin);
}

void png_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-piper.png", false); }
void svg_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-piper.svg", false); }
void emf_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-piper.emf", false); }
void png_100_cercles_tds(benchmark::State& etat) { fichier(etat, "ondavia-banc-piper-tds.png", true); }

void enregistreur(benchmark::State& etat) {
    banc_piper b;
    const taille_dessin t = taille_export("Piper", 100);
    for (auto _ : etat) {
        // A new recorder on each iteration; its call count is the value kept from the optimiser.
        canevas_enregistreur c(t.largeur, t.hauteur);
        b.dessine(c);
        benchmark::DoNotOptimize(c.appels().size());
    }
}

BENCHMARK(png_100)->Unit(benchmark::kMillisecond);
BENCHMARK(svg_100)->Unit(benchmark::kMillisecond);
BENCHMARK(emf_100)->Unit(benchmark::kMillisecond);
BENCHMARK(png_100_cercles_tds)->Unit(benchmark::kMillisecond);
BENCHMARK(enregistreur)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Always forces the offscreen platform, even when one is set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
