// The analysis table as tab-separated text: every cell of rows 0..N.
#include "cli/table_text_output.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"

namespace ondavia {

std::vector<std::string> lignes_tableau_tabule(const table_analyses& table) {
    std::vector<std::string> lignes;
    lignes.reserve(static_cast<std::size_t>(table.nb_analyses()) + 1);
    // Row 0 is included, hence nb_analyses() + 1 lines; complete_tabulations runs only from row 1
    // on.
    for (int r = 0; r <= table.nb_analyses(); ++r) {
        std::string ligne;
        for (int c = 0; c < table.nb_colonnes(); ++c) {
            if (c) ligne.push_back('\t');
            // CR and LF inside a cell become spaces, so each row stays on one line of text.
            for (const char ch : table.cellule(c, r)) ligne.push_back(ch == '\r' || ch == '\n' ? ' ' : ch);
            if (r > 0) complete_tabulations(ligne, table.nom_colonne(c), table.cellule(c, r));
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

void ecrit_tableau_tabule(std::ostream& sortie, const table_analyses& table) {
    for (const auto& ligne : lignes_tableau_tabule(table)) sortie << ligne << '\n';
}

statut sauve_tableau_tabule(const std::filesystem::path& chemin, const table_analyses& table) {
    return ecrit_lignes_texte(chemin, lignes_tableau_tabule(table));
}

} // namespace ondavia
