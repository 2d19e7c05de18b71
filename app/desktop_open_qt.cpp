// Opening a file with the desktop's associated program.
#include "app/desktop_open_qt.hpp"

#include "io/ui/qt_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace ondavia {

void ouvre_avec_programme_associe(const std::filesystem::path& fichier) {
    const std::string chemin = texte_chemin(fichier);
    // openUrl reports false when no program could be started for the file. Message 1023 is then
    // shown, followed by the path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(texte_qt(chemin))))
        questions_courantes().information(texte_message(1023) + "\n\n" + chemin);
}

} // namespace ondavia
