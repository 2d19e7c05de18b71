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

bool lit_entier_exact(std::string_view s, int& valeur) {
    if (s.empty() || s.size() > 4) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valeur);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long jours_civils(int a, int m, int j) {
    a -= m <= 2 ? 1 : 0;
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long annee_ere = a - ere * 400;
    const long jour_annee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const long jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
    return ere * 146097 + jour_ere - 719468;
}

bool bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int jours_du_mois(int a, int m) {
    static constexpr std::array<int, 12> jours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && bissextile(a) ? 29 : jours[static_cast<std::size_t>(m - 1)];
}

// A key per row, read once, so that the passes compare plain values.
struct cles_tri {
    std::vector<long double> nombres;
    std::vector<const std::string*> textes;
};

template <class Avant>
std::vector<int> tri_par_intervalles(int n, Avant&& apres) {
    // ordre[i] is the former row at position i + 1; `apres(a, b)` tells that former row a
    // must come after former row b.
    std::vector<int> ordre(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ordre[static_cast<std::size_t>(i)] = i + 1;
    int ecart = (n - 1) / 2;
    for (;;) {
        const int g = std::max(ecart, 1);
        bool echange = true;
        while (echange) {
            echange = false;
            for (int i = 0; i + g < n; ++i) {
                int& a = ordre[static_cast<std::size_t>(i)];
                int& b = ordre[static_cast<std::size_t>(i + g)];
                if (apres(a, b)) {
                    std::swap(a, b);
                    echange = true;
                }
            }
        }
        if (ecart <= 1) break;
        ecart /= 2;
    }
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
        std::size_t fin = k < 2 ? s.find_first_of("/.-", debut) : s.size();
        if (fin == std::string_view::npos) return std::nullopt;
        if (k < 2) {
            if (separateur == 0) separateur = s[fin];
            if (s[fin] != separateur) return std::nullopt;
        }
        parties[static_cast<std::size_t>(k)] = s.substr(debut, fin - debut);
        debut = fin + 1;
    }
    int a = 0, m = 0, j = 0;
    if (parties[0].size() == 4) { // year-month-day
        if (!lit_entier_exact(parties[0], a) || !lit_entier_exact(parties[1], m) ||
            !lit_entier_exact(parties[2], j) || parties[1].size() > 2 || parties[2].size() > 2)
            return std::nullopt;
    } else {
        if (!lit_entier_exact(parties[0], j) || !lit_entier_exact(parties[1], m) ||
            !lit_entier_exact(parties[2], a) || parties[0].size() > 2 || parties[1].size() > 2)
            return std::nullopt;
        if (parties[2].size() == 2) a += a >= 50 ? 1900 : 2000;
        else if (parties[2].size() != 4) return std::nullopt;
    }
    if (m < 1 || m > 12 || j < 1 || j > jours_du_mois(a, m)) return std::nullopt;
    return jours_civils(a, m, j) - jours_civils(1900, 1, 1);
}

std::optional<std::vector<int>> ordre_tri(const table_analyses& table, mode_tri mode, int colonne,
                                          int* ligne_invalide) {
    const int n = table.nb_analyses();
    if (colonne < 0 || colonne >= table.nb_colonnes() || n < 1) {
        std::vector<int> identite(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            identite[static_cast<std::size_t>(i)] = i + 1;
        return identite;
    }
    const bool croissant = mode == mode_tri::texte_croissant || mode == mode_tri::nombre_croissant;
    const bool par_texte = mode == mode_tri::texte_croissant || mode == mode_tri::texte_decroissant;
    cles_tri cles;
    if (par_texte) {
        cles.textes.resize(static_cast<std::size_t>(n) + 1);
        for (int r = 1; r <= n; ++r)
            cles.textes[static_cast<std::size_t>(r)] = &table.cellule(colonne, r);
        const auto& t = cles.textes;
        const auto apres = [&](int a, int b) {
            const int c = t[static_cast<std::size_t>(a)]->compare(*t[static_cast<std::size_t>(b)]);
            return croissant ? c > 0 : c < 0;
        };
        return tri_par_intervalles(n, apres);
    }
    cles.nombres.resize(static_cast<std::size_t>(n) + 1);
    const bool dates = vue_sans_espaces(table.nom_colonne(colonne)) == "Date";
    for (int r = 1; r <= n; ++r) {
        if (dates) {
            const auto jours = jours_depuis_1900(table.cellule(colonne, r));
            if (!jours) {
                if (ligne_invalide) *ligne_invalide = r;
                return std::nullopt;
            }
            cles.nombres[static_cast<std::size_t>(r)] = static_cast<long double>(*jours);
        } else {
            cles.nombres[static_cast<std::size_t>(r)] = lire_nombre(table.cellule(colonne, r));
        }
    }
    const auto& x = cles.nombres;
    const auto apres = [&](int a, int b) {
        const long double va = x[static_cast<std::size_t>(a)], vb = x[static_cast<std::size_t>(b)];
        return croissant ? va > vb : va < vb;
    };
    return tri_par_intervalles(n, apres);
}

bilan_tri trier(document_ondavia& document, mode_tri mode, int colonne) {
    bilan_tri bilan;
    table_analyses& table = document.table;
    const auto ordre = ordre_tri(table, mode, colonne, &bilan.ligne_invalide);
    if (!ordre) return bilan;
    const int n = static_cast<int>(ordre->size());
    std::vector<int> nouvelle(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        nouvelle[static_cast<std::size_t>((*ordre)[static_cast<std::size_t>(i)])] = i + 1;
    // The rows are permuted once, cycle by cycle, by moving their cells (no copy).
    const int colonnes = table.nb_colonnes();
    std::vector<std::string> tampon(static_cast<std::size_t>(colonnes));
    std::vector<bool> place(static_cast<std::size_t>(n) + 1, false);
    for (int depart = 1; depart <= n; ++depart) {
        if (place[static_cast<std::size_t>(depart)] || (*ordre)[static_cast<std::size_t>(depart - 1)] == depart) {
            place[static_cast<std::size_t>(depart)] = true;
            continue;
        }
        bilan.deplace = true;
        for (int c = 0; c < colonnes; ++c)
            tampon[static_cast<std::size_t>(c)] = std::move(*table.cellule_a_ecrire(c, depart));
        int cible = depart;
        for (;;) {
            place[static_cast<std::size_t>(cible)] = true;
            const int source = (*ordre)[static_cast<std::size_t>(cible - 1)];
            if (source == depart) {
                for (int c = 0; c < colonnes; ++c)
                    *table.cellule_a_ecrire(c, cible) = std::move(tampon[static_cast<std::size_t>(c)]);
                break;
            }
            for (int c = 0; c < colonnes; ++c)
                *table.cellule_a_ecrire(c, cible) = std::move(*table.cellule_a_ecrire(c, source));
            cible = source;
        }
    }
    if (bilan.deplace) deplace_enregistrements(document, nouvelle);
    return bilan;
}

} // namespace ondavia
