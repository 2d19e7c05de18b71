// The diagrams' per-row records moved along with their analysis rows.
#include "app/row_records.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

namespace ondavia {

namespace {

// nouvelle[r] is the new row of old row r, and a value below 1 drops that row's entry. For
// example, {0,2,1} swaps rows 1 and 2.
void deplace_etiquettes(table_etiquettes& table, const std::vector<int>& nouvelle) {
    // Entry k of a label table belongs to analysis row k.
    const int fin = std::min(static_cast<int>(nouvelle.size()), static_cast<int>(table.entrees.size()));
    // Entries 1 to fin-1 are copied and cleared before any is written, so moving one entry never
    // overwrites another that has not been read yet. Entry 0 is left untouched.
    std::vector<etiquette_point> anciennes(table.entrees.begin() + 1, table.entrees.begin() + fin);
    for (int r = 1; r < fin; ++r)
        table.entrees[static_cast<std::size_t>(r)] = {};
    for (int r = 1; r < fin; ++r) {
        const int n = nouvelle[static_cast<std::size_t>(r)];
        if (n >= 1) {
            // The table grows when an entry moves past its current end.
            if (n >= static_cast<int>(table.entrees.size())) table.entrees.resize(static_cast<std::size_t>(n) + 1);
            etiquette_point e = anciennes[static_cast<std::size_t>(r - 1)];
            // An entry whose ligne was 0 keeps 0. Any other entry takes its new row.
            e.ligne = e.ligne == 0 ? 0 : n;
            table.entrees[static_cast<std::size_t>(n)] = e;
        }
    }
}

template <std::size_t N>
void deplace_places(std::array<place_diagramme, N>& places, int& utilisees, const std::vector<int>& nouvelle) {
    for (place_diagramme& p : places) {
        // Places with no row, or with a row outside the mapping, are left as they are.
        if (p.ligne <= 0 || p.ligne >= static_cast<int>(nouvelle.size())) continue;
        const int n = nouvelle[static_cast<std::size_t>(p.ligne)];
        if (n > 0) {
            p.ligne = n;
        } else {
            // A place whose row was removed is cleared, and the count is lowered without going
            // below zero.
            p = {};
            if (utilisees > 0) --utilisees;
        }
    }
}

} // namespace

void deplace_enregistrements(document_ondavia& document, const std::vector<int>& nouvelle) {
    deplace_etiquettes(document.piper.etiquettes_a, nouvelle);
    deplace_etiquettes(document.piper.etiquettes_l, nouvelle);
    deplace_etiquettes(document.piper.etiquettes_c, nouvelle);
    deplace_etiquettes(document.xy.etiquettes, nouvelle);
    deplace_places(document.schoeller.places, document.schoeller.places_utilisees, nouvelle);
    deplace_places(document.stiff.places, document.stiff.places_utilisees, nouvelle);
}

template <std::size_t N>
void reconstruit_places(const table_analyses& table, int colonne, std::array<place_diagramme, N>& places,
                        int& utilisees) {
    // Rebuilt from scratch: row r whose cell holds k, with k from 1 to N, fills place k-1.
    places.fill({});
    utilisees = 0;
    if (colonne < 0) return;
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const std::string_view v = vue_sans_espaces(table.cellule(colonne, r));
        if (v.empty()) continue;
        const int place = lire_entier(v);
        // Values outside 1 to N are skipped. A later row with the same number replaces the earlier
        // entry.
        if (place < 1 || place > static_cast<int>(N)) continue;
        places[static_cast<std::size_t>(place - 1)] = {std::string(v), r};
        ++utilisees;
    }
}

// These explicit instantiations cover only arrays of 25 and 40 places. Any other size used
// elsewhere would need its own instantiation to link.
template void reconstruit_places(const table_analyses&, int, std::array<place_diagramme, 25>&, int&);
template void reconstruit_places(const table_analyses&, int, std::array<place_diagramme, 40>&, int&);

} // namespace ondavia
