// Stepping the diagram marker cells as a double-click in the table does.
#include "core/marker_columns.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <array>
#include <vector>

namespace ondavia {

// The cycle is matched on the trimmed text, so " CA " steps to "CL", and "AL" at index 7 wraps to
// index 0, the empty string. A value outside the cycle comes back untrimmed and unchanged.
std::string etape_piper(std::string_view cellule) {
    static constexpr std::array<std::string_view, 8> cycle = {"", "CAL", "C", "A", "L", "CA", "CL", "AL"};
    const std::string_view v = vue_sans_espaces(cellule);
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (v == cycle[i]) return std::string(cycle[(i + 1) % cycle.size()]);
    return std::string(cellule);
}

// Only field 1 is compared and rewritten, and the other fields keep their text. Writing five
// spaces rather than an empty field keeps the field's width.
std::string etape_xy(std::string_view cellule) {
    const bool oui = champ(cellule, 1) == "oui";
    return remplace_champ(cellule, 1, oui ? "     " : "oui");
}

std::string etape_oui(std::string_view cellule) { return est_vide(cellule) ? "oui" : ""; }

// The slot numbers are read from every analysis row 1..nb_analyses. For example, if slots 1, 2 and
// 4 are held, the cell gets "3". Numbers outside 1..25 reserve nothing.
bool etape_schoeller(table_analyses& table, int colonne, int ligne) {
    if (!est_vide(table.cellule(colonne, ligne))) {
        table.ecrit(colonne, ligne, "");
        return true;
    }
    // Index 0 is never set, so a slot number indexes the array directly.
    std::array<bool, nb_places_schoeller + 1> prise{};
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const std::string_view v = vue_sans_espaces(table.cellule(colonne, r));
        if (v.empty()) continue;
        const int place = lire_entier(v);
        if (place >= 1 && place <= nb_places_schoeller) prise[static_cast<std::size_t>(place)] = true;
    }
    for (int place = 1; place <= nb_places_schoeller; ++place) {
        if (!prise[static_cast<std::size_t>(place)]) {
            table.ecrit(colonne, ligne, std::to_string(place));
            return true;
        }
    }
    return false;
}

// Freeing a slot renumbers the higher slots down. If slots 1..5 are in use and slot 3 is freed,
// slots 4 and 5 become 3 and 4. This keeps the slots contiguous, which the count below depends on.
bool etape_stiff(table_analyses& table, int colonne, int ligne) {
    if (!est_vide(table.cellule(colonne, ligne))) {
        const int liberee = lire_entier(table.cellule(colonne, ligne));
        table.ecrit(colonne, ligne, "");
        for (int r = 1; r <= table.nb_analyses(); ++r) {
            const std::string_view v = vue_sans_espaces(table.cellule(colonne, r));
            if (v.empty()) continue;
            const int place = lire_entier(v);
            if (place > liberee) table.ecrit(colonne, r, std::to_string(place - 1));
        }
        return true;
    }
    // Only set cells are counted and their numbers are not read. With 3 cells set, the new cell
    // gets "4".
    int utilisees = 0;
    for (int r = 1; r <= table.nb_analyses(); ++r)
        if (!est_vide(table.cellule(colonne, r))) ++utilisees;
    if (utilisees >= nb_places_stiff) return false;
    table.ecrit(colonne, ligne, std::to_string(utilisees + 1));
    return true;
}

// The column name is compared trimmed and case-sensitive. Each branch that only writes text falls
// through to return true.
bool etape_marqueur(table_analyses& table, int colonne, int ligne) {
    const std::string_view nom = vue_sans_espaces(table.nom_colonne(colonne));
    const std::string& cellule = table.cellule(colonne, ligne);
    if (nom == "Piper") {
        table.ecrit(colonne, ligne, etape_piper(cellule));
    } else if (nom == "XY") {
        table.ecrit(colonne, ligne, etape_xy(cellule));
    } else if (nom == "Korjinski" || nom == "Phreeq" || nom == "Stat") {
        table.ecrit(colonne, ligne, etape_oui(cellule));
    } else if (nom == "Schoeller") {
        return etape_schoeller(table, colonne, ligne);
    } else if (nom == "Stiff") {
        return etape_stiff(table, colonne, ligne);
    } else {
        return false;
    }
    return true;
}

} // namespace ondavia
