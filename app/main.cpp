// The desktop program: one instance per user, the program's directory, the session, the
// main window, the command line's file or the recovery copy, then the event loop.
#include "app/command_line.hpp"
#include "io/ui/qt_text.hpp"
#include "app/main_window.hpp"
#include "app/platform/single_instance.hpp"
#include "app/program_directory.hpp"
#include "app/qt_questions.hpp"
#include "app/start_sequence.hpp"
#include "core/cell_numbers.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QDir>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The splash picture: the program's name over a band of water colours.
QPixmap image_accueil() {
    QPixmap image(460, 220);
    QPainter p(&image);
    QLinearGradient fond(0, 0, 0, image.height());
    fond.setColorAt(0, QColor(18, 74, 122));
    fond.setColorAt(1, QColor(64, 160, 190));
    p.fillRect(image.rect(), fond);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont titre(QStringLiteral("Liberation Sans"), 34, QFont::Bold);
    titre.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(titre);
    p.drawText(QRect(0, 40, image.width(), 70), Qt::AlignCenter, QStringLiteral("Ondavia"));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 11));
    p.drawText(QRect(0, 118, image.width(), 30), Qt::AlignCenter,
               QString::fromUtf8("Hydrochimie des eaux naturelles"));
    p.drawText(QRect(0, 170, image.width(), 30), Qt::AlignCenter, QStringLiteral("v 9.34"));
    return image;
}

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

    // The splash window while the session and the windows are built.
    QSplashScreen accueil(image_accueil(), Qt::WindowStaysOnTopHint);
    accueil.show();
    QApplication::processEvents();

    session_ondavia session = initialise_session(*repertoire, donnees);
    charge_catalogue_session(session, donnees);
    if (!avis_repertoire.empty()) boite.information(avis_repertoire);
    fenetre_principale fenetre(session);
    // Every window exists: the texts of the language in force go into all of them.
    applique_textes();
    fenetre.affiche();
    accueil.finish(&fenetre);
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
