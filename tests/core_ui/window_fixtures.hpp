// What the window tests share: one application for the program, the French captions, and
// scripted answers to the questions for the length of a test.
#pragma once

#include "core/questions.hpp"
#include "io/language_files.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/support/qt_application.hpp"

#include <QApplication>

#include <utility>
#include <vector>

namespace ondavia::test {

// The application, with the French texts of the shipped files in force.
inline QApplication& application() {
    static QApplication* app = [] {
        QApplication* a = &application_qt();
        construit_catalogue(ONDAVIA_SOURCE_DIR "/data", langue_francais, false);
        return a;
    }();
    return *app;
}

// Installs scripted answers and puts the default answers back at the end of the test.
struct questions_scriptees {
    explicit questions_scriptees(std::vector<char> reponses = {}) : boite(std::move(reponses)) {
        definit_questions_courantes(&boite);
    }
    ~questions_scriptees() { definit_questions_courantes(nullptr); }
    reponses_scriptees boite;
};

} // namespace ondavia::test
