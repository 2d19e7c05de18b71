// The one interface through which logic asks the user a question or shows a message.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The message box: the window side shows a modal box, tests and the batch command answer
// without a display.
class boite_questions {
public:
    virtual ~boite_questions() = default;
    // Shows `texte` under `titre` with the buttons named by the letters of `boutons`
    // ('O' Yes, 'N' No, 'E' Cancel, 'K' OK). Returns 'O' (Yes), 'N' (No) or 'E' (Cancel, OK,
    // Escape). Empty captions mean the standard Yes and No captions.
    virtual char boite_message(std::string_view titre, std::string_view boutons,
                               std::string_view texte, std::string_view legende_non = {},
                               std::string_view legende_oui = {}) = 0;
    // A plain message with an OK button.
    virtual void information(std::string_view texte) = 0;
    // Ends the program at once, without saving (the user chose to quit in a question).
    virtual void arret_immediat() = 0;
};

// Answers every question with its default: Yes when offered, otherwise Cancel. Messages go
// to `sortie` (the batch command prints them on standard error); stopping exits with 1.
class reponses_par_defaut : public boite_questions {
public:
    explicit reponses_par_defaut(std::function<void(std::string_view)> sortie = {});
    char boite_message(std::string_view titre, std::string_view boutons, std::string_view texte,
                       std::string_view legende_non, std::string_view legende_oui) override;
    void information(std::string_view texte) override;
    void arret_immediat() override;

private:
    std::function<void(std::string_view)> sortie_;
};

// For tests: answers from a list, in order (the default answer once it is used up), and
// keeps every question and message it was shown.
class reponses_scriptees : public boite_questions {
public:
    explicit reponses_scriptees(std::vector<char> reponses = {});
    char boite_message(std::string_view titre, std::string_view boutons, std::string_view texte,
                       std::string_view legende_non, std::string_view legende_oui) override;
    void information(std::string_view texte) override;
    void arret_immediat() override;

    struct question {
        std::string titre, boutons, texte;
    };
    std::vector<question> questions;
    std::vector<std::string> messages;
    bool arret_demande = false;

private:
    std::deque<char> reponses_;
};

// The question box in force for the whole program (default: reponses_par_defaut without
// output). The pointer is not owned; pass nullptr to go back to the default.
boite_questions& questions_courantes();
void definit_questions_courantes(boite_questions* boite);

} // namespace ondavia
