// The XY diagram of 10,000 varied analyses in 5 groups (Ca against HCO3 in meq/L, axes framed
// by zoom all): to PNG, SVG and EMF at the export size of 100 %, the screen pass at the size a
// window starts with on a 1080-pixel screen, the window's whole redraw, every point labelled;
// and the regression and the histogram over 10,500 rows. Targets: PNG under 0.2 s, SVG and EMF
// under 0.5 s, screen under 50 ms, labelled under 0.3 s, regression and histogram under 5 ms.
#include "diagrams/xy/ui/xy_window.hpp"
#include "diagrams/xy/xy_drawing.hpp"
#include "diagrams/xy/xy_histogram.hpp"
#include "diagrams/xy/xy_presets.hpp"
#include "diagrams/xy/xy_regression.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/ui/shared_size.hpp"
#include "groups/group_tables.hpp"

#include "varied_waters.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ondavia;

// Builds the benchmark document from the varied table of n rows. Each row gets the group 1 + row %
// 5, so rows 1, 2, 3, 4, 5 fall in groups 2, 3, 4, 5, 1 and the cycle repeats. With `etiquettes`,
// each row is also marked "oui" in the XY column. Each of the five groups gets a legend, so the
// legend the drawing shows has one entry per group.
document_ondavia document_banc(int n, bool etiquettes) {
    document_ondavia d;
    d.table = banc::table_variee(n);
    const int g = d.table.indice_colonne("Groupe"), e = d.table.indice_colonne("XY");
    for (int ligne = 1; ligne <= d.table.nb_analyses(); ++ligne) {
        d.table.ecrit(g, ligne, std::to_string(1 + ligne % 5));
        if (etiquettes) d.table.ecrit(e, ligne, "oui");
    }
    for (int groupe = 1; groupe <= 5; ++groupe) d.xy.style.ecrit(sty_legende, groupe, "groupe " + std::to_string(groupe));
    return d;
}

// Holds one document with its XY settings, ready to draw. The constructor picks Ca for X and HCO3
// for Y. It shows the legend and labels points by number only when `etiquettes` is set. Last it
// runs zoom_tout, so the axes frame the data before any timed pass. The dereferenced column
// positions need Ca and HCO3 to be found in the table.
struct banc_xy {
    document_ondavia d;
    table_especes especes;
    reglages_fenetre_xy r;

    explicit banc_xy(bool etiquettes = false, int n = 10000) : d(document_banc(n, etiquettes)) {
        choisit_colonne_xy(d.table, d.xy, r, true, *position_colonne_xy(d.table, "Ca"));
        choisit_colonne_xy(d.table, d.xy, r, false, *position_colonne_xy(d.table, "HCO3"));
        r.legende = true;
        r.sigle = etiquettes ? sigle_xy::numero : sigle_xy::rien;
        zoom_tout(donnees(), d.xy, r);
    }
    // Gathers the table, the species, the legends and the colours into the data that the drawing
    // calls take.
    donnees_xy donnees() const { return {d.table, especes, d.legendes, d.couleurs}; }
    void dessine(canevas& c, mode_passe mode = mode_passe::fichier) {
        // Each pass gets a fresh copy of the XY settings, so every iteration starts from the
        // settings the constructor left, whatever the pass does to its argument.
        reglages_xy copie = d.xy;
        // DoNotOptimize keeps the pass's result alive, so the compiler cannot drop the call as
        // unused.
        benchmark::DoNotOptimize(traite_canvas(mode, c, donnees(), copie, r));
    }
};

// The output format follows the extension of `nom`; the PNG, SVG and EMF benchmarks differ only in
// that name. The drawing is built once, outside the timed loop, so only writing the file is timed.
void fichier(benchmark::State& etat, const char* nom, bool etiquettes) {
    banc_xy b(etiquettes);
    const taille_dessin t = taille_export("XY", 100);
    const auto chemin = std::filesystem::temp_directory_path() / nom;
    for (auto _ : etat) {
        const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) { b.dessine(c); });
        if (!s) etat.SkipWithError(s.message().c_str());
    }
    // Reports the size of the last file written as the "octets" counter, then deletes it from the
    // temporary directory.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
    std::filesystem::remove(chemin);
}

void png_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-xy.png", false); }
void svg_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-xy.svg", false); }
void emf_100(benchmark::State& etat) { fichier(etat, "ondavia-banc-xy.emf", false); }
void png_100_etiquettes(benchmark::State& etat) { fichier(etat, "ondavia-banc-xy-etiquettes.png", true); }

const taille_dessin ecran = taille_initiale(1080);

void passe_ecran(benchmark::State& etat) {
    banc_xy b;
    for (auto _ : etat) {
        const QImage image = dessine_image(ecran.largeur, ecran.hauteur, [&](canevas& c) { b.dessine(c, mode_passe::ecran); });
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Times a real window rather than a bare canvas. The document is read into the window, the columns
// are chosen and zoom all is applied, in that order, before the loop. Only `redessine` is timed.
void redessin_fenetre(benchmark::State& etat) {
    document_ondavia d = document_banc(10000, false);
    const table_especes especes;
    // The shared size is set before the window is built, so the window starts at the same size the
    // screen pass draws at.
    taille_partagee() = ecran;
    fenetre_xy f(liens_xy{d, especes, {}, {}, {}, {}, {}, {}}, nullptr, nullptr);
    f.relit_document();
    f.choisit_colonne(true, *position_colonne_xy(d.table, "Ca"));
    f.choisit_colonne(false, *position_colonne_xy(d.table, "HCO3"));
    f.zoom_tout();
    for (auto _ : etat) f.redessine();
}

void regression_10500(benchmark::State& etat) {
    banc_xy b(false, 10500);
    // Both axes read their column in meq/L; only X is built with the third flag true. The
    // default-constructed `tous` is the group choice passed to the regression.
    const lecteur_axe_xy x(b.d.table, b.especes, "Ca", unite_xy::meq, true, false);
    const lecteur_axe_xy y(b.d.table, b.especes, "HCO3", unite_xy::meq, false, false);
    const choix_groupes_xy tous;
    for (auto _ : etat) benchmark::DoNotOptimize(regression_xy(b.d.table, b.d.xy.style, x, y, tous));
}

void histogramme_10500(benchmark::State& etat) {
    banc_xy b(false, 10500);
    const lecteur_axe_xy x(b.d.table, b.especes, "Ca", unite_xy::meq, true, false);
    const choix_groupes_xy tous;
    for (auto _ : etat) benchmark::DoNotOptimize(histogramme(b.d.table, x, 8, 50, true, tous));
}

// Every benchmark reports in milliseconds, the unit the targets are stated in.
BENCHMARK(png_100)->Unit(benchmark::kMillisecond);
BENCHMARK(svg_100)->Unit(benchmark::kMillisecond);
BENCHMARK(emf_100)->Unit(benchmark::kMillisecond);
BENCHMARK(png_100_etiquettes)->Unit(benchmark::kMillisecond);
BENCHMARK(passe_ecran)->Unit(benchmark::kMillisecond);
BENCHMARK(redessin_fenetre)->Unit(benchmark::kMillisecond);
BENCHMARK(regression_10500)->Unit(benchmark::kMillisecond);
BENCHMARK(histogramme_10500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before the QApplication exists, so the window benchmark can
    // run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication reads argc and argv first and takes out the options Qt knows; the benchmark
    // library then parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
