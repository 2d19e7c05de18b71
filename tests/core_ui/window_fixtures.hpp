// What the window tests share: one application for the program, the French captions, and
// scripted answers to the questions for the length of a test.
#pragma once

#include "core/questions.hpp"
#include "io/language_files.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>

#include <utility>
#include <vector>

namespace ondavia::test {

inline QApplication& application() {
    static int argc = 1;
    static char nom[] = "test_core_ui";
    static char* argv[] = {nom, nullptr};
    // Never destroyed: a QApplication torn down among the static destructors crashes.
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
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
