// The questions and actions of quitting the program, without its windows.
#include "app/quit_sequence.hpp"

#include "app/recovery_copy.hpp"
#include "app/session.hpp"
#include "core/questions.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

issue_sortie sequence_sortie(session_ondavia& session, const std::function<bool()>& enregistre) {
    auto& boite = questions_courantes();
    const bool quit_direct = session.reglages.quit_direct;
    // An unmodified table, or a modified table with no analyses, skips the save question and goes
    // straight to writing the settings.
    if (session.modifie && session.document.table.nb_analyses() > 0 && !quit_direct) {
        const char reponse =
            boite.boite_message(texte_message(98), "ONE", "\n\n" + texte_message(99),
                                texte_message(101), texte_message(100));
        // A Cancel answer ('E') matches neither branch and falls through to the settings and the
        // final confirmation.
        if (reponse == 'O') {
            // The table is only given up once it is really on disk.
            if (!enregistre || !enregistre()) return issue_sortie::reste_ouvert;
        } else if (reponse == 'N') {
            (void)copie_secours(session, "sortie");
            return issue_sortie::fin_sans_reglages;
        }
    }
    // A failed settings write is only reported. Quitting goes on.
    if (auto s = ecrit_reglages_sortie(session.chemin_reglages(), session.reglages); !s)
        boite.information(s.message());
    // The settings are already written by now. Any answer other than Yes keeps the program
    // running.
    if (!quit_direct && boite.boite_message(texte_message(102), "ON", texte_message(101), {},
                                            texte_message(101)) != 'O')
        return issue_sortie::reste_ouvert;
    (void)copie_secours(session, "sortie");
    return issue_sortie::fin;
}

} // namespace ondavia
