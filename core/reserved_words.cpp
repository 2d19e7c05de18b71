// The reserved words list: every current column name with its position.
#include "core/reserved_words.hpp"

#include "core/text_file.hpp"

namespace ondavia {

std::vector<std::string> liste_mots_reserves(const table_analyses& table, const std::string& entete) {
    std::vector<std::string> lignes{entete, ""};
    for (int c = 0; c < table.nb_colonnes(); ++c)
        lignes.push_back(std::to_string(c + 1) + "  \t" + table.nom_colonne(c));
    return lignes;
}

statut ecrit_mots_reserves(const std::filesystem::path& chemin, const table_analyses& table,
                           const std::string& entete) {
    return ecrit_lignes_texte(chemin, liste_mots_reserves(table, entete));
}

} // namespace ondavia
