// The question box of the desktop program: questions and messages as Qt message boxes.
#pragma once

#include "core/questions.hpp"

namespace ondavia {

// Shows each question in the program's message box over the active window.
// 'O' Yes, 'N' No, 'E' Cancel, 'K' OK; Yes and No take the given captions when not empty.
// Escape and the window's close button answer 'E', whatever the buttons. Texts are shown
// as plain text (paths and "<...>" are never read as markup).
class boite_questions_qt : public boite_questions {
  public:
    char boite_message(std::string_view titre, std::string_view boutons, std::string_view texte,
                       std::string_view legende_non, std::string_view legende_oui) override;
    void information(std::string_view texte) override;
    // Ends the program at once: no question, no save, no settings written; the recovery
    // copy stays for the next start.
    [[noreturn]] void arret_immediat() override;
};

} // namespace ondavia
