// The analysis table: row 0 holds the column names, rows 1..N the analyses, all cells text.
#include "core/analysis_table.hpp"

#include "core/cell_text.hpp"
#include "core/column_catalogue.hpp"
#include "core/questions.hpp"

#include <algorithm>

namespace ondavia {

// The catalogue columns come first and the supplementary columns after them. The grid gets two
// rows, the header and one blank data row, before row 0 receives the names.
table_analyses::table_analyses(const std::vector<std::string>& colonnes_supplementaires) {
    std::vector<std::string> noms = catalogue_colonnes();
    noms.insert(noms.end(), colonnes_supplementaires.begin(), colonnes_supplementaires.end());
    grille_.redimensionne(static_cast<int>(noms.size()), 2);
    grille_.remplace_ligne(0, std::move(noms));
}

// A negative n counts as 0. The grid never drops below two rows, so n = 0 gives 2 rows and n = 5
// gives 6.
void table_analyses::definit_nb_analyses(int n) {
    analyses_ = std::max(n, 0);
    grille_.redimensionne(grille_.nb_colonnes(), std::max(analyses_ + 1, 2));
}

// On an empty table (N = 0, two rows) row 1 already exists, so nothing is inserted: the blank row
// is reused and N becomes 1.
int table_analyses::ajoute_analyse() {
    const int ligne = analyses_ + 1;
    // Rows are appended without revisiting every row as a resize would, so that adding
    // thousands of analyses one by one stays linear.
    while (ligne >= grille_.nb_lignes()) grille_.insere_ligne(grille_.nb_lignes());
    analyses_ = ligne;
    return ligne;
}

int table_analyses::indice_colonne(std::string_view nom) {
    const std::string cherche = coupe_espaces(nom);
    // An empty or all-space name returns -1 without asking the user and without adding a column.
    if (cherche.empty()) return -1;
    if (const int c = cherche_colonne(cherche); c >= 0) return c;
    if (ajout_automatique_) {
        const auto& entetes = grille_.ligne(0);
        for (int c = 0; c < grille_.nb_colonnes(); ++c) {
            // A header holding only spaces counts as free and is reused before the grid is
            // widened.
            if (est_vide(entetes[static_cast<std::size_t>(c)])) {
                grille_.ecrit(c, 0, cherche);
                return c;
            }
        }
        grille_.ajoute_colonne();
        const int c = grille_.nb_colonnes() - 1;
        grille_.ecrit(c, 0, cherche);
        return c;
    }
    const std::string texte =
        "0- indice_grid  " + std::to_string(grille_.nb_colonnes()) + "/" + "13" + "\n" +
        "La colonne <" + cherche + "> n'existe pas \n" + " Continuer = Oui\n" + " Quitter = Non\n\n" +
        "Solution :1\n" +
        "  Passer par le bouton [ Lire un fichier de données ] après avoir quitté le programme\n" +
        "Solution :2\n" +
        "lire le fichier *.ond avec Excel, le convertir (séparateur , ) virer les lignes inutiles "
        "puis l'enregistrer en *.xls  ET... le recharger! ";
    auto& boite = questions_courantes();
    // An 'N' answer stops the program at once. Any other answer returns -1, so callers must cope
    // with -1.
    if (boite.boite_message("Ondavia", "ON", texte) == 'N') boite.arret_immediat();
    return -1;
}

} // namespace ondavia
