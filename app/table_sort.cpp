// Sorting the analyses by one column.
#include "app/table_sort.hpp"

#include "app/row_records.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace ondavia {

namespace {

// At most four characters, all of them consumed: "12a" and " 12" fail; from_chars also takes a
// leading minus.
bool lit_entier_exact(std::string_view s, int& valeur) {
    if (s.empty() || s.size() > 4) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valeur);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long jours_civils(int a, int m, int j) {
    // Counts years from March, so February ends the year and its leap day needs no special case.
    // Example: 1970-01-01 gives 0.
    a -= m <= 2 ? 1 : 0;
    // Rounds down for negative years, where integer division would round towards zero.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long annee_ere = a - ere * 400;
    const long jour_annee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const long jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
    return ere * 146097 + jour_ere - 719468;
}

// 1900 is not leap, 2000 is.
bool bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int jours_du_mois(int a, int m) {
    static constexpr std::array<int, 12> jours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Expects m in 1..12; the caller checks it before the call.
    return m == 2 && bissextile(a) ? 29 : jours[static_cast<std::size_t>(m - 1)];
}

// One element per row: its key, read once, and its former row. The passes move these
// small records and compare keys that lie side by side in memory.
template <class Cle>
struct element_tri {
    Cle cle;
    int ligne;
};

// The gap method over rows 1..n; `apres(a, b)` tells that key a must come after key b.
// Returns the former rows in their new order.
template <class Cle, class Apres>
std::vector<int> tri_par_intervalles(std::vector<element_tri<Cle>> elements, Apres&& apres) {
    const int n = static_cast<int>(elements.size());
    // For 10 elements the gaps are 4, 2, then 1; for 0, 1 or 2 elements only the gap-1 stage runs,
    // which for fewer than 2 elements compares nothing.
    int ecart = (n - 1) / 2;
    for (;;) {
        const int g = std::max(ecart, 1);
        bool echange = true;
        // Passes repeat at one gap until nothing swaps; the last stage, with gap 1, leaves every
        // neighbouring pair in order, so the whole is sorted. Equal keys are never swapped.
        while (echange) {
            echange = false;
            for (int i = 0; i + g < n; ++i) {
                auto& a = elements[static_cast<std::size_t>(i)];
                auto& b = elements[static_cast<std::size_t>(i + g)];
                if (apres(a.cle, b.cle)) {
                    std::swap(a, b);
                    echange = true;
                }
            }
        }
        if (ecart <= 1) break;
        ecart /= 2;
    }
    std::vector<int> ordre(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ordre[static_cast<std::size_t>(i)] = elements[static_cast<std::size_t>(i)].ligne;
    return ordre;
}

} // namespace

std::optional<long> jours_depuis_1900(std::string_view texte) {
    const std::string_view s = vue_sans_espaces(texte);
    if (s.empty()) return std::nullopt;
    std::array<std::string_view, 3> parties;
    std::size_t debut = 0;
    char separateur = 0;
    for (int k = 0; k < 3; ++k) {
        // The third part is the rest of the text, so "12/03/2024/1" fails when that part is read.
        std::size_t fin = k < 2 ? s.find_first_of("/.-", debut) : s.size();
        if (fin == std::string_view::npos) return std::nullopt;
        if (k < 2) {
            // The first separator found fixes it: "12/03-2024" fails.
            if (separateur == 0) separateur = s[fin];
            if (s[fin] != separateur) return std::nullopt;
        }
        parties[static_cast<std::size_t>(k)] = s.substr(debut, fin - debut);
        debut = fin + 1;
    }
    int a = 0, m = 0, j = 0;
    // A four-character first part means year first; otherwise day/month/year.
    if (parties[0].size() == 4) { // year-month-day
        if (!lit_entier_exact(parties[0], a) || !lit_entier_exact(parties[1], m) ||
            !lit_entier_exact(parties[2], j) || parties[1].size() > 2 || parties[2].size() > 2)
            return std::nullopt;
    } else {
        if (!lit_entier_exact(parties[0], j) || !lit_entier_exact(parties[1], m) ||
            !lit_entier_exact(parties[2], a) || parties[0].size() > 2 || parties[1].size() > 2)
            return std::nullopt;
        // "12/03/49" gives 2049, "12/03/50" 1950; a year of 1 or 3 digits fails.
        if (parties[2].size() == 2) a += a >= 50 ? 1900 : 2000;
        else if (parties[2].size() != 4) return std::nullopt;
    }
    if (m < 1 || m > 12 || j < 1 || j > jours_du_mois(a, m)) return std::nullopt;
    // "01/01/1900" gives 0 and "02.01.1900" 1; earlier dates are negative.
    return jours_civils(a, m, j) - jours_civils(1900, 1, 1);
}

std::optional<std::vector<int>> ordre_tri(const table_analyses& table, mode_tri mode, int colonne,
                                          int* ligne_invalide) {
    const int n = table.nb_analyses();
    // An out-of-range column or an empty table leaves the order as it stands (empty when there are
    // no rows).
    if (colonne < 0 || colonne >= table.nb_colonnes() || n < 1) {
        std::vector<int> identite(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            identite[static_cast<std::size_t>(i)] = i + 1;
        return identite;
    }
    const bool croissant = mode == mode_tri::texte_croissant || mode == mode_tri::nombre_croissant;
    const bool par_texte = mode == mode_tri::texte_croissant || mode == mode_tri::texte_decroissant;
    if (par_texte) {
        // Keys point at the cells, so no text is copied; the table must not change until the sort
        // returns.
        std::vector<element_tri<const std::string*>> elements(static_cast<std::size_t>(n));
        for (int r = 1; r <= n; ++r)
            elements[static_cast<std::size_t>(r - 1)] = {&table.cellule(colonne, r), r};
        return tri_par_intervalles(std::move(elements), [croissant](const std::string* a, const std::string* b) {
            const int c = a->compare(*b);
            // Descending moves a smaller text after a larger one.
            return croissant ? c > 0 : c < 0;
        });
    }
    std::vector<element_tri<long double>> elements(static_cast<std::size_t>(n));
    // Only the number modes read dates; a text sort on Date compares the written text.
    const bool dates = vue_sans_espaces(table.nom_colonne(colonne)) == "Date";
    for (int r = 1; r <= n; ++r) {
        long double cle = 0;
        if (dates) {
            const auto jours = jours_depuis_1900(table.cellule(colonne, r));
            if (!jours) {
                // The first unreadable date in row order stops the sort.
                if (ligne_invalide) *ligne_invalide = r;
                return std::nullopt;
            }
            cle = static_cast<long double>(*jours);
        } else {
            cle = lire_nombre(table.cellule(colonne, r));
        }
        elements[static_cast<std::size_t>(r - 1)] = {cle, r};
    }
    return tri_par_intervalles(std::move(elements), [croissant](long double a, long double b) {
        return croissant ? a > b : a < b;
    });
}

bilan_tri trier(document_ondavia& document, mode_tri mode, int colonne) {
    bilan_tri bilan;
    table_analyses& table = document.table;
    const auto ordre = ordre_tri(table, mode, colonne, &bilan.ligne_invalide);
    if (!ordre) return bilan;
    const int n = static_cast<int>(ordre->size());
    // nouvelle[former row] = new row, for rows 1..n; slot 0 is unused.
    std::vector<int> nouvelle(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        nouvelle[static_cast<std::size_t>((*ordre)[static_cast<std::size_t>(i)])] = i + 1;
    // The rows are permuted once, cycle by cycle, each row moved whole: its vector of cells
    // changes place, no cell is copied or moved. Every row keeps its width, so the grid
    // stays a rectangle; the grid offers its rows read-only, hence the cast.
    const auto rangee = [&table](int r) -> std::vector<std::string>& {
        return const_cast<std::vector<std::string>&>(table.grille().ligne(r));
    };
    std::vector<bool> place(static_cast<std::size_t>(n) + 1, false);
    for (int depart = 1; depart <= n; ++depart) {
        if (place[static_cast<std::size_t>(depart)]) continue;
        place[static_cast<std::size_t>(depart)] = true;
        // A row already in place starts no cycle and does not count as moved.
        if ((*ordre)[static_cast<std::size_t>(depart - 1)] == depart) continue;
        bilan.deplace = true;
        // The start row is saved, each target then takes its source row, and the saved row closes
        // the cycle. With order {3, 1, 2}: row 1 is saved, row 1 takes row 3, row 3 takes row 2,
        // and row 2 takes the saved row 1.
        std::vector<std::string> tampon = std::move(rangee(depart));
        int cible = depart;
        for (;;) {
            place[static_cast<std::size_t>(cible)] = true;
            const int source = (*ordre)[static_cast<std::size_t>(cible - 1)];
            if (source == depart) {
                rangee(cible) = std::move(tampon);
                break;
            }
            rangee(cible) = std::move(rangee(source));
            cible = source;
        }
    }
    // The per-row records move only when rows did, and with the same map.
    if (bilan.deplace) deplace_enregistrements(document, nouvelle);
    return bilan;
}

} // namespace ondavia
