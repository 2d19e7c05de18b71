// Opening a text file in the user's text editor.
#include "app/text_editor_qt.hpp"

#include "app/platform/text_editor.hpp"
#include "io/ui/qt_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <QProcess>
#include <QStringList>

namespace ondavia {

void ouvre_dans_editeur(const std::filesystem::path& fichier) {
    const std::string chemin = texte_chemin(fichier);
    // The command is chosen from the system environment for this path.
    const auto commande = commande_ouverture(chemin, environnement_du_systeme());
    QStringList arguments;
    if (commande)
        for (const auto& a : commande->arguments)
            arguments << texte_qt(a);
    // When no command is found or the program cannot start, a catalogue message followed by the
    // path is shown; otherwise the editor runs detached from this process.
    if (!commande || !QProcess::startDetached(texte_qt(commande->programme), arguments))
        questions_courantes().information(texte_message(445) + "\n\n" + chemin);
}

} // namespace ondavia
