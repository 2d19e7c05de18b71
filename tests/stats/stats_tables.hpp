// Small analysis tables for the statistics tests.
#pragma once

#include "core/analysis_table.hpp"

#include <map>
#include <string>
#include <vector>

namespace ondavia::test {

// A table of the catalogue's columns with one analysis per entry of `lignes`, each a map from
// column name to cell text.
inline table_analyses table_de(const std::vector<std::map<std::string, std::string>>& lignes) {
    table_analyses t;
    t.definit_nb_analyses(static_cast<int>(lignes.size()));
    for (std::size_t l = 0; l < lignes.size(); ++l)
        for (const auto& [nom, texte] : lignes[l])
            t.ecrit(t.cherche_colonne(nom), static_cast<int>(l) + 1, texte);
    return t;
}

} // namespace ondavia::test
