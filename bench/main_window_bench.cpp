// The desktop window, offscreen: building and showing the main window over the bundled
// example (the start-up), switching the language, and opening then computing a file of
// 10,500 varied analyses in the window.
#include "app/language_choice.hpp"
#include "app/main_window.hpp"
#include "app/file_commands.hpp"
#include "app/start_sequence.hpp"
#include "bench/varied_waters.hpp"
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "io/data_file.hpp"
#include "io/language_files.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace ondavia;
namespace fs = std::filesystem;

// The data directory of the source tree, taken from a macro defined at build time.
const fs::path donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";

// A program directory with the shipped files, as a first start leaves it.
fs::path repertoire_banc() {
    // Built once: each regular file of the data directory is copied into a temporary directory,
    // overwriting copies from an earlier run; subdirectories are not copied.
    static const fs::path dossier = [] {
        const fs::path d = fs::temp_directory_path() / "ondavia-banc-fenetre";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(donnees))
            if (e.is_regular_file())
                fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        return d;
    }();
    return dossier;
}

void demarrage(benchmark::State& state) {
    for (auto _ : state) {
        // The whole start-up is repeated on each iteration, and the window is destroyed at the end
        // of the iteration, inside the timing.
        session_ondavia session = initialise_session(repertoire_banc(), donnees);
        charge_catalogue_session(session, donnees);
        fenetre_principale fenetre(session);
        fenetre.show();
        fenetre.demarre((donnees / "examples" / "exemple.ond").string());
        QApplication::processEvents();
    }
}
BENCHMARK(demarrage)->Unit(benchmark::kMillisecond);

void changement_de_langue(benchmark::State& state) {
    session_ondavia session = initialise_session(repertoire_banc(), donnees);
    charge_catalogue_session(session, donnees);
    fenetre_principale fenetre(session);
    fenetre.show();
    // Alternates English and French, so every iteration is a real switch of language.
    bool anglais = false;
    for (auto _ : state) {
        anglais = !anglais;
        fenetre.change_langue(anglais ? langue_anglais : langue_francais);
        QApplication::processEvents();
    }
}
BENCHMARK(changement_de_langue)->Unit(benchmark::kMillisecond);

void ouverture_et_calcul_10500(benchmark::State& state) {
    // The 10,500-analysis file is written once before timing; if the write fails, the run is
    // marked as an error.
    const fs::path fichier = repertoire_banc() / "eaux-10500.ond";
    document_ondavia d;
    d.table = banc::table_variee(10500);
    if (!sauve_fichier_donnees(fichier, d)) state.SkipWithError("écriture du fichier");
    session_ondavia session = initialise_session(repertoire_banc(), donnees);
    charge_catalogue_session(session, donnees);
    fenetre_principale fenetre(session);
    fenetre.show();
    for (auto _ : state) {
        // As the File menu's open command: read, compute, then the table view is reset.
        fenetre.demarre(fichier.string());
        QApplication::processEvents();
    }
}
// Fixed at three iterations, as each one opens and computes the whole file.
BENCHMARK(ouverture_et_calcul_10500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Overwrite flag 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // The handler lives through every benchmark and is cleared before it goes out of scope.
    reponses_par_defaut reponses;
    definit_questions_courantes(&reponses);
    definit_separateur_decimal('.');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    definit_questions_courantes(nullptr);
    return 0;
}
