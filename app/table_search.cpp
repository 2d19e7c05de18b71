// Finding an analysis by name or label, and the frozen first columns.
#include "app/table_search.hpp"

#include "core/cell_text.hpp"

#include <string>

namespace ondavia {

namespace {

// Only ASCII letters change; the bytes of accented letters are left as they are, so "é" does not
// match "É".
std::string majuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

} // namespace

std::optional<int> cherche_analyse(const table_analyses& table, std::string_view texte, int ligne_courante,
                                   bool vers_le_bas) {
    const std::string cherche = majuscules(vue_sans_espaces(texte));
    if (cherche.empty()) return std::nullopt;
    const int nom = table.cherche_colonne("Nom");
    const int libelle = table.cherche_colonne("Libellé");
    const auto contient = [&](int colonne, int r) {
        return colonne >= 0 && majuscules(table.cellule(colonne, r)).find(cherche) != std::string::npos;
    };
    const int pas = vers_le_bas ? 1 : -1;
    // The search starts next to the current row and does not wrap: from row 0 downwards it starts
    // at row 1. A missing Nom or Libellé column matches nothing.
    for (int r = ligne_courante + pas; r >= 1 && r <= table.nb_analyses(); r += pas)
        if (contient(nom, r) || contient(libelle, r)) return r;
    return std::nullopt;
}

int figees_apres_double_clic(int figees, int colonne) {
    if (colonne < 0 || colonne > 4) return figees;
    const int voulues = colonne + 1;
    // With 2 frozen, a double click on Nom (1) gives 1; with 0 frozen it gives 2.
    return figees == voulues ? voulues - 1 : voulues;
}

} // namespace ondavia
