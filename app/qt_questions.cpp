// The question box of the desktop program: questions and messages in the message box.
#include "app/qt_questions.hpp"
#include "io/ui/qt_text.hpp"

#include "io/ui/message_box.hpp"

#include <cstdio>
#include <cstdlib>

namespace ondavia {

char boite_questions_qt::boite_message(std::string_view titre, std::string_view boutons,
                                       std::string_view texte, std::string_view legende_non,
                                       std::string_view legende_oui) {
    return boite_message_qt(texte_qt(titre), texte_qt(boutons), texte_qt(texte), texte_qt(legende_non),
                            texte_qt(legende_oui));
}

void boite_questions_qt::information(std::string_view texte) {
    boite_message("Ondavia", "K", texte, {}, {});
}

void boite_questions_qt::arret_immediat() {
    // No exit handlers: the windows and Qt's own objects are left to the system, which is
    // safe here since every file the program writes is complete once written.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace ondavia
