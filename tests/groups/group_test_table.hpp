// A small analysis table for the group tests: names, labels and groups given per row.
#pragma once

#include "core/analysis_table.hpp"

#include <string>
#include <vector>

namespace ondavia::test {

// Texts of one analysis row, written into the table exactly as given, spaces included.
struct analyse_exemple {
    std::string nom, libelle, groupe;
};

// Sizes the table to one analysis for each entry and finds the name, label and group columns by
// their titles.
inline table_analyses table_groupes(const std::vector<analyse_exemple>& analyses) {
    table_analyses t;
    t.definit_nb_analyses(static_cast<int>(analyses.size()));
    const int nom = t.cherche_colonne("Nom");
    const int libelle = t.cherche_colonne("Libellé");
    const int groupe = t.cherche_colonne("Groupe");
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        // Analyses are numbered from 1, so entry i is written to row i + 1.
        const int r = static_cast<int>(i) + 1;
        t.ecrit(nom, r, analyses[i].nom);
        t.ecrit(libelle, r, analyses[i].libelle);
        t.ecrit(groupe, r, analyses[i].groupe);
    }
    return t;
}

// Reads the group cells of analyses 1 to nb_analyses in order, so index 0 holds analysis 1. Tests
// compare this vector whole.
inline std::vector<std::string> groupes_de(const table_analyses& t) {
    std::vector<std::string> g;
    const int c = t.cherche_colonne("Groupe");
    for (int r = 1; r <= t.nb_analyses(); ++r) g.push_back(t.cellule(c, r));
    return g;
}

} // namespace ondavia::test
