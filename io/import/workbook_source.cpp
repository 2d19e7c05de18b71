// The supplementary columns of a table.
#include "io/import/workbook_source.hpp"

namespace ondavia {

std::vector<std::string> colonnes_supplementaires_de(const table_analyses& table) {
    const table_analyses vide;
    std::vector<std::string> noms;
    for (int c = vide.nb_colonnes(); c < table.nb_colonnes(); ++c)
        if (!table.nom_colonne(c).empty()) noms.push_back(table.nom_colonne(c));
    return noms;
}

} // namespace ondavia
