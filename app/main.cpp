// The desktop program: one instance per user, the program's directory, the session, the
// main window, the command line's file or the recovery copy, then the event loop.
#include "app/command_line.hpp"
#include "app/qt_text.hpp"
#include "app/main_window.hpp"
#include "app/platform/single_instance.hpp"
#include "app/program_directory.hpp"
#include "app/qt_questions.hpp"
#include "app/start_sequence.hpp"
#include "core/cell_numbers.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

} // namespace

int main(int argc, char** argv) {
    using namespace ondavia;
    // A second start of the program ends here, silently.
    verrou_fichier verrou(chemin_verrou_utilisateur());
    if (!verrou.acquiert()) return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondavia"));
    boite_questions_qt boite;
    definit_questions_courantes(&boite);
    definit_separateur_decimal(separateur_decimal_du_systeme());

    const fs::path executable = fs::u8path(texte_std(QCoreApplication::applicationDirPath()));
    const fs::path donnees = donnees_installees(executable, fs::u8path(ONDAVIA_DONNEES_SOURCE));
    std::string avis_repertoire;
    auto repertoire =
        resout_repertoire_programme(sources_depuis_environnement(executable, donnees), &avis_repertoire);
    if (!repertoire) {
        boite.information(repertoire.message());
        return 1;
    }

    std::vector<std::string> arguments;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        arguments.push_back(texte_std(args[i]));

    session_ondavia session = initialise_session(*repertoire, donnees);
    charge_catalogue_session(session, donnees);
    if (!avis_repertoire.empty()) boite.information(avis_repertoire);
    fenetre_principale fenetre(session);
    // Every window exists: the texts of the language in force go into all of them.
    applique_textes();
    fenetre.affiche();
    fenetre.demarre(nom_fichier_ligne_commande(arguments));

    // ONDAVIA_CAPTURE=image.png: saves a picture of the main window once shown, then ends
    // without the quit questions (for checking the layout without a screen).
    if (const char* capture = std::getenv("ONDAVIA_CAPTURE");
        capture != nullptr && *capture != '\0') {
        const QString image = QString::fromLocal8Bit(capture);
        QTimer::singleShot(800, &fenetre, [&fenetre, image] {
            fenetre.grab().save(image);
            QApplication::exit(0);
        });
    }

    const int code = QApplication::exec();
    definit_questions_courantes(nullptr);
    return code;
}
