// What the profile diagrams share.
#include "diagrams/profiles/profile_data.hpp"

#include "core/cell_text.hpp"

namespace ondavia {

std::string texte_etiquette(const table_analyses& table, int ligne, etiquette_profil kind) {
    const char* nom = nullptr;
    switch (kind) {
    // "rien" returns before any column lookup, so it needs no column name.
    case etiquette_profil::rien: return {};
    case etiquette_profil::libelle: nom = "Libellé"; break;
    case etiquette_profil::nom: nom = "Nom"; break;
    case etiquette_profil::numero: nom = "n"; break;
    case etiquette_profil::date: nom = "Date"; break;
    }
    const int c = table.cherche_colonne(nom);
    // Rows are 1-based; a missing column or a row outside 1..nb_analyses gives an empty label
    // instead of a cell read.
    if (c < 0 || ligne < 1 || ligne > table.nb_analyses()) return {};
    return coupe_espaces(table.cellule(c, ligne));
}

int numero_de_place(std::string_view cellule, int maximum) {
    const std::string t = coupe_espaces(cellule);
    // At most three digits keeps std::stoi from overflowing; a sign, inner space or letter gives
    // 0.
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int n = std::stoi(t);
    // With maximum 25, "026" gives 26 and so 0, "07" gives 7, and "0" gives 0, since slots start
    // at 1.
    return n >= 1 && n <= maximum ? n : 0;
}

} // namespace ondavia
