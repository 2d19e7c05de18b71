// The one interface through which logic asks the user a question or shows a message.
#include "core/questions.hpp"

#include <cstdlib>

namespace ondavia {

namespace {

// Yes is returned only when 'O' is among the button letters, otherwise Cancel. For example, "ON"
// gives 'O' and "NE" gives 'E'.
char reponse_par_defaut(std::string_view boutons) {
    return boutons.find('O') != std::string_view::npos ? 'O' : 'E';
}

// This pointer is set by definit_questions_courantes and not owned. Null selects the silent
// default.
boite_questions* boite_courante = nullptr;

} // namespace

reponses_par_defaut::reponses_par_defaut(std::function<void(std::string_view)> sortie)
    : sortie_(std::move(sortie)) {}

char reponses_par_defaut::boite_message(std::string_view, std::string_view boutons,
                                        std::string_view, std::string_view, std::string_view) {
    return reponse_par_defaut(boutons);
}

void reponses_par_defaut::information(std::string_view texte) {
    if (sortie_) sortie_(texte);
}

// std::exit runs static destructors but not those of objects on the stack.
void reponses_par_defaut::arret_immediat() { std::exit(1); }

reponses_scriptees::reponses_scriptees(std::vector<char> reponses)
    : reponses_(reponses.begin(), reponses.end()) {}

char reponses_scriptees::boite_message(std::string_view titre, std::string_view boutons,
                                       std::string_view texte, std::string_view,
                                       std::string_view) {
    // The question is recorded before it is answered, so a test also sees the questions that got
    // the default answer.
    questions.push_back({std::string(titre), std::string(boutons), std::string(texte)});
    if (reponses_.empty()) return reponse_par_defaut(boutons);
    const char r = reponses_.front();
    reponses_.pop_front();
    return r;
}

void reponses_scriptees::information(std::string_view texte) { messages.emplace_back(texte); }

void reponses_scriptees::arret_immediat() { arret_demande = true; }

boite_questions& questions_courantes() {
    // The default is built on the first call and has no output, so its information messages are
    // dropped.
    static reponses_par_defaut silencieuse;
    return boite_courante ? *boite_courante : silencieuse;
}

void definit_questions_courantes(boite_questions* boite) { boite_courante = boite; }

} // namespace ondavia
