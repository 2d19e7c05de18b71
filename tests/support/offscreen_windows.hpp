// Shared set-up of the tests of windows: one application on the offscreen platform, a fresh
// program directory, scripted answers and a numbered catalogue ("#n" for message n).
#pragma once

#include "core/questions.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ondavia::test {

class fenetres_hors_ecran : public ::testing::Test {
  protected:
    void SetUp() override {
        application_qt();
        setenv("ONDAVIA_HOME", dossier_.chemin().c_str(), 1);
        std::vector<std::string> cat{" "};
        for (int n = 1; n <= 1200; ++n) cat.push_back("#" + std::to_string(n));
        definit_catalogue(cat);
        applique_textes();
        definit_questions_courantes(&reponses_);
    }
    void TearDown() override {
        definit_questions_courantes(nullptr);
        unsetenv("ONDAVIA_HOME");
    }
    reponses_scriptees& repond(std::vector<char> r) {
        reponses_ = reponses_scriptees(std::move(r));
        return reponses_;
    }

    dossier_temporaire dossier_;
    reponses_scriptees reponses_;
};

} // namespace ondavia::test
