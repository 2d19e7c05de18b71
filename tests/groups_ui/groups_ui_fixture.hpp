// Shared set-up of the group window tests: one application, a fresh program directory,
// scripted answers and a numbered catalogue ("#n" for message n).
#pragma once

#include "core/questions.hpp"
#include "io/document.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/support/offscreen_windows.hpp"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ondavia::test {

inline QApplication& application() {
    return application_qt();
}

class fenetres_groupes : public fenetres_hors_ecran {
  protected:
    // A document whose analyses have the given names and groups (Piper cells empty).
    document_ondavia document_avec(const std::vector<std::pair<std::string, std::string>>& analyses) {
        document_ondavia d;
        d.table.definit_nb_analyses(static_cast<int>(analyses.size()));
        for (std::size_t i = 0; i < analyses.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            d.table.ecrit(d.table.cherche_colonne("n"), r, std::to_string(r));
            d.table.ecrit(d.table.cherche_colonne("Nom"), r, analyses[i].first);
            d.table.ecrit(d.table.cherche_colonne("Groupe"), r, analyses[i].second);
        }
        return d;
    }
    std::string cellule(const document_ondavia& d, const char* colonne, int ligne) {
        return d.table.cellule(d.table.cherche_colonne(colonne), ligne);
    }
};

} // namespace ondavia::test
